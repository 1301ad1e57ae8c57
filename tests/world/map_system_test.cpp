// The map name caption, the map flags and the map screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/present.h"
#include "graphics/surface.h"
#include "platform/headless/headless.h"
#include "world/map.h"
#include "world/map_name.h"
#include "world/map_system.h"
#include "world/world_fixture.h"

namespace {

constexpr int kZ = 90, kX = 88, kEscape = 27, kF2 = 113;

uint32_t NamePixel(int x, int y) { return 0x00300000u | (y << 8) | (x + 1); }

using MapNameTest = WorldTest;

// Shown from ShowMapName for 161 frames, at (74, 80); a new name stops the showing.
TEST_F(MapNameTest, ShowsFor161Frames) {
  SetMapName("Keeper's Cabin");
  Paint(SurfMapName, NamePixel);
  int drawn = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Paint(-1, [](int, int) { return kUntouched; });
    DrawMapName(false);
    if (Pixel(74, 80) != kUntouched) ++drawn;
  }
  EXPECT_EQ(drawn, 0) << "not shown until asked";

  ShowMapName();
  for (int frame = 0; frame < 300; ++frame) {
    Paint(-1, [](int, int) { return kUntouched; });
    DrawMapName(false);
    if (Pixel(74, 80) == kUntouched) continue;
    ++drawn;
    EXPECT_EQ(Pixel(74, 80), NamePixel(0, 0));
    EXPECT_EQ(Pixel(74 + 159, 80 + 11), NamePixel(159, 11));
    EXPECT_EQ(Pixel(74, 80 + 12), kUntouched) << "the name is 12 pixels high";
    EXPECT_EQ(Pixel(73, 80), kUntouched);
  }
  EXPECT_EQ(drawn, 161);

  ShowMapName();
  DrawMapName(false);
  SetMapName("Gathering Hall");
  Paint(-1, [](int, int) { return kUntouched; });
  DrawMapName(false);
  EXPECT_EQ(Pixel(80, 86), kUntouched) << "a new name is not shown until asked";
}

