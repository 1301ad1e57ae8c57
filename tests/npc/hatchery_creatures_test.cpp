// The Hatchery's creatures against the numbers of their lines: the leaping shooter, the four
// hoppers of the Hatchery (two of which hover and one spits), the chasing bat, the eye door,
// the watcher and the guard.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/layout.h"
#include "creature_fixture.h"
#include "npc/angle.h"
#include "npc/idioms.h"
#include "player/player.h"
#include "world/camera.h"

namespace {

using HatcheryCreatureTest = CreatureTest;

// A hall 40 tiles wide and 16 high, the floor at row 15.
TextMap Hall() {
  TextMap m(15, "#" + std::string(38, '.') + "#");
  m.push_back(std::string(40, '#'));
  m.front() = std::string(40, '#');
  return m;
}

// Three shots at the player 17 frames apart after 13 frames of waiting, aimed within 16 of him;
// then, 4 frames later, a leap of (player x - x) / 100 across and 1536 up that hurts (5) only
// while it is more than 16 px above him; the landing shakes the ground (30).
TEST_F(HatcheryCreatureTest, TheLeapingShooterShootsThriceThenLeapsAtThePlayer) {
  SetMap(Hall());
  Npc& s = Spawn(NpcLeapingShooter, 20, 14);
  PutPlayer(10, 14);
  std::vector<int> shot_frames;
  std::set<uint32_t> shots_seen;
  int leap_frame = 0;
  for (int frame = 1; frame <= 80 && leap_frame == 0; ++frame) {
    const int32_t state = s.state;
    NpcFrame();
    if (NewOfType(NpcEnemyShot, &shots_seen) > 0) {
      shot_frames.push_back(frame);
      const Npc* shot = OfType(NpcEnemyShot).back();
      // Made in a later slot, the shot has already flown its first frame.
      EXPECT_EQ(shot->y - shot->vy, s.y + 4 * kPx);
      // Towards the player, 160 px to the left: within 16 of angle 128.
      const int32_t aim = AngleOf(-shot->vx, -shot->vy);
      EXPECT_NEAR(aim, 128, 17) << "angle " << aim;
    }
    if (state == 3 && s.state == 4) {
      leap_frame = frame;
      EXPECT_EQ(s.vx, (GamePlayer.x - (s.x - s.vx)) / 100);
      EXPECT_EQ(s.vy, -1536 + 32);
    }
  }
  ASSERT_EQ(shot_frames.size(), 3u);
  EXPECT_EQ(shot_frames[0], 13 + 17);
  EXPECT_EQ(shot_frames[1] - shot_frames[0], 17);
  EXPECT_EQ(shot_frames[2] - shot_frames[1], 17);
  EXPECT_EQ(leap_frame, shot_frames[2] + 4);

  // In the air it hurts only while 16 px or more above the player.
  StopQuakes();
  bool hurt_above = false, hurt_level = false;
  while (s.state == 4) {
    GamePlayer.y = s.y + 20 * kPx;
    ActNpcs();
    hurt_above = hurt_above || s.contactDamage == 5;
    GamePlayer.y = s.y + 16 * kPx;
    ActNpcs();
    hurt_level = hurt_level || (s.state == 4 && s.contactDamage != 0);
    CollideNpcsWithMap();
  }
  EXPECT_TRUE(hurt_above);
  EXPECT_FALSE(hurt_level);
  EXPECT_EQ(s.state, 5);
  EXPECT_EQ(GameCamera.quake, 30);
  EXPECT_EQ(s.contactDamage, 0);
}

struct HopperCase {
  int type;
  int trigger_across, trigger_above, trigger_below;  // px: just inside the box
  int32_t jump_vy, jump_vx;
  int jump_sound;
  int gravity;
  int hover;  // frames at most, 0 for a hopper that only jumps
  int buzz_sound;
  int drop_damage;
  int landing_sound;
  bool quake;
};

const HopperCase kHoppers[] = {
    {NpcFlyingHopper, 127, 127, 47, -1535, 256, SoundJumpBuzz, 64, 100, SoundSmallBuzz, 12,
     SoundThud, true},
    {NpcSmallFlyingHopper, 127, 127, 47, -1228, 256, SoundHop, 64, 100, SoundHoverWings, 3,
     SoundLanding, false},
    {NpcShootingFlyingHopper, 95, 95, 31, -1228, 256, SoundHop, 64, 60, SoundHoverWings, 3,
     SoundLanding, false},
    {NpcBigHopper, 95, 79, 95, -1535, 512, SoundHop, 85, 0, 0, 0, SoundLanding, false},
};

// Each hopper waits for the player inside its box (or a hurt) after its first 8 frames,
// crouches 8 frames and jumps with its own numbers.
TEST_F(HatcheryCreatureTest, HoppersJumpWhenThePlayerEntersTheirBox) {
  for (const HopperCase& h : kHoppers) {
    SCOPED_TRACE(kNpcTypeNames[h.type]);
    struct Place {
      int dx, dy;
      bool jumps;
    } places[] = {{-h.trigger_across, 0, true},        {h.trigger_across, 0, true},
                  {-(h.trigger_across + 2), 0, false}, {0, -h.trigger_above, true},
                  {0, -(h.trigger_above + 2), false},  {0, h.trigger_below, true},
                  {0, h.trigger_below + 2, false}};
    for (const Place& p : places) {
      SetMap(Hall());
      ClearNpcs();
      Npc& n = Spawn(h.type, 20, 14);
      PutPlayer(100, 100);
      NpcFrames(10);
      ASSERT_EQ(n.state, 1);
      GamePlayer.x = n.x + p.dx * kPx;
      GamePlayer.y = n.y + p.dy * kPx;
      NpcFrame();
      EXPECT_EQ(n.state == 2, p.jumps) << p.dx << ", " << p.dy;
    }
    // Hurt with the player far away: it still jumps, 9 frames later.
    ClearNpcs();
    Npc& n = Spawn(h.type, 20, 14);
    PutPlayer(100, 100);
    NpcFrames(3);
    n.shake = 16;
    NpcFrame();
    ASSERT_EQ(n.state, 2);
    Hush();
    NpcFrames(8);
    EXPECT_EQ(n.state, 2);
    NpcFrame();
    ASSERT_EQ(n.state, 3);
    EXPECT_EQ(n.vy, h.jump_vy + h.gravity);
    EXPECT_EQ(std::abs(n.vx), h.jump_vx);
    EXPECT_TRUE(Started(h.jump_sound));
  }
}

// The hoppers' flights: the fliers hover at the top of the jump, buzzing every 4 frames, for
// their hover time at most, then drop with their drop damage, which the landing takes back;
// the big hopper just lands. Only the bred hopper's landing shakes the ground.
TEST_F(HatcheryCreatureTest, FliersHoverBuzzAndDropOnThePlayer) {
  for (const HopperCase& h : kHoppers) {
    SCOPED_TRACE(kNpcTypeNames[h.type]);
    SetMap(Hall());
    ClearNpcs();
    StopQuakes();
    Npc& n = Spawn(h.type, 20, 14);
    const int32_t row_damage = n.contactDamage;
    PutPlayer(100, 100);  // out of the way: the hover runs its full time
    NpcFrame();
    n.shake = 16;
    ASSERT_TRUE(RunUntil([&] { return n.state == 3; }, 20));
    if (h.hover == 0) {
      ASSERT_TRUE(RunUntil([&] { return n.state == 1; }, 200));
      EXPECT_EQ(n.vx, 0);
      continue;
    }
    ASSERT_TRUE(RunUntil([&] { return n.state == 4; }, 100));
    int hovered = 0, buzzes = 0, shots = 0;
    while (n.state == 4 && hovered < 200) {
      Hush();
      const int shots_before = LiveOfType(NpcEnemyShot4);
      NpcFrame();
      ++hovered;
      buzzes += Started(h.buzz_sound) ? 1 : 0;
      if (LiveOfType(NpcEnemyShot4) > shots_before) {
        ++shots;
        const Npc* shot = OfType(NpcEnemyShot4).back();
        const int64_t speed2 =
            int64_t{shot->vx} * shot->vx + int64_t{shot->vy} * shot->vy;  // 3 x 511, squared
        EXPECT_NEAR(static_cast<double>(speed2), 1533.0 * 1533.0, 40000.0);
      }
    }
    EXPECT_EQ(hovered, h.hover);
    EXPECT_EQ(buzzes, (h.hover + 3) / 4);
    EXPECT_EQ(shots, h.type == NpcShootingFlyingHopper ? 2 : 0) << "a shot every 30 frames";
    EXPECT_EQ(n.contactDamage, h.drop_damage);
    Hush();
    ASSERT_TRUE(RunUntil([&] { return n.state == 1; }, 200));
    EXPECT_EQ(n.contactDamage, row_damage);
    EXPECT_TRUE(Started(h.landing_sound));
    EXPECT_EQ(GameCamera.quake, h.quake ? 30 : 0);
  }
  // Over the player, a flier drops at once.
  ClearNpcs();
  Npc& n = Spawn(NpcSmallFlyingHopper, 20, 14);
  PutPlayer(100, 100);
  NpcFrame();
  n.shake = 16;
  ASSERT_TRUE(RunUntil([&] { return n.state == 4; }, 100));
  GamePlayer.x = n.x;
  GamePlayer.y = n.y + 40 * kPx;
  NpcFrame();
  EXPECT_EQ(n.state, 5);
}

// Fluttering like a diving bat until hurt; then it chases a point 48 px above the player
// (acceleration 32 on each axis, cap 1535) and is thrown back at 512 by the map.
TEST_F(HatcheryCreatureTest, TheChasingBatChasesOnceHurt) {
  SetMap(Hall());
  Npc& bat = Spawn(NpcChasingBat, 20, 8);
  PutPlayer(10, 14);
  NpcFrames(200);
  EXPECT_EQ(bat.state, 1);
  EXPECT_LE(std::abs(bat.x - 20 * kTile), 32 * kPx) << "it stays round its home point";
  bat.shake = 16;
  NpcFrame();
  ASSERT_EQ(bat.state, 2);
  EXPECT_FALSE(bat.traits & TraitIgnoreMap);
  struct Case {
    int dx, dy;  // px from the player
    int32_t ax, ay;
  } cases[] = {{40, 0, -32, -32}, {-40, -60, 32, 32}, {-40, -48, 32, -32}, {40, -49, -32, 32}};
  for (const Case& c : cases) {
    bat.hitFlags = 0;
    bat.x = GamePlayer.x + c.dx * kPx;
    bat.y = GamePlayer.y + c.dy * kPx;
    bat.vx = bat.vy = 100;
    ActNpcs();
    EXPECT_EQ(bat.vx, 100 + c.ax) << c.dx << ", " << c.dy;
    EXPECT_EQ(bat.vy, 100 + c.ay) << c.dx << ", " << c.dy;
  }
  bat.x = GamePlayer.x - 100 * kPx;  // still accelerating right, but at the cap
  bat.vx = 1535;
  ActNpcs();
  EXPECT_EQ(bat.vx, 1535);
  const struct {
    uint32_t hit;
    int32_t vx, vy;
  } walls[] = {
      {HitLeftWall, 512, 0}, {HitRightWall, -512, 0}, {HitCeiling, 0, 512}, {HitFloor, 0, -512}};
  for (const auto& w : walls) {
    bat.hitFlags = w.hit;
    bat.vx = bat.vy = 0;
    ActNpcs();
    if (w.vx != 0) {
      EXPECT_EQ(bat.vx, w.vx);
    }
    if (w.vy != 0) {
      EXPECT_EQ(bat.vy, w.vy);
    }
  }
}

// The eye door opens its eye in two steps while the player is within 64 px, shuts it again
// when he leaves, and winces while it shakes. The watcher looks up at a player within 48 px
// across, 48 px above and 16 px below.
TEST_F(HatcheryCreatureTest, TheEyeDoorAndTheWatcherLookAtThePlayer) {
  SetMap(Hall());
  Npc& door = Spawn(NpcEyeDoor, 20, 13);
  PutPlayer(20, 13, 100, 0);
  NpcFrames(10);
  EXPECT_TRUE(SameRect(door.spriteRect, layout::hatch1::EyeDoor(0)));
  GamePlayer.x = door.x + 63 * kPx;
  NpcFrame();
  EXPECT_TRUE(SameRect(door.spriteRect, layout::hatch1::EyeDoor(1)));
  NpcFrames(6);
  EXPECT_TRUE(SameRect(door.spriteRect, layout::hatch1::EyeDoor(2)));
  door.shake = 10;
  NpcFrame();
  EXPECT_TRUE(SameRect(door.spriteRect, layout::hatch1::EyeDoor(3)));
  door.shake = 0;
  GamePlayer.x = door.x + 64 * kPx;
  NpcFrames(7);
  EXPECT_TRUE(SameRect(door.spriteRect, layout::hatch1::EyeDoor(0)));

  struct Case {
    int dx, dy;
    int frame;
  } cases[] = {{47, 0, 1}, {-47, -47, 1}, {48, 0, 0}, {0, -48, 0}, {0, 15, 1}, {0, 16, 0}};
  Npc& w = Spawn(NpcWatcher2, 10, 14, DirLeft, 10);
  for (const Case& c : cases) {
    GamePlayer.x = w.x + c.dx * kPx;
    GamePlayer.y = w.y + c.dy * kPx;
    ActNpcs();
    EXPECT_TRUE(SameRect(w.spriteRect, layout::hatch1::WatcherLeft(c.frame)))
        << c.dx << ", " << c.dy;
  }
}

// The guard: harmless and armoured at rest; wakes within 128 px across (48 above, 32 below);
// walks at 256; within 16 px lunges at 1024 reaching 18 px ahead and open to shots; ready 40
// frames; strikes for 10 during 2 frames; recovers 60 frames; then walks again, armoured.
TEST_F(HatcheryCreatureTest, TheGuardLungesStrikesAndRecovers) {
  struct Wake {
    int dx, dy;
    bool wakes;
  } wakes[] = {{-127, 0, true}, {127, 0, true}, {-128, 0, false}, {0, -47, true},
               {0, -48, false}, {0, 31, true},  {0, 32, false}};
  for (const Wake& c : wakes) {
    SetMap(Hall());
    ClearNpcs();
    Npc& g = Spawn(NpcGuard, 20, 14);
    PutPlayer(100, 100);
    NpcFrames(3);
    GamePlayer.x = g.x + c.dx * kPx;
    GamePlayer.y = g.y + c.dy * kPx;
    NpcFrame();
    EXPECT_EQ(g.state == 10, c.wakes) << c.dx << ", " << c.dy;
    EXPECT_FALSE(g.traits & TraitShootable);
    EXPECT_EQ(g.contactDamage, 0);
  }
  SetMap(Hall());
  ClearNpcs();
  Npc& g = Spawn(NpcGuard, 20, 14);
  const int32_t front = g.hitBox.front;
  PutPlayer(20, 14, -100, 0);
  NpcFrames(4);
  ASSERT_EQ(g.state, 10);
  EXPECT_EQ(g.vx, -256);
  GamePlayer.x = g.x - 15 * kPx;
  Hush();
  NpcFrame();
  ASSERT_EQ(g.state, 20);
  EXPECT_TRUE(Started(SoundSwish));
  EXPECT_TRUE(g.traits & TraitShootable);
  EXPECT_EQ(g.hitBox.front, 18 * kPx);
  EXPECT_LE(g.vx, -1024 + 64) << "the lunge";
  int ready = 0;
  while (g.state == 20) {
    NpcFrame();
    ++ready;
  }
  EXPECT_EQ(ready, 40);
  EXPECT_EQ(g.state, 30);
  EXPECT_EQ(g.contactDamage, 10);
  NpcFrame();
  EXPECT_EQ(g.contactDamage, 10) << "for 2 frames";
  NpcFrame();
  EXPECT_EQ(g.contactDamage, 0);
  EXPECT_EQ(g.state, 40);
  NpcFrames(59);
  EXPECT_EQ(g.state, 40);
  NpcFrame();
  EXPECT_EQ(g.state, 10);
  EXPECT_FALSE(g.traits & TraitShootable);
  EXPECT_EQ(g.hitBox.front, front);
}

}  // namespace
