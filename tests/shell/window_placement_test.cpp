// The saved window position: size limits, the pull into the work area, and safe saving.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/window.h"
#include "shell/window_placement.h"
#include "support/file_size_limit.h"
#include "support/test_home.h"

namespace {

// Stands in as the window procedure: these tests look only at the window's geometry and show
// state, so every message gets the same answer.
int NoProc(const PlatMessage&) { return 1; }

class PlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessSetWorkArea({0, 0, 1920, 1040});
    // The last four numbers are the limits the cases rely on: at most 1928 by 1048, at least 136
    // by 39. The largest size is 8 more than the work area each way.
    HeadlessSetMetrics({1920, 1080, 1928, 1048, 136, 39});
    PlatWindowConfig c = {"Marrowen", 320, 240, false, true};
    ASSERT_TRUE(PlatCreateWindow(c, NoProc));
  }
  // Writes left, top, right, bottom and show state as a 20-byte file. A smaller `size` cuts the
  // end off to make a short file.
  void WriteRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t show, size_t size = 20) {
    int32_t v[5] = {l, t, r, b, show};
    std::vector<unsigned char> bytes(20);
    std::memcpy(bytes.data(), v, 20);
    bytes.resize(size);
    home_.Write("window.rect", bytes);
  }
  PlatRect Current() {
    PlatRect r;
    EXPECT_TRUE(PlatGetWindowRect(&r));
    return r;
  }
  TestHome home_;
};

TEST_F(PlacementTest, LimitsThenPullsInsideTheWorkArea) {
  struct Case {
    PlatRect saved;
    PlatRect want;
  };
  // A saved 1800 to 2200 is 400 wide, so pulling its right edge to 1920 puts the left at 1520. A
  // width of 3000 is first cut to 1928, and the pull to 1920 then leaves the left at -8. That edge
  // is not moved back to 0, so the right and bottom edges have the last word. The INT32 case has a
  // width too large for 32 bits and must still come out at the largest size.
  const Case cases[] = {
      {{100, 100, 500, 400}, {100, 100, 500, 400}},
      {{1800, 1000, 2200, 1300}, {1520, 740, 1920, 1040}},  // right and bottom edges inside
      {{-50, -20, 350, 280}, {0, 0, 400, 300}},
      {{10, 10, 20, 20}, {10, 10, 146, 49}},    // below the minimum size
      {{0, 0, 3000, 200}, {-8, 0, 1920, 200}},  // cut to the maximised width first
      {{0, 0, 400, 5000}, {0, -8, 400, 1040}},
      {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {-8, -8, 1920, 1040}},
  };
  for (const Case& c : cases) {
    WriteRect(c.saved.left, c.saved.top, c.saved.right, c.saved.bottom, PlatShowNormal);
    EXPECT_TRUE(RestoreWindowPlacement("window.rect", true));
    PlatRect r = Current();
    EXPECT_EQ(r.left, c.want.left) << c.saved.left << "," << c.saved.top;
    EXPECT_EQ(r.top, c.want.top) << c.saved.left << "," << c.saved.top;
    EXPECT_EQ(r.right, c.want.right) << c.saved.left << "," << c.saved.top;
    EXPECT_EQ(r.bottom, c.want.bottom) << c.saved.left << "," << c.saved.top;
  }
}

TEST_F(PlacementTest, WithoutResizeOnlyMoves) {
  PlatRect before = Current();
  WriteRect(1800, 1000, 2200, 1300, PlatShowNormal);
  RestoreWindowPlacement("window.rect", false);
  PlatRect r = Current();
  // The pull is worked out from the saved size of 400 by 300, giving 1920 - 400 and 1040 - 300,
  // although the window keeps its own size.
  EXPECT_EQ(r.left, 1520);
  EXPECT_EQ(r.top, 740);
  EXPECT_EQ(r.right - r.left, before.right - before.left);
}

// A missing or short file is no error: the call still returns true and leaves the window alone.
TEST_F(PlacementTest, ShortOrMissingFilesKeepTheCentredWindow) {
  PlatRect before = Current();
  EXPECT_TRUE(RestoreWindowPlacement("window.rect", true));
  // At 19 bytes the file is one short. Its edges and maximised state differ from the window's, so
  // using any part of it would show in the checks below.
  WriteRect(5, 5, 400, 400, PlatShowMaximized, 19);
  EXPECT_TRUE(RestoreWindowPlacement("window.rect", true));
  PlatRect r = Current();
  EXPECT_EQ(r.left, before.left);
  EXPECT_EQ(r.top, before.top);
  EXPECT_EQ(HeadlessShowState(), PlatShowNormal);
}

// The show state is applied even when resizing is not allowed.
TEST_F(PlacementTest, MaximisedShowStateIsRestored) {
  WriteRect(5, 5, 400, 400, PlatShowMaximized);
  EXPECT_TRUE(RestoreWindowPlacement("window.rect", false));
  EXPECT_EQ(HeadlessShowState(), PlatShowMaximized);
}

TEST_F(PlacementTest, SaveWritesTheRectangleAndShowState) {
  // Moves the window to a known place, so the saved left and top can be checked against fixed
  // numbers.
  PlatMoveWindow(30, 40);
  ASSERT_TRUE(SaveWindowPlacement("window.rect"));
  auto bytes = home_.Read("window.rect");
  ASSERT_EQ(bytes.size(), 20u);
  int32_t v[5];
  std::memcpy(v, bytes.data(), 20);
  PlatRect r = Current();
  EXPECT_EQ(v[0], 30);
  EXPECT_EQ(v[1], 40);
  EXPECT_EQ(v[2], r.right);
  EXPECT_EQ(v[3], r.bottom);
  EXPECT_EQ(v[4], PlatShowNormal);
}

TEST_F(PlacementTest, AFailedSaveLeavesTheOldFile) {
  WriteRect(1, 2, 3, 4, 1);
  auto before = home_.Read("window.rect");
  {
    // Four bytes is less than the 20 needed, so the write fails partway. The inner block lifts the
    // limit before the folder is examined.
    FileSizeLimit limit(4);  // the new placement cannot be written whole
    EXPECT_FALSE(SaveWindowPlacement("window.rect"));
  }
  EXPECT_EQ(home_.Read("window.rect"), before);
  EXPECT_EQ(home_.List(), (std::vector<std::string>{"data", "window.rect"}))
      << "no temporary file is left";
}

}  // namespace
