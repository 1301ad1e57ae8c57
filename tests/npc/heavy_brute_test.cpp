// The heavy brute's forms against the numbers of their lines (the one dropping in, the one
// bursting out, the cutscene one with each of its states, the wall breaker, the falling giant and
// the dying one), the brutes' machine and the rock shaken loose.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/layout.h"
#include "creature_fixture.h"
#include "npc/idioms.h"
#include "npc/routines.h"
#include "player/player.h"
#include "world/camera.h"
#include "world/map.h"

namespace {

using HeavyBruteTest = CreatureTest;

// A room with a two-tile ceiling and a floor at row 15.
TextMap Room() {
  TextMap m;
  m.push_back(std::string(40, '#'));
  m.push_back(std::string(40, '#'));
  for (int i = 0; i < 13; ++i) m.push_back("#" + std::string(38, '.') + "#");
  m.push_back(std::string(40, '#'));
  return m;
}

// Falls through the ceiling for 40 frames, then meets the map and is solid; its landing: four
// puffs, a thud, a quake of 30; then it stands.
TEST_F(HeavyBruteTest, TheDroppingHeavyFallsThroughThenLandsHard) {
  SetMap(Room());
  PutPlayer(5, 14);
  Npc& h = Spawn(NpcDroppingHeavy, 20, 0);
  StopQuakes();
  for (int frame = 1; frame < 40; ++frame) {
    NpcFrame();
    ASSERT_TRUE(h.traits & TraitIgnoreMap) << frame;
    ASSERT_EQ(h.vy, std::min(32 * frame, 1535)) << "gravity 32, through the map";
  }
  NpcFrame();
  EXPECT_FALSE(h.traits & TraitIgnoreMap);
  EXPECT_TRUE(h.traits & TraitSolidSoft);
  Hush();
  ASSERT_TRUE(RunUntil([&] { return h.state == 2; }, 100));
  EXPECT_EQ(LiveOfType(NpcSmoke), 4);
  EXPECT_TRUE(Started(SoundThud));
  EXPECT_EQ(GameCamera.quake, 30);
  EXPECT_EQ(h.y, 14 * kTile) << "standing on the floor";
  NpcFrames(30);
  EXPECT_EQ(h.y, 14 * kTile);
  EXPECT_TRUE(SameRect(h.spriteRect, layout::brute::HeavyLeft(0)));
}

// Bursts up in 16 puffs with a crash and a thud and a quake of 30, rises through the map and falls
// back (gravity 16), lands with a quake and stands blinking.
TEST_F(HeavyBruteTest, TheBurstingHeavyBreaksOutOfTheGround) {
  SetMap(Room());
  PutPlayer(5, 14);
  Npc& h = Spawn(NpcBurstingHeavy, 20, 15);  // inside the floor
  StopQuakes();
  Hush();
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcSmoke), 16);
  EXPECT_TRUE(Started(SoundCrash));
  EXPECT_TRUE(Started(SoundThud));
  EXPECT_EQ(GameCamera.quake, 30);
  EXPECT_TRUE(h.traits & TraitIgnoreMap);
  int32_t top = h.y;
  int frames = 0;
  while (h.vy < 0 && frames < 200) {
    const int32_t vy = h.vy;
    NpcFrame();
    ASSERT_EQ(h.vy, vy + 16);
    top = std::min(top, h.y);
    ++frames;
  }
  EXPECT_LT(top, 14 * kTile) << "out of the ground";
  StopQuakes();
  ASSERT_TRUE(RunUntil([&] { return h.state == 10 || h.state == 11; }, 200));
  EXPECT_EQ(GameCamera.quake, 30);
  EXPECT_EQ(h.y, 14 * kTile);
  std::set<int> pictures;
  for (int i = 0; i < 1500; ++i) {
    NpcFrame();
    pictures.insert(h.spriteRect.left);
  }
  EXPECT_EQ(pictures.size(), 2u) << "standing and blinking";
}

