// The props of the people places, drawn from the stage sheet Folk: where each sits and what it
// shows by facing, the animated ones, the small things by event, the gate, the star charm's
// stand and the sky-cart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "npc/cast_fixture.h"

namespace {

using FolkPropsTest = CastTest;

// The picture by facing and the move of the first frame (pixels), which is not repeated.
TEST_F(FolkPropsTest, EachPropSitsWhereItsLineSaysAndShowsItsPicture) {
  struct Case {
    int type;
    int direction;
    const char* frame;
    int32_t dx, dy;
  };
  const Case cases[] = {
      {27, DirLeft, "Painting", 0, 0},
      {34, DirLeft, "BedTable(0)", 0, 0},
      {34, DirRight, "BedTable(1)", 0, 0},
      {41, DirLeft, "Clock", 0, -16},
      {78, DirLeft, "Cupboard(0)", 0, 0},
      {78, DirRight, "Cupboard(1)", 0, 0},
      {91, DirLeft, "PotPlant", 0, 16},
      {100, DirRight, "Firewood", 0, 16},
      {120, DirLeft, "Lamp(0)", 0, 0},
      {120, DirRight, "Lamp(1)", 0, 0},
      {143, DirLeft, "Seat(0)", 0, 0},
      {143, DirRight, "Seat(1)", 0, 0},
      {193, DirLeft, "LongTable", 24, 0},
      {194, DirLeft, "Cauldron", 0, 4},
      {201, DirLeft, "Store(0)", 0, 0},
      {201, DirRight, "Store(1)", 0, 0},
      {222, DirLeft, "JarShelf", 0, -8},
      {229, DirLeft, "Window(0)", 0, -16},
      {229, DirRight, "Window(1)", 0, -16},
      {230, DirLeft, "OvenBookcase(0)", -16, -16},
      {230, DirRight, "OvenBookcase(1)", -16, -16},
      {234, DirLeft, "Hatch(0)", 0, 16},
      {234, DirRight, "Hatch(1)", 0, 16},
      {239, DirLeft, "Bench", 8, 16},
      {239, DirRight, "Stall", 0, 0},
      {291, DirLeft, "Gate(0)", 0, 0},
      {291, DirRight, "Gate(1)", 0, 0},
      {349, DirLeft, "Counter", 8, 0},
      {349, DirRight, "Counter", 0, 16},
      {360, DirLeft, "StarStand(0)", -8, -8},
  };
  Room();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(c.type, 8, 8, c.direction);
    NpcFrame();
    EXPECT_EQ(FrameName(n), c.frame) << c.type << " facing " << c.direction;
    NpcFrames(3);
    EXPECT_EQ(n.x, 8 * kTile + c.dx * kPx) << c.type << " facing " << c.direction;
    EXPECT_EQ(n.y, 8 * kTile + c.dy * kPx) << c.type << " facing " << c.direction;
  }
}

// The animated props loop their frames, each shown for its ticks: the hearth fire two of 2, the
// candle three of 4, the spinning wheel four of 1 (8 px below its tile), the herbs two of 7
// (a tile above theirs, from a random point of the loop).
TEST_F(FolkPropsTest, AnimatedPropsLoopTheirFramesAtTheirTicks) {
  struct Case {
    int type;
    const char* name;
    int frames;
    int ticks;
    int32_t dy;
  };
  const Case cases[] = {{37, "HearthFire", 2, 2, 0},
                        {101, "Candle", 3, 4, 0},
                        {102, "SpinningWheel", 4, 1, 8},
                        {305, "Herbs", 2, 7, -16}};
  Room();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(c.type, 8, 8);
    std::vector<int> cells;
    for (int i = 0; i < 120; ++i) {
      NpcFrame();
      const std::string f = FrameName(n);
      ASSERT_EQ(f.rfind(c.name, 0), 0u) << c.type << " shows " << f;
      cells.push_back(f[f.size() - 2] - '0');
    }
    EXPECT_EQ(n.y, 8 * kTile + c.dy * kPx) << c.type;
    // Past the first run, every run is `ticks` long and the next cell follows in a loop.
    size_t at = 0;
    while (at < cells.size() && cells[at] == cells[0]) ++at;
    int runs = 0;
    while (at < cells.size()) {
      size_t end = at;
      while (end < cells.size() && cells[end] == cells[at]) ++end;
      if (end < cells.size()) {
        EXPECT_EQ(static_cast<int>(end - at), c.ticks) << c.type << " at " << at;
        EXPECT_EQ(cells[end], (cells[at] + 1) % c.frames) << c.type << " at " << at;
        ++runs;
      }
      at = end;
    }
    EXPECT_GT(runs, 10) << c.type;
  }
}

// Hanging herbs start from a random point of their loop, so a row of them does not sway as one.
TEST_F(FolkPropsTest, HerbsStartAtRandomPointsOfTheirSway) {
  Room();
  for (int i = 0; i < 8; ++i) Spawn(NpcSwayingProp, 1 + 2 * i, 8, DirLeft, i);
  NpcFrame();
  std::vector<std::string> phases;
  for (int i = 0; i < 8; ++i) {
    phases.push_back(FrameName(Npcs[i]) + "/" + std::to_string(Npcs[i].animTimer));
  }
  std::sort(phases.begin(), phases.end());
  EXPECT_GT(std::unique(phases.begin(), phases.end()) - phases.begin(), 2);
}

