// The fans and the sprinkler, and the types that draw nothing: the touch trigger, the empty
// types, the water level driver, the wind and smoke source, the quake maker, the block rain,
// the camera dolly, the ghost launcher source and the drip spawner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "common/game_state.h"
#include "npc/routines.h"
#include "npc/sym_fixture.h"
#include "player/player.h"
#include "world/background.h"
#include "world/camera.h"
#include "world/map.h"

namespace {

using SymDriversTest = SymTest;

// Who a running fan pushes, and by how much: within 8 px of its line, up to 96 px in front.
TEST_F(SymDriversTest, RunningFansPushThePlayerInFrontOfThem) {
  struct Case {
    int type;
    int dx, dy;  // the player from the fan, pixels
    int32_t dvx, dvy;
  } cases[] = {
      {NpcFanLeft, -50, 0, -136, 0}, {NpcFanLeft, -95, 7, -136, 0}, {NpcFanLeft, -96, 0, 0, 0},
      {NpcFanLeft, -50, 8, 0, 0},    {NpcFanLeft, 20, 0, 0, 0},     {NpcFanUp, 0, -95, 0, -136},
      {NpcFanUp, 7, -20, 0, -136},   {NpcFanUp, 8, -20, 0, 0},      {NpcFanUp, 0, 20, 0, 0},
      {NpcFanRight, 95, 0, 136, 0},  {NpcFanRight, 96, 0, 0, 0},    {NpcFanRight, -20, 0, 0, 0},
      {NpcFanDown, 0, 95, 0, 136},   {NpcFanDown, -7, 30, 0, 136},  {NpcFanDown, 0, -10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " at " + std::to_string(c.dx) + ", " +
                 std::to_string(c.dy));
    ClearNpcs();
    Npc& fan = Launch(c.type, 20, 20, 0, 0, DirRight);
    GamePlayer.x = fan.x + Pixels(c.dx);
    GamePlayer.y = fan.y + Pixels(c.dy);
    GamePlayer.vx = GamePlayer.vy = 0;
    GamePlayer.status = StatusActive;
    ActNpcs();
    EXPECT_EQ(GamePlayer.vx, c.dvx);
    EXPECT_EQ(GamePlayer.vy, c.dvy);
    EXPECT_EQ((GamePlayer.status & StatusPushed) != 0, c.dvx != 0 || c.dvy != 0);
  }
}

// Running, a fan spins and puts up wind streaks along its way at random while the player is
// within 320 x 240 px; stopped (made facing left) it does neither, until its script runs it.
TEST_F(SymDriversTest, FansPutUpWindWhileTheyRun) {
  const int fans[] = {NpcFanLeft, NpcFanUp, NpcFanRight, NpcFanDown};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("type " + std::to_string(fans[i]));
    ClearNpcs();
    Npc& stopped = Launch(fans[i], 20, 20, 0, 0, DirLeft);
    GamePlayer.x = stopped.x - Pixels(40);
    GamePlayer.y = stopped.y;
    GamePlayer.vx = 0;
    for (int f = 0; f < 100; ++f) ActNpcs();
    EXPECT_TRUE(LiveOf(NpcWindStreak).empty());
    EXPECT_EQ(GamePlayer.vx, 0);
    stopped.state = 2;
    int streaks = 0;
    for (int f = 0; f < 300; ++f) {
      const size_t before = LiveOf(NpcWindStreak).size();
      ActNpcs();
      if (LiveOf(NpcWindStreak).size() > before) ++streaks;
    }
    EXPECT_GT(streaks, 20);
    for (const Npc* s : LiveOf(NpcWindStreak)) EXPECT_EQ(s->direction, i);
    PlayerFarAway();
    for (Npc* s : LiveOf(NpcWindStreak)) s->status = 0;
    for (int f = 0; f < 100; ++f) ActNpcs();
    EXPECT_TRUE(LiveOf(NpcWindStreak).empty()) << "none with the player far away";
  }
}