// Every state of the cutscene brute's line.
TEST_F(HeavyBruteTest, TheScriptedHeavyPlaysEachOfItsStates) {
  SetMap(Room());
  PutPlayer(5, 14);
  Npc& h = Spawn(NpcScriptedHeavy, 20, 14);
  NpcFrames(5);
  EXPECT_TRUE(h.state == 1 || h.state == 2) << "idle";

  // 10: off the top of the screen, where it stops unseen.
  h.state = 10;
  Hush();
  const int32_t start = h.y;
  ASSERT_TRUE(RunUntil([&] { return h.state == 12; }, 200));
  EXPECT_TRUE(Started(SoundLeap));
  EXPECT_LT(h.y, start - 240 * kPx);
  EXPECT_TRUE(NoPicture(h));
  const int32_t y = h.y;
  NpcFrames(20);
  EXPECT_EQ(h.y, y);

  // 20: stamping, a thud and puffs every 24 frames.
  ClearNpcs();
  Npc& s = Spawn(NpcScriptedHeavy, 20, 14);
  NpcFrames(3);
  s.state = 20;
  int thuds = 0;
  for (int i = 0; i < 96; ++i) {
    Hush();
    NpcFrame();
    thuds += Started(SoundThud) ? 1 : 0;
  }
  EXPECT_EQ(thuds, 4);
  EXPECT_GE(LiveOfType(NpcSmoke), 2);

  // 30 and 40: poses; 50: walking at 512.
  for (const auto& pose : {std::pair<int, int>{30, 6}, {40, 2}}) {
    s.state = pose.first;
    NpcFrames(3);
    EXPECT_TRUE(SameRect(s.spriteRect, layout::brute::HeavyLeft(pose.second))) << pose.first;
  }
  s.state = 50;
  NpcFrames(3);
  EXPECT_EQ(s.vx, -512);

  // 60: flickers out over 64 frames and is gone.
  s.state = 60;
  int frames = 0;
  while (s.status != 0 && frames < 100) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(frames, 65);

  // 70: the captives give way to two attached parts; it rises, breaking the ceiling's tiles.
  ClearNpcs();
  Npc& b = Spawn(NpcScriptedHeavy, 20, 14);
  Spawn(NpcPlayerStandIn, 18, 14, DirLeft, 300);
  Spawn(NpcScriptedNpc2, 22, 14, DirLeft, 301);
  NpcFrames(2);
  b.state = 70;
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcPlayerStandIn), 0);
  EXPECT_EQ(LiveOfType(NpcScriptedNpc2), 0);
  ASSERT_EQ(LiveOfType(NpcAttachedPart), 2);
  for (Npc* part : OfType(NpcAttachedPart)) {
    EXPECT_EQ(part->parent, &b);
    EXPECT_TRUE(ParentAlive(*part));
  }
  Hush();
  ASSERT_TRUE(RunUntil([&] { return b.state == 72; }, 400));
  EXPECT_TRUE(Started(SoundCrash));
  for (int x = 19; x <= 21; ++x) {
    EXPECT_EQ(GetTileAttribute(x, 0), 0) << x;
    EXPECT_EQ(GetTileAttribute(x, 1), 0) << x;
  }
  EXPECT_NE(GetTileAttribute(17, 1), 0) << "only across its width";
}

// The wall breaker's box reaches 280 px down. State 10 steps 16 px aside, pounds for 100 frames,
// then with a quake (20) turns the 20 tiles of the column beside it, from its row down, into tile
// 109; where that column leaves the map nothing changes.
TEST_F(HeavyBruteTest, TheWallBreakerTurnsAColumnIntoTile109) {
  TextMap tall(30, std::string(12, '.'));
  SetMap(tall);
  PutPlayer(1, 1);
  Npc& w = Spawn(NpcWallBreaker, 5, 8, DirRight);
  NpcFrame();
  EXPECT_EQ(w.hitBox.bottom, 280 * kPx);
  w.state = 10;
  NpcFrame();
  EXPECT_EQ(w.x, 5 * kTile + 16 * kPx);
  StopQuakes();
  for (int frame = 2; frame < 100; ++frame) {
    NpcFrame();
    ASSERT_EQ(GetTileAttribute(7, 8), 0) << frame;
  }
  Hush();
  NpcFrame();
  EXPECT_EQ(GameCamera.quake, 20);
  EXPECT_TRUE(Started(SoundThud));
  EXPECT_TRUE(Started(SoundCrash));
  uint8_t* tiles = nullptr;
  int16_t width = 0, height = 0;
  GetMapData(&tiles, &width, &height);
  for (int row = 0; row < 30; ++row) {
    const bool changed = row >= 8 && row < 28;
    EXPECT_EQ(tiles[7 + row * width], changed ? 109 : 0) << row;
    EXPECT_EQ(tiles[6 + row * width], 0) << row;
  }
  // Near the map's bottom: the column is cut short, nothing written outside.
  SetMap(TextMap(12, std::string(12, '.')));
  ClearNpcs();
  Npc& low = Spawn(NpcWallBreaker, 9, 8, DirRight);
  NpcFrame();
  low.state = 10;
  NpcFrames(101);
  GetMapData(&tiles, &width, &height);
  for (int row = 8; row < 12; ++row) EXPECT_EQ(tiles[11 + row * width], 109) << row;
  EXPECT_EQ(low.state, 12);
}

