// The Sanctum's guards: the flier and the launched ghosts that become fliers, the hurler, the
// archer and its arrows, the bomber with its bomb, and the fallen forms they end in.
#include <gtest/gtest.h>

#include <string>

#include "npc/endgame_fixture.h"
#include "npc/npc.h"
#include "player/player.h"

namespace {

using SanctumGuardsTest = EndgameTest;

// A long hall: floor on row 10 (its top at 152 px), walls at columns 0 and 47.
const TextMap kHall = {
    "################################################",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "################################################",
};
// Rows are 16 px apart and the floor's surface lies 8 px above its row's multiple of 16: 10 * 16 -
// 8 = 152. It has to follow the map's floor row.
constexpr int32_t kFloorPx = 152;

// The left-facing cases probe both ends of the range from one pixel inside and one outside, and
// 272 itself does not wake it. What counts as ahead depends on the facing: 280 px to the right
// wakes a flier facing right and leaves one facing left asleep.
TEST_F(SanctumGuardsTest, TheFlierWakesOnlyWithThePlayer272To288PixelsAhead) {
  SetMap(kHall);
  struct Case {
    int direction;
    int32_t player_dx;  // pixels from the flier
    bool wakes;
  } cases[] = {
      {DirLeft, -271, false},  {DirLeft, -273, true},  {DirLeft, -287, true},
      {DirLeft, -289, false},  {DirLeft, 280, false},  {DirRight, 280, true},
      {DirRight, -280, false}, {DirRight, 272, false},
  };
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& f = SpawnPx(NpcFlier, 360, 64, c.direction);
    PlayerAtPx(360 + c.player_dx, 64);
    NpcFrames(2);
    SCOPED_TRACE("player at " + std::to_string(c.player_dx) + " px");
    EXPECT_EQ(f.state >= 10, c.wakes);
    EXPECT_EQ((f.traits & TraitShootable) != 0, c.wakes);
    EXPECT_EQ(f.contactDamage, c.wakes ? 5 : 0);
  }
}

TEST_F(SanctumGuardsTest, AnAwakeFlierClosesOnThePlayerBy16AFrameAndReboundsAt512) {
  SetMap(kHall);
  PlayerAtPx(100, 40);
  Npc& f = SpawnPx(NpcFlier, 300, 100);
  // The player is 200 px to the left here, outside the 272 to 288 px window, so the flier would
  // not wake by itself and the state is set directly.
  f.state = 10;  // awake
  NpcFrame();
  EXPECT_EQ(f.vx, -16);
  EXPECT_EQ(f.vy, -16);
  NpcFrames(9);
  EXPECT_EQ(f.vx, -160);
  EXPECT_EQ(f.vy, -160);
  NpcFrames(200);
  EXPECT_GE(f.vx, -1535);
  EXPECT_LE(f.vy, 1535);

  // Whatever it meets throws it back at 512.
  struct Rebound {
    uint32_t flag;
    // An expected -1 means this axis is not checked; it cannot be mistaken for a result because
    // the rebounds are 512 or -512.
    int32_t vx, vy;
  } rebounds[] = {{HitLeftWall, 512, -1},
                  {HitRightWall, -512, -1},
                  {HitCeiling, -1, 512},
                  {HitFloor, -1, -512}};
  for (const Rebound& r : rebounds) {
    f.vx = 0;
    f.vy = 0;
    // The flag is written by hand and ActNpcs is called in place of NpcFrame, so the flier's act
    // reads this flag without having to reach a wall. With both speeds zeroed, the 512 comes from
    // the rebound.
    f.hitFlags = r.flag;
    ActNpcs();
    if (r.vx != -1) {
      EXPECT_EQ(f.vx, r.vx) << r.flag;
    }
    if (r.vy != -1) {
      EXPECT_EQ(f.vy, r.vy) << r.flag;
    }
  }
}

