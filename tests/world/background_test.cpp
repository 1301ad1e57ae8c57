// Backgrounds: loading the picture and checking its header, every scrolling rule, the
// automatic scroll counter and the water drawn in front of the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/bitmaps.h"
#include "world/background.h"
#include "world/world_fixture.h"

namespace {

constexpr int32_t kPx = 512;

uint32_t BgPixel(int x, int y) {
  return 0x00200000u | (static_cast<uint32_t>(y) << 9) | static_cast<uint32_t>(x);
}

void PutI32(std::vector<unsigned char>* b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) (*b)[at + i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

// The same picture stored top row first, which a negative height announces.
std::vector<unsigned char> TopDown(int w, int h) {
  std::vector<unsigned char> b = MakeBmp24(w, h, Pattern(w, h, BgPixel));
  const int stride = (w * 3 + 3) & ~3;
  std::vector<unsigned char> flipped = b;
  for (int y = 0; y < h; ++y) {
    std::copy(b.begin() + 54 + y * stride, b.begin() + 54 + (y + 1) * stride,
              flipped.begin() + 54 + (h - 1 - y) * stride);
  }
  PutI32(&flipped, 22, -h);
  return flipped;
}

// The old 12-byte header with 16-bit sizes.
std::vector<unsigned char> CoreHeader(int w, int h) {
  const std::vector<unsigned char> b = MakeBmp24(w, h, Pattern(w, h, BgPixel));
  const size_t pixels = b.size() - 54;
  std::vector<unsigned char> out(26 + pixels, 0);
  out[0] = 'B';
  out[1] = 'M';
  PutI32(&out, 2, static_cast<int32_t>(out.size()));
  PutI32(&out, 10, 26);
  PutI32(&out, 14, 12);
  out[18] = static_cast<unsigned char>(w);
  out[19] = static_cast<unsigned char>(w >> 8);
  out[20] = static_cast<unsigned char>(h);
  out[21] = static_cast<unsigned char>(h >> 8);
  out[22] = 1;   // planes
  out[24] = 24;  // bits per pixel
  for (size_t i = 0; i < pixels; ++i) out[26 + i] = b[54 + i];
  return out;
}

class BackgroundTest : public WorldTest {
 protected:
  void Write(const std::string& name, const std::vector<unsigned char>& bytes) {
    home_.Write("data/" + name + ".bmp", bytes);
  }
  void Load(int w, int h, int32_t type) {
    Write("Bk", MakeBmp24(w, h, Pattern(w, h, BgPixel)));
    ASSERT_TRUE(InitBackground("Bk", type));
  }
  void Draw(int32_t camera_x, int32_t camera_y) {
    Paint(-1, [](int, int) { return kUntouched; });
    DrawBackground(camera_x, camera_y);
  }
  // The screen shows the picture tiled from (x0, y0): copies at x0 + i w, y0 + j h, i, j >= 0.
  void ExpectTiledFrom(int x0, int y0, int w, int h) {
    for (int y = 0; y < 240; y += 7) {
      for (int x = 0; x < 320; x += 9) {
        const uint32_t want = (x < x0 || y < y0) ? kUntouched : BgPixel((x - x0) % w, (y - y0) % h);
        ASSERT_EQ(Pixel(x, y), want) << "screen " << x << "," << y;
      }
    }
  }
  void ExpectNothing() {
    for (int y = 0; y < 240; y += 11) {
      for (int x = 0; x < 320; x += 13) ASSERT_EQ(Pixel(x, y), kUntouched) << x << "," << y;
    }
  }
};

TEST_F(BackgroundTest, TiledTypesFollowTheirRule) {
  struct Case {
    int32_t type;
    int32_t camera_x, camera_y, scroll;  // camera in pixels
    int x0, y0;
  };
  const Case cases[] = {
      {BackgroundFixed, 1000, 500, 0, 0, 0},
      {BackgroundHalfSpeed, 100, 50, 0, -10, -25},  // (100 / 2) % 40, (50 / 2) % 30
      {BackgroundHalfSpeed, -16, -3, 0, 8, 1},      // remainders keep the dividend's sign
      {BackgroundWithCamera, 85, 31, 0, -5, -1},
      {BackgroundWithCamera, -16, -16, 0, 16, 16},  // a narrow map's camera
      {BackgroundAutoScroll, 500, 500, 33 * kPx, -33, -30},
      {BackgroundAutoScroll, 0, 0, 45 * kPx + 100, -5, -30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "type " << c.type << " camera " << c.camera_x << "," << c.camera_y);
    Load(40, 30, c.type);
    BackgroundScroll = c.scroll;
    Draw(c.camera_x * kPx, c.camera_y * kPx);
    ExpectTiledFrom(c.x0, c.y0, 40, 30);
  }
}

TEST_F(BackgroundTest, TypesWithNothingBehindDrawNothing) {
  for (int32_t type : {int32_t{BackgroundWater}, int32_t{BackgroundNone}, 8, -1, 1000}) {
    Load(40, 30, type);
    Draw(0, 0);
    ExpectNothing();
  }
  // Only the water type draws in front.
  for (int32_t type : {BackgroundFixed, BackgroundNone, BackgroundBands}) {
    Load(40, 30, type);
    WaterLevel = 0;
    Paint(-1, [](int, int) { return kUntouched; });
    DrawBackgroundFront(0, 0);
    ExpectNothing();
  }
}

// Type 5 moves 6 pixels left each frame and wraps at the picture's width; the counter stays
// within one cycle, so hours of play cannot overflow it.
TEST_F(BackgroundTest, AutoScrollMovesSixPixelsAFrame) {
  Load(40, 30, BackgroundAutoScroll);
  BackgroundScroll = 0;
  for (int frame = 1; frame <= 20; ++frame) {
    UpdateBackground();
    Draw(0, 0);
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    ASSERT_EQ(Pixel(0, 0), BgPixel((6 * frame) % 40, 0));
    ASSERT_EQ(Pixel(39 - (6 * frame) % 40, 10), BgPixel(39, 10));
    EXPECT_GE(BackgroundScroll, 0);
    EXPECT_LT(BackgroundScroll, 40 * kPx);
  }
  // Other types leave the counter alone.
  Load(40, 30, BackgroundHalfSpeed);
  const int32_t before = BackgroundScroll;
  UpdateBackground();
  EXPECT_EQ(BackgroundScroll, before);
}

// Types 6 and 7: the top band stands still; below it four bands move left, the lowest fastest.
// Each band shows the picture's strip shifted by its offset a: screen x shows picture x + a.
TEST_F(BackgroundTest, BandsMoveAtTheirOwnSpeeds) {
  struct Band {
    int top, bottom;
    int speed_num, speed_den;  // a = s * num / den, modulo 320
  };
  const Band bands[] = {
      {0, 88, 0, 1}, {88, 123, 1, 2}, {123, 146, 1, 1}, {146, 176, 2, 1}, {176, 240, 4, 1}};
  for (int32_t type : {BackgroundBands, BackgroundBands2}) {
    Load(320, 240, type);
    BackgroundScroll = 0;
    for (int frame = 1; frame <= 700; ++frame) {
      UpdateBackground();
      if (frame % 37 != 0 && frame != 640 && frame != 80) continue;
      const int s = frame % 640;
      ASSERT_EQ(BackgroundScroll, s);
      Draw(123 * kPx, 45 * kPx);  // the camera does not matter
      for (const Band& b : bands) {
        const int a = (s * b.speed_num / b.speed_den) % 320;
        for (int y = b.top; y < b.bottom; y += 5) {
          for (int x = 0; x < 320; x += 7) {
            ASSERT_EQ(Pixel(x, y), BgPixel((x + a) % 320, y))
                << "type " << type << " frame " << frame << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

// The lowest band repeats every 80 frames, the one at 88-123 every 640.
TEST_F(BackgroundTest, BandCycles) {
  Load(320, 240, BackgroundBands);
  auto row = [this](int y) {
    std::vector<uint32_t> r;
    for (int x = 0; x < 320; ++x) r.push_back(Pixel(x, y));
    return r;
  };
  BackgroundScroll = 17;
  Draw(0, 0);
  const auto low = row(200), high = row(100);
  for (int i = 0; i < 40; ++i) UpdateBackground();
  Draw(0, 0);
  EXPECT_NE(row(200), low);
  for (int i = 0; i < 40; ++i) UpdateBackground();
  Draw(0, 0);
  EXPECT_EQ(row(200), low) << "80 frames";
  EXPECT_NE(row(100), high);
  for (int i = 0; i < 560; ++i) UpdateBackground();
  Draw(0, 0);
  EXPECT_EQ(row(100), high) << "640 frames";
}

// Type 3: water from the level down, in 32-pixel cells: the surface piece over the first row,
// the body below; nothing behind the map.
TEST_F(BackgroundTest, WaterIsDrawnFromTheLevelDown) {
  Write("Water", MakeBmp24(64, 48, Pattern(64, 48, [](int x, int y) -> uint32_t {
                             return y < 16 ? 0x0000FF00u | (y << 4) | (x & 15)
                                           : 0x000000F0u | (y << 16) | (x << 8);
                           })));
  ASSERT_TRUE(InitBackground("Water", BackgroundWater));
  EXPECT_EQ(WaterLevel, kWaterLevelReset);
  Paint(-1, [](int, int) { return kUntouched; });
  DrawBackgroundFront(0, 0);
  ExpectNothing();  // the reset level is below every map

  auto surface = [](int x, int y) -> uint32_t { return 0x0000FF00u | (y << 4) | (x & 15); };
  auto body = [](int x, int y) -> uint32_t { return 0x000000F0u | (y << 16) | (x << 8); };
  struct Case {
    int32_t level, camera_x, camera_y;  // pixels
    int top;                            // screen y of the surface
    int shift;                          // screen x 0 shows cell x `shift`
  };
  const Case cases[] = {{100, 0, 0, 100, 0}, {150, 40, 20, 130, 8}, {10, 16 * 32, 30, -20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "level " << c.level << " camera " << c.camera_x << "," << c.camera_y);
    WaterLevel = c.level * kPx;
    Paint(-1, [](int, int) { return kUntouched; });
    DrawBackground(c.camera_x * kPx, c.camera_y * kPx);
    ExpectNothing();
    DrawBackgroundFront(c.camera_x * kPx, c.camera_y * kPx);
    for (int x = 0; x < 320; x += 3) {
      const int cx = (x + c.shift) % 32;
      if (c.top > 0) {
        EXPECT_EQ(Pixel(x, c.top - 1), kUntouched);
      }
      for (int y = std::max(c.top, 0); y < 240; y += 5) {
        const int d = y - c.top;  // depth below the surface
        const uint32_t want = d < 16 ? surface(cx, d) : body(cx, 16 + d % 32);
        ASSERT_EQ(Pixel(x, y), want) << x << "," << y;
      }
    }
  }
}

TEST_F(BackgroundTest, BadPicturesFailAndChangeNothing) {
  Load(40, 30, BackgroundWithCamera);
  std::vector<unsigned char> good = MakeBmp24(8, 8, Pattern(8, 8, BgPixel));
  auto with = [&good](size_t at, int32_t v) {
    std::vector<unsigned char> b = good;
    PutI32(&b, at, v);
    return b;
  };
  std::vector<unsigned char> not_bm = good;
  not_bm[0] = 'X';
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  const Case cases[] = {
      {"no BM", not_bm},
      {"zero width", with(18, 0)},
      {"negative width", with(18, -8)},
      {"zero height", with(22, 0)},
      {"cut inside the header", std::vector<unsigned char>(good.begin(), good.begin() + 30)},
      {"cut inside the file header", std::vector<unsigned char>(good.begin(), good.begin() + 9)},
  };
  for (const Case& c : cases) {
    Write("Bad", c.bytes);
    WaterLevel = 7;
    EXPECT_FALSE(InitBackground("Bad", BackgroundFixed)) << c.what;
    EXPECT_EQ(BackgroundType, BackgroundWithCamera) << c.what;
    EXPECT_EQ(BackgroundWidth, 40) << c.what;
    EXPECT_EQ(BackgroundHeight, 30) << c.what;
    EXPECT_EQ(WaterLevel, 7) << c.what;
  }
  EXPECT_FALSE(InitBackground("Missing", BackgroundFixed));
  // Still drawn as before.
  Draw(0, 0);
  ExpectTiledFrom(0, 0, 40, 30);
}

TEST_F(BackgroundTest, OddButReadablePicturesAreSizedSafely) {
  // A picture stored top row first counts by its size and is drawn the right way up.
  Write("TopDown", TopDown(40, 30));
  ASSERT_TRUE(InitBackground("TopDown", BackgroundFixed));
  EXPECT_EQ(BackgroundHeight, 30);
  Draw(0, 0);
  ExpectTiledFrom(0, 0, 40, 30);

  Write("Core", CoreHeader(40, 30));
  ASSERT_TRUE(InitBackground("Core", BackgroundFixed));
  EXPECT_EQ(BackgroundWidth, 40);
  EXPECT_EQ(BackgroundHeight, 30);
  Draw(0, 0);
  ExpectTiledFrom(0, 0, 40, 30);

  // Larger than its surface: tiled by what the surface holds, so every copy is drawn.
  Load(400, 300, BackgroundWithCamera);
  EXPECT_EQ(BackgroundWidth, 320);
  EXPECT_EQ(BackgroundHeight, 240);
  Draw(100 * kPx, 50 * kPx);
  ExpectTiledFrom(-100, -50, 320, 240);
}

}  // namespace
