// The Seal Chamber's warden and its double, the shockwave runners and their sparks, and the
// lightning callers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "npc/endgame_fixture.h"
#include "npc/npc.h"
#include "player/player.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "world/camera.h"

namespace {

using SealWardenTest = EndgameTest;

// The chamber: 40 tiles across, the floor on row 14 (its top at 216 px), a ceiling on row 0.
TextMap Chamber() { return BoxRoom(40, 16); }
// Tiles are centred on their coordinates, so row 14 starts half a tile early: 14 * 16 - 8 = 216.
// By the same rule the ceiling's underside on row 0 is at 8 px.
constexpr int32_t kFloorPx = 216;

// Each case spawns a fresh warden facing left, so at 31 px it must turn right, while at 33 px it
// must keep the facing it was given.
TEST_F(SealWardenTest, TheWardenTurnsToThePlayerOnlyWithin32Pixels) {
  SetMap(Chamber());
  struct Case {
    int32_t dx;
    int facing;
  } cases[] = {{31, DirRight}, {33, DirLeft}, {-20, DirLeft}};
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& w = SpawnPx(NpcJumpingBoss, 320, 200, DirLeft);
    PlayerAtPx(320 + c.dx, 200);
    NpcFrames(3);
    EXPECT_EQ(w.direction, c.facing) << c.dx;
    EXPECT_EQ(w.traits & TraitShootable, 0) << "not before its fight";
  }
}

// Steps the fight a frame at a time and catches each move by its change of state: 101 to 102 is a
// hop, entering 120 a ram, and 130 to 131 the leap.
TEST_F(SealWardenTest, ItHopsFiveTimesThenRamsAWallAndAfterThirteenLeapsToTheCeiling) {
  SetMap(Chamber());
  Quiet();
  PlayerAtPx(200, 208);
  Npc& w = SpawnPx(NpcJumpingBoss, 400, 200);
  NpcFrames(3);
  // The fight is started by setting the state directly; until then the warden can't be shot.
  w.state = 100;
  NpcFrame();
  EXPECT_NE(w.traits & TraitShootable, 0);
  EXPECT_EQ(w.contactDamage, 1);
  int hops = 0, frames = 0;
  std::vector<int> rams;
  bool leapt = false;
  while (frames < 4000 && !leapt) {
    // Taken before the frame runs, so that each check below fires once, on the frame the state
    // changes, and not on every frame spent in it.
    const int32_t state = w.state;
    NpcFrame();
    ++frames;
    if (state == 101 && w.state == 102) {
      ++hops;
      // The launch speed of -2048 already has one frame of gravity, 128, added when it is first
      // seen.
      EXPECT_EQ(w.vy, -2048 + 128);
      EXPECT_LE(std::abs(w.vx), 1024);
    }
    if (state != 120 && w.state == 120) {
      rams.push_back(hops);
      EXPECT_EQ(w.traits & TraitShootable, 0);
      EXPECT_NE(w.traits & TraitBlocksBullets, 0);
      EXPECT_EQ(w.contactDamage, 10);
      // Quake and rocks are measured from here, so the 16 and the 8 below belong to this ram
      // alone. The frames RunUntil plays are not added to the loop's own count.
      GameCamera.quake = 0;
      const int rocks = LiveOfType(NpcFallingRock);
      RunUntil(w, 101, 300);
      EXPECT_EQ(GameCamera.quake, 16) << "it met a wall";
      EXPECT_EQ(LiveOfType(NpcFallingRock) - rocks, 8) << "a shower of rocks";
      EXPECT_NE(w.traits & TraitShootable, 0);
      EXPECT_EQ(w.contactDamage, 1);
    }
    if (state == 130 && w.state == 131) {
      // The rams do not reset the count: they come after hops 5 and 10, and the leap follows three
      // hops later.
      EXPECT_EQ(hops, 13);
      EXPECT_LT(std::abs(w.x - GamePlayer.x), Pixels(8) + 1024) << "under the player";
      EXPECT_EQ(w.contactDamage, 10);
      GameCamera.quake = 0;
      RunUntil(w, 132, 300);
      // The top edge of its hit box touches the ceiling's underside, 8 px down.
      EXPECT_EQ(w.y - w.hitBox.top, Pixels(8)) << "at the ceiling";
      EXPECT_EQ(GameCamera.quake, 16);
      leapt = true;
    }
  }
  EXPECT_EQ(rams, (std::vector<int>{5, 10}));
  EXPECT_TRUE(leapt);
  RunUntil(w, 101, 300);
  EXPECT_EQ(w.y + w.hitBox.bottom, Pixels(kFloorPx)) << "back on the floor";
  EXPECT_EQ(w.contactDamage, 1);
}

