// Stone that flies and falls: flying blocks and their source, the falling blocks and rocks,
// and the lightning pillar.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "npc/endgame_fixture.h"
#include "npc/npc.h"
#include "player/player.h"
#include "projectiles/caret.h"
#include "world/camera.h"

namespace {

using SanctumStoneTest = EndgameTest;

// A shaft 40 tiles high: floor on row 38 (its top at 600 px), walls at columns 0 and 31.
TextMap Shaft() { return BoxRoom(32, 40); }
constexpr int32_t kShaftFloorPx = 600;

// Only the width is tested: an empty or inverted source rectangle counts as not drawn.
bool Hidden(const Npc& n) { return n.spriteRect.right <= n.spriteRect.left; }

TEST_F(SanctumStoneTest, AFallingBlocksFacingGivesItsSizeAndWhetherItFadesIn) {
  SetMap(Shaft());
  struct Case {
    int direction;
    int32_t half;  // box extents, pixels
    bool fades;
  } cases[] = {{DirLeft, 16, false}, {DirRight, 8, false}, {DirUp, 16, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("facing " + std::to_string(c.direction));
    ClearNpcs();
    Npc& b = SpawnPx(NpcFallingBlock2, 200, 60, c.direction);
    NpcFrame();
    EXPECT_EQ(b.hitBox.back, Pixels(c.half));
    EXPECT_EQ(b.viewBox.front, Pixels(c.half));
    if (!c.fades) {
      EXPECT_NE(b.traits & TraitBlocksBullets, 0) << "it stops bullets from the start";
      EXPECT_GT(b.y, Pixels(60));
      continue;
    }
    // One frame has already run, so pass f checks the block after frame f and then runs frame f +
    // 1. It is hidden after frames 3, 5 and 7 and shown on the even ones up to 8; the ninth frame
    // makes it stop bullets and by the tenth it has moved.
    for (int f = 1; f < 8; ++f) {
      EXPECT_EQ(b.y, Pixels(60)) << "it waits while it fades in";
      EXPECT_EQ(b.traits & TraitBlocksBullets, 0);
      NpcFrame();
      EXPECT_EQ(Hidden(b), f % 2 == 0) << f;
    }
    NpcFrame();
    EXPECT_NE(b.traits & TraitBlocksBullets, 0);
    NpcFrame();
    EXPECT_GT(b.y, Pixels(60));
  }
}

TEST_F(SanctumStoneTest, FallingStoneHitsFromAboveMeetsTheFloorAfter128PixelsAndBouncesAway) {
  struct Case {
    int type, direction, sound, puffs;
  } cases[] = {{NpcFallingBlock2, DirLeft, SoundThud, 4},
               {NpcFallingRock, DirLeft, SoundCrash, 2},
               {NpcFallingBlock3, DirLeft, SoundCrash, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    SetMap(Shaft());
    ClearNpcs();
    Quiet();
    PlayerAtPx(100, 500);
    Npc& s = SpawnPx(c.type, 200, 40, c.direction);
    NpcFrame();
    EXPECT_EQ(s.vy, 64);
    EXPECT_EQ(s.contactDamage, 10) << "above the player";
    int32_t fastest = 0;
    // The limit is 40 + 128 = 168 px. The loop ends on the frame that carries the stone past it,
    // and one more frame is run before the map has to count.
    while (s.y <= Pixels(40 + 128)) {
      EXPECT_NE(s.traits & TraitIgnoreMap, 0) << "it passes through the first 128 px";
      NpcFrame();
      fastest = std::max(fastest, s.vy);
    }
    NpcFrame();
    EXPECT_EQ(s.traits & TraitIgnoreMap, 0);
    int frames = 0;
    while (s.state == 10 && frames < 300) {
      NpcFrame();
      fastest = std::max(fastest, s.vy);
      if (s.y >= GamePlayer.y) {
        EXPECT_EQ(s.contactDamage, 0) << "harmless once level with the player or below";
      }
      ++frames;
    }
    ASSERT_EQ(s.state, 20) << "it landed";
    // fastest was gathered over both loops. At 64 a frame the limit of 1792 is reached on the 28th
    // frame (28 * 64).
    EXPECT_LE(fastest, 1792);
    EXPECT_EQ(s.vy, -512 + 64);
    EXPECT_TRUE(Played(c.sound));
    EXPECT_EQ(GameCamera.quake, 10);
    if (c.type != NpcFallingBlock3) {
      EXPECT_EQ(LiveOfType(NpcSmoke), c.puffs);
    } else {
      EXPECT_GE(LiveOfType(NpcSmoke), c.puffs) << "and it smoked on the way down";
    }
    EXPECT_NE(s.traits & TraitIgnoreMap, 0) << "through everything";
    while ((s.status & NpcAlive) && frames < 600) {
      NpcFrame();
      ++frames;
    }
    EXPECT_EQ(s.status, 0) << "out of the map";
    EXPECT_GT(s.y, Pixels(kShaftFloorPx));
  }
}

TEST_F(SanctumStoneTest, FlyingBlocksCrossAtTwiceTheirDrawnSpeedAndReboundInTheirBand) {
  SetMap(Shaft());
  std::set<int32_t> sizes;
  for (int i = 0; i < 40; ++i) {
    ClearNpcs();
    Npc& b = SpawnPx(NpcFlyingBlock, 300, 100, i % 2 ? DirRight : DirLeft);
    NpcFrame();
    const int32_t speed = i % 2 ? b.vx : -b.vx;
    EXPECT_GE(speed, 512);
    EXPECT_LE(speed, 1024);
    // The speed is twice a drawn whole number, so it is even; 512 to 1024 means a draw of 256 to
    // 512.
    EXPECT_EQ(speed % 2, 0);
    sizes.insert(b.hitBox.back / kPx);
  }
  EXPECT_TRUE(sizes.count(8));
  for (int32_t s : sizes) EXPECT_TRUE(s == 8 || s == 16) << s;

  struct Edge {
    // The shaft's floor is at 600 px, so a rebound at 233 comes from the block's own band and not
    // from the map. Both heights lie outside that band, with vy pointing further out.
    int32_t y_px, vy;
  } edges[] = {{7, -300}, {233, 300}};
  for (const Edge& e : edges) {
    ClearNpcs();
    ClearCarets();
    Npc& b = SpawnPx(NpcFlyingBlock, 300, 100);
    NpcFrame();
    b.y = Pixels(e.y_px);
    b.vy = e.vy;
    NpcFrame();
    EXPECT_EQ(b.vy, -e.vy);
    EXPECT_EQ(CaretsOfType(CaretDust), 2);
  }
  ClearNpcs();
  Npc& b = SpawnPx(NpcFlyingBlock, 20, 100, DirLeft);
  int frames = 0;
  while (b.type == NpcFlyingBlock && frames < 100) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(b.type, NpcDeathMarker) << "it leaves the map as a death marker";
}

TEST_F(SanctumStoneTest, TheBlockSourceSendsBlocksEvery0To200FramesNearItsHeight) {
  SetMap(Shaft());
  Npc& src = SpawnPx(NpcFlyingBlockSource, 400, 200, DirRight, 0, 0, 10);
  int spawned = 0, last = 0, longest = 0;
  for (int f = 1; f <= 3000; ++f) {
    NpcFrame();
    EXPECT_TRUE(Hidden(src));
    for (Npc& n : Npcs) {
      // A block is new while its stateTimer is 0. The test writes 1 into it once counted, which
      // works only as long as the flying block's routine leaves that field alone.
      if ((n.status & NpcAlive) && n.type == NpcFlyingBlock && n.state == 1 && n.stateTimer == 0) {
        ++spawned;
        longest = std::max(longest, f - last);
        last = f;
        EXPECT_EQ(n.direction, DirRight);
        EXPECT_LE(std::abs(n.y - src.y), Pixels(32) + 1024);
        n.stateTimer = 1;  // counted
      }
    }
  }
  // 3000 / 200 = 15 is about the count if the waits were the longest possible, so waits that vary
  // must give more. The longest gap may be 201, one frame over the longest wait.
  EXPECT_GT(spawned, 3000 / 200);
  EXPECT_LE(longest, 201);
}

TEST_F(SanctumStoneTest, TheLightningPillarFlickers50FramesThenStrikesForSevenFrames) {
  SetMap(Shaft());
  Quiet();
  Npc& p = SpawnPx(NpcLightningPillar, 200, 500);
  NpcFrame();
  EXPECT_TRUE(Played(SoundConfirm));
  // Pass f looks at the pillar after frame f, so the flicker covers frames 1 to 49 and the strike,
  // with its damage of 10, begins on the 50th.
  for (int f = 1; f < 50; ++f) {
    EXPECT_EQ(p.contactDamage, 0);
    EXPECT_EQ(Hidden(p), f % 2 == 0) << f;
    NpcFrame();
  }
  EXPECT_EQ(p.contactDamage, 10);
  EXPECT_TRUE(Played(SoundSpellFlash));
  int puffs = 0;
  for (const Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.type == NpcSmoke) {
      ++puffs;
      EXPECT_EQ(n.y, p.y + Pixels(84));
    }
  }
  EXPECT_EQ(puffs, 3);
  // The strike began on frame 50; 13 more frames leave it alive and the 14th frees it: 7 * 2 = 14.
  NpcFrames(13);
  EXPECT_EQ(p.status, NpcAlive);
  NpcFrame();
  EXPECT_EQ(p.status, 0) << "seven frames of 2 ticks";
}

}  // namespace
