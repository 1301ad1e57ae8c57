// Bullets against the map: what each kind of tile reports and does, the eight slopes with and
// without pushing out, the corner test and its push order, and the map's edge.
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "projectiles/bullet_fixture.h"
#include "projectiles/caret.h"
#include "world/map.h"

namespace {

class BulletMapTest : public BulletTest {
 protected:
  // A 7 x 7 open map with one tile of `attribute` at (3, 3).
  void OneTile(uint8_t attribute) {
    SetMap({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    CurrentMap.tiles[3 + 3 * 7] = attribute;
  }
};

constexpr int32_t kCentre = 3 * kTile;  // the centre of tile (3, 3) on both axes

TEST_F(BulletMapTest, SolidTilesReportTheOverlapAndOnlyRealWallsStopBullets) {
  struct Case {
    uint8_t attribute;
    bool stops;
  };
  const Case cases[] = {{0x41, true},  {0x43, true},  {0x61, true}, {0x44, false},
                        {0x64, false}, {0x02, false}, {0x42, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "attribute 0x" << std::hex << int(c.attribute));
    ResetBullets();
    ClearCarets();
    Hush();
    OneTile(c.attribute);
    // A round (block box 2 px) just left of the tile, its box reaching 1 px in; it neither
    // breaks blocks nor is pushed out.
    Bullet& b = Shoot(10, kCentre - 0x1000 - 0x200, kCentre, DirRight);
    b.bits = 0;
    CollideBulletsWithMap();
    const bool overlap_reported = c.attribute != 0x02 && c.attribute != 0x42;
    EXPECT_EQ((b.hitFlags & BulletHitSolid) != 0, overlap_reported);
    EXPECT_EQ((b.hitFlags & BulletHitRight) != 0, c.stops);
    EXPECT_EQ((b.status & kBulletLive) == 0, c.stops);
    if (c.stops) {
      EXPECT_TRUE(Heard(SoundShotFizzle));
      EXPECT_EQ(CaretsOfType(CaretPuff), 1);
    }
  }
}

TEST_F(BulletMapTest, BlockBreakersBreakBreakableBlocksOnly) {
  struct Case {
    int32_t type;  // 4: a beam (0x20), 39: a full charge shot (0x40), 10 a round (0x20), 7 a
                   // fireball (neither)
    uint8_t attribute;
    bool breaks, survives;
  };
  const Case cases[] = {{4, 0x43, true, false}, {39, 0x43, true, true},  {10, 0x43, true, false},
                        {7, 0x43, false, true}, {4, 0x41, false, false}, {39, 0x41, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "type " << c.type << " on 0x" << std::hex << int(c.attribute));
    ResetBullets();
    ClearNpcs();
    Hush();
    OneTile(c.attribute);
    Bullet& b = Shoot(c.type, kCentre - 0x1000 - 0x100, kCentre, DirRight);
    CollideBulletsWithMap();
    EXPECT_EQ(GetTileAttribute(3, 3), c.breaks ? c.attribute - 1 : c.attribute);
    EXPECT_EQ(Heard(SoundCrash), c.breaks);
    EXPECT_EQ(LiveOfType(4), c.breaks ? 4 : 0) << "four puffs of smoke";
    EXPECT_EQ((b.status & kBulletLive) != 0, c.survives);
  }
}

TEST_F(BulletMapTest, EachSlopeStopsOrPushesOutABulletAtItsSurface) {
  struct Case {
    uint8_t attribute;
    int32_t dy;  // the bullet's y from the tile's centre, at its centre column
    uint32_t flags;
    int32_t pushed_dy;
  };
  const Case cases[] = {
      {0x50, 0x400, 0x82, 0xC00}, {0x51, -0x600, 0x82, -0x400}, {0x52, -0x600, 0x42, -0x400},
      {0x53, 0x400, 0x42, 0xC00}, {0x54, -0xA00, 0x28, -0xC00}, {0x55, 0x600, 0x28, 0x400},
      {0x56, 0x600, 0x18, 0x400}, {0x57, -0xA00, 0x18, -0xC00}, {0x74, -0xA00, 0x28, -0xC00},
      {0x73, 0x400, 0x42, 0xC00},
  };
  for (const Case& c : cases) {
    for (bool pushed : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "slope 0x" << std::hex << int(c.attribute)
                                        << (pushed ? " pushed out" : " vanishing"));
      ResetBullets();
      ClearCarets();
      Hush();
      OneTile(c.attribute);
      // A bubble (bit 0x08) is pushed out; a beam round vanishes.
      Bullet& b = Shoot(pushed ? 19 : 4, kCentre, kCentre + c.dy, DirRight);
      CollideBulletsWithMap();
      EXPECT_EQ(b.hitFlags, c.flags);
      if (pushed) {
        EXPECT_TRUE(b.status & kBulletLive);
        EXPECT_EQ(b.y, kCentre + c.pushed_dy);
      } else {
        EXPECT_FALSE(b.status & kBulletLive);
        EXPECT_TRUE(Heard(SoundShotFizzle));
      }
      // Clear of the surface, nothing.
      ResetBullets();
      Bullet& clear =
          Shoot(4, kCentre, kCentre + c.dy + (c.attribute & 4 ? -0x900 : 0x900), DirRight);
      CollideBulletsWithMap();
      EXPECT_EQ(clear.hitFlags, 0u);
    }
  }
  // The first floor shape leaves a sliver at its left edge open; the second holds it.
  OneTile(0x54);
  ResetBullets();
  Bullet& edge = Shoot(4, kCentre - 0x1000 + 0x100, kCentre, DirRight);
  CollideBulletsWithMap();
  EXPECT_EQ(edge.hitFlags, 0u);
  OneTile(0x55);
  ResetBullets();
  Bullet& held = Shoot(4, kCentre - 0x1000 + 0x100, kCentre + 0x600, DirRight);
  CollideBulletsWithMap();
  EXPECT_EQ(held.hitFlags, 0x28u);
}

TEST_F(BulletMapTest, TheCornerTestFindsTheSidesOfTheBlockAndPushesOutInOrder) {
  // The bullet sits at (3.5, 3.5) tiles, where four tiles meet; which of them are solid
  // ("TL TR BL BR") decides the sides it meets. A fireball's block box is 4 x 2 pixels.
  struct Case {
    const char* solid;  // four characters: '#' solid, '.' open, '%' breakable
    int32_t dx, dy;     // the bullet from the meeting point
    uint32_t flags;
    int32_t push_dx, push_dy;  // where bit 0x08 leaves it, from the meeting point
  };
  const int32_t bw = 0x800, bh = 0x400;
  const Case cases[] = {
      {".#.#", -0x400, 0, BulletHitRight, -bw, 0},   // a wall on the right
      {"#.#.", 0x400, 0, BulletHitLeft, bw, 0},      // on the left
      {"..##", 0, 0x200, BulletHitFloor, 0, -bh},    // a floor
      {"##..", 0, -0x200, BulletHitCeiling, 0, bh},  // a ceiling
      // One tile alone: it counts for a side only once the box reaches 0x600 past the middle.
      {".#..", 0x400, -0x800, BulletHitRight | BulletHitCeiling, -bw, -0x800},
      {".#..", -0x400, 0, 0, 0, 0},
      {"...#", 0x400, 0x800, BulletHitRight | BulletHitFloor, -bw, 0x800},
      // Pushed out by the first side that applies: left, right, ceiling, floor.
      {".###", 0x400, 0x200, BulletHitRight | BulletHitCeiling | BulletHitFloor, -bw, 0x200},
      {"#.##", -0x400, 0x200, BulletHitLeft | BulletHitCeiling | BulletHitFloor, bw, 0x200},
      {"####", 0, 0, 0xF, bw, 0},
  };
  for (const Case& c : cases) {
    for (bool pushed : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.solid << " at " << std::hex << c.dx << "," << c.dy
                                        << (pushed ? " pushed" : ""));
      SetMap({"......", "......", "......", "......", "......", "......"});
      for (int k = 0; k < 4; ++k) {
        const uint8_t a = c.solid[k] == '#' ? 0x41 : c.solid[k] == '%' ? 0x43 : 0;
        CurrentMap.tiles[(3 + k % 2) + (3 + k / 2) * 6] = a;
      }
      ResetBullets();
      const int32_t mx = 3 * kTile + 0x1000, my = 3 * kTile + 0x1000;
      Bullet& b = Shoot(pushed ? 7 : 19, mx + c.dx, my + c.dy, DirRight);
      b.blockHalfW = bw;  // the bubble given the fireball's box, so both meet the same sides
      b.blockHalfH = bh;
      b.bits = pushed ? uint32_t{BulletPushedOut} : 0u;
      CollideBulletsWithMap();
      EXPECT_EQ(b.hitFlags & 0xF, c.flags);
      if (pushed) {
        EXPECT_EQ(b.x - mx, c.flags ? c.push_dx : c.dx);
        EXPECT_EQ(b.y - my, c.flags ? c.push_dy : c.dy);
      } else {
        EXPECT_EQ((b.status & kBulletLive) == 0, c.flags != 0);
      }
    }
  }
}

TEST_F(BulletMapTest, ABulletVanishingOnASlopeCanVanishAgainInTheCorner) {
  SetMap({"......", "......", "......", "...#..", "...4#.", "......"});
  ResetBullets();
  ClearCarets();
  // Over the slope's surface and against the rock beside and above it.
  Bullet& b = Shoot(4, 3 * kTile + 0x800, 4 * kTile - 0x600, DirRight);
  b.blockHalfW = 0x1000;
  b.blockHalfH = 0x1400;
  CollideBulletsWithMap();
  EXPECT_FALSE(b.status & kBulletLive);
  EXPECT_EQ(CaretsOfType(CaretPuff), 2);
}

TEST_F(BulletMapTest, NothingOutsideTheMapIsRead) {
  // 6 x 4; rock where a read past an edge would land if the row-major index were used
  // unchecked: (-1, 1) and (6, 0) both fall on (5, 0) and (0, 1); below the last row lies
  // whatever the buffer held before.
  SetMap({".....#", "#.....", "......", "......"});
  for (int k = 0; k < 12; ++k) CurrentMap.tiles[6 * 4 + k] = 0x43;
  struct Case {
    const char* where;
    int32_t x, y;
  };
  const Case cases[] = {
      {"left of the map", -0x2400, 1 * kTile}, {"right of the map", 6 * kTile + 0x100, 0},
      {"above the map", 2 * kTile, -0x2400},   {"below the map", 2 * kTile, 4 * kTile + 0x100},
      {"far away", -0x7FFF0000, 0x7FFF0000},
  };
  for (const Case& c : cases) {
    ResetBullets();
    Bullet& b = Shoot(4, c.x, c.y, DirRight);  // breaks blocks, vanishes at walls
    b.blockHalfW = 0x1000;
    b.blockHalfH = 0x1000;
    CollideBulletsWithMap();
    EXPECT_EQ(b.hitFlags, 0u) << c.where;
    EXPECT_TRUE(b.status & kBulletLive) << c.where;
  }
  for (int k = 0; k < 12; ++k) EXPECT_EQ(CurrentMap.tiles[6 * 4 + k], 0x43);
}

}  // namespace