// Each guard falls over, as its fallen type, the frame its life reaches its threshold; it
// keeps its sheet, and its fallen form is harmless and out of the bullets' way.
TEST_F(SanctumGuardsTest, GuardsFallOverAtTheirLifeThresholds) {
  SetMap(kHall);
  // At 400 px to the right the player is outside the ranges the other tests show for the flier
  // (288), the hurler (128) and the archer (320), so these three stay idle while their life is
  // lowered.
  PlayerAtPx(600, 144);
  struct Case {
    int type, threshold, fallen;
  } cases[] = {{NpcFlier, 996, NpcDefeatedSoldier},
               {NpcHurler, 996, NpcDefeatedSoldier},
               {NpcArcher, 992, NpcDefeatedSoldier},
               {NpcBomber, 936, NpcDefeatedBomber}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    ClearNpcs();
    Npc& g = SpawnPx(c.type, 200, 144);
    const int32_t surface = g.surface;
    NpcFrame();
    g.life = c.threshold + 1;
    NpcFrames(3);
    EXPECT_EQ(g.type, c.type);
    g.life = c.threshold;
    // The guard changes type in its own slot, so g still refers to it. The state goes back to 0
    // for the fallen form to start from, and what that form does on its first run is checked after
    // the next frame.
    NpcFrame();
    EXPECT_EQ(g.type, c.fallen);
    EXPECT_EQ(g.state, 0);
    NpcFrame();
    EXPECT_EQ(g.surface, surface);
    EXPECT_LT(g.vy, 0) << "knocked up";
    // The next test shows a fallen soldier leaving TraitSolidSoft as it finds it, so for the
    // flier, the hurler and the archer that bit must already be off when the type changes.
    EXPECT_EQ(g.traits & (TraitShootable | TraitSolidSoft), 0);
    EXPECT_EQ(g.contactDamage, 0);
  }
}

