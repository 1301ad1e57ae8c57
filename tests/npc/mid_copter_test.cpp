// The Crown's skies: the scrolling strip, the drifting bats and their source, the helicopter and
// its rotors, the flying platform, the smoke-trail mover, the clouds and their source, the flying
// mount.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "npc/mid_fixture.h"
#include "player/player.h"

namespace {

using CopterTest = MidTest;

TextMap Sky(int width, int height) { return TextMap(height, std::string(width, '.')); }

// It moves left 6 px a frame and jumps 346 px right whenever it reaches x 304 px.
TEST_F(CopterTest, TheScrollingStripLoopsOverItsBand) {
  SetMap(Sky(60, 10));
  PlayerFarAway();
  UseGameRow(NpcScrollingStrip);
  Npc& s = Launch(NpcScrollingStrip, 0, 2, 0, 0, DirRight);
  s.x = 400 * kPx;
  for (int i = 1; i <= 15; ++i) {
    NpcFrame();
    EXPECT_EQ(s.x, (400 - 6 * i) * kPx);
  }
  NpcFrame();
  EXPECT_EQ(s.x, (304 + 346) * kPx) << "at 304 px it jumps right";
  NpcFrame();
  EXPECT_EQ(s.x, (650 - 6) * kPx);
  EXPECT_TRUE(Same(s.spriteRect, layout::copter::StripRight));
}

// After a wait of 0-50 frames it drifts along its facing at 256, bobbing round its start height
// (pull 16, cap 768); outside the map's sides it is gone, silently.
TEST_F(CopterTest, DriftingBatsCrossAndLeave) {
  SetMap(Sky(40, 30));
  PlayerFarAway();
  UseGameRow(NpcDriftingBat);
  Npc& b = Spawn(NpcDriftingBat, 30, 15);
  const int32_t x = b.x, home = b.y;
  int waited = 0;
  while (b.x == x && waited < 60) {
    NpcFrame();
    ++waited;
  }
  EXPECT_LE(waited, 52);
  EXPECT_EQ(b.vx, -256);
  int32_t bob = 0;
  Hush();
  int frames = 0;
  while (b.status != 0 && frames < 2000) {
    NpcFrame();
    ++frames;
    if (b.status == 0) break;
    EXPECT_EQ(b.vx, -256);
    bob = std::max(bob, std::abs(b.vy));
    EXPECT_LT(std::abs(b.y - home), 40 * kPx);
  }
  EXPECT_EQ(b.status, 0);
  EXPECT_LT(b.x, 0) << "gone past the map's left side";
  EXPECT_EQ(bob, 768);
  EXPECT_FALSE(Heard(SoundEnemyDefeated)) << "silently";
}

// Every 0-500 frames the source sends a bat in its own facing within 32 px of its height.
TEST_F(CopterTest, TheBatSourceSendsBatsNowAndThen) {
  SetMap(Sky(400, 30));
  PlayerFarAway();
  UseGameRow(NpcBatSource);
  UseGameRow(NpcDriftingBat);
  Npc& src = Spawn(NpcBatSource, 200, 15, DirRight, 10);
  std::vector<int> when;
  for (int frame = 0; frame < 6000; ++frame) {
    const std::vector<Npc*> before = LiveOf(NpcDriftingBat);
    NpcFrame();
    EXPECT_TRUE(Hidden(src));
    for (Npc* b : LiveOf(NpcDriftingBat)) {
      if (std::find(before.begin(), before.end(), b) != before.end()) continue;
      when.push_back(frame);
      EXPECT_EQ(b->direction, DirRight);
      EXPECT_LE(std::abs(b->y - src.y), 32 * kPx + 768);
    }
  }
  ASSERT_GE(when.size(), 12u);
  for (size_t i = 1; i < when.size(); ++i) EXPECT_LE(when[i] - when[i - 1], 501);
}

// It brings its main rotor (direction 0, on the mast) and its tail rotor (2, at the tail, on the
// side it faces away from); they hold still until its state reaches 20, then spin a frame a
// tick. State 30 lets out two passengers (223 and 40) and state 40 a third (93). Its rotors go
// with it; one placed alone stands where it was put.
TEST_F(CopterTest, TheHelicopterSpinsItsRotorsAndLetsOutPassengers) {
  SetMap(Sky(40, 20));
  PlayerFarAway();
  UseGameRow(NpcHelicopter);
  UseGameRow(NpcRotor);
  Npc& h = Spawn(NpcHelicopter, 20, 10, DirLeft, 170);
  NpcFrame();
  std::vector<Npc*> rotors = LiveOf(NpcRotor);
  ASSERT_EQ(rotors.size(), 2u);
  Npc& main = *rotors[0];
  Npc& tail = *rotors[1];
  EXPECT_EQ(main.direction, DirLeft);
  EXPECT_EQ(tail.direction, DirRight);
  NpcFrame();
  EXPECT_EQ(main.x, h.x);
  EXPECT_EQ(main.y, h.y - 26 * kPx);
  EXPECT_EQ(tail.x, h.x + 36 * kPx) << "facing left, its tail is to the right";
  EXPECT_EQ(tail.viewBox.back, 8 * kPx);
  NpcFrames(10);
  EXPECT_EQ(main.animFrame, 0) << "still until it starts";
  h.state = 20;
  std::vector<int32_t> spin;
  for (int i = 0; i < 8; ++i) {
    NpcFrame();
    spin.push_back(main.animFrame);
  }
  EXPECT_EQ(spin, (std::vector<int32_t>{1, 2, 3, 0, 1, 2, 3, 0}));
  EXPECT_TRUE(Same(tail.spriteRect, layout::copter::TailRotor(tail.animFrame)));

  h.state = 30;
  NpcFrame();
  EXPECT_EQ(LiveOf(NpcBystander3).size(), 1u);
  EXPECT_EQ(LiveOf(NpcVillager).size(), 1u);
  EXPECT_TRUE(LiveOf(NpcVillager4).empty());
  h.state = 40;
  NpcFrame();
  EXPECT_EQ(LiveOf(NpcVillager4).size(), 1u);
  NpcFrames(5);
  EXPECT_EQ(LiveOf(NpcBystander3).size(), 1u) << "each once";

  h.status = 0;
  NpcFrame();
  EXPECT_TRUE(LiveOf(NpcRotor).empty());
  Npc& alone = Spawn(NpcRotor, 5, 5);
  NpcFrames(5);
  EXPECT_EQ(alone.status, NpcAlive);
  EXPECT_EQ(alone.x, 5 * kTile);
  EXPECT_TRUE(Same(alone.spriteRect, layout::copter::MainRotor(0)));
}

// It flies left at 512 bobbing round its height (pull 16, cap 256) and is gone 64 px beyond the
// map's left edge. Ridden, it sinks towards 144 px below its height; pressed on a side, it is
// not solid for that frame.
TEST_F(CopterTest, TheFlyingPlatformBobsDipsWhenRiddenAndPassesSidePresses) {
  SetMap(Sky(120, 40));
  UseGameRow(NpcFlyingPlatform);
  Npc& p = Spawn(NpcFlyingPlatform, 100, 10);
  const int32_t home = p.y;
  PlayerFarAway();
  int32_t bob = 0;
  for (int i = 0; i < 100; ++i) {
    const int32_t x = p.x;
    NpcFrame();
    EXPECT_EQ(p.x - x, -512);
    bob = std::max(bob, std::abs(p.vy));
    EXPECT_LT(std::abs(p.y - home), 12 * kPx);
    EXPECT_TRUE(p.traits & TraitSolidHard);
  }
  EXPECT_EQ(bob, 256);

  // A player standing on it: it sinks towards 144 px below its height.
  GamePlayer.x = p.x;
  GamePlayer.y = p.y - 16 * kPx;
  GamePlayer.vy = 0;
  int32_t deepest = 0;
  for (int i = 0; i < 300; ++i) {
    GamePlayer.x = p.x;
    Frame();
    deepest = std::max(deepest, p.y - home);
  }
  EXPECT_GT(deepest, 100 * kPx) << "ridden, it dipped";
  EXPECT_LT(deepest, 160 * kPx);
  EXPECT_LT(GamePlayer.y, p.y) << "the player rode on it";

  // A player level with it, beside it: not solid that frame.
  GamePlayer.x = p.x + 30 * kPx;
  GamePlayer.y = p.y;
  NpcFrame();
  EXPECT_FALSE(p.traits & TraitSolidHard);
  PlayerFarAway();
  NpcFrame();
  EXPECT_TRUE(p.traits & TraitSolidHard);

  int frames = 0;
  while (p.status != 0 && frames < 3000) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(p.status, 0);
  EXPECT_LT(p.x, (-8 - 64) * kPx);
  EXPECT_GE(p.x, (-8 - 64) * kPx - 512);
}

// It moves left 8 px a frame leaving a smoke puff within 16 px behind it each frame, and is gone
// 32 px beyond the map's left edge.
TEST_F(CopterTest, TheSmokeTrailMoverStreaksLeftInSmoke) {
  SetMap(Sky(40, 10));
  PlayerFarAway();
  UseGameRow(NpcSmokeTrailMover);
  Npc& m = Spawn(NpcSmokeTrailMover, 20, 5);
  for (int i = 0; i < 20; ++i) {
    const int32_t x = m.x;
    ClearNpcsOfType(NpcSmoke);
    NpcFrame();
    EXPECT_EQ(m.x, x - 8 * kPx);
    std::vector<Npc*> puffs = LiveOf(NpcSmoke);
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_GE(puffs[0]->x, m.x - 16 * kPx) << "behind it, give or take the puff's own flight";
  }
  int frames = 0;
  while (m.status != 0 && frames < 200) {
    NpcFrame();
    ++frames;
  }
  EXPECT_LT(m.x, -40 * kPx);
  EXPECT_GE(m.x, -48 * kPx);
}

// Directions 0-3 rise at 4096, 2048, 1024 and 512; 4-7 drift left at 1024, 512, 256 and 128;
// each class shows its picture with a view box the picture's size, and is gone once wholly above
// or left of the map.
TEST_F(CopterTest, CloudsRiseOrDriftBySizeClass) {
  SetMap(Sky(100, 100));
  PlayerFarAway();
  UseGameRow(NpcCloudLayer);
  const Rect pictures[4] = {layout::copter::Cloud0, layout::copter::Cloud1, layout::copter::Cloud2,
                            layout::copter::Cloud3};
  const int32_t rise[4] = {4096, 2048, 1024, 512};
  const int32_t drift[4] = {1024, 512, 256, 128};
  for (int d = 0; d < 8; ++d) {
    ClearNpcs();
    Npc& c = Launch(NpcCloudLayer, 50, 50, 0, 0, d);
    NpcFrame();
    const int k = d % 4;
    EXPECT_EQ(c.vx, d < 4 ? 0 : -drift[k]) << d;
    EXPECT_EQ(c.vy, d < 4 ? -rise[k] : 0) << d;
    EXPECT_TRUE(Same(c.spriteRect, pictures[k]));
    EXPECT_EQ(c.viewBox.front + c.viewBox.back, (pictures[k].right - pictures[k].left) * kPx);
    EXPECT_EQ(c.viewBox.top + c.viewBox.bottom, (pictures[k].bottom - pictures[k].top) * kPx);
    int frames = 0;
    while (c.status != 0 && frames < 100000) {
      NpcFrame();
      ++frames;
    }
    EXPECT_EQ(c.status, 0);
    if (d < 4) {
      EXPECT_LT(c.y + c.viewBox.bottom, -8 * kPx);
    } else {
      EXPECT_LT(c.x + c.viewBox.back, -8 * kPx);
    }
  }
}

// Every 0-16 frames the source makes a cloud of a random class: facing left a rising one within
// 10 tiles either side, facing right a drifting one within 7 tiles above or below; a class's
// clouds take slots from 384, 128, 64 or 0.
TEST_F(CopterTest, TheCloudSourceMakesCloudsOfEveryClass) {
  SetMap(Sky(100, 100));
  PlayerFarAway();
  UseGameRow(NpcCloudSource);
  UseGameRow(NpcCloudLayer);
  const int32_t first_slot[4] = {384, 128, 64, 0};
  for (int facing : {DirLeft, DirRight}) {
    ClearNpcs();
    Npc& src = Spawn(NpcCloudSource, 50, 50, facing, 500);
    int made = 0;
    bool classes[4] = {};
    for (int i = 0; i < 400; ++i) {
      std::vector<Npc*> before = LiveOf(NpcCloudLayer);
      NpcFrame();
      for (Npc* c : LiveOf(NpcCloudLayer)) {
        if (std::find(before.begin(), before.end(), c) != before.end()) continue;
        ++made;
        const int k = c->direction % 4;
        classes[k] = true;
        EXPECT_EQ(c->direction < 4, facing == DirLeft);
        EXPECT_GE(c - Npcs, first_slot[k]);
        if (facing == DirLeft) {
          EXPECT_LE(std::abs(c->x - src.x), 10 * kTile);
        } else {
          EXPECT_LE(std::abs(c->y - src.y), 7 * kTile);
        }
      }
    }
    EXPECT_GE(made, 400 / 17);
    EXPECT_TRUE(classes[0] && classes[1] && classes[2] && classes[3]);
  }
}

// It hovers round a point 6 px left of and 16 px above where it was put (acceleration 8),
// bringing two parts of the player's picture (type 355, directions 3 and 2) from slot 170;
// state 20 flies it off right: vx from -1024 growing by 16, vy from 512 shrinking by 8, until
// it is past x 960 px.
TEST_F(CopterTest, TheFlyingMountHoversThenFliesOff) {
  SetMap(Sky(80, 30));
  PlayerFarAway();
  UseGameRow(NpcFlyingMount);
  Npc& m = Spawn(NpcFlyingMount, 20, 10, DirLeft, 300);
  const int32_t x = m.x, y = m.y;
  NpcFrame();
  std::vector<Npc*> parts = LiveOf(NpcAttachedPart);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0]->direction, DirDown);
  EXPECT_EQ(parts[1]->direction, DirRight);
  EXPECT_GE(parts[0] - Npcs, 170);
  EXPECT_EQ(m.vx, -8);
  EXPECT_EQ(m.vy, -8);
  int32_t closest = 1 << 30;
  for (int i = 0; i < 200; ++i) {
    NpcFrame();
    closest = std::min(closest, std::abs(m.x - (x - 6 * kPx)) + std::abs(m.y - (y - 16 * kPx)));
  }
  EXPECT_LT(closest, 4 * kPx);
  m.state = 20;
  NpcFrame();
  EXPECT_EQ(m.vx, -1024 + 16);
  EXPECT_EQ(m.vy, 512 - 8);
  int frames = 1;
  while (m.state == 21 && frames < 1000) {
    const int32_t vx = m.vx, vy = m.vy;
    NpcFrame();
    ++frames;
    if (m.state == 21) {
      EXPECT_EQ(m.vx, vx + 16);
      EXPECT_EQ(m.vy, vy - 8);
    }
  }
  EXPECT_EQ(m.state, 22);
  EXPECT_GT(m.x, 960 * kPx);
  const int32_t at = m.x;
  NpcFrames(10);
  EXPECT_EQ(m.x, at) << "it stops there";
}

}  // namespace