// Facing left, with the player within 320 x 240 px, one or two drops a frame, vx twice a draw
// of -512..512 and vy three times a draw of -512..128; otherwise none.
TEST_F(SymDriversTest, TheSprinklerSpraysOnlyFacingLeftWithThePlayerNear) {
  SetMap(TextMap(40, std::string(40, '.')));
  Npc& on = Launch(NpcSprinkler, 20, 20, 0, 0, DirLeft);
  GamePlayer.x = on.x + Pixels(300);
  GamePlayer.y = on.y - Pixels(200);
  int ones = 0, twos = 0;
  for (int f = 0; f < 200; ++f) {
    for (Npc* d : LiveOf(NpcWaterDrop)) d->status = 0;
    ActNpcs();
    const std::vector<Npc*> drops = LiveOf(NpcWaterDrop);
    ASSERT_GE(drops.size(), 1u);
    ASSERT_LE(drops.size(), 2u);
    (drops.size() == 1 ? ones : twos) += 1;
    for (const Npc* d : drops) {
      // Each drop has run its first frame: gravity 32 on its vertical speed.
      const int32_t vy0 = d->vy - 32;
      EXPECT_EQ(d->vx % 2, 0);
      EXPECT_LE(std::abs(d->vx), 1024);
      EXPECT_EQ(vy0 % 3, 0);
      EXPECT_GE(vy0, -1536);
      EXPECT_LE(vy0, 384);
    }
  }
  EXPECT_GT(ones, 50);
  EXPECT_GT(twos, 50);
  for (Npc* d : LiveOf(NpcWaterDrop)) d->status = 0;
  GamePlayer.x = on.x + Pixels(320);
  ActNpcs();
  EXPECT_TRUE(LiveOf(NpcWaterDrop).empty()) << "320 px across is out of range";
  on.direction = DirRight;
  GamePlayer.x = on.x;
  ActNpcs();
  EXPECT_TRUE(LiveOf(NpcWaterDrop).empty()) << "facing right it stands dry";
}

// Always a touch trigger; facing left it slides to the player's x, facing right to his y, at
// most 1535 a frame; touching it starts its event.
TEST_F(SymDriversTest, TouchTriggersSlideToThePlayersLineAndStartTheirEvent) {
  LoadEvents("#0300\r\n<END\r\n");
  SetMap({"....................", "....................", "....................",
          "....................", "....................", "####################"});
  PlaceAt(15, 4);
  Settle();
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  NpcTypeInfo row = Row(NpcTouchTrigger);
  row.traits = TraitIgnoreMap;  // the touch trait left out: the routine sets it
  SetRow(NpcTouchTrigger, row);
  Npc& across = Launch(NpcTouchTrigger, 2, 1, 0, 0, DirLeft);
  Npc& upright = Launch(NpcTouchTrigger, 18, 30, 0, 0, DirRight, 1);
  ActNpcs();
  EXPECT_TRUE(across.traits & TraitEventOnTouch) << "even with a row that lacks it";
  EXPECT_EQ(across.x, Tiles(2) + 1535);
  EXPECT_EQ(across.y, Tiles(1));
  EXPECT_EQ(upright.y, Tiles(30) - 1535);
  EXPECT_EQ(upright.x, Tiles(18));
  NpcFrames(200);
  EXPECT_EQ(across.x, GamePlayer.x) << "it stops on his line, no further";
  EXPECT_EQ(upright.y, GamePlayer.y);
  across.eventId = 300;
  across.y = GamePlayer.y;
  Frame();
  EXPECT_EQ(RunningEvent(), 300);
}

// The empty types and the invisible marker do nothing and draw nothing; the marker created
// facing right sits a tile lower.
TEST_F(SymDriversTest, EmptyTypesDoNothing) {
  SetMap({"..........", "..........", "##########"});
  PlayerFarAway();
  const int empty[] = {NpcNothing,  NpcNothing2,  NpcNothing3,  NpcNothing4,
                       NpcNothing5, NpcNothing6,  NpcNothing7,  NpcNothing8,
                       NpcNothing9, NpcNothing10, NpcNothing11, NpcInvisible};
  for (int type : empty) {
    SCOPED_TRACE("type " + std::to_string(type));
    ClearNpcs();
    Npc& n = Launch(type, 4, 0, 0, 0);
    n.spriteRect = {16, 0, 32, 16};  // a picture given it by another's code stays as given
    Npc before = n;
    for (int f = 0; f < 100; ++f) ActNpcs();
    EXPECT_EQ(n.x, before.x);
    EXPECT_EQ(n.y, before.y);
    EXPECT_TRUE(Same(n.spriteRect, {16, 0, 32, 16}));
    EXPECT_EQ(LiveCount(), 1);
  }
  ClearNpcs();
  Npc& lower = Launch(NpcInvisible, 4, 0, 0, 0, DirRight);
  NpcFrames(3);
  EXPECT_EQ(lower.y, Tiles(1));
  EXPECT_TRUE(Hidden(lower));
}

