// Characters and boss parts against the map: landing on every slope, solid blocks with their
// strict edges, the stop tile, water, currents and the neighbourhoods by size.
#include <gtest/gtest.h>

#include "npc/npc.h"
#include "npc/npc_fixture.h"
#include "world/background.h"

namespace {

using NpcMapTest = NpcTest;

// A body of the given half-extents (pixels) at (x, y) subpixels, alive, with no traits.
Npc Body(int32_t x, int32_t y, int32_t back = 6, int32_t top = 6, int32_t bottom = 8) {
  Npc n = {};
  n.status = NpcAlive;
  n.type = 13;
  n.x = x;
  n.y = y;
  n.hitBox = {back * kPx, top * kPx, back * kPx, bottom * kPx};
  return n;
}

// Falls with gravity 64 (the 1535 cap) through the map pass until it stands on something.
bool FallUntilLanded(Npc& n, int frames = 200) {
  for (int i = 0; i < frames; ++i) {
    n.vy += 64;
    if (n.vy > 1535) n.vy = 1535;
    n.y += n.vy;
    CollideNpcsWithMap();
    if (n.hitFlags & HitFloor) return true;
  }
  return false;
}

// Each floor slope is a ramp between two heights of its tile: the top edge (0), the middle (8
// pixels down) or the bottom edge (16).
struct SlopeShape {
  char tile;  // the player fixture's map letter
  int code;
  int left_px, right_px;  // surface below the tile's top edge at its left and right edges
  uint32_t rising, near;
};
const SlopeShape kFloors[] = {
    {'4', 0x54, 0, 8, HitSlopeRisingLeft, NearSlope54},
    {'5', 0x55, 8, 16, HitSlopeRisingLeft, NearSlope55},
    {'6', 0x56, 16, 8, HitSlopeRisingRight, NearSlope56},
    {'7', 0x57, 8, 0, HitSlopeRisingRight, NearSlope57},
    {'I', 0x74, 0, 8, HitSlopeRisingLeft, NearSlope54},
    {'J', 0x75, 8, 16, HitSlopeRisingLeft, NearSlope55},
    {'K', 0x76, 16, 8, HitSlopeRisingRight, NearSlope56},
    {'M', 0x77, 8, 0, HitSlopeRisingRight, NearSlope57},
};

TEST_F(NpcMapTest, AFallingCharacterLandsOnEverySlopeSurface) {
  for (const SlopeShape& s : kFloors) {
    std::string slope_row = "........";
    slope_row[4] = s.tile;
    SetMap({"........", "........", "........", slope_row, "########"});
    for (int dx_px : {-7, -4, 0, 3, 7}) {
      ClearNpcs();
      Npcs[0] = Body(4 * kTile + dx_px * kPx, 0);
      Npc& n = Npcs[0];
      ASSERT_TRUE(FallUntilLanded(n)) << std::hex << s.code << " at " << dx_px;
      // The surface between the two edge heights, in subpixels (the tile's top edge is 8 px
      // above its centre row, 3 * 16).
      const int32_t tile_top = (3 * 16 - 8) * kPx;
      const int32_t along = (dx_px + 8) * kPx;  // from the tile's left edge
      const int32_t surface = tile_top + s.left_px * kPx + (s.right_px - s.left_px) * along / 16;
      EXPECT_NEAR(n.y + n.hitBox.bottom, surface, 1) << std::hex << s.code << " at " << dx_px;
      EXPECT_EQ(n.vy, 0);
      EXPECT_TRUE(n.hitFlags & s.rising) << std::hex << s.code;
      EXPECT_TRUE(n.hitFlags & s.near) << std::hex << s.code;
    }
  }
}

TEST_F(NpcMapTest, CeilingSlopesHoldARisingCharacterBelowThem) {
  // Ceilings 0x50-0x53: the same ramps hanging from above, heights from the tile's top edge.
  struct Ceiling {
    char tile;
    int left_px, right_px;
  };
  for (const Ceiling& c :
       {Ceiling{'0', 16, 8}, Ceiling{'1', 8, 0}, Ceiling{'2', 0, 8}, Ceiling{'3', 8, 16}}) {
    std::string row = "........";
    row[4] = c.tile;
    SetMap({"########", row, "........", "........", "........"});
    ClearNpcs();
    Npcs[0] = Body(4 * kTile, 3 * kTile);
    Npc& n = Npcs[0];
    n.vy = -0x400;
    for (int i = 0; i < 20 && !(n.hitFlags & HitCeiling); ++i) {
      n.y += n.vy;
      CollideNpcsWithMap();
    }
    ASSERT_TRUE(n.hitFlags & HitCeiling) << c.tile;
    const int32_t surface = (16 - 8) * kPx + (c.left_px + (c.right_px - c.left_px) / 2) * kPx;
    EXPECT_NEAR(n.y - n.hitBox.top, surface, 1) << c.tile;
    EXPECT_EQ(n.vy, 0);
  }
}

TEST_F(NpcMapTest, SlopeColumnsAndKindBits) {
  SetMap({"........", "........", "..45....", "########"});
  // The centre exactly on the left edge of the 0x55 tile (x = 3 tiles - 8 px): still held.
  Npcs[0] = Body(3 * kTile - 8 * kPx, 2 * kTile + 8 * kPx);
  // The same on the 0x54 tile's left edge: not held by it.
  Npcs[1] = Body(2 * kTile - 8 * kPx, 2 * kTile);
  CollideNpcsWithMap();
  EXPECT_TRUE(Npcs[0].hitFlags & HitFloor);
  EXPECT_TRUE(Npcs[0].hitFlags & NearSlope55);
  EXPECT_FALSE(Npcs[1].hitFlags & HitSlopeRisingLeft);
  // Far above, a slope in the neighbourhood still reports its kind.
  SetMap({"..........", "...5......", "##########"});
  Npcs[0] = Body(3 * kTile + kPx, kTile - 7 * kPx, 6, 6, 1);
  Npcs[1] = Npc();
  CollideNpcsWithMap();
  EXPECT_TRUE(Npcs[0].hitFlags & NearSlope55);
  EXPECT_FALSE(Npcs[0].hitFlags & HitFloor);
}

TEST_F(NpcMapTest, SolidBlocksAreStrictAtTheirEdges) {
  SetMap({"........", "........", "........", "########"});
  // Bottom exactly on the block's top edge: no floor yet; a subpixel lower: pushed back up.
  Npcs[0] = Body(2 * kTile, 3 * kTile - 8 * kPx - 8 * kPx);
  CollideNpcsWithMap();
  EXPECT_FALSE(Npcs[0].hitFlags & HitFloor);
  Npcs[0].y += 1;
  Npcs[0].vy = -50;
  CollideNpcsWithMap();
  EXPECT_TRUE(Npcs[0].hitFlags & HitFloor);
  EXPECT_EQ(Npcs[0].y + Npcs[0].hitBox.bottom, 3 * kTile - 8 * kPx);
  EXPECT_EQ(Npcs[0].vy, 0) << "the floor stops vy whatever its sign";

  // Walls push out but leave vx alone; the ceiling stops vy.
  SetMap({"#...#", "#...#", "#####"});
  // Each 3 px into the wall beside it (the left wall ends at 8 px, the right begins at 56).
  Npcs[0] = Body((8 - 3 + 6) * kPx, kTile);
  Npcs[0].vx = -300;
  Npcs[1] = Body((56 + 3 - 6) * kPx, kTile);
  Npcs[1].vx = 300;
  CollideNpcsWithMap();
  EXPECT_TRUE(Npcs[0].hitFlags & HitLeftWall);
  EXPECT_EQ(Npcs[0].x - Npcs[0].hitBox.back, 8 * kPx);
  EXPECT_EQ(Npcs[0].vx, -300);
  EXPECT_TRUE(Npcs[1].hitFlags & HitRightWall);
  EXPECT_EQ(Npcs[1].x + Npcs[1].hitBox.back, 4 * kTile - 8 * kPx);
  EXPECT_EQ(Npcs[1].vx, 300);
}

TEST_F(NpcMapTest, TheStopTileAndTheCharacterOnlyBlocks) {
  // ~ is 0x44 (stops characters without trait 0x0002), : is 0x03 (solid for characters only).
  for (char tile : {'~', ':', ';', '&'}) {
    std::string floor = "......";
    floor.assign(6, tile);
    SetMap({"......", "......", floor});
    Npcs[0] = Body(2 * kTile, kTile + 2 * kPx);
    Npcs[1] = Body(4 * kTile, kTile + 2 * kPx);
    Npcs[1].traits = TraitIgnoreStopTiles;
    CollideNpcsWithMap();
    EXPECT_TRUE(Npcs[0].hitFlags & HitFloor) << tile;
    EXPECT_EQ((Npcs[1].hitFlags & HitFloor) != 0, tile != '~') << tile;
  }
  // The player-only block (=) and spikes (^) are nothing to characters; spike water is water.
  SetMap({"......", "......", "==^^vv"});
  Npcs[0] = Body(kTile, kTile + 7 * kPx);
  Npcs[1] = Body(3 * kTile, kTile + 7 * kPx);
  Npcs[2] = Body(5 * kTile, kTile + 7 * kPx);
  CollideNpcsWithMap();
  EXPECT_EQ(Npcs[0].hitFlags, 0u);
  EXPECT_EQ(Npcs[1].hitFlags, 0u);
  EXPECT_EQ(Npcs[2].hitFlags, HitWater);
}

TEST_F(NpcMapTest, WaterCurrentsAndTheWaterLevel) {
  SetMap({"ww....", "ww.LUR", "..Dlud"});
  Npcs[0] = Body(0, 0);
  Npcs[1] = Body(4 * kTile, kTile);  // tiles (4,1) U, (5,1) R, (4,2) u, (5,2) d
  Npcs[2] = Body(2 * kTile + 4 * kPx, 2 * kTile + 4 * kPx, 2, 2, 2);  // D and l
  CollideNpcsWithMap();
  EXPECT_EQ(Npcs[0].hitFlags, HitWater);
  EXPECT_EQ(Npcs[1].hitFlags, HitCurrentUp | HitCurrentRight | HitCurrentDown | HitWater);
  EXPECT_TRUE(Npcs[2].hitFlags & HitCurrentDown);
  EXPECT_TRUE(Npcs[2].hitFlags & HitCurrentLeft);
  EXPECT_TRUE(Npcs[2].hitFlags & HitWater) << "a water current counts for the whole tile";

  SetMap({"......", "......"});
  Npcs[0] = Body(kTile, kTile);
  Npcs[1] = Npc();
  Npcs[2] = Npc();
  WaterLevel = kTile - 0x801;
  CollideNpcsWithMap();
  EXPECT_EQ(Npcs[0].hitFlags, HitWater) << "more than 2048 below the water level";
  WaterLevel = kTile - 0x800;
  CollideNpcsWithMap();
  EXPECT_EQ(Npcs[0].hitFlags, 0u);
}

TEST_F(NpcMapTest, IgnoringTheMapKeepsTheOldFlags) {
  SetMap({"....", "####"});
  Npcs[0] = Body(kTile, 6 * kPx);
  Npcs[0].traits = TraitIgnoreMap;
  Npcs[0].hitFlags = HitCeiling | HitWater;
  CollideNpcsWithMap();
  EXPECT_EQ(Npcs[0].hitFlags, HitCeiling | HitWater);
  EXPECT_EQ(Npcs[0].y, 6 * kPx);
}

// Size 3 tests nine tiles from the tile up and left of the centre by half a tile; smaller
// characters only the four from the centre's own tile.
TEST_F(NpcMapTest, LargeCharactersTestNineTiles) {
  SetMap({"......", "......", "#.....", "......"});
  for (int size : {2, 3}) {
    // Centre (20, 20) px: base tile (1, 1) for four tiles, (0, 0) for nine. The block at (0, 2)
    // is only among the nine.
    Npcs[0] = Body(20 * kPx, 20 * kPx, 16, 10, 10);
    Npcs[0].size = size;
    CollideNpcsWithMap();
    // Met first by its left wall check, which pushes the body out sideways.
    EXPECT_EQ(Npcs[0].hitFlags != 0, size == 3) << size;
  }
}

TEST_F(NpcMapTest, BossPartsReadTheBossColumn) {
  // 0x03 and spike water are nothing to a boss part; plain water (w) is solid water to it;
  // currents do not move it.
  SetMap({"......", "......", "::wwRR"});
  Boss[0] = Body(kTile, kTile + 2 * kPx);
  Boss[1] = Body(3 * kTile, kTile + 2 * kPx);
  Boss[2] = Body(5 * kTile, kTile + 2 * kPx);
  CollideBossWithMap();
  EXPECT_EQ(Boss[0].hitFlags, 0u);
  EXPECT_TRUE(Boss[1].hitFlags & HitFloor) << "plain water is solid to a boss part";
  EXPECT_EQ(Boss[2].hitFlags, 0u);
  // The stop tile stops a part without trait 0x0002.
  SetMap({"......", "......", "~~~~~~"});
  CollideBossWithMap();
  EXPECT_TRUE(Boss[0].hitFlags & HitFloor);
  // Size 3 also looks a tile above and left of its base tile: the block at (1, 0) lies above
  // the base tile (1, 1).
  SetMap({".#....", "......", "......"});
  Boss[1] = Npc();
  Boss[2] = Npc();
  for (int size : {0, 3}) {
    Boss[0] = Body(kTile, 20 * kPx, 6, 14, 6);
    Boss[0].size = size;
    CollideBossWithMap();
    EXPECT_EQ((Boss[0].hitFlags & HitCeiling) != 0, size == 3) << size;
  }
}

}  // namespace