// Drops at 2560 a frame through the map until 128 px down; lands with a quake (30), a thud and a
// roar, the swarm gone; 20 while above a player on the ground. Hurt on the ground it brings out
// two swarm members a time; at 30 it leaps out (vy -3072), sends the swarm far below, and 110
// frames later falls again over the player.
TEST_F(HeavyBruteTest, TheFallingGiantDropsCallsTheSwarmAndDropsAgain) {
  SetMap(Room());
  PutPlayer(20, 14);
  GamePlayer.hitFlags = HitFloor;
  Npc& g = Spawn(NpcFallingGiant, 20, -6);
  Spawn(NpcSwarmMember, 5, 5, DirLeft, 300);
  const int32_t start = g.y;
  StopQuakes();
  NpcFrame();
  EXPECT_EQ(g.y, start + 2560);
  EXPECT_EQ(g.contactDamage, 20) << "above a player on the ground";
  EXPECT_TRUE(g.traits & TraitIgnoreMap);
  ASSERT_TRUE(RunUntil([&] { return !(g.traits & TraitIgnoreMap); }, 100));
  EXPECT_GT(g.y, start + 128 * kPx);
  EXPECT_LE(g.y, start + 128 * kPx + 2 * 2560) << "the frame it passes 128 px, and its move";
  Hush();
  ASSERT_TRUE(RunUntil([&] { return g.state == 3; }, 100));
  EXPECT_EQ(GameCamera.quake, 30);
  EXPECT_TRUE(Started(SoundThud));
  EXPECT_TRUE(Started(SoundBigEnemyDefeated));
  EXPECT_EQ(LiveOfType(NpcSwarmMember), 0);
  EXPECT_EQ(g.contactDamage, Row(NpcFallingGiant).contactDamage);
  NpcFrame();
  EXPECT_EQ(SharedTargetPoint.x, g.x - g.vx);

  for (int hurt = 1; hurt <= 15; ++hurt) {
    g.shake = 16;
    const int32_t y = g.y;
    NpcFrame();
    ASSERT_EQ(LiveOfType(NpcSwarmMember), 2 * hurt) << hurt;
    if (hurt == 15) {
      EXPECT_EQ(g.state, 4) << "30 made: it leaps out";
      EXPECT_EQ(g.y, y - 3072);
      EXPECT_EQ(SharedTargetPoint.y, y + 100 * kTile) << "the swarm sent far below";
      break;
    }
    ASSERT_EQ(g.state, 3);
    NpcFrames(3);
  }
  GamePlayer.x = 30 * kTile;
  NpcFrames(109);
  EXPECT_EQ(g.state, 4);
  NpcFrame();
  EXPECT_EQ(g.state, 1);
  EXPECT_EQ(g.x, 30 * kTile);
  NpcFrame();
  EXPECT_EQ(g.vy, 2560) << "falling again";
}

// A sound 72 and eight puffs; 100 frames trembling 1 px (a puff every 5), 150 frames flickering
// between the big and the small self (a puff every 9), then the small self slowly comes to.
TEST_F(HeavyBruteTest, TheDyingGiantTremblesFlickersAndShrinks) {
  SetMap(Room());
  PutPlayer(5, 14);
  Npc& d = Spawn(NpcDyingGiant, 20, 14);
  Hush();
  std::set<uint32_t> seen;
  NpcFrame();
  EXPECT_TRUE(Started(SoundBigEnemyDefeated));
  EXPECT_EQ(NewOfType(NpcSmoke, &seen), 8);
  int puffs = 0;
  std::set<int32_t> xs;
  for (int frame = 2; frame <= 100; ++frame) {
    NpcFrame();
    puffs += NewOfType(NpcSmoke, &seen);
    xs.insert(d.x);
  }
  EXPECT_EQ(puffs, 20) << "every 5th frame";
  EXPECT_EQ(xs.size(), 3u) << "1 px either side, and back";
  int big = 0, small = 0;
  puffs = 0;
  for (int frame = 1; frame <= 150; ++frame) {
    NpcFrame();
    puffs += NewOfType(NpcSmoke, &seen);
    if (SameRect(d.spriteRect, layout::brute::HeavyLeft(2))) ++big;
    if (SameRect(d.spriteRect, layout::brute::SmallLeft(0))) ++small;
  }
  EXPECT_EQ(puffs, 16);
  EXPECT_EQ(big + small, 150);
  EXPECT_NEAR(big, small, 2);
  EXPECT_EQ(d.viewBox.top, 8 * kPx) << "small at the end";
  NpcFrames(29);
  EXPECT_TRUE(SameRect(d.spriteRect, layout::brute::SmallLeft(0)));
  NpcFrame();
  EXPECT_TRUE(SameRect(d.spriteRect, layout::brute::SmallLeft(1)));
  NpcFrames(100);
  EXPECT_TRUE(SameRect(d.spriteRect, layout::brute::SmallLeft(2)));
  EXPECT_EQ(d.y, 14 * kTile);
}