TEST_F(SealWardenTest, ItsOtherStatesEndTheFight) {
  SetMap(Chamber());
  Npc& w = SpawnPx(NpcJumpingBoss, 400, 200);
  w.state = 100;
  NpcFrames(5);
  w.state = 200;
  NpcFrame();
  EXPECT_EQ(w.traits & (TraitShootable | TraitBlocksBullets), 0);
  EXPECT_EQ(w.contactDamage, 0);
}

TEST_F(SealWardenTest, TheDoubleHopsFacingThePlayerReflectsHeavyShotsAndFadesAfter300Frames) {
  SetMap(Chamber());
  PlayerAtPx(100, 208);
  // Spawned in mid-air, so it has to fall to the floor before it reaches state 10.
  Npc& d = SpawnPx(NpcJumpingBossDouble, 400, 60);
  NpcFrame();
  EXPECT_NE(d.traits & TraitShootable, 0);
  EXPECT_EQ(d.traits & TraitBlocksBullets, 0);
  RunUntil(d, 10, 200);
  EXPECT_EQ(d.y + d.hitBox.bottom, Pixels(kFloorPx)) << "it falls in";
  EXPECT_EQ(d.direction, DirLeft);
  RunUntil(d, 11, 20);
  EXPECT_EQ(d.vy, -2048 + 128);
  EXPECT_LE(std::abs(d.vx), 1024);
  // A rocket in the air: it stops bullets instead of taking them.
  SpawnBullet(13, Pixels(50), Pixels(50), DirRight);
  // Without a live heavy bullet the trait checks that follow would prove nothing, so the test
  // stops here.
  ASSERT_TRUE(AnyHeavyBulletAlive());
  NpcFrame();
  EXPECT_EQ(d.traits & TraitShootable, 0);
  EXPECT_NE(d.traits & TraitBlocksBullets, 0);
  // The traits follow the bullets from frame to frame: one frame after the last is gone it can be
  // shot again.
  ClearBullets();
  NpcFrame();
  EXPECT_NE(d.traits & TraitShootable, 0);
  while (d.type == NpcJumpingBossDouble && d.counter1 < 400) NpcFrame();
  // The loop also ends if counter1 reaches 400, so the type is what shows that it faded.
  EXPECT_EQ(d.type, NpcDeathMarker);
}

TEST_F(SealWardenTest, ShockwavesRunAt1024DroppingSparksEverySixFramesTillAWall) {
  SetMap(Chamber());
  Quiet();
  Npc& r = SpawnPx(NpcShockwaveRunner, 320, 208, DirRight);
  // An arbitrary mark for this test, looked for again on the sparks.
  r.surface = 22;
  NpcFrame();
  EXPECT_TRUE(Played(SoundMissileBlast));
  EXPECT_EQ(r.vx, 1024);
  std::vector<int> drops;
  // The launch frame above is not counted, so t = 6 is the sixth frame after it.
  for (int t = 1; t <= 24; ++t) {
    Quiet();
    const int before = LiveOfType(NpcBouncingSpark);
    NpcFrame();
    if (LiveOfType(NpcBouncingSpark) > before) {
      drops.push_back(t);
      EXPECT_TRUE(Played(SoundCrash));
    }
  }
  EXPECT_EQ(drops, (std::vector<int>{6, 12, 18, 24}));
  for (const Npc& n : Npcs) {
    // Sparks that have already landed have a nonzero counter1 and are passed over.
    if (!(n.status & NpcAlive) || n.type != NpcBouncingSpark || n.counter1 != 0) continue;
    EXPECT_EQ(n.surface, 22) << "sparks take the runner's sheet";
  }
  int frames = 0;
  while ((r.status & NpcAlive) && r.type == NpcShockwaveRunner && frames < 300) {
    NpcFrame();
    ++frames;
  }
  // The loop can also end on a changed type or after 300 frames; a zero status rules both out.
  EXPECT_EQ(r.status, 0) << "gone at the wall";
}

