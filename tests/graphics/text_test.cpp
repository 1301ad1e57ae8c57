// Text cells and the digit sprites.
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/blit.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "platform/text.h"
#include "support/test_home.h"

namespace {

// Columns of `id` that hold ink of the given pixel value, as [first, last], or {-1, -1}.
std::pair<int, int> InkColumns(int id, uint32_t pixel) {
  const Surface* s = GetSurface(id);
  int first = -1, last = -1;
  for (int x = 0; x < s->width; ++x) {
    for (int y = 0; y < s->height; ++y) {
      if (s->pixels[y * s->width + x] == pixel) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

class TextTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InitDisplay(GetParam() == 1 ? DisplayWindowed1x : DisplayWindowed2x, 0));
    CreateTextFont("");
    ASSERT_TRUE(MakeGenericSurface(216, 16, 30, false));
  }
  void TearDown() override {
    ReleaseTextFont();
    EndDisplay();
  }
  TestHome home_;
};

TEST_P(TextTest, CellSizesFollowTheMagnification) {
  EXPECT_EQ(TextCellWidth(), GetParam() == 1 ? 6 : 10);
  EXPECT_EQ(TextCellHeight(), GetParam() == 1 ? 12 : 20);
}

// Each single-byte character takes one cell and each double-byte character two, so the
// character after a two-byte one starts two cells on.
TEST_P(TextTest, DoubleByteCharactersTakeTwoCells) {
  const int cell = TextCellWidth();
  const uint32_t white = 0x00FFFFFF;
  const uint32_t pixel = static_cast<uint32_t>(ToSurfaceColor(white));
  struct Case {
    const char* text;
    int cells_before_last;  // cells taken before the final 'W'
  };
  const Case cases[] = {
      {"W", 0},
      {"AW", 1},
      {"\x82\xa0W", 2},          // hiragana A, then W
      {"\x82\xa0\x88\x9fW", 4},  // two double-byte characters
      {"\xb1W", 1},              // a half-width katakana is one byte, one cell
  };
  for (const Case& c : cases) {
    FillSurfaceRect({0, 0, 216, 16}, 0, 30);
    // Draw the prefix in one colour and the final W in another to find where W landed.
    std::string prefix(c.text, std::strlen(c.text) - 1);
    DrawTextToSurface(0, 0, prefix.c_str(), 0x000000FF, 30);
    DrawTextToSurface(c.cells_before_last * cell / Magnification(), 0, "W", white, 30);
    auto alone = InkColumns(30, pixel);
    FillSurfaceRect({0, 0, 216, 16}, 0, 30);
    DrawTextToSurface(0, 0, c.text, white, 30);
    auto ink = InkColumns(30, pixel);
    EXPECT_EQ(SjisCellCount(c.text), c.cells_before_last + 1) << c.text;
    ASSERT_GE(ink.first, 0) << c.text;
    // Every white column lies inside the cells the whole string takes ...
    EXPECT_LT(ink.second, (c.cells_before_last + 1) * cell) << c.text;
    // ... and the W's columns are where W alone lands at its cell.
    EXPECT_EQ(ink.second, alone.second) << c.text;
  }
}

TEST_P(TextTest, UnknownFaceStillDraws) {
  CreateTextFont("No Such Face At All");
  DrawTextToSurface(0, 0, "Hello", 0x00FFFFFF, 30);
  EXPECT_GE(InkColumns(30, static_cast<uint32_t>(ToSurfaceColor(0x00FFFFFF))).first, 0);
}

TEST_P(TextTest, BackgroundStaysUntouched) {
  FillSurfaceRect({0, 0, 216, 16}, 0x00123456, 30);
  DrawTextToSurface(0, 0, "I", 0x00FFFFFF, 30);
  EXPECT_EQ(GetSurface(30)->pixels[GetSurface(30)->width - 1], 0x00123456u);
}

INSTANTIATE_TEST_SUITE_P(Magnification, TextTest, ::testing::Values(1, 2));

// DrawNumber with a digit sheet whose digit d is coloured d + 1.
class NumberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 0));
    ASSERT_TRUE(MakeGenericSurface(80, 72, SurfTextBox, false));
    for (int d = 0; d < 10; ++d) FillSurfaceRect(DigitRect(d), d + 1, SurfTextBox);
  }
  void TearDown() override { EndDisplay(); }
  // The four cells as a string: the digit drawn there, or '.' for none.
  std::string Cells() {
    std::string s;
    for (int p = 0; p < 4; ++p) {
      uint32_t v = BackBuffer().pixels[20 * 320 + 100 + 8 * p + 4];
      s += v == 0 ? '.' : static_cast<char>('0' + v - 1);
    }
    return s;
  }
  TestHome home_;
};

TEST_F(NumberTest, RightAlignedWithoutLeadingZeros) {
  struct Case {
    int value;
    bool two;
    const char* cells;
  };
  const Case cases[] = {
      {0, false, "...0"},   {0, true, "..00"},     {5, true, "..05"},      {7, false, "...7"},
      {105, false, ".105"}, {1234, false, "1234"}, {10000, false, "9999"}, {-3, false, "...0"},
      {-3, true, "..00"},   {60, true, "..60"},
  };
  for (const Case& c : cases) {
    FillRect(GameClipRect, 0);
    DrawNumber(100, 20, c.value, c.two);
    EXPECT_EQ(Cells(), c.cells) << c.value << (c.two ? " two" : "");
  }
}

}  // namespace
