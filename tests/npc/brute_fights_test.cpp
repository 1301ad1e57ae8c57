// The brutes that fight, against the numbers of their lines: the charger, the two grabbers, the
// brawler in its cutscene and fighting forms, and the boss-like brute with the bundle it throws
// and the hopper that hatches from it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/layout.h"
#include "creature_fixture.h"
#include "npc/idioms.h"
#include "player/player.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "world/camera.h"

namespace {

using BruteFightTest = CreatureTest;

TextMap Arena() {
  TextMap m(15, "#" + std::string(58, '.') + "#");
  m.push_back(std::string(60, '#'));
  m.front() = std::string(60, '#');
  return m;
}

// Walks at 256 turning at walls; the first hurt stops it for 40 frames; a second one meanwhile
// sends it charging at the player at 1024 for 200 frames, dealing 5, stamping at every stride.
TEST_F(BruteFightTest, TheChargerChargesWhenHurtTwice) {
  SetMap(Arena());
  PutPlayer(10, 14);
  Npc& c = Spawn(NpcCharger, 30, 14, DirRight);
  NpcFrames(3);
  EXPECT_EQ(c.vx, 256);
  c.hitFlags = HitRightWall;
  ActNpcs();
  EXPECT_EQ(c.vx, -256) << "turned at the wall";
  c.shake = 16;
  NpcFrame();
  ASSERT_EQ(c.state, 2);
  EXPECT_EQ(c.vx, 0);
  NpcFrames(39);
  EXPECT_EQ(c.state, 2);
  NpcFrame();
  EXPECT_EQ(c.state, 1) << "40 frames stopped, then on its way";

  c.shake = 16;
  NpcFrame();
  ASSERT_EQ(c.state, 2);
  NpcFrames(10);
  c.shake = 16;  // hurt again while stopped
  NpcFrame();
  ASSERT_EQ(c.state, 3);
  EXPECT_EQ(c.contactDamage, 5);
  StopQuakes();
  int stamps = 0, frames = 0;
  while (c.state == 3 && frames < 300) {
    Hush();
    NpcFrame();
    ++frames;
    if (c.state == 3) {
      ASSERT_EQ(std::abs(c.vx), 1024);
    }
    if (Started(SoundThud)) {
      ++stamps;
      EXPECT_EQ(GameCamera.quake, 8);
    }
  }
  EXPECT_EQ(frames, 200);
  EXPECT_EQ(stamps, 200 / 8);
  EXPECT_EQ(c.contactDamage, Row(NpcCharger).contactDamage);
}

struct GrabberCase {
  int type;
  int32_t acceleration, cap;
  int grab_damage;
  int jump_damage;
  int jump_every;
};
const GrabberCase kGrabbers[] = {{NpcGrabber, 16, 512, 2, 2, 3},
                                 {NpcBigGrabber, 32, 768, 5, 10, 2}};

// Runs at the player for up to 75 frames (footsteps), leaping every third run (the big one every
// other, dealing 10, throwing five flames 6 frames apart); landings shake the ground.
TEST_F(BruteFightTest, GrabbersRunAndLeap) {
  for (const GrabberCase& k : kGrabbers) {
    SCOPED_TRACE(kNpcTypeNames[k.type]);
    SetMap(Arena());
    ClearNpcs();
    Npc& g = Spawn(k.type, 30, 14);
    PutPlayer(30, 4);  // far above: never touched
    int runs = 0, jumps = 0, flames = 0;
    std::set<uint32_t> flames_seen;
    for (int frame = 0; frame < 1200; ++frame) {
      // The player keeps to the middle side of it, so its runs stay clear of the walls.
      GamePlayer.x = g.x + (g.x > 30 * kTile ? -200 : 200) * kPx;
      const int32_t state = g.state, vx = g.vx;
      StopQuakes();
      Hush();
      NpcFrame();
      if (state == 1 && g.state == 2) ++runs;
      if (state == 1 && g.state == 3) {
        ++jumps;
        EXPECT_EQ(runs % k.jump_every, k.jump_every - 1) << "after the runs in between";
        runs = 0;
        EXPECT_EQ(g.vy, -1024 + 64);
        EXPECT_EQ(g.contactDamage, k.jump_damage);
      }
      if (state == 2 && g.state == 2) {
        ASSERT_EQ(g.vx, Clamp(vx + FacingSign(g) * k.acceleration, k.cap));
      }
      if (state == 3 && g.state == 1) {
        EXPECT_EQ(GameCamera.quake, 30);
        EXPECT_TRUE(Started(SoundThud));
        EXPECT_EQ(g.contactDamage, Row(k.type).contactDamage);
      }
      flames += NewOfType(NpcFlame, &flames_seen);
      for (const Npc* f : OfType(NpcFlame)) {
        ASSERT_EQ(f->surface, g.surface) << "a flame takes its thrower's sheet";
      }
    }
    EXPECT_GE(jumps, 3);
    EXPECT_EQ(flames, k.type == NpcBigGrabber ? 5 * jumps : 0);
  }
}

// Touching the player (12 px across, 12 above, 8 below) it grabs him: he is hidden and hurt, held
// at its place for 100 frames, then thrown (sound 25) at 1535 ahead of it and 512 up.
TEST_F(BruteFightTest, GrabbersHoldThePlayerAndThrowHim) {
  for (const GrabberCase& k : kGrabbers) {
    SCOPED_TRACE(kNpcTypeNames[k.type]);
    SetMap(Arena());
    ClearNpcs();
    PlaceAt(30, 14);
    GamePlayer.life = GamePlayer.maxLife = 50;
    Npc& g = Spawn(k.type, 30, 14);
    GamePlayer.x = g.x - 11 * kPx;
    GamePlayer.y = g.y;
    const int16_t life = GamePlayer.life;
    NpcFrame();
    ASSERT_EQ(g.state, 10);
    EXPECT_TRUE(GamePlayer.status & StatusHidden);
    EXPECT_EQ(GamePlayer.life, life - k.grab_damage);
    for (int frame = 1; frame < 99; ++frame) {
      GamePlayer.x += 5 * kPx;  // he cannot get away
      NpcFrame();
      ASSERT_EQ(GamePlayer.x, g.x) << frame;
      ASSERT_EQ(GamePlayer.y, g.y);
    }
    Hush();
    NpcFrame();
    EXPECT_FALSE(GamePlayer.status & StatusHidden);
    EXPECT_EQ(GamePlayer.vx, -1535) << "ahead of it: it faced him on its left";
    EXPECT_EQ(GamePlayer.vy, -512);
    EXPECT_TRUE(Started(SoundLeap));
    EXPECT_EQ(g.state, 1);
    NpcFrames(29);
    EXPECT_NE(g.state, 10) << "it rests before it can grab again";
  }
  // Out of the grab's box: 12 px across, 12 above, 8 below.
  struct Place {
    int dx, dy;
    bool grabs;
  } places[] = {{-11, 0, true},  {11, 0, true}, {-12, 0, false}, {0, -11, true},
                {0, -12, false}, {0, 7, true},  {0, 8, false}};
  for (const Place& p : places) {
    SetMap(Arena());
    ClearNpcs();
    PlaceAt(10, 10);
    Npc& g = Spawn(NpcGrabber, 30, 14);
    GamePlayer.x = g.x + p.dx * kPx;
    GamePlayer.y = g.y + p.dy * kPx;
    ActNpcs();
    EXPECT_EQ(g.state == 10, p.grabs) << p.dx << ", " << p.dy;
    GamePlayer.status &= static_cast<uint8_t>(~StatusHidden);
  }
}

// The cutscene brawler: idles blinking, walks at 512 from state 2, and from state 4 winds up for
// 10 frames and strikes with a smack. The fighting brawler: within 24 px ahead of the player it
// winds up 12 frames and swings for 10 (5 damage, reaching 24 px); after 50 frames of walking it
// leaps (vy -1024, 768 across, 2 damage) and lands with a quake, a thud and four puffs.
TEST_F(BruteFightTest, BrawlersWalkWindUpAndStrike) {
  SetMap(Arena());
  PutPlayer(10, 14);
  Npc& s = Spawn(NpcScriptedBrawler, 30, 14);
  NpcFrames(5);
  EXPECT_EQ(s.vx, 0);
  s.state = 2;
  NpcFrames(2);
  EXPECT_EQ(s.vx, -512);
  s.state = 4;
  for (int frame = 1; frame < 10; ++frame) {
    Hush();
    NpcFrame();
    ASSERT_FALSE(Started(SoundHeavyStrike)) << frame;
    ASSERT_TRUE(SameRect(s.spriteRect, layout::brute::BrawlerLeft(4)));
  }
  Hush();
  NpcFrame();
  EXPECT_TRUE(Started(SoundHeavyStrike));
  NpcFrame();
  EXPECT_TRUE(SameRect(s.spriteRect, layout::brute::BrawlerLeft(5)));

  ClearNpcs();
  Npc& b = Spawn(NpcBigBrawler, 30, 14);
  const int32_t front = b.hitBox.front;
  PutPlayer(30, 14, -23, 0);
  NpcFrame();
  ASSERT_EQ(b.state, 20) << "the player within 24 px ahead";
  NpcFrames(11);
  EXPECT_EQ(b.state, 20);
  Hush();
  NpcFrame();
  ASSERT_EQ(b.state, 21);
  EXPECT_TRUE(Started(SoundHeavyStrike));
  EXPECT_EQ(b.contactDamage, 5);
  EXPECT_EQ(b.hitBox.front, 24 * kPx);
  NpcFrames(9);
  EXPECT_EQ(b.state, 21);
  NpcFrame();
  EXPECT_NE(b.state, 21) << "10 frames of swing";
  EXPECT_EQ(b.hitBox.front, front);
  EXPECT_EQ(b.contactDamage, Row(NpcBigBrawler).contactDamage);

  // Walking with nobody within reach: the leap comes after 50 frames.
  ClearNpcs();
  Npc& l = Spawn(NpcBigBrawler, 30, 14);
  int walked = 0;
  while (l.state != 30 && walked < 100) {
    GamePlayer.x = l.x - 200 * kPx;
    NpcFrame();
    ++walked;
    if (l.state == 11) {
      ASSERT_EQ(l.vx, -512);
    }
  }
  EXPECT_EQ(walked, 50);
  EXPECT_EQ(l.vy, -1024 + 64);
  EXPECT_EQ(l.vx, -768);
  EXPECT_EQ(l.contactDamage, 2);
  StopQuakes();
  Hush();
  const int smoke = LiveOfType(NpcSmoke);
  ASSERT_TRUE(RunUntil([&] { return l.state != 30; }, 100));
  EXPECT_EQ(GameCamera.quake, 30);
  EXPECT_TRUE(Started(SoundThud));
  EXPECT_EQ(LiveOfType(NpcSmoke) - smoke, 4);
}

// From its third turn, at life 150 or less, the brawler backs off for 16 frames and throws a
// volley: in 133 frames, from frame 100, a shot every 6 frames at 3 times the unit speed.
TEST_F(BruteFightTest, TheWeakBrawlerBacksOffAndThrowsAVolley) {
  SetMap(Arena());
  Npc& b = Spawn(NpcBigBrawler, 30, 14);
  PutPlayer(30, 14, -150, 0);
  b.life = 150;
  int turns_before_volley = 0;
  int32_t state = b.state;
  while (b.state != 40 && turns_before_volley < 10) {
    GamePlayer.x = b.x - 150 * kPx;
    NpcFrame();
    if (state != 11 && b.state == 11) ++turns_before_volley;
    state = b.state;
  }
  EXPECT_EQ(turns_before_volley, 2) << "its third turn is the first volley";
  const int32_t x = b.x;
  NpcFrames(16);
  EXPECT_GT(b.x, x) << "backing off, away from the player";
  ASSERT_EQ(b.state, 41);
  std::vector<int> shots;
  for (int frame = 0; frame < 133; ++frame) {
    const int before = LiveOfType(NpcEnemyShot);
    Hush();
    NpcFrame();
    if (LiveOfType(NpcEnemyShot) > before) {
      shots.push_back(frame);
      EXPECT_TRUE(Started(SoundCrash));
      EXPECT_NEAR(Speed(*OfType(NpcEnemyShot).back()), 1533, 15);
    }
  }
  EXPECT_EQ(shots, (std::vector<int>{100, 106, 112, 118, 124, 130}));
  EXPECT_NE(b.state, 41);
}

// The boss-like brute sleeps until the player comes near; wakes over 100 frames and 50 more
// before shots hurt it; then, holding a bundle, it throws — leaping or standing — at a random
// moment 20-130 frames on, or at once while a blast is about. The bundle flies at the player at
// 4 times the unit speed, breaks on the map and 5 frames later hatches a hopper (shootable,
// damage 1), which sits 30 frames, crouches 18, hops at the player (vy -512, 512 across), lands
// with a thud and rests 10.
TEST_F(BruteFightTest, TheBossLikeBruteThrowsBundlesThatHatch) {
  SetMap(Arena());
  Npc& b = Spawn(NpcBossLikeBrute, 30, 14, DirLeft, 200);
  PutPlayer(30, 14, -200, 0);
  NpcFrames(10);
  EXPECT_EQ(b.state, 1) << "asleep";
  EXPECT_FALSE(b.traits & TraitShootable);
  GamePlayer.x = b.x - 127 * kPx;
  NpcFrame();
  ASSERT_EQ(b.state, 11);
  NpcFrames(148);
  EXPECT_FALSE(b.traits & TraitShootable);
  NpcFrame();
  EXPECT_TRUE(b.traits & TraitShootable);
  EXPECT_EQ(b.state, 20);
  NpcFrame();
  ASSERT_EQ(LiveOfType(NpcThrownObject), 1);
  Npc& held = *OfType(NpcThrownObject)[0];
  EXPECT_EQ(held.parent, &b);
  EXPECT_EQ(held.x, b.x - 10 * kPx);
  EXPECT_NEAR(held.y, b.y - 8 * kPx, 64) << "(the brute settles on the floor after it moves)";

  // A blast about: it throws at once.
  ClearBullets();
  SpawnBullet(16, b.x, b.y - 100 * kPx, DirLeft);
  NpcFrame();
  EXPECT_TRUE(b.state == 31 || b.state == 40);
  ClearBullets();
  ASSERT_TRUE(RunUntil([&] { return held.state == 10; }, 100)) << "thrown";
  EXPECT_NEAR(Speed(held), 4 * 511, 30);
  EXPECT_LT(held.vx, 0);
  EXPECT_FALSE(held.traits & TraitIgnoreMap);
  Hush();
  ClearCarets();
  ASSERT_TRUE(RunUntil([&] { return held.state == 11; }, 200)) << "it meets the map";
  EXPECT_EQ(CaretsOfType(CaretPuff), 1);
  EXPECT_TRUE(Started(SoundCrash));
  NpcFrames(4);
  EXPECT_EQ(held.type, NpcThrownObject);
  NpcFrame();
  ASSERT_EQ(held.type, NpcHopper3);
  EXPECT_TRUE(held.traits & TraitShootable);
  EXPECT_FALSE(held.traits & TraitBlocksBullets);
  EXPECT_EQ(held.contactDamage, 1);

  // The hopper it became, from its first frame on the floor.
  ASSERT_TRUE(RunUntil([&] { return held.hitFlags & HitFloor; }, 200));
  held.state = 0;
  NpcFrame();
  ASSERT_EQ(held.state, 1);
  GamePlayer.x = held.x - 100 * kPx;
  int sat = 1;
  while (held.state == 1) {
    NpcFrame();
    ++sat;
  }
  EXPECT_EQ(sat, 30);
  int crouched = 0;
  while (held.state == 2) {
    NpcFrame();
    ++crouched;
  }
  EXPECT_EQ(crouched, 18);
  EXPECT_EQ(held.vy, -512 + 64);
  EXPECT_EQ(held.vx, -512);
  Hush();
  ASSERT_TRUE(RunUntil([&] { return held.state == 4; }, 100));
  EXPECT_TRUE(Started(SoundLanding));
  NpcFrames(10);
  EXPECT_EQ(held.state, 1);

  // A bundle whose brute is gone drops where it is.
  ClearNpcs();
  Npc& brute = Spawn(NpcBossLikeBrute, 30, 14, DirLeft, 200);
  brute.state = 20;
  brute.traits |= TraitShootable;
  NpcFrame();
  Npc& orphan = *OfType(NpcThrownObject)[0];
  brute.status = 0;
  NpcFrame();
  EXPECT_EQ(orphan.state, 20) << "falling";
  ASSERT_TRUE(RunUntil([&] { return orphan.state == 11; }, 100));
}

// State 100 collapses the boss-like brute (eight puffs, no longer a target) to rest; state 140
// is gone 100 frames later in four puffs.
TEST_F(BruteFightTest, TheBossLikeBruteCollapsesAndGoes) {
  SetMap(Arena());
  PutPlayer(5, 14);
  Npc& b = Spawn(NpcBossLikeBrute, 30, 14);
  b.state = 20;
  b.traits |= TraitShootable;
  NpcFrames(3);
  b.state = 100;
  const int smoke = LiveOfType(NpcSmoke);
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcSmoke) - smoke, 8);
  EXPECT_FALSE(b.traits & TraitShootable);
  ASSERT_TRUE(RunUntil([&] { return b.state == 102; }, 100));
  std::set<int32_t> pictures;
  for (int i = 0; i < 200; ++i) {
    NpcFrame();
    pictures.insert(b.spriteRect.left);
  }
  EXPECT_EQ(pictures.size(), 2u) << "slowly breathing";
  b.state = 140;
  NpcFrames(99);
  EXPECT_EQ(b.status, NpcAlive);
  NpcFrame();
  EXPECT_EQ(b.status, 0);
}

}  // namespace
