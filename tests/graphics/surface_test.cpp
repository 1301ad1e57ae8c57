// Loading, reloading and restoring surfaces, and the error-log lines of failed loads.
#include <gtest/gtest.h>

#include <string>

#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "platform/display.h"
#include "platform/headless/headless.h"
#include "platform/resources.h"
#include "support/bitmaps.h"
#include "support/test_home.h"

namespace {

// Neighbours across and down always differ, so a picture shifted by one pixel in either direction
// fails the comparison.
uint32_t Checker(int x, int y) { return ((x + y) & 1) ? 0x00FF8040 : 0x00102030; }

// Runs at double magnification, so a slot's stored pixels are twice its logical size each way. The
// home folder is a member: it exists before the display opens and outlasts its closing.
class SurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(InitDisplay(DisplayWindowed2x, 0)); }
  void TearDown() override { EndDisplay(); }
  // Returns the whole log so far, so a test can compare the exact lines and their order.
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
  // The slot's info keeps the logical width, 3, while the surface itself is 6 wide.
  EXPECT_EQ(GetSurfaceInfo(4).width, 3);
  EXPECT_EQ(GetSurfaceInfo(4).origin, OriginFile);
  EXPECT_STREQ(GetSurfaceInfo(4).name, "Sheet");
  for (int y = 0; y < 4; ++y) {
    // Each picture pixel fills a 2x2 block: stored pixel (5, 3) comes from picture pixel (2, 1).
    for (int x = 0; x < 6; ++x) EXPECT_EQ(s->pixels[y * 6 + x], Checker(x / 2, y / 2));
  }
}

TEST_F(SurfaceTest, NamesResolveWithoutRegardToCase) {
  home_.Write("data/Npc/NpcSym.bmp", MakeBmp24(2, 2, Pattern(2, 2, Checker)));
  // The request differs from the file in case, uses a backslash and leaves out the extension.
  EXPECT_TRUE(LoadSurfaceFromFile("NPC\\npcsym", 20));
}

// Each line names the picture as the data folder holds it, with '/', and says what is wrong.
TEST_F(SurfaceTest, LoadFailuresAreLoggedAsTheyHappen) {
  home_.Write("data/Empty.bmp", std::string());
  home_.Write("data/Ok.bmp", MakeBmp24(2, 2, Pattern(2, 2, Checker)));
  auto cut = MakeBmp24(2, 2, Pattern(2, 2, Checker));
  // A row is 6 colour bytes and 2 of padding. Removing 3 bytes takes the last padding and one byte
  // of colour, so the picture really is incomplete.
  cut.resize(cut.size() - 3);
  home_.Write("data/Npc/NpcCut.bmp", cut);
  EXPECT_FALSE(LoadSurfaceFromFile("Missing", 3));  // trailer check cannot open it
  EXPECT_FALSE(LoadSurfaceFromFile("Ok", 40));
  // Slot 3 is still free because the failed load of the missing file did not claim it. This load
  // fills it, which makes the next one fail as already taken.
  ASSERT_TRUE(LoadSurfaceFromFile("Ok", 3));
  EXPECT_FALSE(LoadSurfaceFromFile("Ok", 3));
  EXPECT_FALSE(LoadSurfaceFromFile("Empty", 4));  // passes the empty trailer, fails to decode
  EXPECT_FALSE(LoadSurfaceFromFile("Npc\\NpcCut", 20));
  // Five failures give five lines in call order, and the successful load adds none. The number
  // after the comma is the slot for the two slot errors, 0 for a file that cannot be opened and 1
  // for one that cannot be decoded.
  EXPECT_EQ(Log(),
            "Missing.bmp: cannot be opened (No such file or directory),0\n"
            "surface no,40\n"
            "existing,3\n"
            "Empty.bmp: file too short for a bitmap header,1\n"
            "Npc/NpcCut.bmp: bitmap holds fewer pixels than its header declares,1\n");
}

// However large its file, a picture takes no more than its slot: a new slot takes the
// picture's size up to the slot's limit, an existing one keeps its own, and what lies beyond
// is never read into memory.
TEST_F(SurfaceTest, PicturesLargerThanTheirSlotAreCut) {
  const auto big = MakeBmp24(400, 300, Pattern(400, 300, Checker));
  home_.Write("data/Big.bmp", big);
  ASSERT_TRUE(LoadSurfaceFromFile("Big", SurfMyChar));
  EXPECT_EQ(GetSurfaceInfo(SurfMyChar).width, 320);
  EXPECT_EQ(GetSurfaceInfo(SurfMyChar).height, 240);
  const Surface* s = GetSurface(SurfMyChar);
  ASSERT_EQ(s->width, 640);
  ASSERT_EQ(s->height, 480);
  // The last stored pixel, (639, 479), halves to picture pixel (319, 239).
  EXPECT_EQ(s->pixels[479 * 640 + 639], Checker(319, 239)) << "the top-left part is kept";

  // The slot is made first so that the reload meets an existing size, rather than taking its size
  // from the picture.
  ASSERT_TRUE(MakeGenericSurface(256, 256, SurfTileset, false));
  home_.Write("data/stage/PrtBig.bmp", big);
  ASSERT_TRUE(ReloadSurfaceFromFile("stage\\PrtBig", SurfTileset));
  EXPECT_EQ(GetSurface(SurfTileset)->width, 512) << "the tileset stays 256 x 256";
  EXPECT_EQ(GetSurface(SurfTileset)->pixels[511 * 512 + 511], Checker(255, 255));

  // Only the height is over the limit here, so the width of 8 must survive the cut. Static storage
  // keeps the bytes alive while the resource table points at them.
  static const auto tall = MakeBmp24(8, 600, Pattern(8, 600, Checker));
  static const PlatResource extra[] = {{"BITMAP", "Tall", tall.data(), tall.size()}};
  PlatSetExtraResources(extra, 1);
  ASSERT_TRUE(LoadSurfaceFromResource("Tall", SurfCreditsPicture));
  EXPECT_EQ(GetSurfaceInfo(SurfCreditsPicture).width, 8);
  EXPECT_EQ(GetSurfaceInfo(SurfCreditsPicture).height, 240);
  // Unregisters the table so that later tests do not find its entries.
  PlatSetExtraResources(nullptr, 0);

  // A size asked for by code is refused outright, whereas an oversized picture is cut.
  EXPECT_FALSE(MakeGenericSurface(321, 240, 3, false)) << "nor can code make a larger slot";
  EXPECT_FALSE(MakeGenericSurface(160, 17, SurfMapName, false));
  EXPECT_LE(SurfaceBytesInUse(), SurfaceBudgetBytes(2));
}

