// Placing the frame on the output and enlarging it: the picture is always a whole number of
// game pixels, centred, and the enlargement keeps every game pixel whole.
#include "platform/picture_fit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(FitPicture, LargestWholeNumberOfGamePixelsCentred) {
  struct Case {
    int left, top, width, height;
    PlatPicture want;
  };
  const Case cases[] = {
      {0, 0, 1920, 1080, {320, 60, 1280, 960, 4}},
      {0, 0, 1366, 768, {203, 24, 960, 720, 3}},
      {0, 0, 1280, 1024, {0, 32, 1280, 960, 4}},
      {0, 0, 800, 600, {80, 60, 640, 480, 2}},
      {0, 0, 320, 240, {0, 0, 320, 240, 1}},
      {0, 20, 640, 480, {0, 20, 640, 480, 2}},    // a window's view below its menu strip
      {0, 20, 1000, 780, {20, 50, 960, 720, 3}},  // the same window made larger
      {0, 0, 959, 719, {159, 119, 640, 480, 2}},  // one pixel short of three
      {0, 0, 200, 150, {0, 0, 200, 150, 0}},      // too small: 4:3, no whole scale
      {0, 0, 400, 100, {133, 0, 133, 99, 0}},
  };
  for (const Case& c : cases) {
    const PlatPicture p = PlatFitPicture(c.left, c.top, c.width, c.height);
    EXPECT_EQ(p.x, c.want.x) << c.width << "x" << c.height;
    EXPECT_EQ(p.y, c.want.y) << c.width << "x" << c.height;
    EXPECT_EQ(p.width, c.want.width) << c.width << "x" << c.height;
    EXPECT_EQ(p.height, c.want.height) << c.width << "x" << c.height;
    EXPECT_EQ(p.scale, c.want.scale) << c.width << "x" << c.height;
  }
}

// A frame at the given magnification whose game pixels each have their own colour.
std::vector<uint32_t> GameFrame(int mag) {
  std::vector<uint32_t> f(320 * mag * 240 * mag);
  for (int y = 0; y < 240 * mag; ++y) {
    for (int x = 0; x < 320 * mag; ++x) {
      const uint32_t gx = x / mag, gy = y / mag;
      f[y * 320 * mag + x] = (gy << 12 | gx) * 2654435761u & 0xFFFFFF;
    }
  }
  return f;
}

TEST(ScaleNearest, EveryGamePixelBecomesAWholeSquare) {
  struct Case {
    int mag;    // the frame's magnification
    int scale;  // output pixels per game pixel
  };
  // 640x480 frames shown 1, 2, 3 and 4 times; 320x240 frames 1 to 4 times.
  const Case cases[] = {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
  for (const Case& c : cases) {
    const std::vector<uint32_t> frame = GameFrame(c.mag);
    const std::vector<uint32_t> game = GameFrame(1);
    const int w = 320 * c.scale, h = 240 * c.scale;
    std::vector<uint32_t> out(w * h, 0xDEADBEEF);
    PlatScaleNearest(frame.data(), 320 * c.mag, 240 * c.mag, 320 * c.mag, out.data(), w, h, w);
    int wrong = 0;
    for (int y = 0; y < h && wrong == 0; ++y) {
      for (int x = 0; x < w; ++x) {
        if (out[y * w + x] != game[(y / c.scale) * 320 + x / c.scale]) {
          ADD_FAILURE() << "mag " << c.mag << " scale " << c.scale << ": output (" << x << ", " << y
                        << ") is not game pixel (" << x / c.scale << ", " << y / c.scale << ")";
          ++wrong;
          break;
        }
      }
    }
  }
}

TEST(ScaleNearest, WritesOnlyTheRectangleOfAWiderTarget) {
  // A 2x2 source into a 6x4 rectangle of an 8-pixel-wide target: columns 6 and 7 stay.
  const uint32_t src[] = {1, 2, 3, 4};
  std::vector<uint32_t> out(8 * 4, 9);
  PlatScaleNearest(src, 2, 2, 2, out.data(), 6, 4, 8);
  const std::vector<uint32_t> want = {
      1, 1, 1, 2, 2, 2, 9, 9,  //
      1, 1, 1, 2, 2, 2, 9, 9,  //
      3, 3, 3, 4, 4, 4, 9, 9,  //
      3, 3, 3, 4, 4, 4, 9, 9,
  };
  EXPECT_EQ(out, want);
}

TEST(ScaleNearest, SourcePitchSkipsTheRestOfEachRow) {
  const uint32_t src[] = {1, 2, 7, 3, 4, 7};  // 2x2 with a pitch of 3
  std::vector<uint32_t> out(4 * 2);
  PlatScaleNearest(src, 2, 2, 3, out.data(), 4, 2, 4);
  EXPECT_EQ(out, (std::vector<uint32_t>{1, 1, 2, 2, 3, 3, 4, 4}));
}

}  // namespace
