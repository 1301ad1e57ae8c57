// The tile grid: what each attribute code means, loading the map and attribute files, the
// lookup and the tile changes, and the three drawing passes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "graphics/surface.h"
#include "world/map.h"
#include "world/world_fixture.h"

namespace {

// ---- The attribute table ----

constexpr uint16_t S = EffectSolid, W = EffectWater, H = EffectHurts;
constexpr uint16_t CL = EffectCurrentLeft, CU = EffectCurrentUp, CR = EffectCurrentRight,
                   CD = EffectCurrentDown;
constexpr uint16_t Ceil = EffectCeilingSlope, Floor = EffectFloorSlope;

struct AttributeCase {
  int code;
  int layer;
  int colour;
  uint16_t player, character, boss, bullet;
};

// Every code any part of the game tests, as the game's rules give it.
const AttributeCase kAttributeCases[] = {
    {0x00, LayerBack, 0, 0, 0, 0, 0},
    {0x01, LayerBack, 1, 0, 0, 0, 0},
    {0x02, LayerBack, 1, W, W, S | W, 0},
    {0x03, LayerBack, 3, 0, S, 0, 0},
    {0x04, LayerBack, 3, 0, S | W, 0, 0},
    {0x05, LayerBack, 3, S, S, S, 0},
    {0x40, LayerFront, 1, 0, 0, 0, 0},
    {0x41, LayerFront, 3, S, S, S, S},
    {0x42, LayerFront, 3, H, 0, 0, 0},
    {0x43, LayerFront, 2, S, S, S, S | EffectBreakable},
    {0x44, LayerFront, 1, 0, EffectSolidUnlessTrait, EffectSolidUnlessTrait, EffectOverlapOnly},
    {0x46, LayerFront, 3, S, 0, 0, 0},
    {0x50, LayerFront, 2, Ceil, Ceil, Ceil, Ceil},
    {0x51, LayerFront, 1, Ceil, Ceil, Ceil, Ceil},
    {0x52, LayerFront, 1, Ceil, Ceil, Ceil, Ceil},
    {0x53, LayerFront, 2, Ceil, Ceil, Ceil, Ceil},
    {0x54, LayerFront, 2, Floor, Floor, Floor, Floor},
    {0x55, LayerFront, 1, Floor, Floor, Floor, Floor},
    {0x56, LayerFront, 1, Floor, Floor, Floor, Floor},
    {0x57, LayerFront, 2, Floor, Floor, Floor, Floor},
    {0x60, LayerFront, 1, W, W, S | W, 0},
    {0x61, LayerFront, 3, S | W, S | W, S | W, S},
    {0x62, LayerFront, 3, W | H, W, 0, 0},
    {0x63, LayerFront, 2, 0, 0, 0, 0},
    {0x64, LayerFront, 3, 0, S | W, S | W, EffectOverlapOnly},
    {0x70, LayerFront, 2, Ceil | W, Ceil | W, Ceil | W, Ceil},
    {0x71, LayerFront, 1, Ceil | W, Ceil | W, Ceil | W, Ceil},
    {0x72, LayerFront, 1, Ceil | W, Ceil | W, Ceil | W, Ceil},
    {0x73, LayerFront, 2, Ceil | W, Ceil | W, Ceil | W, Ceil},
    {0x74, LayerFront, 2, Floor | W, Floor | W, Floor | W, Floor},
    {0x75, LayerFront, 1, Floor | W, Floor | W, Floor | W, Floor},
    {0x76, LayerFront, 1, Floor | W, Floor | W, Floor | W, Floor},
    {0x77, LayerFront, 2, Floor | W, Floor | W, Floor | W, Floor},
    {0x80, LayerCurrent, 1, CL, CL, 0, 0},
    {0x81, LayerCurrent, 1, CU, CU, 0, 0},
    {0x82, LayerCurrent, 1, CR, CR, 0, 0},
    {0x83, LayerCurrent, 1, CD, CD, 0, 0},
    {0xA0, LayerCurrent, 1, CL | W, CL | W, 0, 0},
    {0xA1, LayerCurrent, 1, CU | W, CU | W, 0, 0},
    {0xA2, LayerCurrent, 1, CR | W, CR | W, 0, 0},
    {0xA3, LayerCurrent, 1, CD | W, CD | W, 0, 0},
};

TEST(TileAttributeTable, ListedCodesHaveTheirLayerColourAndEffects) {
  for (const AttributeCase& c : kAttributeCases) {
    const TileAttributeInfo& info = GetTileAttributeInfo(static_cast<uint8_t>(c.code));
    SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << c.code);
    EXPECT_EQ(info.layer, c.layer);
    EXPECT_EQ(info.mapColour, c.colour);
    EXPECT_EQ(info.effects[BodyPlayer], c.player);
    EXPECT_EQ(info.effects[BodyCharacter], c.character);
    EXPECT_EQ(info.effects[BodyBoss], c.boss);
    EXPECT_EQ(info.effects[BodyBullet], c.bullet);
  }
}

