// The fade sweeps and the two kinds of flash.
#include <gtest/gtest.h>

#include "graphics/blit.h"
#include "graphics/fade.h"
#include "graphics/flash.h"
#include "graphics/surface.h"
#include "support/test_home.h"

namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 0));
    // Fade frame f of the sheet is filled with the colour f + 1 (frame 0 stays transparent).
    ASSERT_TRUE(MakeGenericSurface(256, 16, SurfFade, false));
    for (int f = 1; f < 16; ++f) FillSurfaceRect({16 * f, 0, 16 * f + 16, 16}, f + 1, SurfFade);
    InitFade();
    InitFlashColour();
  }
  void TearDown() override { EndDisplay(); }
  uint32_t At(int x, int y) { return BackBuffer().pixels[y * 320 + x]; }
  bool AllCells(int frame) {
    for (auto& row : Fade.frame) {
      for (int8_t f : row) {
        if (f != frame) return false;
      }
    }
    return true;
  }
  TestHome home_;
};

// A cell started on an update moves that same update, so it is solid 15 updates later; the
// last cells of a sweep start on update 20 (columns), 15 (rows) or 17 (corners).
TEST_F(EffectsTest, FadeOutCoversInEveryDirection) {
  struct Case {
    int direction;
    int solid_after;  // updates until every cell is solid
  };
  const Case cases[] = {{FadeLeftward, 34},
                        {FadeUpward, 29},
                        {FadeRightward, 34},
                        {FadeDownward, 29},
                        {FadeCorners, 31}};
  for (const Case& c : cases) {
    StartFadeOut(c.direction);
    EXPECT_TRUE(IsFading());
    int solid = 0;
    for (int u = 1; u <= kFadeLength; ++u) {
      UpdateFade();
      if (solid == 0 && AllCells(15)) solid = u;
      if (u < kFadeLength) {
        EXPECT_EQ(Fade.mask, 0) << c.direction << " update " << u;
      }
    }
    EXPECT_EQ(solid, c.solid_after) << "direction " << c.direction;
    EXPECT_FALSE(IsFading());
    EXPECT_EQ(Fade.mask, 1) << "covered: the mask takes over";
    FillRect(GameClipRect, 0x00123456);
    DrawFade();
    EXPECT_EQ(At(0, 0), 0x00000020u);
    EXPECT_EQ(At(319, 239), 0x00000020u);
  }
}

TEST_F(EffectsTest, FadeOutFromTheRightStartsAtTheRightEdge) {
  StartFadeOut(FadeLeftward);
  for (int u = 0; u < 15; ++u) UpdateFade();
  EXPECT_EQ(Fade.frame[7][19], 15) << "the rightmost column is solid after 15 updates";
  EXPECT_EQ(Fade.frame[7][18], 14);
  EXPECT_EQ(Fade.frame[7][0], 0) << "the leftmost starts 19 updates after the rightmost";
  FillRect(GameClipRect, 0x00123456);
  DrawFade();
  EXPECT_EQ(At(16 * 19 + 8, 8), 16u) << "frame 15's picture";
  EXPECT_EQ(At(8, 8), 0x00123456u) << "frame 0 is drawn but transparent";
}

TEST_F(EffectsTest, CornerSweepOpensFromTheMiddle) {
  StartFadeIn(FadeCorners);
  UpdateFade();
  EXPECT_EQ(Fade.mask, 0) << "the first update lifts the mask";
  // Distance 19 - 0 from the corners: no cell is that far, so nothing starts yet; the middle
  // cells (distance 16) start on the fourth update.
  EXPECT_TRUE(AllCells(15));
  for (int u = 0; u < 3; ++u) UpdateFade();
  EXPECT_EQ(Fade.frame[7][9], 14);
  EXPECT_EQ(Fade.frame[0][0], 15) << "the corners open last";
}

TEST_F(EffectsTest, FadeInUncoversAndStartsCoveredAnyway) {
  for (int d = 0; d <= 4; ++d) {
    ClearFade();
    StartFadeIn(d);
    EXPECT_EQ(Fade.mask, 1) << "starts covered even on a clear screen";
    for (int u = 0; u < kFadeLength; ++u) UpdateFade();
    EXPECT_TRUE(AllCells(0)) << d;
    EXPECT_FALSE(IsFading());
    EXPECT_EQ(Fade.mask, 0);
    FillRect(GameClipRect, 0x00123456);
    DrawFade();
    EXPECT_EQ(At(100, 100), 0x00123456u) << "nothing drawn once done";
  }
}

TEST_F(EffectsTest, ExplosionCrossOutgrowsTheScreenIn51Frames) {
  // At the middle of a view whose corner is at world (1000, 2000) pixels.
  const int32_t vx = 1000 * 512, vy = 2000 * 512;
  StartFlash(vx + 160 * 512, vy + 120 * 512, FlashExplosion);
  int frames = 0;
  while (Flash.phase == 0 && frames < 100) {
    UpdateFlash(vx, vy);
    ++frames;
    if (frames == 1) {
      // size 512: the bands are two pixels wide, around the point.
      EXPECT_EQ(Flash.vertical.left, 159);
      EXPECT_EQ(Flash.vertical.right, 161);
      EXPECT_EQ(Flash.horizontal.top, 119);
      EXPECT_EQ(Flash.horizontal.bottom, 121);
    }
  }
  EXPECT_EQ(frames, 51);
  EXPECT_EQ(Flash.size, 0x1E000) << "then a band 240 pixels wide shrinks";
  int more = 0;
  while (Flash.active && more < 200) {
    UpdateFlash(vx, vy);
    ++more;
    EXPECT_EQ(Flash.vertical.right, 0) << "no vertical band while shrinking";
  }
  EXPECT_FALSE(Flash.active);
  EXPECT_GT(more, 10);
}

TEST_F(EffectsTest, ExplosionOffScreenIsClippedOrEmpty) {
  StartFlash(-50 * 512, 120 * 512, FlashExplosion);
  for (int i = 0; i < 5; ++i) UpdateFlash(0, 0);
  // size 15 * 512: the vertical band lies wholly left of the screen.
  EXPECT_LE(Flash.vertical.right, Flash.vertical.left);
  FillRect(GameClipRect, 0);
  DrawFlash();
  EXPECT_EQ(At(0, 10), 0u) << "an empty band draws nothing";
  EXPECT_EQ(At(0, 120), 0x00FFFFFEu) << "the horizontal band is drawn across";
}

TEST_F(EffectsTest, BlinkFlashesWhiteOnPairsOfFrames) {
  StartFlash(0, 0, FlashBlink);
  std::string seen;
  for (int frame = 1; frame <= 22; ++frame) {
    UpdateFlash(0, 0);
    FillRect(GameClipRect, 0);
    DrawFlash();
    seen += At(5, 5) == 0x00FFFFFEu ? 'W' : '.';
  }
  EXPECT_EQ(seen, ".WW..WW..WW..WW..WW...");
  EXPECT_FALSE(Flash.active);
}

TEST_F(EffectsTest, CameraMovesTheFlash) {
  StartFlash(200 * 512, 100 * 512, FlashExplosion);
  UpdateFlash(0, 0);
  const Rect before = Flash.vertical;
  UpdateFlash(40 * 512, 0);
  EXPECT_EQ(Flash.vertical.left, before.left - 40 - 2) << "recomputed from the world point";
  StopFlash();
  EXPECT_FALSE(Flash.active);
}

}  // namespace
