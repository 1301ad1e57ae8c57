// Clipping and colour-key rules of the blits, at both magnifications.
#include <gtest/gtest.h>

#include "graphics/blit.h"
#include "graphics/surface.h"
#include "support/test_home.h"

namespace {

class BlitTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InitDisplay(GetParam() == 1 ? DisplayWindowed1x : DisplayWindowed2x, 0));
    ASSERT_TRUE(MakeGenericSurface(32, 32, 5, false));
    // Slot 5: a 16x16 sprite at (0,0) whose pixel (x, y) is 0x010000*x + y + 1, except a
    // transparent (0) column x == 3; the rest of the slot is 0x00ABCDEF.
    Surface* s = GetSurface(5);
    int m = Magnification();
    for (int y = 0; y < s->height; ++y) {
      for (int x = 0; x < s->width; ++x) {
        int lx = x / m, ly = y / m;
        uint32_t v = 0x00ABCDEF;
        if (lx < 16 && ly < 16) v = lx == 3 ? 0 : (0x010000u * lx + ly + 1);
        s->pixels[y * s->width + x] = v;
      }
    }
    FillRect(GameClipRect, 0x00111111);
  }
  void TearDown() override { EndDisplay(); }

  // The back buffer's pixel at logical (x, y), checking that its mag x mag block is uniform.
  uint32_t At(int x, int y) {
    Surface& b = BackBuffer();
    int m = Magnification();
    uint32_t v = b.pixels[(y * m) * b.width + x * m];
    for (int dy = 0; dy < m; ++dy) {
      for (int dx = 0; dx < m; ++dx) {
        EXPECT_EQ(b.pixels[(y * m + dy) * b.width + x * m + dx], v) << x << "," << y;
      }
    }
    return v;
  }
  static uint32_t Sprite(int x, int y) { return x == 3 ? 0 : 0x010000u * x + y + 1; }

  TestHome home_;
};

TEST_P(BlitTest, KeyedCopySkipsColourKey) {
  BlitRect(GameClipRect, 100, 50, {0, 0, 16, 16}, 5);
  EXPECT_EQ(At(100, 50), Sprite(0, 0));
  EXPECT_EQ(At(115, 65), Sprite(15, 15));
  EXPECT_EQ(At(103, 57), 0x00111111u) << "transparent column shows the background";
  EXPECT_EQ(At(99, 50), 0x00111111u);
  EXPECT_EQ(At(116, 50), 0x00111111u);
}

TEST_P(BlitTest, OpaqueCopyKeepsBlack) {
  BlitRectOpaque(GameClipRect, 100, 50, {0, 0, 16, 16}, 5);
  EXPECT_EQ(At(103, 57), 0u);
  EXPECT_EQ(At(104, 57), Sprite(4, 7));
}

// A sprite half off an edge is cut, not shifted: what shows stays where it would have been.
TEST_P(BlitTest, ClippingCutsAtEveryEdge) {
  struct Case {
    int x, y;
    Rect clip;
    int probe_x, probe_y;  // a screen pixel inside the visible part
    bool drawn;            // whether the probe shows sprite or background
  };
  const Case cases[] = {
      {-8, 20, GameClipRect, 0, 20, true},              // left: pixel 0 shows sprite column 8
      {312, 20, GameClipRect, 319, 20, true},           // right
      {20, -8, GameClipRect, 20, 0, true},              // top
      {20, 232, GameClipRect, 20, 239, true},           // bottom
      {-16, 20, GameClipRect, 0, 20, false},            // wholly off the left
      {320, 20, GameClipRect, 319, 20, false},          // wholly off the right
      {150, 100, {160, 0, 320, 240}, 160, 100, true},   // the credits' moved left edge
      {150, 100, {160, 0, 320, 240}, 159, 100, false},  // ... and nothing left of it
  };
  for (const Case& c : cases) {
    FillRect(GameClipRect, 0x00111111);
    BlitRect(c.clip, c.x, c.y, {0, 0, 16, 16}, 5);
    uint32_t want = c.drawn ? Sprite(c.probe_x - c.x, c.probe_y - c.y) : 0x00111111u;
    EXPECT_EQ(At(c.probe_x, c.probe_y), want) << "at " << c.x << "," << c.y;
  }
}

TEST_P(BlitTest, RectanglesOutsideTheSurfaceDrawNothing) {
  BlitRect(GameClipRect, 10, 10, {20, 20, 40, 40}, 5);  // past the 32x32 slot
  EXPECT_EQ(At(10, 10), 0x00111111u);
  BlitRect(GameClipRect, 10, 10, {0, 0, 16, 16}, 7);  // empty slot
  EXPECT_EQ(At(10, 10), 0x00111111u);
  FillRect({300, 0, 330, 10}, 0x00222222);  // past the back buffer
  EXPECT_EQ(At(305, 5), 0x00111111u);
  FillRect({300, 0, 320, 10}, 0x00222222);
  EXPECT_EQ(At(305, 5), 0x00222222u);
}

TEST_P(BlitTest, SurfaceToSurfaceAndCapture) {
  ASSERT_TRUE(MakeGenericSurface(64, 64, 6, false));
  FillSurfaceRect({0, 0, 64, 64}, 0x00333333, 6);
  BlitSurfaceToSurface(8, 8, {0, 0, 16, 16}, 6, 5);
  BlitRectOpaque(GameClipRect, 0, 0, {0, 0, 64, 64}, 6);
  EXPECT_EQ(At(8, 8), Sprite(0, 0));
  EXPECT_EQ(At(11, 8), 0x00333333u) << "colour key kept between surfaces";
  ASSERT_TRUE(MakeGenericSurface(320, 240, 10, true));
  CaptureScreen(10, ScreenClipRect);
  FillRect(GameClipRect, 0);
  BlitRectOpaque(GameClipRect, 0, 0, {0, 0, 320, 240}, 10);
  EXPECT_EQ(At(9, 9), Sprite(1, 1));
  EXPECT_EQ(At(200, 200), 0x00111111u);
}

INSTANTIATE_TEST_SUITE_P(Magnification, BlitTest, ::testing::Values(1, 2));

}  // namespace

namespace {

std::vector<std::pair<int, Rect>> g_seen;
void Observe(int id, const Rect& src) { g_seen.push_back({id, src}); }

TEST(BlitObserverTest, SeesEveryCopyBeforeClipping) {
  TestHome home;
  ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 0));
  ASSERT_TRUE(MakeGenericSurface(32, 32, 5, false));
  g_seen.clear();
  SetBlitObserver(Observe);
  BlitRect(GameClipRect, -8, 0, {0, 0, 16, 16}, 5);          // half off screen
  BlitRectOpaque(GameClipRect, 400, 0, {16, 0, 32, 16}, 5);  // wholly off screen
  SetBlitObserver(nullptr);
  BlitRect(GameClipRect, 0, 0, {0, 0, 8, 8}, 5);
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[0].first, 5);
  EXPECT_EQ(g_seen[0].second.right, 16) << "the source as asked, not as clipped";
  EXPECT_EQ(g_seen[1].second.left, 16);
  EndDisplay();
}

}  // namespace