// Every other code does nothing to any body, shows colour 3 and is drawn by its range: below
// 0x20 behind, 0x40-0x7F in front, 0x20-0x3F and from 0x84 up (other than the water currents)
// never.
TEST(TileAttributeTable, OtherCodesOnlyDrawByTheirRange) {
  std::set<int> listed;
  for (const AttributeCase& c : kAttributeCases) listed.insert(c.code);
  for (int code = 0; code < 256; ++code) {
    if (listed.count(code)) continue;
    const TileAttributeInfo& info = GetTileAttributeInfo(static_cast<uint8_t>(code));
    SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << code);
    const int layer = code < 0x20                     ? LayerBack
                      : (code >= 0x40 && code < 0x80) ? LayerFront
                                                      : LayerNone;
    EXPECT_EQ(info.layer, layer);
    EXPECT_EQ(info.mapColour, 3);
    for (int body = 0; body < kTileBodyCount; ++body) EXPECT_EQ(info.effects[body], 0);
  }
}

// ---- Files, lookup and changes ----

using MapTest = WorldTest;

TEST_F(MapTest, LoadedMapAnswersLookupsInsideAndZeroOutside) {
  // 3 x 2: tile numbers 1-6, each tile number with its own attribute.
  LoadMap(3, 2, {1, 2, 3, 4, 5, 6}, {{1, 0x41}, {2, 0x02}, {3, 0x43}, {4, 0x80}, {5, 0x05}});
  uint8_t* tiles = nullptr;
  int16_t w = 0, h = 0;
  GetMapData(&tiles, &w, &h);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(tiles[5], 6);
  GetMapData(nullptr, nullptr, nullptr);  // every output is optional

  EXPECT_EQ(GetTileAttribute(0, 0), 0x41);
  EXPECT_EQ(GetTileAttribute(2, 0), 0x43);
  EXPECT_EQ(GetTileAttribute(0, 1), 0x80);
  EXPECT_EQ(GetTileAttribute(2, 1), 0);  // tile 6 has attribute 0
  const int outside[][2] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {3, 1}, {-1, -1}, {100000, 0}};
  for (auto& p : outside) EXPECT_EQ(GetTileAttribute(p[0], p[1]), 0) << p[0] << "," << p[1];
}

// A load that fails leaves the map as it was: nothing past the buffer, nothing half-read.
TEST_F(MapTest, BadMapFilesFailAndLeaveTheMap) {
  LoadMap(2, 1, {7, 8}, {{7, 0x41}});
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  auto header = [](int16_t w, int16_t h) {
    std::vector<unsigned char> b = {'P', 'X', 'M', 0x10};
    b.push_back(w & 0xFF);
    b.push_back((w >> 8) & 0xFF);
    b.push_back(h & 0xFF);
    b.push_back((h >> 8) & 0xFF);
    return b;
  };
  std::vector<unsigned char> short_file = header(4, 4);
  short_file.resize(short_file.size() + 15, 1);
  std::vector<unsigned char> wrong_tag = header(1, 1);
  wrong_tag[2] = 'E';
  wrong_tag.push_back(1);
  std::vector<unsigned char> negative = header(-2, 3);
  negative.resize(negative.size() + 64, 1);
  std::vector<unsigned char> negative_both = header(-300, -1200);
  negative_both.resize(negative_both.size() + 64, 1);
  const Case cases[] = {
      {"wrong tag", wrong_tag},
      {"negative width", negative},
      {"negative width and height (a positive product)", negative_both},
      {"more tiles than the buffer holds", header(641, 480)},
      {"shorter than its header promises", short_file},
      {"shorter than a header", {'P', 'X', 'M', 0, 2}},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    home_.Write("data/stage/Bad.pxm", c.bytes);
    EXPECT_FALSE(LoadMapFile("stage\\Bad.pxm")) << c.what;
    int16_t w = 0, h = 0;
    uint8_t* tiles = nullptr;
    GetMapData(&tiles, &w, &h);
    EXPECT_EQ(w, 2) << c.what;
    EXPECT_EQ(h, 1) << c.what;
    EXPECT_EQ(tiles[0], 7) << c.what;
    EXPECT_EQ(tiles[1], 8) << c.what;
  }
  EXPECT_FALSE(LoadMapFile("stage\\Missing.pxm"));
  // The largest map the buffer holds loads whole.
  std::vector<uint8_t> big(MapTileCapacity, 3);
  WriteMap("Big", 640, 480, big);
  EXPECT_TRUE(LoadMapFile("stage\\Big.pxm"));
  EXPECT_EQ(GetTileAttribute(639, 479), 0);
  EXPECT_EQ(GetTileAttribute(640, 0), 0);
}

