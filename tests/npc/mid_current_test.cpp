// The Main Channel's creatures: the homing fish (also in the rolling machine's arena), the
// floating shell, the spore shell and its spores, the dart fish, the fish shot, the shoal fish
// and their source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "graphics/surface.h"
#include "npc/angle.h"
#include "npc/mid_fixture.h"
#include "npc/routines.h"
#include "player/player.h"
#include "projectiles/caret.h"
#include "world/stage.h"

namespace {

using CurrentTest = MidTest;

TextMap Open(int width, int height) {
  TextMap rows(height - 1, std::string(width, '.'));
  rows.push_back(std::string(width, '#'));
  return rows;
}

// The stage whose first or second sheet is `name`, or -1.
int StageWithSheet(const char* name, bool first) {
  for (int i = 0; i < kStageCount; ++i) {
    if (std::string(first ? StageTable[i].npcSheet1 : StageTable[i].npcSheet2) == name) return i;
  }
  return -1;
}

// Its first heading comes from its direction; it swims at twice the unit speed along its heading
// and turns it by 1 a frame, the shorter way, towards the player; exhaust every 3 frames; its
// picture is the heading's nearest eighth.
TEST_F(CurrentTest, HomingFishTurnOneStepAFrameTowardsThePlayer) {
  SetMap(Open(60, 40));
  UseGameRow(NpcHomingFish);
  const int32_t headings[4] = {160, 224, 32, 96};
  for (int d = 0; d < 4; ++d) {
    ClearNpcs();
    Npc& f = Spawn(NpcHomingFish, 30, 20, d);
    // The player straight ahead along that heading: no turn.
    GamePlayer.x = f.x + AngleCos(headings[d]) * 100;
    GamePlayer.y = f.y + AngleSin(headings[d]) * 100;
    NpcFrame();
    EXPECT_EQ(f.counter1, headings[d]) << d;
  }
  ClearNpcs();
  ClearCarets();
  PlayerAtPixel(50 * 16, 20 * 16);                 // right of it
  Npc& f = Spawn(NpcHomingFish, 30, 20, DirLeft);  // heading 160, a little below left
  int32_t heading = 160;
  int exhaust = 0;
  for (int i = 0; i < 60; ++i) {
    const int carets = CaretsOfType(CaretExhaust);
    NpcFrame();
    const int32_t towards = AngleOf(f.x - f.vx - GamePlayer.x, f.y - f.vy - GamePlayer.y);
    const int32_t turn = static_cast<int8_t>(static_cast<uint8_t>(towards - heading));
    heading = (heading + (turn > 0 ? 1 : turn < 0 ? -1 : 0)) & 0xFF;
    EXPECT_EQ(f.counter1, heading) << i;
    EXPECT_EQ(f.vx, AngleCos(heading) * 2);
    EXPECT_EQ(f.vy, AngleSin(heading) * 2);
    EXPECT_TRUE(Same(f.spriteRect, layout::current::HomingFish(((heading + 16) & 0xFF) / 32)));
    exhaust += CaretsOfType(CaretExhaust) > carets ? 1 : 0;
  }
  EXPECT_GT(heading, 160) << "from 160 the shorter way to 0 is upwards";
  EXPECT_EQ(exhaust, 20) << "every third frame";

  // Type 301 takes its direction itself as its heading.
  UseGameRow(NpcHomingFish2);
  PlayerAtPixel(0, 0);
  Npc& g = Spawn(NpcHomingFish2, 20, 30, 200, 300);
  GamePlayer.x = g.x + AngleCos(200) * 100;
  GamePlayer.y = g.y + AngleSin(200) * 100;
  NpcFrame();
  EXPECT_EQ(g.counter1, 200);
}

// Thrown by the rolling machine in its arena, the homing fish draws from that stage's second
// sheet (the boss's, Roller), at the rectangles it has on the Main Channel's first sheet.
TEST_F(CurrentTest, TheHomingFishDrawsFromTheSheetItsStageHasIt) {
  SetMap(Open(20, 20));
  UseGameRow(NpcHomingFish);
  const int channel = StageWithSheet("Current", true);
  const int arena = StageWithSheet("Roller", false);
  ASSERT_GE(channel, 0);
  ASSERT_GE(arena, 0);
  const int saved = CurrentStage;
  const struct {
    int stage;
    int surface;
  } cases[] = {{channel, SurfStageNpc1}, {arena, SurfStageNpc2}, {0, SurfStageNpc1}};
  for (const auto& c : cases) {
    CurrentStage = c.stage;
    ClearNpcs();
    Npc& f = Spawn(NpcHomingFish, 10, 10);
    NpcFrame();
    EXPECT_EQ(f.surface, c.surface) << StageTable[c.stage].map;
  }
  CurrentStage = saved;
}

// Facing left it floats up, facing right down, 32 a frame to 1535; below 90 life it lets go of
// its drops once and floats on empty, harmless and not to be shot.
TEST_F(CurrentTest, TheFloatingShellFloatsAndEmptiesBelowNinety) {
  SetMap(Open(30, 200));
  PlayerFarAway();
  UseGameRow(NpcShellCreature);
  Npc& up = Spawn(NpcShellCreature, 10, 100, DirLeft);
  Npc& down = Spawn(NpcShellCreature, 20, 20, DirRight, 1);
  for (int i = 1; i <= 60; ++i) {
    NpcFrame();
    EXPECT_EQ(up.vy, -std::min(32 * i, 1535));
    EXPECT_EQ(down.vy, std::min(32 * i, 1535));
  }
  up.life = 89;
  NpcFrame();
  EXPECT_EQ(up.status, NpcAlive);
  const size_t drops = LiveOf(NpcExpCrystal).size() + LiveOf(NpcHeartPickup).size();
  EXPECT_GT(drops, 0u) << "its 4 experience, or a heart";
  EXPECT_EQ(up.contactDamage, 0);
  EXPECT_FALSE(up.traits & TraitShootable);
  EXPECT_TRUE(Same(up.spriteRect, layout::current::ShellCreature(2)));
  NpcFrames(10);
  EXPECT_EQ(LiveOf(NpcExpCrystal).size() + LiveOf(NpcHeartPickup).size(), drops) << "once";
  EXPECT_EQ(up.vy, -1535);
}

// It watches 160 px in front of it and 80 px up and down; more than 10 frames of the player there
// and it fires two spores 10 frames apart (sound 39), putting the companion's target on itself;
// after every third volley it rests 90 frames. Below 940 life it lets go of its drops.
TEST_F(CurrentTest, TheSporeShellFiresVolleysOfTwoAndRestsAfterThree) {
  SetMap(Open(60, 30));
  UseGameRow(NpcShellShooter);
  UseGameRow(NpcSpore);
  Npc& s = Spawn(NpcShellShooter, 30, 10, DirLeft, 10);
  const int cx = 30 * 16, cy = 10 * 16;
  for (const auto& [dx, dy] : {std::pair{-160, 0}, {20, 0}, {-100, -80}, {-100, 80}}) {
    PlayerAtPixel(cx + dx, cy + dy);
    NpcFrames(30);
    EXPECT_TRUE(LiveOf(NpcSpore).empty()) << dx << ", " << dy << ": not in front of it";
  }
  PlayerAtPixel(cx - 159, cy + 79);
  CompanionTargetPoint = {};
  std::vector<int> shots;
  for (int frame = 1; frame <= 400; ++frame) {
    Hush();
    const size_t before = LiveOf(NpcSpore).size();
    NpcFrame();
    if (LiveOf(NpcSpore).size() > before) {
      shots.push_back(frame);
      EXPECT_TRUE(Heard(SoundEnemyShot));
      EXPECT_EQ(CompanionTargetPoint.x, s.x);
      EXPECT_GE(CompanionTargetPoint.timer, 80);
      EXPECT_LE(CompanionTargetPoint.timer, 100);
    }
  }
  // It fires on the 11th frame it sees him; a volley takes 20 frames, and it fires again on the
  // 11th frame of watching after it (so every 30), and after the third volley 90 frames later.
  ASSERT_GE(shots.size(), 8u);
  EXPECT_EQ(shots[0], 11);
  EXPECT_EQ(shots[1] - shots[0], 10);
  EXPECT_EQ(shots[2] - shots[0], 30);
  EXPECT_EQ(shots[4] - shots[2], 30);
  EXPECT_EQ(shots[6] - shots[4], 30 + 90);
  EXPECT_EQ(shots[7] - shots[6], 10);

  s.life = 939;
  NpcFrame();
  EXPECT_EQ(s.status, NpcAlive);
  EXPECT_GT(LiveOf(NpcExpCrystal).size() + LiveOf(NpcHeartPickup).size(), 0u) << "its drops";
  EXPECT_FALSE(s.traits & TraitShootable);
  const size_t spores = LiveOf(NpcSpore).size();
  NpcFrames(100);
  EXPECT_LE(LiveOf(NpcSpore).size(), spores) << "empty, it fires no more";
}

// It shoots right at 2048 with a random vy in -512..512, slowing by 12 a frame; harmless on the
// way out, 3 once it comes back; it bounces between floor and ceiling at 512 and dies with its
// drops at x 48 px.
TEST_F(CurrentTest, TheDartFishGoesOutAndComesBackHarmful) {
  TextMap room(8, std::string(100, '.'));
  room.insert(room.begin(), std::string(100, '#'));
  room.push_back(std::string(100, '#'));
  SetMap(room);
  PlayerFarAway();
  UseGameRow(NpcDartFish);
  Npc& d = Spawn(NpcDartFish, 16, 4);
  NpcFrame();
  EXPECT_EQ(d.vx, 2048 - 12);
  EXPECT_LE(std::abs(d.vy), 512);
  bool bounced = false;
  int frames = 1;
  while (!(d.status & NpcDeathPending) && frames < 2000) {
    const int32_t vx = d.vx, vy = d.vy;
    const uint32_t hits = d.hitFlags;
    NpcFrame();
    ++frames;
    EXPECT_EQ(d.vx, vx - 12);
    EXPECT_EQ(d.contactDamage, d.vx < 0 ? 3 : 0);
    if (hits & HitFloor) {
      EXPECT_EQ(d.vy, -512);
      bounced = true;
    } else if ((hits & HitCeiling) != 0) {
      EXPECT_EQ(d.vy, 512);
      bounced = true;
    } else if (!(d.hitFlags & (HitFloor | HitCeiling))) {
      EXPECT_EQ(d.vy, vy);
    }
  }
  EXPECT_TRUE(bounced);
  EXPECT_TRUE(d.status & NpcDeathPending);
  EXPECT_LT(d.x, 48 * kPx);
  EXPECT_GE(d.x - d.vx, 48 * kPx) << "the frame it reached x 48 px";
}

// It slows by 25 a frame, passing through the map until it moves left; then any contact ends it
// with four smoke puffs and sound 28.
TEST_F(CurrentTest, TheFishShotComesBackAndBurstsOnTheMap) {
  TextMap room = Open(40, 10);
  for (int y = 0; y < 9; ++y) room[y][11] = '#';
  SetMap(room);
  PlayerFarAway();
  UseGameRow(NpcFishShot);
  Npc& s = Launch(NpcFishShot, 10, 4, 1024, 0);
  int frames = 0;
  while (s.vx >= 0 && frames < 100) {
    EXPECT_TRUE(s.traits & TraitIgnoreMap);
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(frames, 41) << "1024 down to -1 by 25 a frame";
  EXPECT_GT(s.x, 12 * kTile) << "it went through the block on its way out";
  Hush();
  while (s.status != 0 && frames < 300) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(s.status, 0);
  EXPECT_GT(s.x, 11 * kTile) << "coming back it bursts on the block";
  EXPECT_EQ(LiveOf(NpcSmoke).size(), 4u);
  EXPECT_TRUE(Heard(SoundShotFizzle));
}

// It waits 3-20 frames, darts at 1536 for 10-50, glides with a vy of -256..256 for 40-50, both
// speeds slowing by 16 a frame throughout; it is gone once well beyond the map's side.
TEST_F(CurrentTest, ShoalFishDartGlideAndLeaveTheMap) {
  SetMap(Open(80, 20));
  PlayerFarAway();
  UseGameRow(NpcFish);
  Npc& f = Spawn(NpcFish, 40, 10, DirRight);
  int darts = 0, frames = 0;
  while (f.status != 0 && frames < 3000) {
    const int32_t vx = f.vx, vy = f.vy, state = f.state;
    NpcFrame();
    ++frames;
    if (f.status == 0) break;
    if (state == 1 && f.state == 2) {
      ++darts;
      EXPECT_EQ(f.vx, 1536 - 16);
    } else if (state == 2 && f.state == 3) {
      EXPECT_LE(std::abs(f.vy), 256);
    } else {
      EXPECT_EQ(f.vx, std::max(vx - 16, 0));
      EXPECT_EQ(std::abs(f.vy), std::max(std::abs(vy) - 16, 0));
    }
  }
  EXPECT_EQ(f.status, 0);
  EXPECT_GE(darts, 3);
  EXPECT_LT(frames, 3000);
}

// In state 0 the source goes once the player blinks from a hurt; state 10 sends a fish every 4
// frames, within 104 px below it, in its own facing, from slot 0 up.
TEST_F(CurrentTest, TheFishSourceSendsAShoal) {
  SetMap(Open(60, 30));
  PlayerFarAway();
  UseGameRow(NpcFishSource);
  UseGameRow(NpcFish);
  Npc& quiet = Spawn(NpcFishSource, 10, 5, DirRight, 400);
  Npc& src = Spawn(NpcFishSource, 30, 5, DirRight, 401);
  src.state = 10;
  NpcFrames(40);
  std::vector<Npc*> fish = LiveOf(NpcFish);
  EXPECT_EQ(fish.size(), 10u);
  for (Npc* f : fish) {
    EXPECT_LT(f - Npcs, 10) << "from slot 0";
    EXPECT_EQ(f->direction, DirRight);
    EXPECT_GE(f->y - src.y, 0);
    EXPECT_LE(f->y - src.y, 104 * kPx + 1536);
  }
  EXPECT_EQ(quiet.status, NpcAlive);
  GamePlayer.hurtTimer = 10;
  NpcFrame();
  EXPECT_EQ(quiet.status, 0) << "in state 0 it goes while the player blinks";
  EXPECT_EQ(src.status, NpcAlive) << "a sending source stays";
}

}  // namespace
