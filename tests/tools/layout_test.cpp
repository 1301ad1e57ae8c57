// The layout file: its reader and errors, the header it becomes, and the art check a sheet
// passes when it compiles.
#include <gtest/gtest.h>

#include <string>

#include "picture/layout.h"

namespace {

const char kLayout[] =
    "# two sheets\n"
    "sheet box 26 TextBox\n"
    "sheet logo 1 HALDEN resource\n"
    "box Frame 0 0 244 8\n"
    "box Digit grid 0 56 8 8 10 10   # digits\n"
    "box Weapon grid 0 16 24 16 13 14 step 24 96 empty=0 blank=6,8-9\n"
    "box Gap 136 80 152 80 empty\n"
    "logo Picture 0 0 160 16\n";

// Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value. After a
// failed parse the caller still gets whatever the layout holds.
Layout Parse(const std::string& text) {
  Layout layout;
  std::string error;
  EXPECT_TRUE(ParseLayout(text, "layout.txt", &layout, &error)) << error;
  return layout;
}

TEST(LayoutTest, ReadsSheetsFramesGridsAndMarks) {
  Layout layout = Parse(kLayout);
  ASSERT_EQ(layout.sheets.size(), 2u);
  const LayoutSheet& box = layout.sheets[0];
  EXPECT_EQ(box.key, "box");
  EXPECT_EQ(box.surface, 26);
  EXPECT_EQ(box.file, "TextBox");
  EXPECT_FALSE(box.resource);
  EXPECT_TRUE(layout.sheets[1].resource);
  // Frame, Digit, Weapon and Gap; Picture belongs to the logo sheet.
  ASSERT_EQ(box.frames.size(), 4u);

  const LayoutFrame* digit = box.Find("Digit");
  ASSERT_NE(digit, nullptr);
  EXPECT_EQ(digit->line, 5);
  // Cell 7 of 10 columns is still in the first row: left is 0 + 7 * 8 = 56, and top stays at 56.
  // Right and bottom are one past the last pixel.
  LayoutRect d7 = digit->Cell(7);
  EXPECT_EQ(d7.left, 56);
  EXPECT_EQ(d7.top, 56);
  EXPECT_EQ(d7.right, 64);
  EXPECT_EQ(d7.bottom, 64);

  // The step moves whole blocks while each cell keeps its own size.
  const LayoutFrame* weapon = box.Find("Weapon");
  ASSERT_NE(weapon, nullptr);
  // With 13 columns, cell 13 is column 0 of row 1. Its top moves by the step of 96, while its
  // height stays 16.
  LayoutRect w13 = weapon->Cell(13);
  EXPECT_EQ(w13.left, 0);
  EXPECT_EQ(w13.top, 16 + 96);
  EXPECT_EQ(w13.right, 24);
  EXPECT_EQ(w13.bottom, 16 + 96 + 16);
  // The last cell of the first row: 12 * 24 = 288.
  EXPECT_EQ(weapon->Cell(12).left, 288);
  // Cells not listed count as art. The range 8-9 includes both ends, and cell 7, between the
  // listed ones, must stay unmarked.
  std::vector<LayoutMark> marks(14, MarkArt);
  marks[0] = MarkEmpty;
  marks[6] = marks[8] = marks[9] = MarkBlank;
  EXPECT_EQ(weapon->marks, marks);

  const LayoutFrame* gap = box.Find("Gap");
  ASSERT_NE(gap, nullptr);
  EXPECT_FALSE(gap->grid);
  // A single frame carries exactly one mark, as if it were a grid of one cell.
  EXPECT_EQ(gap->marks, std::vector<LayoutMark>{MarkEmpty});
}

TEST(LayoutTest, ErrorsNameFileAndLine) {
  // The label in what is printed on failure, to tell apart cases whose expected errors are the
  // same.
  struct Case {
    const char* what;
    const char* text;
    const char* error;  // after "layout.txt"
  };
  // One fault per case, with valid lines before it where the parser must get that far. Some sit
  // right at a limit: cells 0 to 9 make empty=10 one too many, blank=0-2 meets empty=1 at cell 1,
  // and 100 columns of 8 pixels from 8000 end at 8800, past 8192. A frame of 0 0 0 8 has its edges
  // in order, so it gets the error about area and not the one about ranges.
  const Case cases[] = {
      {"frame before its sheet", "box A 0 0 1 1\n",
       ":1: sheet \"box\" is not declared (\"sheet KEY SURFACE FILE\" first)"},
      {"short sheet", "sheet box 26\n", ":1: a sheet reads \"sheet KEY SURFACE FILE [resource]\""},
      {"bad key", "sheet Box 26 TextBox\n",
       ":1: sheet key \"Box\" must be lower_case letters, digits and _ (and not a C++ word)"},
      {"keyword key", "sheet default 26 TextBox\n",
       ":1: sheet key \"default\" must be lower_case letters, digits and _ (and not a C++ word)"},
      {"sheet twice", "sheet box 26 TextBox\nsheet box 27 Face\n",
       ":2: sheet \"box\" declared twice"},
      {"surface", "sheet box 40 TextBox\n", ":1: the surface is a slot from 0 to 39"},
      {"file", "sheet box 26 Text\"Box\n",
       ":1: file name \"Text\"Box\" may hold letters, digits, _, - and \\ only"},
      {"lower-case name", "sheet box 26 T\nbox frame 0 0 1 1\n",
       ":2: a frame needs a CamelCase name after the sheet"},
      {"name twice", "sheet box 26 T\nbox A 0 0 1 1\nbox A 0 0 2 2\n",
       ":3: frame A is already in sheet box"},
      {"short frame", "sheet box 26 T\nbox A 0 0 1\n",
       ":2: a frame reads \"KEY NAME L T R B [mark]\" or \"KEY NAME grid ...\""},
      {"not a number", "sheet box 26 T\nbox A 0 0 1 x\n",
       ":2: a frame reads \"KEY NAME L T R B [mark]\" or \"KEY NAME grid ...\""},
      {"backwards", "sheet box 26 T\nbox A 4 0 1 1\n",
       ":2: a frame needs 0 <= L <= R and 0 <= T <= B, within 8192 pixels"},
      {"no area", "sheet box 26 T\nbox A 0 0 0 8\n",
       ":2: frame A has no area; mark it blank or empty"},
      {"unknown mark", "sheet box 26 T\nbox A 0 0 1 1 hidden\n",
       ":2: unknown word \"hidden\" (marks are blank and empty)"},
      {"list on a single frame", "sheet box 26 T\nbox A 0 0 1 1 blank=0\n",
       ":2: only a grid's marks take a list of cells"},
      {"short grid", "sheet box 26 T\nbox A grid 0 0 8 8 10\n",
       ":2: a grid reads \"KEY NAME grid L T W H COLUMNS COUNT [step SX SY] [marks]\""},
      {"zero cells", "sheet box 26 T\nbox A grid 0 0 8 8 10 0\n",
       ":2: a grid needs L, T of 0 or more, W, H and COLUMNS of 1 or more and 1 to 4096 cells"},
      {"bad step", "sheet box 26 T\nbox A grid 0 0 8 8 10 10 step 8\n",
       ":2: step takes the distances SX SY between cells, 0 or more"},
      {"too far", "sheet box 26 T\nbox A grid 8000 0 8 8 100 100\n",
       ":2: the grid reaches beyond 8192 pixels"},
      {"cell out of range", "sheet box 26 T\nbox A grid 0 0 8 8 10 10 empty=10\n",
       ":2: \"empty=10\" needs cells from 0 to 9, as in empty=0,3-5"},
      {"cell marked twice", "sheet box 26 T\nbox A grid 0 0 8 8 10 10 empty=1 blank=0-2\n",
       ":2: cell 1 of A is marked twice"},
  };
  for (const Case& c : cases) {
    Layout layout;
    std::string error;
    EXPECT_FALSE(ParseLayout(c.text, "layout.txt", &layout, &error)) << c.what;
    // The whole message is compared, so any change of wording in the parser must be repeated in
    // the table above.
    EXPECT_EQ(error, std::string("layout.txt") + c.error) << c.what;
  }
}

TEST(LayoutTest, HeaderHasConstantsGridFunctionsAndTheFrameTable) {
  const std::string h = GenerateLayoutHeader(Parse(kLayout), "layout.txt");
  // Fragments are searched for one by one, so neither their order nor the text between them is
  // checked. The grid functions must agree with the cells the parser computes: for Weapon, i = 13
  // gives left 13 % 13 * 24 = 0 and top 16 + 13 / 13 * 96 = 112, as in its row of the frame table.
  // Those rows hold the sheet's index, the name, the cell, the rectangle and the mark, with -1 as
  // the cell of a frame that is not a grid.
  const char* const expected[] = {
      "namespace box {\n",
      "constexpr int kSurface = 26;\n",
      "constexpr char kFile[] = \"TextBox\";\n",
      "constexpr Rect Frame = {0, 0, 244, 8};\n",
      "constexpr int kDigitCount = 10;\n",
      "constexpr Rect Digit(int i) {\n"
      "  return {0 + i % 10 * 8, 56 + i / 10 * 8, 0 + i % 10 * 8 + 8, 56 + i / 10 * 8 + 8};\n}\n",
      // The step, not the cell size, moves the cells.
      "  return {0 + i % 13 * 24, 16 + i / 13 * 96, 0 + i % 13 * 24 + 24, 16 + i / 13 * 96 + "
      "16};\n",
      "constexpr Rect Gap = {136, 80, 152, 80};\n",
      "namespace logo {\n",
      "constexpr bool kResource = true;\n",
      "    {\"box\", 26, \"TextBox\", false},\n",
      "    {0, \"Weapon\", 13, {0, 112, 24, 128}, FrameArt},\n",
      "    {0, \"Weapon\", 0, {0, 16, 24, 32}, FrameEmpty},\n",
      "    {0, \"Weapon\", 9, {216, 16, 240, 32}, FrameBlank},\n",
      "    {0, \"Gap\", -1, {136, 80, 152, 80}, FrameEmpty},\n",
      // 1 + 10 + 14 + 1 cells of box, 1 of logo.
      "inline constexpr int kFrameCount = 27;\n",
  };
  for (const char* line : expected) EXPECT_NE(h.find(line), std::string::npos) << line;
  // Backslashes of file names are escaped in the text the header carries.
  Layout gui = Parse("sheet arms 12 GUI\\ArmsImg\n");
  // The parsed name has one backslash and the header text must hold two, which this literal writes
  // as four.
  EXPECT_NE(GenerateLayoutHeader(gui, "l").find("kFile[] = \"GUI\\\\ArmsImg\";"),
            std::string::npos);
}

// Every pixel starts at 0, which the art check treats as transparent. The cast makes the product
// size_t before multiplying, so large sizes don't overflow int.
Image Picture(int w, int h) {
  Image img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<size_t>(w) * h, 0);
  return img;
}