// Columns of the name surface holding the text's or the shadow's colour, first and last.
std::pair<int, int> InkColumns() {
  const Surface* s = GetSurface(SurfMapName);
  int first = -1, last = -1;
  for (int x = 0; x < s->width; ++x) {
    for (int y = 0; y < 13; ++y) {
      const uint32_t p = s->pixels[y * s->width + x];
      if (p == 0x00FFFFFEu || p == 0x00110022u) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

TEST_F(MapNameTest, NameIsCentredWithItsShadow) {
  // Twenty cells of 6 pixels start at (160 - 120) / 2 + 6 = 26.
  Paint(SurfMapName, [](int, int) -> uint32_t { return 0x00777777; });
  SetMapName("MMMMMMMMMMMMMMMMMMMM");
  auto [first, last] = InkColumns();
  EXPECT_GE(first, 26);
  EXPECT_LT(first, 26 + 3);
  EXPECT_LT(last, 26 + 120);
  EXPECT_GT(last, 26 + 114);
  // Near-white text over its dark shadow one pixel lower; the rest of the rectangle cleared.
  const Surface* s = GetSurface(SurfMapName);
  bool white = false, shadow = false;
  for (int y = 0; y < 13; ++y) {
    for (int x = 0; x < 160; ++x) {
      const uint32_t p = s->pixels[y * s->width + x];
      white = white || p == 0x00FFFFFEu;
      shadow = shadow || p == 0x00110022u;
      if (y < 12 && (x < 20 || x >= 152)) {
        ASSERT_EQ(p, 0u) << x << "," << y;
      }
    }
  }
  EXPECT_TRUE(white);
  EXPECT_TRUE(shadow);

  // One-letter "u" stands for a built-in name; long names are cut to 31 characters.
  SetMapName("u");
  EXPECT_STREQ(GetMapName(), "The Keeper's Last Light");
  SetMapName("uu");
  EXPECT_STREQ(GetMapName(), "uu");
  const std::string long_name(40, 'n');
  SetMapName(long_name.c_str());
  EXPECT_EQ(std::string(GetMapName()), long_name.substr(0, 31));
}

// After the display loses its surfaces the caption comes back from the stored name.
TEST_F(MapNameTest, RepaintedAfterSurfaceLoss) {
  SetMapName("Burrow Hamlet");
  const std::vector<uint32_t> before = GetSurface(SurfMapName)->pixels;
  HeadlessScheduleSurfaceLoss(0);
  ASSERT_TRUE(PresentFrame());
  EXPECT_EQ(GetSurface(SurfMapName)->pixels, before);

  // Without the world's redraw the generic surface would come back black.
  SetRestoreHook(RestoreMapName, nullptr);
  HeadlessScheduleSurfaceLoss(1);
  ASSERT_TRUE(PresentFrame());
  EXPECT_NE(GetSurface(SurfMapName)->pixels, before);
}

TEST_F(MapNameTest, MapFlags) {
  SetMapFlag(0);
  SetMapFlag(127);
  for (int bad : {-1, 128, 100000}) {
    SetMapFlag(bad);
    EXPECT_FALSE(TestMapFlag(bad));
  }
  EXPECT_TRUE(TestMapFlag(0));
  EXPECT_TRUE(TestMapFlag(127));
  EXPECT_FALSE(TestMapFlag(1));
  EXPECT_EQ(MapFlags[127], 1);
  ClearMapFlags();
  for (int i = 0; i < kMapFlagCount; ++i) EXPECT_EQ(MapFlags[i], 0) << i;
}

// ---- The map screen ----

constexpr uint32_t kColours[4] = {0x00000000, 0x00A0A0FF, 0x0000C000, 0x00FF4040};
constexpr uint32_t kDot = 0x00FFFF00;
constexpr uint32_t kBlack = 0;

uint32_t Capture(int x, int y) { return 0x00500000u | (y << 9) | x; }

class MapSystemTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Paint(SurfTextBox, [](int x, int y) -> uint32_t {
      if (y == 24 && x >= 240 && x < 244) return kColours[x - 240];
      if (x == 0 && y == 57) return kDot;
      return 0x00EEEEEE;
    });
    Paint(SurfScreenCapture, Capture);
    HeadlessOnPresent([this](int) { frames_.push_back(HeadlessLastFrame()); });
  }
  void TearDown() override {
    HeadlessOnPresent(nullptr);
    WorldTest::TearDown();
  }
  // A map whose tile (c, r) shows colour (c + r) % 4: tile number n has attribute 0x00, 0x01,
  // 0x43 or 0x41 for colours 0-3.
  void UseMap(int w, int h) {
    std::vector<uint8_t> tiles(w * h);
    for (int r = 0; r < h; ++r) {
      for (int c = 0; c < w; ++c) tiles[r * w + c] = static_cast<uint8_t>((c + r) % 4);
    }
    LoadMap(w, h, tiles, {{0, 0x00}, {1, 0x01}, {2, 0x43}, {3, 0x41}});
    SetMapName("Hatchery Walk");
  }
  static uint32_t TileShade(int c, int r) { return kColours[(c + r) % 4]; }
  uint32_t At(size_t frame, int x, int y) const { return frames_[frame][y * 320 + x]; }
  // The black box of an animation frame at step f, for a w x h map.
  void ExpectBox(size_t frame, int w, int h, int f) const {
    const int l = 160 - (w * f / 8) / 2, r = 160 + (w * f / 8) / 2;
    const int t = 120 - (h * f / 8) / 2, b = 120 + (h * f / 8) / 2;
    SCOPED_TRACE(testing::Message() << "frame " << frame << " step " << f);
    for (int y = 30; y < 240; y += 3) {
      for (int x = 0; x < 320; x += 3) {
        const bool inside = x >= l && x < r && y >= t && y < b;
        ASSERT_EQ(At(frame, x, y), inside ? kBlack : Capture(x, y)) << x << "," << y;
      }
    }
  }
  std::vector<std::vector<uint32_t>> frames_;
};

// A map 100 x 20 opens as a black box growing from the centre over 9 frames, fills in two
// rows a frame, shows the player's dot 8 frames in 16, and closes over 10 frames once Ok is
// pressed; Ok during the opening does nothing.
TEST_F(MapSystemTest, OpensRevealsRowsBlinksAndCloses) {
  UseMap(100, 20);
  HeadlessHoldKey(2, 4, kZ);    // during the opening
  HeadlessHoldKey(40, 41, kZ);  // once open
  const int32_t player_x = 30 * 8192 + 7 * 512, player_y = 5 * 8192 - 8 * 512;  // tile (30, 5)
  EXPECT_EQ(RunMapSystem(player_x, player_y), 1);

  const size_t total = frames_.size();
  ASSERT_GT(total, 19u + 10u);
  for (int f = 0; f <= 8; ++f) ExpectBox(f, 100, 20, f);
  for (int f = 8; f >= -1; --f) ExpectBox(total - 1 - (f + 1), 100, 20, f);

  // Open: box (109, 109)-(211, 131), the map at (110, 110), rows revealed two a frame.
  const size_t open = total - 10 - 9;
  for (size_t k = 0; k < open; ++k) {
    const size_t frame = 9 + k;
    const int shown = std::min<int>(20, 2 * static_cast<int>(k + 1));
    SCOPED_TRACE(testing::Message() << "open frame " << k);
    EXPECT_EQ(At(frame, 108, 115), Capture(108, 115));
    EXPECT_EQ(At(frame, 109, 115), kBlack);
    EXPECT_EQ(At(frame, 210, 130), kBlack);
    EXPECT_EQ(At(frame, 211, 130), Capture(211, 130));
    for (int r = 0; r < 20; ++r) {
      for (int c = 0; c < 100; c += 7) {
        if (c == 30 && r == 5) continue;
        const uint32_t want = r < shown ? TileShade(c, r) : kBlack;
        ASSERT_EQ(At(frame, 110 + c, 110 + r), want) << c << "," << r;
      }
    }
    // The counter is k + 1 after its increase: shown while (k + 1) / 8 is odd.
    const bool dot = ((k + 1) / 8) % 2 == 1;
    const uint32_t under = shown > 5 ? TileShade(30, 5) : kBlack;
    EXPECT_EQ(At(frame, 140, 115), dot ? kDot : under) << "dot";
    // The name sits in its black strip.
    EXPECT_EQ(At(frame, 10, 7), kBlack);
    EXPECT_EQ(At(frame, 10, 23), kBlack);
    EXPECT_EQ(At(frame, 10, 24), Capture(10, 24));
  }
  EXPECT_GE(open, 30u) << "the press during the opening was ignored";
  EXPECT_LE(open, 40u);
}

TEST_F(MapSystemTest, CancelClosesAndEscapeOrCloseEnd) {
  UseMap(10, 10);
  HeadlessHoldKey(15, 15, kX);
  EXPECT_EQ(RunMapSystem(0, 0), 1);
  EXPECT_LE(frames_.size(), 9u + 8u + 10u);

  HeadlessHoldKey(30, 30, kEscape);  // pauses; F2 on the escape screen restarts the game
  HeadlessHoldKey(35, 35, kF2);
  EXPECT_EQ(RunMapSystem(0, 0), 2);

  HeadlessHoldKey(45, 45, kEscape);  // Escape again on the escape screen quits
  HeadlessHoldKey(47, 47, kEscape);
  EXPECT_EQ(RunMapSystem(0, 0), 0);

  const int at = HeadlessFrame() + 3;  // the window closes during the opening
  HeadlessScheduleMessage(at, {PlatMsgClose, 0, 0});
  EXPECT_EQ(RunMapSystem(0, 0), 0);
}

// A map larger than the canvas shows its top-left 320 x 240 tiles, filling the screen.
TEST_F(MapSystemTest, LargeMapShowsWhatTheCanvasHolds) {
  UseMap(400, 300);
  HeadlessHoldKey(9 + 125, 9 + 125, kZ);
  EXPECT_EQ(RunMapSystem(0, 0), 1);
  const size_t last_open = frames_.size() - 11;
  for (int y = 30; y < 240; y += 13) {
    for (int x = 0; x < 320; x += 7) {
      ASSERT_EQ(At(last_open, x, y), TileShade(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(At(last_open, 319, 239), TileShade(319, 239));
}

TEST_F(MapSystemTest, DrawMapRowPaintsOnePixelPerTile) {
  UseMap(12, 3);
  Paint(SurfMapCanvas, [](int, int) -> uint32_t { return 0; });
  DrawMapRow(1);
  const Surface* canvas = GetSurface(SurfMapCanvas);
  for (int c = 0; c < 12; ++c) {
    EXPECT_EQ(canvas->pixels[canvas->width + c], TileShade(c, 1)) << c;
    EXPECT_EQ(canvas->pixels[c], 0u) << "row 0 untouched";
  }
  EXPECT_EQ(canvas->pixels[canvas->width + 12], 0u) << "nothing past the map";
  // Rows outside the map or the canvas change nothing.
  const std::vector<uint32_t> before = canvas->pixels;
  DrawMapRow(7);
  DrawMapRow(-1);
  DrawMapRow(100000);
  EXPECT_EQ(canvas->pixels, before);
}

}  // namespace
