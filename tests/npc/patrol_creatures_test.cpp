// The Crown's patrol against the numbers of their lines: the grunt and the fallen grunt it
// becomes, the winged grunt, the armoured thrower, the ambusher and the hovering leaper; and the
// sheet slot each takes from its stage.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/layout.h"
#include "creature_fixture.h"
#include "graphics/surface.h"
#include "npc/angle.h"
#include "npc/idioms.h"
#include "npc/routines.h"
#include "player/player.h"
#include "world/camera.h"
#include "world/stage.h"

namespace {

class PatrolCreatureTest : public CreatureTest {
 protected:
  void TearDown() override {
    CurrentStage = 0;
    CreatureTest::TearDown();
  }
};

// A hall 60 tiles wide and 16 high, the floor at row 15.
TextMap Hall() {
  TextMap m(15, "#" + std::string(58, '.') + "#");
  m.push_back(std::string(60, '#'));
  m.front() = std::string(60, '#');
  return m;
}

// The patrol's sheet is the first of some stages and the second of others.
TEST_F(PatrolCreatureTest, EachDrawsFromTheSlotItsStageGivesThePatrolSheet) {
  SetMap(Hall());
  PutPlayer(10, 14);
  struct Case {
    int stage;
    int surface;
  } cases[] = {{2, SurfStageNpc2}, {30, SurfStageNpc1}, {62, SurfStageNpc1}, {0, SurfStageNpc1}};
  for (const Case& c : cases) {
    CurrentStage = c.stage;
    for (int type : {NpcGrunt, NpcDefeatedGrunt, NpcFlyingGrunt, NpcArmouredThrower,
                     NpcAmbushShooter, NpcHoveringLeaper}) {
      ClearNpcs();
      Npc& n = Spawn(type, 20, 14);
      EXPECT_EQ(n.surface, SurfStageNpc1) << "the row's sheet";
      ActNpcs();
      EXPECT_EQ(n.surface, c.surface) << "stage " << c.stage << ", type " << type;
    }
  }
}

// A grunt out of the player's range does nothing; in range it wanders at 512 for 25-100 frames,
// jumps (vy -1535, sound 30 unless the player is hidden) at a wall it bumps and turns back after
// 10 frames of bumping, and lands with sound 23.
TEST_F(PatrolCreatureTest, GruntsPatrolNearThePlayerAndJumpAtWalls) {
  SetMap(Hall());
  Npc& far = Spawn(NpcGrunt, 40, 14);
  PutPlayer(20, 14);  // 320 px away: out of range
  NpcFrames(2);
  const Npc still = far;
  far.state = 3;
  far.counter1 = 50;
  NpcFrames(30);
  EXPECT_EQ(far.x, still.x);
  EXPECT_EQ(far.counter1, 50) << "out of range it keeps its state";

  int wander_frames = 0, wanders = 0;
  for (int i = 0; i < 4000 && wanders < 5; ++i) {
    GamePlayer.x = far.x - 100 * kPx;
    const int32_t state = far.state;
    NpcFrame();
    if (far.state == 3) {
      ++wander_frames;
      if (state == 3 && (far.hitFlags & HitFloor)) {
        EXPECT_EQ(std::abs(far.vx), 512);
      }
    }
    if (state == 3 && far.state == 1) {
      ++wanders;
      EXPECT_GE(wander_frames, 25);
      EXPECT_LE(wander_frames, 100);
      wander_frames = 0;
    }
  }
  EXPECT_EQ(wanders, 5);

  // Against the left wall: a jump on the first bump, and the turn on the tenth.
  ClearNpcs();
  Npc& g = Spawn(NpcGrunt, 1, 14);
  PutPlayer(8, 14);
  NpcFrame();
  g.state = 3;
  g.counter1 = 100;
  g.direction = DirLeft;
  g.hitFlags = HitLeftWall | HitFloor;
  Hush();
  ActNpcs();
  EXPECT_EQ(g.vy, -1535 + 64);
  EXPECT_TRUE(Started(SoundHop));
  for (int bump = 2; bump < 10; ++bump) {
    g.hitFlags = HitLeftWall;
    ActNpcs();
    ASSERT_EQ(g.direction, DirLeft) << bump;
  }
  g.hitFlags = HitLeftWall;
  ActNpcs();
  EXPECT_EQ(g.direction, DirRight);
  Hush();
  g.hitFlags = HitFloor;
  g.vy = 300;
  ActNpcs();
  EXPECT_TRUE(Started(SoundLanding));

  // The hop is silent while the player is hidden.
  g.direction = DirLeft;
  g.hitFlags = HitLeftWall | HitFloor;
  GamePlayer.status |= StatusHidden;
  Hush();
  ActNpcs();
  EXPECT_FALSE(Started(SoundHop));
  GamePlayer.status &= static_cast<uint8_t>(~StatusHidden);
}

// 15 damage makes any grunt the fallen grunt: thrown back (up 512, 256 away from the player) with
// sound 53, harmless, no longer a target and meeting the map; it skids 8/9 a frame after landing
// and asks for its death 50 frames later.
TEST_F(PatrolCreatureTest, BeatenGruntsFallBackSkidAndDie) {
  for (int type : {NpcGrunt, NpcFlyingGrunt, NpcArmouredThrower}) {
    SCOPED_TRACE(kNpcTypeNames[type]);
    SetMap(Hall());
    ClearNpcs();
    Npc& g = Spawn(type, 20, 12);
    PutPlayer(20, 14, -60, 0);
    NpcFrames(2);
    g.life = 986;
    NpcFrame();
    EXPECT_EQ(g.type, type) << "986 is not beaten";
    const int smoke = LiveOfType(NpcSmoke);
    g.life = 985;
    NpcFrame();
    ASSERT_EQ(g.type, NpcDefeatedGrunt);
    EXPECT_EQ(LiveOfType(NpcSmoke) - smoke, type == NpcArmouredThrower ? 2 : 0);
    Hush();
    NpcFrame();
    EXPECT_EQ(g.vy, -512 + 32);
    EXPECT_EQ(g.vx, 256) << "away from the player on its left";
    EXPECT_TRUE(Started(SoundKnockedFlying));
    EXPECT_EQ(g.contactDamage, 0);
    EXPECT_FALSE(g.traits & (TraitShootable | TraitIgnoreMap));
    ASSERT_TRUE(RunUntil([&] { return g.state == 2; }, 200));
    int32_t vx = g.vx;
    for (int frame = 1; frame < 50; ++frame) {
      NpcFrame();
      ASSERT_EQ(g.vx, vx * 8 / 9) << frame;
      vx = g.vx;
      ASSERT_FALSE(g.status & NpcDeathPending) << frame;
    }
    NpcFrame();
    EXPECT_TRUE(g.status & NpcDeathPending);
  }
}

// The winged grunt flutters round its home point and every 70-150 frames holds its throwing pose
// for 30 frames, then throws at the player at three times the unit speed.
TEST_F(PatrolCreatureTest, WingedGruntsThrowAfterA30FramePose) {
  SetMap(Hall());
  Npc& g = Spawn(NpcFlyingGrunt, 20, 6);
  PutPlayer(20, 14, -80, 0);
  int throws = 0, last_throw = 0;
  for (int frame = 1; frame <= 1000; ++frame) {
    const int before = LiveOfType(NpcEnemyShot5);
    const int32_t state = g.state;
    Hush();
    NpcFrame();
    if (state == 1 && g.state == 2) {
      EXPECT_TRUE(SameRect(g.spriteRect, layout::prowl::FlierLeft(2)));
    }
    if (LiveOfType(NpcEnemyShot5) > before) {
      ++throws;
      const Npc* s = OfType(NpcEnemyShot5).back();
      EXPECT_NEAR(Speed(*s), 1533, 15);
      EXPECT_LT(s->vx, 0);
      EXPECT_GT(s->vy, 0) << "down at the player";
      EXPECT_TRUE(Started(SoundEnemyShot));
      if (last_throw != 0) {
        EXPECT_GE(frame - last_throw, 70 + 30);
        EXPECT_LE(frame - last_throw, 150 + 30);
      }
      last_throw = frame;
    }
  }
  EXPECT_GE(throws, 5);
  EXPECT_LE(std::abs(g.x - 20 * kTile), 32 * kPx);
}

// The armoured thrower waits for the player within 192 px across and 160 px up or down; then two
// small hops (up 512, 512 towards its post) and a high hop (up 1536) throwing rocks at its 29th
// and 39th frames, each time telling the companion where it is.
TEST_F(PatrolCreatureTest, TheArmouredThrowerHopsTwiceThenThrowsTwoRocks) {
  SetMap(Hall());
  struct Wake {
    int dx, dy;
    bool wakes;
  } wakes[] = {{-191, 0, true}, {-192, 0, false}, {0, -159, true}, {0, -160, false}};
  for (const Wake& w : wakes) {
    ClearNpcs();
    Npc& t = Spawn(NpcArmouredThrower, 30, 14);
    PutPlayer(30, 14, 0, 300);
    NpcFrames(3);
    GamePlayer.x = t.x + w.dx * kPx;
    GamePlayer.y = t.y + w.dy * kPx;
    NpcFrame();
    EXPECT_EQ(t.state == 10, w.wakes) << w.dx << ", " << w.dy;
  }
  ClearNpcs();
  Npc& t = Spawn(NpcArmouredThrower, 30, 14);
  PutPlayer(30, 14, -150, 0);
  const int32_t post = t.x;
  CompanionTargetPoint = {};
  std::vector<int32_t> hops;
  int rocks = 0, high_hop_frame = 0;
  for (int frame = 1; frame <= 400; ++frame) {
    const int32_t state = t.state;
    const int before = LiveOfType(NpcBouncingRock);
    NpcFrame();
    if (state == 10 && (t.state == 11 || t.state == 20)) {
      hops.push_back(t.vy - 51);
      if (t.state == 11) {
        EXPECT_EQ(std::abs(t.vx), 512);
        if (t.x - t.vx != post) {
          EXPECT_EQ(t.vx > 0, t.x - t.vx < post) << "towards its post";
        }
      } else {
        high_hop_frame = frame;
      }
    }
    if (LiveOfType(NpcBouncingRock) > before) {
      ++rocks;
      const int after_hop = frame - high_hop_frame;
      EXPECT_TRUE(after_hop == 29 || after_hop == 39) << after_hop;
      const Npc* r = OfType(NpcBouncingRock).back();
      EXPECT_NEAR(Speed(*r), 1533, 15);
      EXPECT_EQ(CompanionTargetPoint.x, t.x - t.vx);
      EXPECT_GE(CompanionTargetPoint.timer, 80);
      EXPECT_LE(CompanionTargetPoint.timer, 100);
    }
  }
  ASSERT_GE(hops.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(hops[i], i % 3 == 2 ? -1536 : -512) << i;
  EXPECT_GE(rocks, 4);
}

// The ambusher is hidden and harmless at its post until the player comes within 16 px across;
// it appears 256 px to one side and chases him (16 a frame, cap 767); every 150 frames, while he
// is within 160 px, it fires up to 8 shots 8 frames apart; 400 px away from him it hides again.
TEST_F(PatrolCreatureTest, TheAmbusherAppearsChasesFiresAndHides) {
  SetMap(Hall());
  Npc& a = Spawn(NpcAmbushShooter, 30, 10);
  PutPlayer(30, 14, 16, 0);
  NpcFrames(5);
  EXPECT_EQ(a.state, 1);
  EXPECT_TRUE(NoPicture(a));
  EXPECT_EQ(a.contactDamage, 0);
  EXPECT_FALSE(a.traits & TraitShootable);
  GamePlayer.x = a.x + 15 * kPx;
  NpcFrame();
  ASSERT_EQ(a.state, 10);
  EXPECT_EQ(std::abs(a.x - a.vx - 30 * kTile), 256 * kPx);
  EXPECT_EQ(a.contactDamage, 6);
  EXPECT_TRUE(a.traits & TraitShootable);
  EXPECT_FALSE(NoPicture(a));

  std::vector<int> shot_frames;
  std::set<uint32_t> shots_seen;
  for (int frame = 1; frame <= 400; ++frame) {
    const int32_t vx = a.vx;
    GamePlayer.x = a.x + 20 * kPx;  // the player stays within 160 px of it
    NpcFrame();
    ASSERT_LE(std::abs(a.vx), 767);
    ASSERT_LE(std::abs(a.vy), 767);
    ASSERT_EQ(std::abs(a.vx - vx) == 16 || std::abs(a.vx) == 767, true) << frame;
    if (NewOfType(NpcEnemyShotLong, &shots_seen) > 0) shot_frames.push_back(frame);
    const int picture = a.state == 11 ? 2 : (a.stateTimer / 4) % 2;
    ASSERT_TRUE(SameRect(a.spriteRect, a.direction == DirLeft
                                           ? layout::prowl::AmbusherLeft(picture)
                                           : layout::prowl::AmbusherRight(picture)));
  }
  // Two volleys of 8, 8 frames apart, 150 frames after each other.
  ASSERT_EQ(shot_frames.size(), 16u);
  for (size_t i = 1; i < 8; ++i) EXPECT_EQ(shot_frames[i] - shot_frames[i - 1], 8);
  EXPECT_EQ(shot_frames[8] - shot_frames[0], 150);

  GamePlayer.x = a.x + 400 * kPx;
  NpcFrame();
  EXPECT_EQ(a.state, 1);
  EXPECT_EQ(a.x, 30 * kTile);
  EXPECT_EQ(a.y, 10 * kTile);
  EXPECT_TRUE(NoPicture(a));
}

// As the leaping shooter until the leap; at its top, while its life is above 60, it hovers up to
// 100 frames with a wing-beat sound each beat, then drops dealing 10 while above the player;
// landing plays sounds 26 and 25 and shakes the ground. At life 60 or less it does not hover.
TEST_F(PatrolCreatureTest, TheHoveringLeaperHoversWhileItsLifeIsAbove60) {
  for (int life : {61, 60}) {
    SCOPED_TRACE(life);
    SetMap(Hall());
    ClearNpcs();
    StopQuakes();
    Npc& l = Spawn(NpcHoveringLeaper, 30, 14);
    PutPlayer(30, 14, -200, 0);
    l.life = life;
    std::set<uint32_t> shots_seen;
    int shots = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
          shots += NewOfType(NpcEnemyShot, &shots_seen);
          return l.state == 4;
        },
        200))
        << "three shots, then the leap";
    EXPECT_EQ(shots, 3);
    ASSERT_TRUE(RunUntil([&] { return l.state != 4; }, 200));
    if (life > 60) {
      ASSERT_EQ(l.state, 6);
      int hovered = 0, beats = 0;
      while (l.state == 6 && hovered < 300) {
        GamePlayer.x = l.x - 200 * kPx;  // never under it
        Hush();
        NpcFrame();
        ++hovered;
        beats += Started(SoundWingBeat) ? 1 : 0;
        ASSERT_EQ(l.contactDamage, 0);
      }
      EXPECT_EQ(hovered, 100);
      EXPECT_EQ(beats, 12) << "a beat every 8 frames";
    }
    ASSERT_EQ(l.state, 7);
    bool hurt_above = false;
    Hush();
    while (l.state == 7) {
      GamePlayer.y = l.y + 40 * kPx;
      ActNpcs();
      hurt_above = hurt_above || l.contactDamage == 10;
      CollideNpcsWithMap();
    }
    EXPECT_TRUE(hurt_above);
    EXPECT_EQ(l.state, 5);
    EXPECT_TRUE(Started(SoundThud));
    EXPECT_TRUE(Started(SoundLeap));
    EXPECT_EQ(GameCamera.quake, 30);
  }
}

}  // namespace