TEST(LayoutTest, ArtCheckFindsEveryFault) {
  // Frames of each kind on a 16 x 8 sheet. Full and Skipped must pass: Full needs only one pixel
  // of art, and Skipped is blank, so having none is no fault. Outside is one pixel too wide.
  Layout layout = Parse(
      "sheet s 0 S\n"
      "s Full 0 0 4 4\n"
      "s Hollow 4 0 8 4\n"
      "s Clear 8 0 12 4 empty\n"
      "s Skipped 12 0 16 4 blank\n"
      "s Row grid 0 4 4 4 4 4 empty=3\n"
      "s Outside 0 0 17 4\n");
  Image img = Picture(16, 8);
  // Returns a reference so the lines below can assign through it. The 16 is the picture's width
  // and must change with it.
  auto at = [&](int x, int y) -> uint32_t& { return img.pixels[y * 16 + x]; };
  at(3, 3) = 0x102030;   // Full has art in its last pixel
  at(9, 1) = 0x010101;   // Clear must be empty; the darkest colour still counts
  at(1, 5) = 0xFFFFFF;   // Row[0]
  at(7, 7) = 0xFFFFFF;   // Row[1]
  // Row's cells are 4 x 4 from y = 4, so cell 3 covers x 12 to 15. Cell 2, x 8 to 11, gets no
  // pixel and is the grid's missing art.
  at(15, 7) = 0xFFFFFF;  // Row[3], which must be empty
  std::string error;
  // The check carries on past the first fault and reports one line per bad frame or cell, in
  // layout order, with no newline after the last.
  EXPECT_FALSE(CheckLayoutFrames(layout, layout.sheets[0], img, &error));
  EXPECT_EQ(error,
            "layout.txt:3: frame Hollow has no art (every pixel transparent)\n"
            "layout.txt:4: frame Clear must be empty but has art at (9, 1)\n"
            "layout.txt:6: frame Row[2] has no art (every pixel transparent)\n"
            "layout.txt:6: frame Row[3] must be empty but has art at (15, 7)\n"
            "layout.txt:7: frame Outside (0, 0, 17, 4) lies outside the 16x8 sheet s");

  // Mended, the same sheet passes; blank frames may lie anywhere.
  at(5, 2) = 0x00FF00;
  // Together with the green pixel in Hollow, these lines undo each fault in turn: Clear is
  // emptied, Row[2] gets a pixel and Row[3] is emptied.
  at(9, 1) = 0;
  at(10, 6) = 0x0000FF;
  at(15, 7) = 0;
  // Outside is gone, and Skipped now reaches 99 x 99, far beyond the sheet, to show that blank
  // frames are exempt from the bounds check as well.
  Layout mended = Parse(
      "sheet s 0 S\n"
      "s Full 0 0 4 4\n"
      "s Hollow 4 0 8 4\n"
      "s Clear 8 0 12 4 empty\n"
      "s Skipped 12 0 99 99 blank\n"
      "s Row grid 0 4 4 4 4 4 empty=3\n");
  EXPECT_TRUE(CheckLayoutFrames(mended, mended.sheets[0], img, &error)) << error;
}

}  // namespace