TEST_F(MapTest, AttributeFilesAreReadWholeOrNotAtAll) {
  LoadMap(1, 1, {9}, {{9, 0x61}});
  home_.Write("data/stage/Short.pxa", std::vector<unsigned char>(255, 0x41));
  EXPECT_FALSE(LoadAttributeFile("stage\\Short.pxa"));
  EXPECT_FALSE(LoadAttributeFile("stage\\Missing.pxa"));
  EXPECT_EQ(GetTileAttribute(0, 0), 0x61);
  std::vector<unsigned char> longer(300, 0x44);
  home_.Write("data/stage/Long.pxa", longer);
  EXPECT_TRUE(LoadAttributeFile("stage\\Long.pxa"));  // bytes past the 256th are ignored
  EXPECT_EQ(GetTileAttribute(0, 0), 0x44);
}

TEST_F(MapTest, TileChangesActInsideTheMapOnly) {
  LoadMap(3, 2, {0, 1, 2, 3, 4, 5}, {});
  uint8_t* tiles = nullptr;
  GetMapData(&tiles, nullptr, nullptr);

  ShiftTile(0, 0);
  EXPECT_EQ(tiles[0], 255);  // 0 wraps to 255
  ShiftTile(2, 1);
  EXPECT_EQ(tiles[5], 4);
  ClearTile(1, 0);
  EXPECT_EQ(tiles[1], 0);
  EXPECT_FALSE(ChangeTile(2, 0, 2));  // already that tile
  EXPECT_TRUE(ChangeTile(2, 0, 9));
  EXPECT_EQ(tiles[2], 9);

  // Positions outside the map change nothing, including the tiles a row away that an unchecked
  // tx + ty * width would reach.
  uint8_t before[6];
  std::memcpy(before, tiles, 6);
  const int outside[][2] = {{3, 0}, {-1, 1}, {0, 2}, {0, -1}, {-4, 1}, {1 << 20, 1 << 20}};
  for (auto& p : outside) {
    ShiftTile(p[0], p[1]);
    ClearTile(p[0], p[1]);
    EXPECT_FALSE(ChangeTile(p[0], p[1], 77)) << p[0] << "," << p[1];
  }
  EXPECT_EQ(std::memcmp(before, tiles, 6), 0);
}

TEST(MapWithoutBuffer, EverythingIsSafeBeforeTheWorldStarts) {
  TestHome home;
  EXPECT_FALSE(LoadMapFile("stage\\Any.pxm"));
  EXPECT_EQ(GetTileAttribute(0, 0), 0);
  ShiftTile(0, 0);
  EXPECT_FALSE(ChangeTile(0, 0, 1));
  DrawMapBack(0, 0);
  DrawMapFront(0, 0);
}

// ---- Drawing ----

// Tile numbers 0-11 in row 1 of a 13 x 3 map, at columns 1-12, each with its own attribute;
// rows 0 and 2 hold tile 12 with attribute 0x20, never drawn.
constexpr int kDrawCodes[12] = {0x00, 0x01, 0x1F, 0x20, 0x3F, 0x40,
                                0x43, 0x7F, 0x80, 0x84, 0xA3, 0xFF};
enum Drawn { None, Tile, Current };
struct DrawCase {
  Drawn back, currents, front;
};
constexpr DrawCase kDrawn[12] = {
    {Tile, None, None},    {Tile, None, None}, {Tile, None, None},    {None, None, None},
    {None, None, None},    {None, None, Tile}, {None, None, Tile},    {None, None, Tile},
    {None, Current, None}, {None, None, None}, {None, Current, None}, {None, None, None},
};

