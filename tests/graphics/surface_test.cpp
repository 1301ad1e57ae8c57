// Loading, reloading and restoring surfaces, and the error-log lines of failed loads.
#include <gtest/gtest.h>

#include <string>

#include "graphics/blit.h"
#include "graphics/surface.h"
#include "platform/display.h"
#include "platform/headless/headless.h"
#include "platform/resources.h"
#include "support/bitmaps.h"
#include "support/test_home.h"

namespace {

uint32_t Checker(int x, int y) { return ((x + y) & 1) ? 0x00FF8040 : 0x00102030; }

class SurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(InitDisplay(DisplayWindowed2x, 0)); }
  void TearDown() override { EndDisplay(); }
  std::string Log() {
    auto bytes = home_.Read("error.log");
    return std::string(bytes.begin(), bytes.end());
  }
  TestHome home_;
};

TEST_F(SurfaceTest, FileLoadEnlargesByMagnification) {
  home_.Write("data/Sheet.bmp", MakeBmp24(3, 2, Pattern(3, 2, Checker)));
  ASSERT_TRUE(LoadSurfaceFromFile("Sheet", 4));
  const Surface* s = GetSurface(4);
  EXPECT_EQ(s->width, 6);
  EXPECT_EQ(s->height, 4);
  EXPECT_EQ(GetSurfaceInfo(4).width, 3);
  EXPECT_EQ(GetSurfaceInfo(4).origin, OriginFile);
  EXPECT_STREQ(GetSurfaceInfo(4).name, "Sheet");
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(s->pixels[y * 6 + x], Checker(x / 2, y / 2));
  }
}

TEST_F(SurfaceTest, NamesResolveWithoutRegardToCase) {
  home_.Write("data/Npc/NpcSym.bmp", MakeBmp24(2, 2, Pattern(2, 2, Checker)));
  EXPECT_TRUE(LoadSurfaceFromFile("NPC\\npcsym", 20));
}

TEST_F(SurfaceTest, LoadFailuresAreLoggedAsTheyHappen) {
  home_.Write("data/Empty.bmp", std::string());
  home_.Write("data/Ok.bmp", MakeBmp24(2, 2, Pattern(2, 2, Checker)));
  const std::string data = home_.path() + "\\data\\";
  EXPECT_FALSE(LoadSurfaceFromFile("Missing", 3));  // trailer check cannot open it
  EXPECT_FALSE(LoadSurfaceFromFile("Ok", 40));
  ASSERT_TRUE(LoadSurfaceFromFile("Ok", 3));
  EXPECT_FALSE(LoadSurfaceFromFile("Ok", 3));
  EXPECT_FALSE(LoadSurfaceFromFile("Empty", 4));  // passes the empty trailer, fails to decode
  EXPECT_EQ(Log(), data + "Missing.bmp,0\nsurface no,40\nexisting,3\n" + data + "Empty.bmp,1\n");
}

TEST_F(SurfaceTest, TrailerMarkerIsChecked) {
  auto bmp = MakeBmp24(2, 2, Pattern(2, 2, Checker));
  home_.Write("data/Plain.bmp", bmp);
  bmp.insert(bmp.end(), {'M', 'W', '0', '1'});
  home_.Write("data/Marked.bmp", bmp);
  SetImageTrailerMarker("MW01");
  EXPECT_FALSE(LoadSurfaceFromFile("Plain", 3));
  EXPECT_TRUE(LoadSurfaceFromFile("Marked", 4));
  SetImageTrailerMarker("");
  EXPECT_TRUE(LoadSurfaceFromFile("Plain", 3));
}

TEST_F(SurfaceTest, ReloadDrawsIntoTheExistingSlot) {
  ASSERT_TRUE(MakeGenericSurface(4, 4, 21, false));
  FillSurfaceRect({0, 0, 4, 4}, 0x00777777, 21);
  home_.Write("data/Small.bmp", MakeBmp24(2, 2, Pattern(2, 2, Checker)));
  home_.Write("data/Large.bmp", MakeBmp24(8, 8, Pattern(8, 8, Checker)));
  ASSERT_TRUE(ReloadSurfaceFromFile("Small", 21));
  const Surface* s = GetSurface(21);
  EXPECT_EQ(s->width, 8) << "the slot keeps its size";
  EXPECT_EQ(s->pixels[0], Checker(0, 0));
  EXPECT_EQ(s->pixels[2 * 8 + 6], 0x00777777u) << "a smaller bitmap leaves the rest";
  ASSERT_TRUE(ReloadSurfaceFromFile("Large", 21));
  EXPECT_EQ(s->pixels[7 * 8 + 7], Checker(3, 3)) << "a larger one is cut";
  EXPECT_EQ(GetSurfaceInfo(21).origin, OriginFile);
}

TEST_F(SurfaceTest, ResourcesLoadByNameWithoutRegardToCase) {
  static const auto bmp = MakeBmp24(2, 1, {0x00FF0000, 0x000000FF});
  static const PlatResource extra[] = {{"BITMAP", "Logo", bmp.data(), bmp.size()}};
  PlatSetExtraResources(extra, 1);
  EXPECT_TRUE(LoadSurfaceFromResource("LOGO", 1));
  EXPECT_EQ(GetSurface(1)->pixels[0], 0x00FF0000u);
  EXPECT_EQ(GetSurfaceInfo(1).origin, OriginResource);
  EXPECT_FALSE(LoadSurfaceFromResource("Logo", 1)) << "slot taken";
  EXPECT_FALSE(LoadSurfaceFromResource("Nothing", 2));
  PlatSetExtraResources(nullptr, 0);
}

// After a loss, each slot comes back by its origin; system-memory slots keep their pixels.
TEST_F(SurfaceTest, RestoreRefillsByOrigin) {
  home_.Write("data/Sheet.bmp", MakeBmp24(2, 2, Pattern(2, 2, Checker)));
  ASSERT_TRUE(LoadSurfaceFromFile("Sheet", 16));
  ASSERT_TRUE(MakeGenericSurface(2, 2, 13, false));
  FillSurfaceRect({0, 0, 2, 2}, 0x00445566, 13);
  ASSERT_TRUE(MakeGenericSurface(2, 2, 10, true));
  FillSurfaceRect({0, 0, 2, 2}, 0x00445566, 10);
  HeadlessScheduleSurfaceLoss(HeadlessFrame());
  PlatPresent(BackBuffer().pixels.data(), BackBuffer().width);
  // Primary, back buffer and the two display-memory slots.
  EXPECT_EQ(RestoreSurfaces(), 4);
  EXPECT_EQ(GetSurface(16)->pixels[0], Checker(0, 0));
  EXPECT_EQ(GetSurface(13)->pixels[0], 0u) << "generic slots come back black";
  EXPECT_EQ(GetSurface(10)->pixels[0], 0x00445566u);
  EXPECT_EQ(RestoreSurfaces(), 0);
}

}  // namespace