// The water level is the driver's height every frame. Displaced, it bobs round its home
// height (pull 8/4, speed within 256); state 20 allows 512 for 1000 frames, then rises and
// bobs again once above 64 px; state 30 rises for good; the storm signal sends it up too.
TEST_F(SymDriversTest, TheWaterDriverHoldsTheWaterLevelAndBobs) {
  SetMap({std::string(20, '.'), std::string(20, '.')});
  PlayerFarAway();
  SharedTargetPoint = {0, 0};
  Npc& water = Launch(NpcWaterLevelDriver, 5, 20, 0, 0);
  ActNpcs();
  const int32_t home = Tiles(20);
  EXPECT_EQ(WaterLevel, water.y);
  // Pull 8/4: above its home it gains 4 a frame downwards, level or below it loses 4.
  water.y = home - Pixels(40);
  water.vy = 0;
  ActNpcs();
  EXPECT_EQ(water.vy, 4);
  EXPECT_EQ(WaterLevel, water.y);
  water.y = home + Pixels(40);
  water.vy = 0;
  ActNpcs();
  EXPECT_EQ(water.vy, -4);
  int32_t fastest = 0, lowest = water.y, highest = water.y;
  for (int f = 0; f < 2000; ++f) {
    ActNpcs();
    ASSERT_EQ(WaterLevel, water.y);
    fastest = std::max(fastest, std::abs(water.vy));
    lowest = std::max(lowest, water.y);
    highest = std::min(highest, water.y);
  }
  EXPECT_EQ(fastest, 256);
  EXPECT_GT(highest, home - Pixels(64)) << "it bobs round its home height";
  EXPECT_LT(lowest, home + Pixels(64));

  // The storm: while the shared point's y is 1 it heads for the top; at 0 it comes back down.
  SharedTargetPoint.y = 1;
  for (int f = 0; f < 800; ++f) ActNpcs();
  EXPECT_LT(water.y, Pixels(40));
  SharedTargetPoint.y = 0;
  for (int f = 0; f < 1200; ++f) ActNpcs();
  EXPECT_GT(water.y, home - Pixels(80));

  // State 20: speeds up to 512 for 1000 frames, then rises; above 64 px it bobs again.
  water.y = home - Pixels(200);
  water.vy = 0;
  water.state = 20;
  fastest = 0;
  for (int f = 0; f < 1000; ++f) {
    ActNpcs();
    fastest = std::max(fastest, std::abs(water.vy));
  }
  EXPECT_EQ(fastest, 512);
  EXPECT_EQ(water.state, 21);
  ActNpcs();
  EXPECT_EQ(water.state, 22);
  int frames = 0;
  while (water.state == 22 && frames < 3000) {
    ActNpcs();
    ++frames;
  }
  EXPECT_EQ(water.state, 1);
  EXPECT_LT(water.y, Pixels(64));

  // State 30 rises for good: never back down, past the top of the map.
  water.y = home;
  water.vy = 256;
  water.state = 30;
  int32_t y = water.y;
  for (int f = 0; f < 1500; ++f) {
    ActNpcs();
    if (f > 64) {
      ASSERT_LE(water.y, y) << f;
    }
    y = water.y;
  }
  EXPECT_LT(water.y, 0);
  EXPECT_EQ(WaterLevel, water.y);
}

// Facing right: a wind streak blowing right every frame within 320 x 256 px round it. Facing
// left: now and then (one frame in 41) a puff rising at 512 within 20 px either side.
TEST_F(SymDriversTest, TheSourcePutsUpWindOrSmoke) {
  PlayerFarAway();
  Npc& wind = Launch(NpcSmokeOrWindSource, 30, 30, 0, 0, DirRight);
  for (int f = 1; f <= 30; ++f) {
    ActNpcs();
    int fresh = 0;
    for (const Npc* s : LiveOf(NpcWindStreak)) {
      if (s->animFrame != 0 || s->animTimer != 0) continue;  // made on an earlier frame
      ++fresh;
      EXPECT_EQ(s->direction, DirRight);
      // It has taken its first step from where it was made.
      EXPECT_LE(std::abs(s->x - s->vx - wind.x), Pixels(160));
      EXPECT_LE(std::abs(s->y - wind.y), Pixels(128));
    }
    EXPECT_EQ(fresh, 1) << "one a frame, frame " << f;
  }
  ClearNpcs();
  Npc& smoke = Launch(NpcSmokeOrWindSource, 30, 30, 0, 0, DirLeft);
  int puffs = 0;
  for (int f = 0; f < 4100; ++f) {
    ActNpcs();
    for (const Npc* p : LiveOf(NpcSmoke)) {
      if (p->y != smoke.y) continue;  // a puff made on an earlier frame has risen
      ++puffs;
      EXPECT_EQ(p->vy, -512);
      EXPECT_EQ(p->direction, DirRight);
      EXPECT_LE(std::abs(p->x - smoke.x), Pixels(20));
    }
  }
  EXPECT_GT(puffs, 60);
  EXPECT_LT(puffs, 140) << "about one frame in 41";
}