// The machine's states: dark; powering up (four puffs, 100 frames flickering with a mechanism
// sound) to lit; a shudder of 50 frames with a scurry, a burst of eight puffs with a crash, a run
// of 100 frames and the settling back to lit; the poses with their cry; gone in 16 puffs.
TEST_F(HeavyBruteTest, TheMachinePowersUpShuddersRunsAndGoes) {
  SetMap(Room());
  PutPlayer(5, 14);
  Npc& m = Spawn(NpcScriptedMachine, 20, 14);
  NpcFrames(3);
  EXPECT_TRUE(SameRect(m.spriteRect, layout::brute::Machine(0)));
  m.state = 10;
  Hush();
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcSmoke), 4);
  EXPECT_TRUE(Started(SoundMechanism));
  std::set<int> pictures;
  for (int i = 1; i < 100; ++i) {
    NpcFrame();
    pictures.insert(m.spriteRect.left);
  }
  EXPECT_EQ(pictures.size(), 2u) << "flickering";
  NpcFrame();
  EXPECT_EQ(m.state, 20);
  EXPECT_TRUE(SameRect(m.spriteRect, layout::brute::Machine(1)));

  m.state = 30;
  std::set<int32_t> xs;
  for (int i = 0; i < 49; ++i) {  // the shudder's first 49 frames
    NpcFrame();
    xs.insert(m.x);
  }
  EXPECT_EQ(xs.size(), 2u) << "1 px either side";
  const int smoke = LiveOfType(NpcSmoke);
  Hush();
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcSmoke) - smoke, 8);
  EXPECT_TRUE(Started(SoundCrash));
  EXPECT_EQ(m.x, 20 * kTile);
  int running = 0;
  while (m.state == 50 || m.state == 51) {
    NpcFrame();
    ++running;
  }
  EXPECT_EQ(running, 100);
  ASSERT_TRUE(RunUntil([&] { return m.state == 20; }, 60));
  for (int pose : {70, 80}) {
    m.state = pose;
    Hush();
    NpcFrame();
    EXPECT_TRUE(Started(SoundCreatureHurt)) << pose;
  }
  const int before = LiveOfType(NpcSmoke);
  m.state = 110;
  NpcFrame();
  EXPECT_EQ(m.status, 0);
  EXPECT_EQ(LiveOfType(NpcSmoke) - before, 16);
}

// Eight puffs within 16 px, a tremble of 1 px for 50 frames, then a drift left (-256) and a fall
// (gravity 64) through the map with a puff every 8 frames, until 640 px down.
TEST_F(HeavyBruteTest, CollapsingDebrisTremblesThenFallsAway) {
  SetMap(Room());
  PutPlayer(5, 14);
  Npc& d = Spawn(NpcCollapsingDebris, 20, 3);
  NpcFrame();
  ASSERT_EQ(LiveOfType(NpcSmoke), 8);
  for (Npc* puff : OfType(NpcSmoke)) {
    EXPECT_LE(std::abs(puff->x - 20 * kTile), 16 * kPx + 1535);
    EXPECT_LE(std::abs(puff->y - 3 * kTile), 16 * kPx + 1535);
  }
  for (int frame = 2; frame <= 50; ++frame) {
    NpcFrame();
    ASSERT_LE(std::abs(d.x - 20 * kTile), kPx);
    ASSERT_EQ(d.y, 3 * kTile);
  }
  NpcFrame();
  EXPECT_EQ(d.vx, -256);
  EXPECT_EQ(d.vy, 64);
  const int32_t start = 3 * kTile;
  int frames = 1;
  while (d.status != 0 && frames < 500) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(d.status, 0);
  EXPECT_GT(d.y, start + 640 * kPx) << "gone once 640 px down";
  EXPECT_LE(d.y, start + 640 * kPx + 1535);
}

}  // namespace