class MapDrawTest : public WorldTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    StartDisplay(GetParam());
    Paint(SurfTileset, TilesetPixel);
    Paint(SurfCaret, SheetPixel);
    // The break mark is one pixel, so the tile under it still shows.
    Paint(SurfNpcSym, [](int x, int y) -> uint32_t { return x == 256 && y == 48 ? 0xABCDEF : 0; });
    std::vector<uint8_t> tiles(13 * 3, 12);
    std::vector<std::pair<int, int>> attributes = {{12, 0x20}};
    for (int t = 0; t < 12; ++t) {
      tiles[13 + 1 + t] = static_cast<uint8_t>(t);
      attributes.push_back({t, kDrawCodes[t]});
    }
    LoadMap(13, 3, tiles, attributes);
  }
  // Screen position of tile (c, 1) with the camera at 0: 16 c - 8, 8.
  static int TileX(int t) { return 16 * (t + 1) - 8; }
};

TEST_P(MapDrawTest, EachPassDrawsItsLayerOnly) {
  struct Pass {
    const char* name;
    void (*draw)(int32_t, int32_t);
    Drawn DrawCase::*which;
  };
  const Pass passes[] = {{"back", DrawMapBack, &DrawCase::back},
                         {"currents", DrawMapCurrents, &DrawCase::currents},
                         {"front", DrawMapFront, &DrawCase::front}};
  for (const Pass& p : passes) {
    Paint(-1, [](int, int) { return kUntouched; });
    p.draw(0, 0);
    for (int t = 0; t < 12; ++t) {
      SCOPED_TRACE(testing::Message() << p.name << " pass, tile " << t);
      const uint32_t centre = Pixel(TileX(t) + 8, 16);
      if (kDrawn[t].*p.which == Tile) {
        EXPECT_EQ(centre, TileColour(t));
      } else if (kDrawn[t].*p.which == Current) {
        EXPECT_EQ(centre & 0xFF800000u, 0x00800000u) << "from the caret sheet";
      } else {
        EXPECT_EQ(centre, kUntouched);
      }
    }
    // Rows 0 and 2 hold a never-drawn tile.
    EXPECT_EQ(Pixel(20, 4), kUntouched) << p.name;
    EXPECT_EQ(Pixel(20, 30), kUntouched) << p.name;
  }
  // The breakable block (tile 6) got its tile and then the mark over it.
  EXPECT_EQ(Pixel(TileX(6), 8), 0xABCDEFu);
  EXPECT_EQ(Pixel(TileX(6) + 1, 8), TileColour(6));
}

// The current's source square scrolls one pixel per counter step in the flow's direction, and
// the counter goes up by 2 before each drawing, so the picture repeats every 8 frames.
TEST_P(MapDrawTest, CurrentsScrollWithTheFrameCounter) {
  // A 3 x 3 map whose centre tile is the current under test, at screen (8, 8).
  struct Case {
    int code;
    int counter;  // before the pass
    int left, top;
  };
  const Case cases[] = {
      {0x80, 0, 226, 48}, {0x80, 12, 238, 48}, {0x80, 14, 224, 48},  {0x80, 254, 224, 48},
      {0x81, 4, 224, 54}, {0xA1, 20, 224, 54}, {0x82, 0, 238, 48},   {0xA2, 6, 232, 48},
      {0x83, 0, 224, 62}, {0xA3, 13, 224, 49}, {0xA0, 255, 225, 48},
  };
  for (const Case& c : cases) {
    LoadMap(3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {{1, c.code}});
    Paint(-1, [](int, int) { return kUntouched; });
    CurrentFrameCounter = static_cast<uint8_t>(c.counter);
    DrawMapCurrents(0, 0);
    SCOPED_TRACE(testing::Message()
                 << "code 0x" << std::hex << c.code << std::dec << " counter " << c.counter);
    EXPECT_EQ(CurrentFrameCounter, static_cast<uint8_t>(c.counter + 2));
    EXPECT_EQ(Pixel(8, 8), SheetPixel(c.left, c.top));
    EXPECT_EQ(Pixel(23, 23), SheetPixel(c.left + 15, c.top + 15));
    EXPECT_EQ(Pixel(7, 8), kUntouched);
  }
}