// Keeps the view shaking: quake 10 every frame.
TEST_F(SymDriversTest, TheQuakeMakerKeepsTheViewShaking) {
  Launch(NpcQuakeMaker, 5, 5, 0, 0);
  for (int f = 0; f < 20; ++f) {
    GameCamera.quake = 0;
    ActNpcs();
    EXPECT_EQ(GameCamera.quake, 10);
  }
}

// Every 1-16 frames a falling block 224 px above the player, at a random column within 11
// tiles of his (14 with the directional booster) and inside the map; none once the player is
// within 96 px of the map's right edge.
TEST_F(SymDriversTest, BlockRainDropsBlocksRoundThePlayer) {
  SetMap({std::string(40, '.'), std::string(40, '.'), std::string(40, '.')});
  for (bool booster : {false, true}) {
    SCOPED_TRACE(booster ? "booster" : "no booster");
    ClearNpcs();
    GamePlayer.equipment = booster ? uint32_t{EquipDirectionalBooster} : 0u;
    GamePlayer.x = Tiles(3);
    GamePlayer.y = Tiles(2);
    // Above slot 256, where the blocks are made: each is seen before it first moves.
    Launch(NpcBlockRain, 1, 1, 0, 0, DirLeft, 300);
    int last = 0, longest_gap = 0, shortest_gap = 1000, made = 0;
    int widest = 0;
    for (int f = 1; f <= 2000; ++f) {
      const size_t before = LiveOf(NpcFallingBlock2).size();
      ActNpcs();
      std::vector<Npc*> blocks = LiveOf(NpcFallingBlock2);
      if (blocks.size() > before) {
        ++made;
        const Npc* b = blocks.back();
        EXPECT_EQ(b->y, GamePlayer.y - Pixels(224));
        EXPECT_EQ(b->x % kTile, 0) << "on a tile's centre";
        const int tx = b->x / kTile;
        EXPECT_GE(tx, 0);
        EXPECT_LE(tx, 39);
        widest = std::max(widest, std::abs(tx - 3));
        EXPECT_TRUE(b->direction == DirLeft || b->direction == DirRight);
        if (last) {
          longest_gap = std::max(longest_gap, f - last);
          shortest_gap = std::min(shortest_gap, f - last);
        }
        last = f;
      }
      for (Npc* b : blocks) b->status = 0;
    }
    EXPECT_GT(made, 150);
    EXPECT_EQ(shortest_gap, 1);
    EXPECT_EQ(longest_gap, 16);
    EXPECT_EQ(widest, booster ? 14 : 11) << "kept inside the map on the left (3 - 11 < 0)";
    // Near the right edge (40 tiles: the edge at 632 px) it stops.
    ClearNpcs();
    GamePlayer.x = Pixels(632 - 96);
    Launch(NpcBlockRain, 1, 1, 0, 0);
    for (int f = 0; f < 100; ++f) ActNpcs();
    EXPECT_TRUE(LiveOf(NpcFallingBlock2).empty());
  }
  GamePlayer.equipment = 0;
}

// State 10 keeps 32 px above the player, 30 keeps 80 px below, 20 moves 1024 a frame along its
// direction taking the player with it.
TEST_F(SymDriversTest, TheCameraDollyKeepsItsPlaceByThePlayer) {
  PlayerFarAway();
  Npc& dolly = Launch(NpcCameraDolly, 5, 5, 0, 0, DirRight);
  dolly.state = 10;
  ActNpcs();
  EXPECT_EQ(dolly.x, GamePlayer.x);
  EXPECT_EQ(dolly.y, GamePlayer.y - Pixels(32));
  dolly.state = 30;
  ActNpcs();
  EXPECT_EQ(dolly.y, GamePlayer.y + Pixels(80));
  const int32_t px = GamePlayer.x, dx = dolly.x;
  dolly.state = 20;
  for (int f = 0; f < 10; ++f) ActNpcs();
  EXPECT_EQ(dolly.x, dx + 10 * 1024);
  EXPECT_EQ(GamePlayer.x, px + 10 * 1024);
}

