// The Hollows' creatures against the numbers of their lines: the crawlers' road, the three bats,
// the bone thrower and the bones it throws.
#include <gtest/gtest.h>

#include "content/layout.h"
#include "creature_fixture.h"
#include "npc/idioms.h"
#include "player/player.h"
#include "projectiles/caret.h"

namespace {

using GraveCreatureTest = CreatureTest;

// A cave 20 tiles wide: walls at columns 0 and 19, the floor at row 10.
const TextMap kCave = {"####################", "#..................#", "#..................#",
                       "#..................#", "#..................#", "#..................#",
                       "#..................#", "#..................#", "#..................#",
                       "#..................#", "####################"};

// Crawlers: 16 a frame along the facing up to 1024; stopped at a wall. The crawler turns after 60
// frames; the waiting crawler turns at once and waits for the player on its open side.
TEST_F(GraveCreatureTest, CrawlersRollUpTo1024AndStopAtWalls) {
  SetMap(kCave);
  PutPlayer(100, 100);
  Npc& c = Spawn(NpcCrawler, 10, 9, DirLeft);
  for (int frame = 1; frame <= 70; ++frame) {
    NpcFrame();
    ASSERT_EQ(c.vx, frame < 64 ? -16 * frame : -1024) << frame;
  }
  ASSERT_TRUE(RunUntil([&] { return c.state == 2; }, 60)) << "it reaches the left wall";
  EXPECT_EQ(c.vx, 0);
  EXPECT_TRUE(SameRect(c.spriteRect, layout::grave::CrawlerLeft(2)));
  const int32_t stopped_at = c.x;
  for (int frame = 1; frame < 60; ++frame) {
    NpcFrame();
    ASSERT_EQ(c.direction, DirLeft) << frame;
    ASSERT_EQ(c.x, stopped_at);
  }
  NpcFrame();
  EXPECT_EQ(c.direction, DirRight) << "60 frames at the wall, then it turns";
  NpcFrame();
  EXPECT_EQ(c.vx, 16);

  struct Case {
    int player_dx_px;  // from the stopped crawler, which faces right after the wall
    bool sets_off;
  } cases[] = {{100, true}, {127, true}, {128, false}, {200, false}, {-60, false}};
  for (const Case& k : cases) {
    ClearNpcs();
    Npc& w = Spawn(NpcWaitingCrawler, 2, 9, DirLeft);
    PutPlayer(100, 100);
    ASSERT_TRUE(RunUntil([&] { return w.state == 3; }, 40));
    EXPECT_EQ(w.direction, DirRight) << "it turns to the open side at once";
    PutPlayer(0, 9, 0, 0);
    GamePlayer.x = w.x + k.player_dx_px * kPx;
    NpcFrames(5);
    EXPECT_EQ(w.state == 1, k.sets_off) << k.player_dx_px;
  }
}

// The diving bat flutters facing the player and dives only once it has fluttered 120 frames;
// landing sends it off at twice its speed with the map off again.
TEST_F(GraveCreatureTest, TheDivingBatDivesOnlyAfter120Frames) {
  SetMap(kCave);
  Npc& bat = Spawn(NpcDivingBat, 10, 3);
  auto player_below = [&] {
    GamePlayer.x = bat.x;
    GamePlayer.y = bat.y + 64 * kPx;
  };
  for (int frame = 1; frame <= 120; ++frame) {
    player_below();
    NpcFrame();
    ASSERT_NE(bat.state, 3) << "no dive in its first 120 frames (frame " << frame << ")";
    ASSERT_LE(std::abs(bat.vx), 512);
    ASSERT_LE(std::abs(bat.vy), 512);
  }
  player_below();
  const int32_t vx = bat.vx;
  NpcFrame();
  ASSERT_EQ(bat.state, 3);
  EXPECT_EQ(bat.vx, (vx + (bat.x - bat.vx < bat.targetX ? 16 : -16)) / 2) << "halved";
  EXPECT_EQ(bat.vy, 0);
  EXPECT_FALSE(bat.traits & TraitIgnoreMap);
  EXPECT_TRUE(SameRect(bat.spriteRect, bat.direction == DirLeft ? layout::grave::DiverLeft(3)
                                                                : layout::grave::DiverRight(3)));
  NpcFrame();
  EXPECT_EQ(bat.vy, 64) << "then it falls with gravity 64";
  ASSERT_TRUE(RunUntil([&] { return bat.hitFlags & HitFloor; }, 200));
  const int32_t landing_vx = bat.vx;
  ActNpcs();
  EXPECT_EQ(bat.state, 1);
  EXPECT_TRUE(bat.traits & TraitIgnoreMap);
  EXPECT_EQ(bat.counter1, 0) << "its count starts over";
  EXPECT_EQ(bat.vx, landing_vx * 2);

  // Far from the player's column it never dives, however long it flutters.
  ClearNpcs();
  Npc& idle = Spawn(NpcDivingBat, 10, 3);
  PutPlayer(3, 8);
  NpcFrames(400);
  EXPECT_NE(idle.state, 3);
  EXPECT_LE(std::abs(idle.x - 10 * kTile), 32 * kPx) << "it stays round its home point";
}

// The hanging bat lets go of the ceiling when the player passes below it (8 px across, up to 96
// px below) or when hurt with the player within 20 px across; it drops for 20 frames at most
// and then flies at the player (16 a frame, cap 512), thrown back by the floor.
TEST_F(GraveCreatureTest, TheHangingBatDropsThenFliesAtThePlayer) {
  struct Case {
    int dx_px, dy_px;
    bool hurt;
    bool lets_go;
  } cases[] = {{0, 60, false, true},  {7, 95, false, true},   {8, 60, false, false},
               {0, 96, false, false}, {0, -10, false, false}, {15, 200, true, true},
               {25, 200, true, false}};
  for (const Case& c : cases) {
    SetMap(kCave);
    ClearNpcs();
    Npc& bat = Spawn(NpcHangingBat, 10, 1);
    PutPlayer(10, 1, c.dx_px, c.dy_px);
    NpcFrame();
    if (c.hurt) bat.shake = 16;
    NpcFrame();
    EXPECT_EQ(bat.state == 3, c.lets_go) << c.dx_px << ", " << c.dy_px << (c.hurt ? " hurt" : "");
  }
  // Dropping far above the player: 20 frames of gravity 32, then the chase.
  ClearNpcs();
  Npc& bat = Spawn(NpcHangingBat, 10, 1);
  PutPlayer(10, 1, 0, 90);
  NpcFrame();
  ASSERT_EQ(bat.state, 3);
  GamePlayer.y = 9 * kTile;  // far below now, so only the 20 frames end the drop
  int frames = 0;
  while (bat.state == 3 && frames < 30) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(frames, 20) << "20 frames of dropping";
  EXPECT_EQ(bat.state, 4);
  NpcFrame();
  EXPECT_EQ(bat.vy, 512) << "falling towards the player, at the cap";
  NpcFrames(100);
  EXPECT_LE(std::abs(bat.vx), 512);
  EXPECT_LE(std::abs(bat.vy), 512);
  bat.hitFlags = HitFloor;
  bat.vy = 300;
  ActNpcs();
  EXPECT_EQ(bat.vy, -512) << "the floor throws it back up";
  bat.hitFlags = HitCeiling;
  ActNpcs();
  EXPECT_EQ(bat.vy, 512);
}

// The hovering bat hangs 50 frames plus 0-50 more, drops at 768 and swings round the height it
// hung at (pull 16, cap 768): it comes to rest 48 frames later, about 36 px lower, and returns.
TEST_F(GraveCreatureTest, TheHoveringBatSwingsRoundItsHeight) {
  SetMap(kCave);
  PutPlayer(3, 8);
  for (int run = 0; run < 6; ++run) {
    ClearNpcs();
    Npc& bat = Spawn(NpcHoveringBat, 10, 2);
    const int32_t home = bat.y;
    int waited = 0;
    while (bat.state != 2 && waited < 200) {
      NpcFrame();
      ++waited;
    }
    EXPECT_GE(waited, 50);
    EXPECT_LE(waited, 100);
    EXPECT_EQ(bat.vy, 768);
    int32_t lowest = bat.y, highest = bat.y;
    for (int i = 0; i < 400; ++i) {
      NpcFrame();
      ASSERT_LE(std::abs(bat.vy), 768);
      lowest = std::max(lowest, bat.y);
      highest = std::min(highest, bat.y);
    }
    EXPECT_NEAR(lowest - home, 36 * kPx, 2 * kPx);
    EXPECT_NEAR(home - highest, 36 * kPx, 3 * kPx) << "it swings as far above";
    EXPECT_EQ(bat.direction, DirLeft) << "it faces the player";
  }
}

// A thrown bone flies straight to its first surface, bounces off it at 512 and falls (gravity
// 64); its second landing breaks it with a puff.
TEST_F(GraveCreatureTest, BonesBounceOffTheirFirstSurfaceAndBreakOnTheSecondLanding) {
  struct Case {
    const char* what;
    int32_t vx, vy;
    int32_t vx_after, vy_after;  // the frame after its first contact (before gravity)
  } cases[] = {{"into the left wall", -1024, 0, 512, 0},
               {"into the right wall", 1024, 0, -512, 0},
               {"into the ceiling", 0, -1024, 0, 512},
               {"into the floor", 0, 1024, 0, -512}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetMap(kCave);
    ClearNpcs();
    ClearCarets();
    SpawnNpc(NpcBouncingBone, 10 * kTile, 5 * kTile, c.vx, c.vy, DirLeft, nullptr, 0);
    Npc& bone = Npcs[0];
    ASSERT_TRUE(RunUntil([&] { return bone.hitFlags != 0; }, 100));
    const int32_t x_before = bone.x, y_before = bone.y;
    ActNpcs();
    EXPECT_EQ(bone.vx, c.vx_after);
    EXPECT_EQ(bone.vy, c.vy_after + 64);
    EXPECT_EQ(bone.x, x_before + c.vx_after);
    EXPECT_EQ(bone.y, y_before + c.vy_after + 64);
    CollideNpcsWithMap();
    int landings = c.vy > 0 ? 1 : 0;  // meeting the floor first is its first landing
    for (int i = 0; i < 400 && bone.status; ++i) {
      NpcFrame();
      if (bone.status && (bone.hitFlags & HitFloor)) ++landings;
    }
    EXPECT_EQ(bone.status, 0);
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(CaretsOfType(CaretPuff), 1);
  }
}

// The bone thrower wakes within 320 px across (160 above, 64 below), sleeps again once the
// player is 352 px away, and throws one bone at the top of every hop.
TEST_F(GraveCreatureTest, TheBoneThrowerWakesHopsAndThrowsAtTheTopOfEachHop) {
  const TextMap wide = {std::string(60, '.'), std::string(60, '.'), std::string(60, '.'),
                        std::string(60, '.'), std::string(60, '.'), std::string(60, '.'),
                        std::string(60, '.'), std::string(60, '.'), std::string(60, '#')};
  struct Case {
    int dx_px, dy_px;
    bool wakes;
  } cases[] = {{300, 0, true},   {-319, 0, true}, {320, 0, false}, {0, -159, true},
               {0, -160, false}, {0, 63, true},   {0, 64, false}};
  SetMap(wide);
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& t = Spawn(NpcBoneThrower, 30, 7);
    PutPlayer(100, 100);
    NpcFrame();  // its first frame sets it on the floor
    GamePlayer.x = t.x + c.dx_px * kPx;
    GamePlayer.y = t.y + c.dy_px * kPx;
    NpcFrame();
    EXPECT_EQ(t.state >= 10, c.wakes) << c.dx_px << ", " << c.dy_px;
  }
  ClearNpcs();
  Npc& t = Spawn(NpcBoneThrower, 30, 7);
  int hops = 0, throws = 0;
  for (int frame = 0; frame < 600; ++frame) {
    GamePlayer.x = t.x - 100 * kPx;
    GamePlayer.y = 7 * kTile;
    const int32_t state = t.state, vy = t.vy;
    const int bones_before = LiveOfType(NpcBouncingBone);
    Hush();
    NpcFrame();
    if (state == 10 && t.state == 11) {
      ++hops;
      EXPECT_LE(t.vy, -512 + 51) << "up 512 to 1536, less a frame of gravity 51";
      EXPECT_GE(t.vy, -1536 + 51);
      EXPECT_EQ(t.vx, -256) << "256 across, towards the player";
    }
    if (LiveOfType(NpcBouncingBone) > bones_before) {
      ++throws;
      EXPECT_GE(vy, 0) << "it throws as its rise ends";
      EXPECT_LT(vy, 51);
      const Npc* bone = OfType(NpcBouncingBone).back();
      EXPECT_LT(bone->vx, 0) << "at the player, who is to its left and below";
      EXPECT_GE(bone->vy, 0);
      EXPECT_NEAR(bone->vx * bone->vx + bone->vy * bone->vy, 1022 * 1022, 40000);
      EXPECT_TRUE(Started(SoundEnemyShot));
    }
  }
  EXPECT_GE(hops, 5);
  EXPECT_GE(throws, hops - 1);
  EXPECT_LE(throws, hops);
  // Hurt, it hops away from the player.
  ASSERT_TRUE(RunUntil([&] { return t.state == 10; }, 200));
  t.shake = 16;
  ASSERT_TRUE(RunUntil([&] { return t.state == 11; }, 60));
  EXPECT_GT(t.vx, 0);
  // 352 px away it goes back to sleep.
  GamePlayer.x = t.x - 360 * kPx;
  ASSERT_TRUE(RunUntil([&] { return t.state == 1; }, 200));
}

}  // namespace