TEST_F(SanctumGuardsTest, FallenGuardsAreKnockedBackLandSkidAndAskForTheirDeath) {
  SetMap(kHall);
  struct Case {
    int type;
    int sound;
    int32_t drift;
  } cases[] = {{NpcDefeatedSoldier, SoundCollapse, 256},
               {NpcDefeatedBomber, SoundArmourStruck, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    ClearNpcs();
    Quiet();
    PlayerAtPx(100, 144);  // on its left: it is knocked to the right
    Npc& g = SpawnPx(c.type, 300, 144);
    // Both bits are switched on by hand so the checks below can tell a bit the fall clears from
    // one that was not set before.
    g.traits |= TraitSolidSoft | TraitShootable;
    const int32_t x = g.x;
    NpcFrame();
    EXPECT_TRUE(Played(c.sound));
    EXPECT_EQ(g.vx, c.drift);
    EXPECT_EQ(g.vy, -512 + 32);
    EXPECT_EQ(g.x, x + c.drift);
    EXPECT_EQ(g.traits & TraitShootable, 0);
    EXPECT_EQ((g.traits & TraitSolidSoft) != 0, c.type == NpcDefeatedSoldier)
        << "only the bomber stops being solid";
    int frames = 0;
    while (g.state == 1 && frames < 200) {
      NpcFrame();
      ++frames;
    }
    ASSERT_EQ(g.state, 2) << "it lands";
    EXPECT_EQ(g.y + g.hitBox.bottom, Pixels(kFloorPx));
    const int32_t vx = g.vx;
    NpcFrame();
    // Friction works in integers: 256 would become 2048 / 9 = 227 and 64 would become 512 / 9 =
    // 56, the fraction dropped.
    EXPECT_EQ(g.vx, vx * 8 / 9);
    // The skid frame above was the first of the 50, so these 48 make 49 and the next frame is the
    // last.
    NpcFrames(48);
    EXPECT_EQ(g.status & NpcDeathPending, 0) << "50 frames on the ground first";
    NpcFrame();
    EXPECT_NE(g.status & NpcDeathPending, 0);
  }
}

TEST_F(SanctumGuardsTest, TheHurlerWakesInItsBoxPacesRunsAndLeapsToStrike) {
  SetMap(kHall);
  struct Wake {
    int32_t dx, dy;
    bool wakes;
  } wakes[] = {{-127, 0, true},  {-129, 0, false}, {127, 0, true}, {0, -127, true},
               {0, -129, false}, {0, 15, true},    {0, 17, false}};
  // The box is lopsided: about 128 px to either side and upwards, but only about 16 px downwards,
  // so a player 15 px below wakes it and one 17 px below does not.
  for (const Wake& w : wakes) {
    ClearNpcs();
    Npc& h = SpawnPx(NpcHurler, 300, 141);  // its first frame puts it 3 px lower, on the floor
    PlayerAtPx(300 + w.dx, 144 + w.dy);
    NpcFrames(2);
    EXPECT_EQ(h.state >= 10, w.wakes) << w.dx << ", " << w.dy;
  }

  // Woken by the player 120 px to its left, who then stands still.
  ClearNpcs();
  Quiet();
  PlayerAtPx(180, 144);
  Npc& h = SpawnPx(NpcHurler, 300, 144);
  NpcFrames(2);
  EXPECT_EQ(h.vx, -256) << "pacing";
  NpcFrames(30);
  EXPECT_EQ(h.vx, -1024) << "running";
  int frames = 0;
  while (h.state < 31 && frames < 100) {
    NpcFrame();
    ++frames;
  }
  ASSERT_EQ(h.state, 31) << "within 40 px it jumps";
  EXPECT_LT(h.x - GamePlayer.x, Pixels(40) + 1024);
  EXPECT_EQ(h.vx, -512);
  EXPECT_EQ(h.vy, -768 + 32);
  EXPECT_TRUE(Played(SoundHop));
  EXPECT_EQ(h.contactDamage, 2);
  // frames is not reset between the loops, so 200 and 300 limit the total since the approach began
  // rather than the length of one stage.
  while (h.state == 31 && frames < 200) {
    NpcFrame();
    ++frames;
  }
  // Contact damage follows the leap: 2 going up, 9 in state 32 once it has stopped rising, 3 on
  // landing, and 2 again on the 30th frame after that.
  EXPECT_EQ(h.contactDamage, 9) << "striking from the top of the jump";
  EXPECT_GE(h.vy, 0);
  while (h.state == 32 && frames < 300) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(h.contactDamage, 3) << "landed";
  NpcFrames(29);
  EXPECT_EQ(h.contactDamage, 3);
  NpcFrame();
  EXPECT_EQ(h.contactDamage, 2);
}

TEST_F(SanctumGuardsTest, TheArcherAimsLevelOrUpAndShootsAfter40Frames) {
  SetMap(kHall);
  struct Case {
    int32_t dx, dy;  // the player from the archer, pixels
    // 1086 is 1536 divided by the square root of 2, so a diagonal arrow flies as fast as a level
    // one.
    int32_t vx, vy;  // the arrow's speed (0, 0: no arrow)
  } cases[] = {
      {-100, 0, -1536, 0},  {-223, 0, -1536, 0},      {-225, 0, -1086, -1086},
      {-100, -8, -1536, 0}, {-100, -9, -1086, -1086}, {-319, 50, -1086, -1086},
      {-321, 0, 0, 0},      {-100, -161, 0, 0},       {100, 0, 0, 0},
  };
  // The archer aims level when the player is nearer than about 224 px and no more than 8 px above
  // it. Farther or higher, it aims diagonally up, even at a player below: at -319, 50 the distance
  // decides. Beyond 320 px, 161 px up or behind its back, it does not shoot.
  for (const Case& c : cases) {
    SCOPED_TRACE("player at " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
    ClearNpcs();
    Npc& a = SpawnPx(NpcArcher, 400, 144);
    PlayerAtPx(400 + c.dx, 144 + c.dy);
    NpcFrames(40);
    EXPECT_EQ(FirstOfType(NpcArrow), nullptr) << "10 frames aiming, 30 drawing";
    NpcFrame();
    Npc* arrow = FirstOfType(NpcArrow);
    if (c.vx == 0) {
      EXPECT_EQ(arrow, nullptr);
      EXPECT_EQ(a.state, 1);
      continue;
    }
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->vx, c.vx);
    EXPECT_EQ(arrow->vy, c.vy);
    EXPECT_LT(arrow->x, a.x);
  }
}

TEST_F(SanctumGuardsTest, AnArrowFliesTenFramesThenFallsAndSticksWhereItLands) {
  SetMap(kHall);
  Npc& arrow = SpawnPx(NpcArrow, 100, 60, DirRight, 1536, 0);
  const int32_t x = arrow.x;
  NpcFrame();
  EXPECT_NE(arrow.traits & TraitIgnoreMap, 0) << "it meets the map from its third frame";
  EXPECT_EQ(arrow.x, x + 1536);
  NpcFrame();
  EXPECT_NE(arrow.traits & TraitIgnoreMap, 0);
  NpcFrame();
  EXPECT_EQ(arrow.traits & TraitIgnoreMap, 0);
  NpcFrames(6);
  EXPECT_EQ(arrow.x, x + 9 * 1536);
  EXPECT_EQ(arrow.vy, 0);
  NpcFrame();  // its tenth: three quarters of the speed, and falling
  EXPECT_EQ(arrow.vx, 1152);
  NpcFrame();
  EXPECT_EQ(arrow.vy, 32);
  int frames = 0;
  while (arrow.state != 3 && frames < 300) {
    NpcFrame();
    ++frames;
  }
  ASSERT_EQ(arrow.state, 3) << "it sticks";
  EXPECT_EQ(arrow.vx, 0);
  EXPECT_EQ(arrow.contactDamage, 0);
  const int32_t stuck_x = arrow.x, stuck_y = arrow.y;
  NpcFrames(59);
  EXPECT_EQ(arrow.status, NpcAlive);
  EXPECT_EQ(arrow.x, stuck_x);
  EXPECT_EQ(arrow.y, stuck_y);
  NpcFrame();
  EXPECT_EQ(arrow.status, 0) << "30 frames stuck and 30 blinking out";
}

TEST_F(SanctumGuardsTest, TheBomberLiftsABombFor50FramesAndThrowsIt) {
  SetMap(kHall);
  Quiet();
  PlayerAtPx(200, 144);
  Npc& b = SpawnPx(NpcBomber, 320, 144);
  // The frames add up to 101: no bomb for 51, there on the 52nd, one more before its position is
  // read, 47 held, and the throw on the 101st.
  NpcFrames(51);
  EXPECT_EQ(FirstOfType(NpcBomb), nullptr) << "50 frames with the player near first";
  NpcFrame();
  Npc* bomb = FirstOfType(NpcBomb);
  ASSERT_NE(bomb, nullptr);
  NpcFrame();
  EXPECT_EQ(bomb->x, b.x);
  EXPECT_NEAR(bomb->y, b.y - Pixels(16), kPx) << "held over its head";
  NpcFrames(47);
  EXPECT_EQ(bomb->state, 1) << "lifted 50 frames";
  NpcFrame();  // the throw
  EXPECT_TRUE(Played(SoundEnemyShot));
  EXPECT_EQ(bomb->state, 2);
  EXPECT_EQ(bomb->vx, -1024);
  EXPECT_EQ(bomb->vy, -1024);
  NpcFrame();
  EXPECT_EQ(bomb->vy, -1024 + 42);
  Quiet();
  int frames = 0;
  // The bomb's slot may be freed or hold another type once it bursts, so both the status and the
  // type are tested before the next frame is run.
  while ((bomb->status & NpcAlive) && bomb->type == NpcBomb && frames < 200) {
    NpcFrame();
    ++frames;
  }
  EXPECT_TRUE(Played(SoundCrash)) << "it bursts where it lands";
  EXPECT_GE(LiveOfType(NpcSmoke), 3);

  // A bomber that falls over while holding its bomb loses it in smoke.
  ClearNpcs();
  Npc& b2 = SpawnPx(NpcBomber, 320, 144);
  NpcFrames(53);
  Npc* held = FirstOfType(NpcBomb);
  ASSERT_NE(held, nullptr);
  b2.life = 936;
  NpcFrames(2);
  EXPECT_EQ(LiveOfType(NpcBomb), 0);
}

TEST_F(SanctumGuardsTest, GhostLaunchersFlyAlongTheirDirectionAndTurnIntoFliers) {
  SetMap(kHall);
  PlayerAtPx(600, 40);
  struct Case {
    int direction;
    int32_t vx, vy;
  } cases[] = {{DirLeft, -1536, 0}, {DirUp, 0, -1536}, {DirRight, 1536, 0}, {DirDown, 0, 1536}};
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& g = SpawnPx(NpcGhostLauncher, 360, 80, c.direction);
    NpcFrame();
    EXPECT_EQ(g.vx, c.vx) << c.direction;
    EXPECT_EQ(g.vy, c.vy) << c.direction;
  }

  // Into a wall: it meets the map from its 15th frame and turns flier where it stops.
  ClearNpcs();
  // The player is still at 600, 40 and the ghost flies left at height 80, so it never comes level
  // with him and only the wall can turn it into a flier.
  Npc& g = SpawnPx(NpcGhostLauncher, 200, 80, DirLeft);
  NpcFrames(14);
  EXPECT_NE(g.traits & TraitIgnoreMap, 0);
  NpcFrame();
  EXPECT_EQ(g.traits & TraitIgnoreMap, 0);
  int frames = 0;
  while (g.type == NpcGhostLauncher && frames < 100) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(g.type, NpcFlier);
  // The new flier is awake at once, though the player is well outside the 272 to 288 px window: a
  // launched ghost does not wait to be woken.
  NpcFrame();
  EXPECT_NE(g.traits & TraitShootable, 0);
  EXPECT_EQ(g.contactDamage, 5);

  // Across the player's line: only from its 21st frame.
  ClearNpcs();
  PlayerAtPx(300, 60);
  Npc& up = SpawnPx(NpcGhostLauncher, 300, 100, DirUp);  // passes his height at once
  NpcFrames(20);
  EXPECT_EQ(up.type, NpcGhostLauncher);
  ClearNpcs();
  Npc& late = SpawnPx(NpcGhostLauncher, 280, 60, DirRight);  // level with him all the way
  NpcFrames(20);
  EXPECT_EQ(late.type, NpcGhostLauncher);
  NpcFrame();
  EXPECT_EQ(late.type, NpcFlier);
}