// State 100 takes as its parent the first character from slot 170 with the event of its
// direction (boss part 0 for direction 0) and keeps half way between it and the player; with
// none to find it waits, and it ignores one below slot 170; a parent gone leaves it in place.
TEST_F(SymDriversTest, TheCameraDollyKeepsHalfWayToItsChosenParent) {
  PlayerFarAway();
  Npc& dolly = Launch(NpcCameraDolly, 5, 5, 0, 0, 700);
  Npc& low = Launch(NpcNothing, 1, 1, 0, 0, DirLeft, 100);
  low.eventId = 700;
  dolly.state = 100;
  const int32_t x0 = dolly.x;
  ActNpcs();
  EXPECT_EQ(dolly.state, 100) << "slot 100 is below 170: nothing found yet";
  EXPECT_EQ(dolly.x, x0);
  Npc& target = Launch(NpcNothing, 50, 30, 0, 0, DirLeft, 200);
  target.eventId = 700;
  ActNpcs();
  EXPECT_EQ(dolly.state, 101);
  EXPECT_EQ(dolly.x, GamePlayer.x + (target.x - GamePlayer.x) / 2);
  EXPECT_EQ(dolly.y, GamePlayer.y + (target.y - GamePlayer.y) / 2);
  const int32_t held_x = dolly.x;
  target.status = 0;
  Launch(NpcNothing, 90, 90, 0, 0, DirLeft, 200);  // another takes the slot
  GamePlayer.x += Tiles(10);
  ActNpcs();
  EXPECT_EQ(dolly.x, held_x) << "it does not follow a stranger";

  ClearNpcs();
  Npc& on_boss = Launch(NpcCameraDolly, 5, 5, 0, 0, 0);
  on_boss.state = 100;
  Boss[0] = Npc();
  ActNpcs();
  EXPECT_EQ(on_boss.state, 100) << "no boss part 0 yet";
  Boss[0].status = NpcAlive;
  Boss[0].x = Tiles(40);
  Boss[0].y = Tiles(40);
  NewNpcGeneration(&Boss[0]);
  ActNpcs();
  EXPECT_EQ(on_boss.x, GamePlayer.x + (Tiles(40) - GamePlayer.x) / 2);
  Boss[0] = Npc();
}

// State 10: a ghost launcher along its own direction every 50 frames for 352 frames.
TEST_F(SymDriversTest, TheGhostLauncherSourceSendsEightLaunchers) {
  // Room for the launchers to fly before they leave the map.
  SetMap(std::vector<std::string>(12, std::string(200, '.')));
  PlayerFarAway();
  Npc& source = Launch(NpcGhostLauncherSource, 5, 5, 0, 0, DirRight);
  for (int f = 0; f < 30; ++f) ActNpcs();
  EXPECT_TRUE(LiveOf(NpcGhostLauncher).empty());
  source.state = 10;
  std::vector<int> at;
  for (int f = 1; f <= 500; ++f) {
    const size_t before = LiveOf(NpcGhostLauncher).size();
    ActNpcs();
    if (LiveOf(NpcGhostLauncher).size() > before) at.push_back(f);
  }
  EXPECT_EQ(at, (std::vector<int>{1, 51, 101, 151, 201, 251, 301, 351}));
  for (const Npc* g : LiveOf(NpcGhostLauncher)) EXPECT_EQ(g->direction, DirRight);
}

// With the player inside its box (320 px across, 160 above, 320 below) a water drop falls from
// 7 px above it within 6 px, one frame in 101; outside the box none.
TEST_F(SymDriversTest, TheDripSpawnerDropsWaterNearThePlayer) {
  struct Case {
    int dx, dy;
    bool drips;
  } cases[] = {{0, 0, true},    {319, 0, true},   {-319, 0, true}, {320, 0, false},
               {0, -159, true}, {0, -160, false}, {0, 319, true},  {0, 320, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    SetMap(TextMap(60, std::string(60, '.')));
    ClearNpcs();
    Npc& spawner = Launch(NpcDripSpawner, 40, 40, 0, 0);
    GamePlayer.x = spawner.x + Pixels(c.dx);
    GamePlayer.y = spawner.y + Pixels(c.dy);
    int drops = 0;
    for (int f = 0; f < 1010; ++f) {
      ActNpcs();
      for (Npc* d : LiveOf(NpcWaterDrop)) {
        ++drops;
        // It has fallen its first frame: gravity 32 from 7 px above.
        EXPECT_EQ(d->y, spawner.y - Pixels(7) + 32);
        EXPECT_LE(std::abs(d->x - spawner.x), Pixels(6));
        d->status = 0;
      }
    }
    if (c.drips) {
      EXPECT_GT(drops, 3);
      EXPECT_LT(drops, 25);
    } else {
      EXPECT_EQ(drops, 0);
    }
  }
}

}  // namespace