TEST_P(MapDrawTest, CameraScrollsTheTilesAndNothingOutsideTheMapIsDrawn) {
  // 10 x 3: row 1 all tile 1, row 2 all tile 2 (both behind). Reading past a row's end would
  // draw row 2's tiles to the right of row 1.
  std::vector<uint8_t> tiles(30, 0);
  for (int c = 0; c < 10; ++c) {
    tiles[10 + c] = 1;
    tiles[20 + c] = 2;
  }
  LoadMap(10, 3, tiles, {{0, 0x20}, {1, 0x01}, {2, 0x01}});
  struct Case {
    int32_t camera_x, camera_y;
    int tile1_x, tile1_y;  // screen position of tile (0, 1)
  };
  const Case cases[] = {
      {0, 0, -8, 8},
      {5 * 512 + 511, 3 * 512, -13, 5},  // sub-pixel parts are dropped
      {-300, -511, -8, 8},               // -1 to -511 units draw as pixel 0
      {-40 * 512, -24 * 512, 32, 32},    // a camera left of and above the map
  };
  for (const Case& c : cases) {
    Paint(-1, [](int, int) { return kUntouched; });
    DrawMapBack(c.camera_x, c.camera_y);
    SCOPED_TRACE(testing::Message() << "camera " << c.camera_x << "," << c.camera_y);
    const int right = c.tile1_x + 160;  // just past column 9
    if (c.tile1_x >= 0) {
      EXPECT_EQ(Pixel(c.tile1_x, c.tile1_y), TileColour(1));
      EXPECT_EQ(Pixel(c.tile1_x - 1, c.tile1_y), kUntouched) << "left of the map";
    } else {
      EXPECT_EQ(Pixel(0, c.tile1_y), TileColour(1));
    }
    EXPECT_EQ(Pixel(right - 1, c.tile1_y + 15), TileColour(1));
    EXPECT_EQ(Pixel(right, c.tile1_y), kUntouched) << "right of the map";
    EXPECT_EQ(Pixel(right + 40, c.tile1_y + 8), kUntouched) << "right of the map";
    EXPECT_EQ(Pixel(c.tile1_x + 20, c.tile1_y + 16), TileColour(2));
    EXPECT_EQ(Pixel(c.tile1_x + 20, c.tile1_y + 32), kUntouched) << "below the map";
  }
}

// A map 20 tiles wide pins the camera at x -16 pixels: its last column ends at the screen's
// right edge and columns 0-19 fill the screen from x 8.
TEST_P(MapDrawTest, NarrowMapFillsTheScreenFromItsFirstColumn) {
  std::vector<uint8_t> tiles(20 * 16);
  for (int i = 0; i < 20 * 16; ++i) tiles[i] = static_cast<uint8_t>(i % 20);
  std::vector<std::pair<int, int>> attributes;
  for (int t = 0; t < 20; ++t) attributes.push_back({t, 0x41});
  LoadMap(20, 16, tiles, attributes);
  Paint(-1, [](int, int) { return kUntouched; });
  DrawMapFront(-16 * 512, 0);
  EXPECT_EQ(Pixel(7, 20), kUntouched);
  EXPECT_EQ(Pixel(8, 20), TileColour(0));
  EXPECT_EQ(Pixel(319, 20), TileColour(19));
  EXPECT_EQ(Pixel(319 - 16, 20), TileColour(18));
}

// Tiles without a transparent pixel are drawn with a plain copy once the tileset is scanned;
// the picture must not change, holes included.
TEST_P(MapDrawTest, ScannedTilesetDrawsTheSame) {
  Paint(SurfTileset, [](int x, int y) -> uint32_t {
    if (x == 17 && y == 1) return 0;  // a hole in tile 1
    if (x >= 112 && x < 128 && y < 16) return (x + y) % 3 ? TilesetPixel(x, y) : 0;  // tile 7
    return TilesetPixel(x, y);
  });
  auto draw = [this]() {
    Paint(-1, [](int x, int y) -> uint32_t { return kUntouched + x + 320 * y; });
    DrawMapBack(3 * 512, 5 * 512);
    DrawMapFront(3 * 512, 5 * 512);
    return BackBuffer().pixels;
  };
  const std::vector<uint32_t> keyed = draw();
  ScanTileset();
  EXPECT_EQ(draw(), keyed);
  // Tile 1 sits at (24 - 3, 8 - 5); its hole shows what was beneath.
  EXPECT_EQ(Pixel(22, 4), kUntouched + 22 + 320 * 4);
  EXPECT_EQ(Pixel(21, 4), TileColour(1));
}

INSTANTIATE_TEST_SUITE_P(Magnifications, MapDrawTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "x1" : "x2"; });

}  // namespace
