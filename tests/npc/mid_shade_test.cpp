// The Windy Cave's creatures: the racing crawler (also in the patrolling core's arena), the
// puffer, the tile crawler and the wall leaper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "graphics/surface.h"
#include "npc/mid_fixture.h"
#include "player/player.h"
#include "world/map.h"
#include "world/stage.h"

namespace {

using ShadeTest = MidTest;

// A room 60 x 12 with a ceiling and a floor.
TextMap Hall() {
  TextMap rows(10, std::string(60, '.'));
  rows.insert(rows.begin(), std::string(60, '#'));
  rows.push_back(std::string(60, '#'));
  return rows;
}

// It drifts left at 512 while it falls up (direction 1) or down (gravity 64, to 1535); meeting
// the ceiling or floor (sound 44) it races along it at 1024 towards the player's side, through
// the map, with a dust puff every 4 frames, and is gone within 8 px of the map's side.
TEST_F(ShadeTest, TheRacingCrawlerFallsToASurfaceAndRacesOff) {
  SetMap(Hall());
  UseGameRow(NpcCrawler2);
  struct Case {
    int direction;
    uint32_t lands_on;
    int32_t player_px;
    int32_t race;
  } cases[] = {{DirUp, HitCeiling, 50 * 16, 1024},
               {DirDown, HitFloor, 5 * 16, -1024},
               {DirLeft, HitFloor, 50 * 16, 1024}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    ClearNpcs();
    PlayerAtPixel(c.player_px, 6 * 16);
    Npc& n = Spawn(NpcCrawler2, 30, 6, c.direction);
    const int sign = c.direction == DirUp ? -1 : 1;
    int frames = 0;
    Hush();
    while (n.state <= 1 && frames < 100) {
      const int32_t vy = n.vy;
      const int32_t x = n.x;
      NpcFrame();
      ++frames;
      if (n.state == 1 && frames > 1) {
        EXPECT_EQ(n.x - x, -512);
        if (!(n.hitFlags & c.lands_on)) {
          EXPECT_EQ(n.vy, std::clamp(vy + sign * 64, -1535, 1535));
        }
      }
    }
    ASSERT_EQ(n.state, 2);
    EXPECT_TRUE(Heard(SoundMissileBlast));
    EXPECT_EQ(n.vx, c.race);
    EXPECT_TRUE(n.traits & TraitIgnoreMap);
    // The puffs it leaves behind as it races (each lives shorter than the 40 frames).
    std::set<uint32_t> puffs;
    NewOfType(NpcDustPuff, &puffs);
    int made = 0;
    for (int i = 0; i < 40; ++i) {
      NpcFrame();
      made += NewOfType(NpcDustPuff, &puffs);
    }
    EXPECT_EQ(made, 10);
    EXPECT_EQ(n.vy, 0);
    const bool ceiling = c.direction == DirUp;
    EXPECT_TRUE(Same(n.spriteRect, layout::shade::Crawler2((ceiling ? 4 : 0) +
                                                           (c.race < 0 ? 0 : 2) + n.animFrame)));
    frames = 0;
    while (n.status != 0 && frames < 400) {
      NpcFrame();
      ++frames;
    }
    EXPECT_EQ(n.status, 0);
    if (c.race < 0) {
      EXPECT_LT(n.x, 0);
    } else {
      EXPECT_GT(n.x, (60 * 16 - 16) * kPx);
    }
  }
}

// In the patrolling core's arena (a stage whose second sheet is Core2) it draws from that sheet.
TEST_F(ShadeTest, TheRacingCrawlerDrawsFromTheCoresSheetInItsArena) {
  SetMap(Hall());
  UseGameRow(NpcCrawler2);
  const int saved = CurrentStage;
  for (int i = 0; i < kStageCount; ++i) {
    const bool shade = std::string(StageTable[i].npcSheet1) == "Shade";
    const bool core = std::string(StageTable[i].npcSheet2) == "Core2";
    if (!shade && !core) continue;
    CurrentStage = i;
    ClearNpcs();
    Npc& n = Spawn(NpcCrawler2, 10, 5, DirDown);
    NpcFrame();
    EXPECT_EQ(n.surface, shade ? SurfStageNpc1 : SurfStageNpc2) << StageTable[i].map;
  }
  CurrentStage = saved;
}

// Asleep until the player is within 240 px across and 192 px up or down; then it puffs in place
// for 50 frames (sleeping again if he leaves 320 x 240 px) and dashes at him for 50 frames at
// twice the unit speed, rebounding off walls and buoyed up in water; then it puffs again.
TEST_F(ShadeTest, ThePufferPuffsThenDashesAndRebounds) {
  TextMap room = Hall();
  for (int y = 7; y <= 10; ++y) room[y] = "#" + std::string(58, 'w') + "#";
  SetMap(room);
  UseGameRow(NpcPuffer);
  Npc& p = Spawn(NpcPuffer, 40, 5);
  PlayerAtPixel(40 * 16 - 240, 5 * 16);
  NpcFrames(20);
  EXPECT_EQ(p.state, 1);
  PlayerAtPixel(40 * 16 - 239, 5 * 16 + 191);
  NpcFrame();
  EXPECT_EQ(p.state, 2);
  PlayerAtPixel(40 * 16 - 330, 5 * 16);
  NpcFrame();
  EXPECT_EQ(p.state, 1) << "he left its range while it puffed";
  PlayerAtPixel(40 * 16 - 200, 5 * 16 + 100);
  NpcFrames(50);
  EXPECT_EQ(p.state, 2);
  EXPECT_EQ(p.x, 40 * kTile);
  NpcFrame();
  ASSERT_EQ(p.state, 3);
  const int32_t speed = p.vx * p.vx + p.vy * p.vy;
  EXPECT_NEAR(speed, 1024 * 1024, 1024 * 40) << "twice the unit speed";
  EXPECT_LT(p.vx, 0);
  EXPECT_GT(p.vy, 0);
  bool buoyed = false;
  for (int i = 0; i < 49; ++i) {
    const int32_t vy = p.vy2;
    const uint32_t hits = p.hitFlags;
    NpcFrame();
    if ((hits & HitWater) && !(hits & (HitFloor | HitCeiling))) {
      EXPECT_EQ(p.vy2, vy - 32) << "buoyed up";
      buoyed = true;
    }
  }
  EXPECT_TRUE(buoyed);
  EXPECT_EQ(p.state, 3);
  NpcFrame();
  EXPECT_EQ(p.state, 2) << "after 50 frames it puffs again";

  // Dashing, it rebounds from what it meets: a wall turns its speed across, a floor or ceiling
  // its speed up and down.
  const struct {
    uint32_t hit;
    int32_t vx2, vy2;
    bool right, down;
  } cases[] = {{HitLeftWall, -600, 300, true, true},
               {HitRightWall, 600, 300, false, true},
               {HitFloor, 600, 300, true, false},
               {HitCeiling, 600, -300, true, true}};
  for (const auto& c : cases) {
    p.state = 3;
    p.stateTimer = 0;
    p.vx2 = c.vx2;
    p.vy2 = c.vy2;
    p.hitFlags = c.hit;
    ActNpcs();
    EXPECT_EQ(p.vx2 > 0, c.right) << c.hit;
    EXPECT_EQ(p.vy2 > 0, c.down) << c.hit;
  }
}

// It clears the tile it starts in (only inside the map), then crawls round its cavity: left to
// a wall, up to the ceiling, right to a wall, down to the floor; facing right it starts right.
TEST_F(ShadeTest, TheTileCrawlerClearsItsTileAndRoundsItsCavity) {
  const TextMap cavity = {"##########", "#........#", "#........#",
                          "#........#", "#....#...#", "##########"};
  struct Case {
    int direction;
    std::vector<int32_t> legs;
  } cases[] = {{DirLeft, {1, 2, 3, 4, 1, 2}}, {DirRight, {3, 4, 1, 2, 3, 4}}};
  for (const Case& c : cases) {
    SetMap(cavity);
    ClearNpcs();
    PlayerFarAway();
    UseGameRow(NpcTileCrawler);
    Npc& t = Spawn(NpcTileCrawler, 5, 4, c.direction);
    ASSERT_EQ(GetTileAttribute(5, 4), 0x41);
    std::vector<int32_t> legs;
    int32_t fastest = 0;
    for (int i = 0; i < 400; ++i) {
      NpcFrame();
      if (legs.empty() || legs.back() != t.state) legs.push_back(t.state);
      fastest = std::max({fastest, std::abs(t.vx), std::abs(t.vy)});
    }
    EXPECT_EQ(GetTileAttribute(5, 4), 0) << "the block it started in is gone";
    legs.resize(std::min(legs.size(), c.legs.size()));
    EXPECT_EQ(legs, c.legs) << c.direction;
    EXPECT_EQ(fastest, 1024);
  }
  // Started outside the map it changes no tile.
  SetMap(cavity);
  ClearNpcs();
  uint8_t* tiles = nullptr;
  int16_t w = 0, h = 0;
  GetMapData(&tiles, &w, &h);
  const std::vector<uint8_t> before(tiles, tiles + w * h);
  Launch(NpcTileCrawler, -3, 20, 0, 0);
  Launch(NpcTileCrawler, 40, -2, 0, 0);
  NpcFrame();
  EXPECT_EQ(std::vector<uint8_t>(tiles, tiles + w * h), before);
}

// It clings until the player is within 128 px of its height; crouches 13 frames; leaps out at
// 1792 losing 42 a frame (sound 6), closing on his height at up to 170 a frame; back at its wall
// it rests 16 frames, then clings again.
TEST_F(ShadeTest, TheWallLeaperLeapsOutAndComesBack) {
  TextMap room(12, "#" + std::string(59, '.'));
  room.push_back(std::string(60, '#'));
  SetMap(room);
  UseGameRow(NpcWallLeaper);
  Npc& l = Spawn(NpcWallLeaper, 1, 6, DirRight);
  const int32_t wall_x = l.x;
  PlayerAtPixel(30 * 16, 6 * 16 + 128);
  NpcFrames(30);
  EXPECT_EQ(l.state, 1);
  PlayerAtPixel(30 * 16, 6 * 16 + 127);
  NpcFrame();
  EXPECT_EQ(l.state, 2);
  NpcFrames(12);
  EXPECT_EQ(l.vx, 0) << "13 frames of crouching";
  Hush();
  NpcFrame();
  EXPECT_EQ(l.state, 3);
  EXPECT_TRUE(Heard(SoundGhost));
  EXPECT_EQ(l.vx, 1792);
  int32_t farthest = 0;
  int frames = 0;
  const int32_t y0 = l.y;
  while (l.state == 3 && frames < 200) {
    const int32_t vx = l.vx;
    NpcFrame();
    ++frames;
    if (l.state == 3) {
      EXPECT_EQ(l.vx, vx - 42);
      EXPECT_LE(std::abs(l.vy), 170);
    }
    farthest = std::max(farthest, l.x - wall_x);
  }
  EXPECT_EQ(l.state, 4);
  EXPECT_NEAR(farthest, 1792 * 1792 / 84, 2048) << "about 75 px out";
  EXPECT_LT(std::abs(l.x - wall_x), 8 * kPx) << "back at its wall";
  EXPECT_EQ(l.y - y0, 170 * (frames - 1))
      << "closing on his height (still far below) at 170 a frame, until it rests";
  NpcFrames(15);
  EXPECT_EQ(l.state, 4);
  NpcFrame();
  EXPECT_EQ(l.state, 1) << "16 frames of rest";
}

}  // namespace