TEST_F(SealWardenTest, ASparkHopsAtItsFirstLandingAndGoesOutAtItsSecond) {
  SetMap(Chamber());
  Npc& s = SpawnPx(NpcBouncingSpark, 320, 150, DirRight, 512, -1024);
  NpcFrame();
  EXPECT_EQ(s.vy, -1024 + 64);
  int frames = 0;
  while (s.counter1 == 0 && frames < 200) {
    NpcFrame();
    ++frames;
  }
  // The landing frame sets the hop's -512 and adds gravity of 64 at once, leaving -448.
  EXPECT_EQ(s.vy, -512 + 64) << "one hop";
  // Clears earlier carets so that the single puff counted below comes from the spark going out.
  ClearCarets();
  while ((s.status & NpcAlive) && frames < 400) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(CaretsOfType(CaretPuff), 1);
  // It rolls forwards facing right and backwards facing left.
  for (int dir : {DirLeft, DirRight}) {
    ClearNpcs();
    Npc& r = SpawnPx(NpcBouncingSpark, 320, 100, dir, dir == DirLeft ? -256 : 256, 0);
    NpcFrames(2);
    const int32_t f0 = r.animFrame;
    NpcFrames(2);
    // Two frames make one animation step, and a step back modulo 4 is the same as adding 3: from
    // frame 0 it goes to 3.
    EXPECT_EQ(r.animFrame, (f0 + (dir == DirLeft ? 3 : 1)) % 4);
  }
}

TEST_F(SealWardenTest, CallersFlickerAtThePlayersHeightAndFacingLeftCallLightningAtFrame20) {
  SetMap(Chamber());
  Quiet();
  struct Case {
    int direction;
    bool calls;
  } cases[] = {{DirLeft, true}, {DirRight, false}};
  for (const Case& c : cases) {
    ClearNpcs();
    PlayerAtPx(150, 120);
    Npc& k = SpawnPx(NpcLightningCaller, 300, 200, c.direction);
    NpcFrame();
    EXPECT_TRUE(Played(SoundChargingUp));
    EXPECT_EQ(k.y, GamePlayer.y);
    // Moving the player after the first frame shows that the caller follows his height and doesn't
    // just take it once.
    PlayerAtPx(150, 100);
    NpcFrames(18);
    EXPECT_EQ(k.y, GamePlayer.y) << "it keeps to his height";
    EXPECT_EQ(LiveOfType(NpcLightning), 0);
    // The twentieth frame: 1 + 18 + 1.
    NpcFrame();
    const Npc* bolt = FirstOfType(NpcLightning);
    EXPECT_EQ(bolt != nullptr, c.calls);
    if (bolt != nullptr) {
      EXPECT_EQ(bolt->x, Pixels(300));
      // The bolt strikes at the spawn height of 200, although the caller itself has moved to the
      // player's 100.
      EXPECT_EQ(bolt->y, Pixels(200)) << "where the caller was made";
    }
    NpcFrames(20);
    // Still alive after its fortieth frame, 20 + 20; the next one removes it.
    EXPECT_EQ(k.status, NpcAlive);
    NpcFrame();
    EXPECT_EQ(k.status, 0) << "40 frames";
  }
}

}  // namespace