TEST_F(SanctumGuardsTest, TheSecondGhostLauncherFlies16FramesThenHuntsAboveAndBelow) {
  SetMap(kHall);
  PlayerAtPx(300, 60);
  Npc& g = SpawnPx(NpcGhostLauncher2, 300, 140, DirUp);
  NpcFrames(6);
  EXPECT_NE(g.traits & TraitIgnoreMap, 0);
  NpcFrame();
  EXPECT_EQ(g.traits & TraitIgnoreMap, 0) << "it meets the map from its 7th frame";
  NpcFrames(9);
  EXPECT_EQ(g.y, Pixels(140) - 16 * 1536);
  EXPECT_EQ(g.traits & TraitShootable, 0);
  NpcFrame();
  NpcFrame();
  EXPECT_NE(g.traits & TraitShootable, 0);
  EXPECT_EQ(g.contactDamage, 5);
  // It swings to 24 px below the player, then to 24 px above, and so on.
  int32_t lowest = g.y, highest = g.y;
  for (int i = 0; i < 400; ++i) {
    NpcFrame();
    if (i > 100) {
      lowest = std::max(lowest, g.y);
      highest = std::min(highest, g.y);
    }
  }
  EXPECT_GT(lowest, GamePlayer.y + Pixels(24));
  EXPECT_LT(highest, GamePlayer.y - Pixels(24));
}

}  // namespace