// Every rectangle the game draws lies inside its sheet's slot, so cutting a picture to its slot
// never cuts away art; and the budget holds the table with every slot full.
TEST(SurfaceLimits, EveryFrameTheGameDrawsFitsItsSlot) {
  for (const layout::FrameEntry& f : layout::kFrames) {
    const layout::SheetEntry& sheet = layout::kSheets[f.sheet];
    const SurfaceSize limit = SurfaceSizeLimit(sheet.surface);
    // Right and bottom are exclusive edges, so they may equal the slot's limit.
    EXPECT_TRUE(f.rect.left >= 0 && f.rect.top >= 0 && f.rect.right <= limit.width &&
                f.rect.bottom <= limit.height)
        << sheet.key << " " << f.name << "[" << f.cell << "] lies outside " << limit.width << " x "
        << limit.height;
  }
  EXPECT_EQ(SurfaceSizeLimit(SurfTileset).width, 256);
  EXPECT_EQ(SurfaceSizeLimit(SurfTileset).height, 256);
  // Doubling both width and height makes four times the pixels.
  EXPECT_EQ(SurfaceBudgetBytes(2), 4 * SurfaceBudgetBytes(1));
  EXPECT_LE(SurfaceBudgetBytes(2), 44500000u) << "the budget the README states";
}

TEST_F(SurfaceTest, TrailerMarkerIsChecked) {
  auto bmp = MakeBmp24(2, 2, Pattern(2, 2, Checker));
  home_.Write("data/Plain.bmp", bmp);
  // The marker goes after the pixel data, so the bitmap must still decode with four extra bytes at
  // its end.
  bmp.insert(bmp.end(), {'M', 'W', '0', '1'});
  home_.Write("data/Marked.bmp", bmp);
  SetImageTrailerMarker("MW01");
  // The refused load must leave slot 3 empty, since the last line of the test loads into it again.
  EXPECT_FALSE(LoadSurfaceFromFile("Plain", 3));
  EXPECT_TRUE(LoadSurfaceFromFile("Marked", 4));
  SetImageTrailerMarker("");
  EXPECT_TRUE(LoadSurfaceFromFile("Plain", 3));
}

TEST_F(SurfaceTest, ReloadDrawsIntoTheExistingSlot) {
  ASSERT_TRUE(MakeGenericSurface(4, 4, 21, false));
  // A known background colour shows which pixels the reloads leave alone.
  FillSurfaceRect({0, 0, 4, 4}, 0x00777777, 21);
  home_.Write("data/Small.bmp", MakeBmp24(2, 2, Pattern(2, 2, Checker)));
  home_.Write("data/Large.bmp", MakeBmp24(8, 8, Pattern(8, 8, Checker)));
  ASSERT_TRUE(ReloadSurfaceFromFile("Small", 21));
  const Surface* s = GetSurface(21);
  EXPECT_EQ(s->width, 8) << "the slot keeps its size";
  EXPECT_EQ(s->pixels[0], Checker(0, 0));
  // Stored pixel (6, 2) is logical (3, 1), inside the 4x4 slot but outside the 2x2 picture.
  EXPECT_EQ(s->pixels[2 * 8 + 6], 0x00777777u) << "a smaller bitmap leaves the rest";
  ASSERT_TRUE(ReloadSurfaceFromFile("Large", 21));
  // Read through the pointer taken before this reload, so the surface must stay in place and be
  // redrawn, not replaced.
  EXPECT_EQ(s->pixels[7 * 8 + 7], Checker(3, 3)) << "a larger one is cut";
  // The slot began as a generic one. Its origin has to follow the reload, because restoring after
  // a loss goes by origin.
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
  // The last argument puts this slot in system memory, unlike slot 13, which otherwise has the
  // same size and fill.
  ASSERT_TRUE(MakeGenericSurface(2, 2, 10, true));
  FillSurfaceRect({0, 0, 2, 2}, 0x00445566, 10);
  // The loss is set for the current frame and takes effect through the present that follows, so
  // both calls are needed before restoring.
  HeadlessScheduleSurfaceLoss(HeadlessFrame());
  PlatPresent(BackBuffer().pixels.data(), BackBuffer().width);
  // Primary, back buffer and the two display-memory slots.
  EXPECT_EQ(RestoreSurfaces(), 4);
  EXPECT_EQ(GetSurface(16)->pixels[0], Checker(0, 0));
  // The fill colour is not remembered: only slots with a file or resource behind them can get
  // their picture back.
  EXPECT_EQ(GetSurface(13)->pixels[0], 0u) << "generic slots come back black";
  EXPECT_EQ(GetSurface(10)->pixels[0], 0x00445566u);
  // A second call finds nothing lost, so restoring also clears the lost state.
  EXPECT_EQ(RestoreSurfaces(), 0);
}

}  // namespace