// The small things show the top-row cell numbered by their event; an event past the row's
// twenty cells (or below zero) shows nothing rather than a picture off the sheet.
TEST_F(FolkPropsTest, TheEventTileShowsTheCellOfItsEvent) {
  struct Case {
    int32_t event;
    const char* frame;
  };
  const Case cases[] = {{4, "EventTile(4)"}, {11, "EventTile(11)"}, {19, "EventTile(19)"},
                        {20, "none"},        {-1, "none"},          {1000, "none"}};
  Room();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(NpcEventTile, 8, 8);
    n.eventId = c.event;
    NpcFrame();
    EXPECT_EQ(FrameName(n), c.frame) << c.event;
  }
}

// The gate is hard-solid shut; placed facing right it stands open and lets the player by. The
// market stall (the bench type facing right) draws 24 px either side of its centre.
TEST_F(FolkPropsTest, TheOpenGateIsNotSolidAndTheStallIsWide) {
  Room();
  Npc& shut = Spawn(NpcFixture2, 4, 8, DirLeft, 0);
  Npc& open = Spawn(NpcFixture2, 8, 8, DirRight, 1);
  Npc& stall = Spawn(NpcFixture, 12, 8, DirRight, 2);
  Npc& bench = Spawn(NpcFixture, 16, 8, DirLeft, 3);
  NpcFrame();
  EXPECT_TRUE(shut.traits & TraitSolidHard);
  EXPECT_FALSE(open.traits & TraitSolidHard);
  EXPECT_EQ(stall.viewBox.front, 24 * kPx);
  EXPECT_EQ(stall.viewBox.back, 24 * kPx);
  EXPECT_EQ(bench.viewBox.front, Row(NpcFixture).viewBox.front * kPx) << "the bench keeps its box";
}

// The star charm's stand holds the charm until the player wears it.
TEST_F(FolkPropsTest, TheStarStandIsEmptyWhileThePlayerWearsTheCharm) {
  Room();
  Npc& n = Spawn(NpcEquipmentPicture, 8, 8);
  GamePlayer.equipment = EquipStars | EquipMapSystem;
  NpcFrame();
  EXPECT_EQ(FrameName(n), "StarStand(1)");
  GamePlayer.equipment = EquipMapSystem;
  NpcFrame();
  EXPECT_EQ(FrameName(n), "StarStand(0)");
}

// The sky-cart: parked; raised (10); revving (20), trembling a pixel for 30 frames; driving off
// to the left (30) from -2048, slowing by 32 a frame, for 200 frames; flying off to the left
// (40) at 4096 from 48 px higher, gone after 600 frames. From state 20 on it puffs exhaust
// (caret 7, sound 34) behind it every 4 frames.
TEST_F(FolkPropsTest, TheSkyCartRevsDrivesAndFliesOff) {
  Room();
  Npc& cart = Spawn(NpcVehicle, 8, 8);
  NpcFrames(10);
  EXPECT_EQ(FrameName(cart), "SkyCart(0)");
  EXPECT_EQ(CaretsOfType(CaretExhaust), 0) << "no exhaust while parked";
  cart.state = 10;
  NpcFrame();
  EXPECT_EQ(FrameName(cart), "SkyCart(1)");

  const int32_t x = cart.x;
  cart.state = 20;
  std::vector<int> puffs;
  for (int i = 0; i < 40; ++i) {
    const int before = CaretsOfType(CaretExhaust);
    Hush();
    NpcFrame();
    if (i < 30) {
      EXPECT_TRUE(cart.x == x || cart.x == x + kPx) << i;
    } else {
      EXPECT_EQ(cart.x, x) << i << ": still again after 30 frames";
    }
    if (CaretsOfType(CaretExhaust) > before) {
      puffs.push_back(i);
      EXPECT_TRUE(Started(SoundSwish)) << i;
    }
  }
  ASSERT_GE(puffs.size(), 9u);
  for (size_t i = 1; i < puffs.size(); ++i) EXPECT_EQ(puffs[i] - puffs[i - 1], 4);
  for (const Caret& c : Carets) {
    if (c.status && c.type == CaretExhaust) {
      EXPECT_GT(c.x, cart.x) << "behind the cart, which faces left";
      EXPECT_EQ(c.direction, DirRight);
    }
  }

  cart.state = 30;
  std::vector<int32_t> steps;
  for (int i = 0; i < 210; ++i) {
    const int32_t before = cart.x;
    NpcFrame();
    steps.push_back(cart.x - before);
  }
  EXPECT_EQ(steps[0], -2048);
  EXPECT_EQ(steps[1], -2016);
  EXPECT_EQ(steps[63], -32);
  EXPECT_EQ(steps[64], 0) << "slowed to a stop";
  EXPECT_EQ(cart.state, 32) << "done after 200 frames";

  const int32_t y = cart.y;
  cart.state = 40;
  NpcFrame();
  EXPECT_EQ(cart.y, y - 48 * kPx);
  const int32_t fx = cart.x;
  NpcFrame();
  EXPECT_EQ(cart.x, fx - 4096);
  NpcFrames(597);
  EXPECT_TRUE(cart.status & NpcAlive);
  NpcFrame();
  EXPECT_FALSE(cart.status & NpcAlive) << "gone after 600 frames";
}

}  // namespace
