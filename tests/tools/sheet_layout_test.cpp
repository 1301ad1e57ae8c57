// Sheet manifests that use the layout: placing at frames, copying and turning parts of the
// sheet, text in a pixel font, and the check that fails a sheet whose frames lack art.
#include <gtest/gtest.h>

#include <string>

#include "picture/picture.h"
#include "support/test_home.h"

namespace {

// An asymmetric 3x2 picture: r g .
//                             b . .
const char kArt[] =
    ". = 000000\n"
    "r = ff0000\n"
    "g = 00ff00\n"
    "b = 0000ff\n"
    "---\n"
    "rg.\n"
    "b..\n";

const char kLayout[] =
    "sheet test 3 Test\n"
    "test Single 4 2 8 6\n"
    "test Cells grid 0 8 4 4 3 6 step 5 4 empty=5\n"
    "test Spare 12 0 16 4 blank\n";

// Each test runs on a new fixture with its own home_, and SetUp puts the art and layout there
// before the body starts. Tests then describe a sheet as directives, pass them to Build, and read
// the result pixel by pixel through At.
class SheetLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_.Write("art.txt", std::string(kArt));
    home_.Write("layout.txt", std::string(kLayout));
  }
  // Builds a 16x16 sheet from the given directives after "size" and "layout".
  bool Build(const std::string& body, Sheet* sheet, std::string* error) {
    // The layout line has to come before the body, since an @NAME reference is refused until a
    // layout is given. The manifest is rewritten on each call, so one test can build several
    // sheets in turn.
    home_.Write("s.sheet", "size 16 16\nlayout layout.txt test\n" + body);
    return BuildSheet(home_.File("s.sheet"), sheet, error);
  }
  // Pixels are stored row by row. Nothing checks the bounds, so x and y must lie inside the sheet;
  // x = 16 on a 16-wide sheet would read the start of the next row.
  uint32_t At(const Sheet& s, int x, int y) { return s.image.pixels[y * s.image.width + x]; }
  TestHome home_;
};

TEST_F(SheetLayoutTest, PlacesAtFramesAndCellsWithOffsets) {
  Sheet s;
  std::string error;
  ASSERT_TRUE(
      Build("place art.txt @Single\n"
            "place art.txt @Cells[4] 1 2\n",
            &s, &error))
      << error;
  EXPECT_EQ(At(s, 4, 2), 0xFF0000u);
  EXPECT_EQ(At(s, 5, 2), 0x00FF00u);
  EXPECT_EQ(At(s, 4, 3), 0x0000FFu);
  // Cell 4 is column 1 of row 1: (0 + 5, 8 + 4), then the offset.
  EXPECT_EQ(At(s, 6, 14), 0xFF0000u);
  // With the offset (1, 2) the picture's corner is at (6, 14), so its second row falls on row 15,
  // the last one of the sheet.
  EXPECT_EQ(At(s, 6, 15), 0x0000FFu);
}

TEST_F(SheetLayoutTest, CopiesAndTurnsPartsOfTheSheet) {
  Sheet s;
  std::string error;
  // The order matters: every copy reads the art that the first directive puts at (0, 0). The
  // destinations don't overlap each other or the source, so each result can be checked on its own.
  ASSERT_TRUE(
      Build("place art.txt 0 0\n"
            "copy 0 0 3 2 8 0 mirror\n"
            "copy 0 0 3 2 12 0 flip\n"
            "copy 0 0 3 2 0 4 rotate 90\n"
            "copy 0 0 3 2 4 4 rotate 270 swap FF0000 FFFF00\n"
            "place art.txt @Cells[0] part 1 0 2 1 scale 2\n",
            &s, &error))
      << error;
  // Mirrored: . g r / . . b
  EXPECT_EQ(At(s, 8, 0), 0u);
  EXPECT_EQ(At(s, 9, 0), 0x00FF00u);
  // Mirroring a 3-wide part sends column x to 2 - x, so red moves from column 0 to 8 + 2 = 10.
  EXPECT_EQ(At(s, 10, 0), 0xFF0000u);
  EXPECT_EQ(At(s, 10, 1), 0x0000FFu);
  // Flipped: b . . / r g .
  EXPECT_EQ(At(s, 12, 0), 0x0000FFu);
  EXPECT_EQ(At(s, 12, 1), 0xFF0000u);
  EXPECT_EQ(At(s, 13, 1), 0x00FF00u);
  // Turned clockwise (2 wide, 3 high): b r / . g / . .
  EXPECT_EQ(At(s, 0, 4), 0x0000FFu);
  // A clockwise turn of this 3x2 part sends (x, y) to (1 - y, x): red at (0, 0) goes to (1, 0),
  // then the destination (0, 4) is added.
  EXPECT_EQ(At(s, 1, 4), 0xFF0000u);
  EXPECT_EQ(At(s, 1, 5), 0x00FF00u);
  EXPECT_EQ(At(s, 0, 5), 0u);
  // Turned the other way, red swapped for yellow: . . / g . / y b
  EXPECT_EQ(At(s, 4, 5), 0x00FF00u);
  // Here (x, y) goes to (y, 2 - x), so red lands at (0, 2) within the copy, which is (4, 6) on the
  // sheet. Green and blue don't match the swap and keep their colours.
  EXPECT_EQ(At(s, 4, 6), 0xFFFF00u);
  EXPECT_EQ(At(s, 5, 6), 0x0000FFu);
  // Only the green pixel, doubled, at cell 0 (0, 8).
  EXPECT_EQ(At(s, 0, 8), 0x00FF00u);
  EXPECT_EQ(At(s, 1, 9), 0x00FF00u);
  // The part is one pixel wide, so at scale 2 it fills columns 0 and 1 only.
  EXPECT_EQ(At(s, 2, 8), 0u);
}

TEST_F(SheetLayoutTest, CompilingChecksTheLayoutsFrames) {
  Sheet s;
  std::string error;
  // Cells 1-4 and Single get nothing.
  ASSERT_TRUE(Build("place art.txt @Cells[0]\n", &s, &error)) << error;
  // Missing art does not fail the build; this separate check finds it afterwards.
  EXPECT_FALSE(CheckFramesHaveArt(s, "s.sheet", &error));
  const std::string layout = home_.File("layout.txt");
  // All bad frames are reported together, one a line with no newline at the end. Spare is absent
  // because it is marked blank, and Cells[5] because the layout wants it empty.
  EXPECT_EQ(error, layout + ":2: frame Single has no art (every pixel transparent)\n" + layout +
                       ":3: frame Cells[1] has no art (every pixel transparent)\n" + layout +
                       ":3: frame Cells[2] has no art (every pixel transparent)\n" + layout +
                       ":3: frame Cells[3] has no art (every pixel transparent)\n" + layout +
                       ":3: frame Cells[4] has no art (every pixel transparent)");

  // Every frame drawn, the empty cell left alone: the sheet compiles.
  std::string body = "place art.txt @Single\n";
  // Stops at cell 4, since any art in cell 5 would fail the check.
  for (int i = 0; i < 5; ++i) body += "place art.txt @Cells[" + std::to_string(i) + "]\n";
  ASSERT_TRUE(Build(body, &s, &error)) << error;
  EXPECT_TRUE(CheckFramesHaveArt(s, "s.sheet", &error)) << error;

  // Art spilling into the empty cell fails it.
  ASSERT_TRUE(Build(body + "place art.txt @Cells[5] 1 1\n", &s, &error)) << error;
  EXPECT_FALSE(CheckFramesHaveArt(s, "s.sheet", &error));
  // Cell 5 starts at (10, 12), so the offset (1, 1) puts the picture's red corner pixel at (11,
  // 13), the position the message gives.
  EXPECT_EQ(error, layout + ":3: frame Cells[5] must be empty but has art at (11, 13)");
}

TEST_F(SheetLayoutTest, TextIsWrittenInTheFont) {
  // The rows are 6 wide, two cells of 3. No gap line is given, so the expected positions rest on
  // the default of 1.
  home_.Write("t.font",
              "# two glyphs\n"
              "cell 3 3\n"
              "space 2\n"
              "glyphs I-\n"
              "---\n"
              "#.....\n"
              "#..###\n"
              "#.....\n");
  Sheet s;
  std::string error;
  ASSERT_TRUE(
      Build("text t.font 0 0 \"I -I\" colour 123456\n"
            "text t.font @Single \"I\" colour 00FF00 shadow 0000FF centre 4\n",
            &s, &error))
      << error;
  // I is one pixel wide, a gap of 1, the space 2, then - (3 wide) and I.
  EXPECT_EQ(At(s, 0, 0), 0x123456u);
  EXPECT_EQ(At(s, 0, 2), 0x123456u);
  EXPECT_EQ(At(s, 1, 0), 0u);
  EXPECT_EQ(At(s, 4, 1), 0x123456u);
  EXPECT_EQ(At(s, 6, 1), 0x123456u);
  EXPECT_EQ(At(s, 4, 0), 0u);
  EXPECT_EQ(At(s, 8, 0), 0x123456u);
  // Centred in 4 pixels from (4, 2): x 5, with its shadow one pixel down and right.
  EXPECT_EQ(At(s, 5, 2), 0x00FF00u);
  // The spare width is 4 - 1 = 3, and half of it rounds down to 1, hence x = 4 + 1.
  EXPECT_EQ(At(s, 5, 4), 0x00FF00u);
  EXPECT_EQ(At(s, 6, 3), 0x0000FFu);
  EXPECT_EQ(At(s, 6, 5), 0x0000FFu);
  EXPECT_EQ(At(s, 5, 5), 0u);
}

TEST_F(SheetLayoutTest, ErrorsNameTheManifestLine) {
  home_.Write("t.font", "cell 1 1\nglyphs A\n---\n#\n");
  struct Case {
    const char* what;
    const char* body;  // after size and layout, so on line 3
    const char* error;
  };
  // Several cases sit just past a limit: @Single plus 11 starts at x = 15, where a 3-wide picture
  // overruns 16 columns; Cells[6] is one past the last cell; and a part ending at column 4 leaves
  // a 3-wide picture. Black is refused for text because 000000 is the value of an empty pixel.
  const Case cases[] = {
      {"unknown frame", "place art.txt @Nothing\n",
       ":3: the layout has no frame Nothing in sheet test"},
      {"grid without a cell", "place art.txt @Cells\n", ":3: Cells is a grid of 6: say @Cells[i]"},
      {"single with a cell", "place art.txt @Single[0]\n",
       ":3: Single is a single frame: say @Single"},
      {"cell out of range", "place art.txt @Cells[6]\n", ":3: Cells has cells 0 to 5"},
      {"bad reference", "place art.txt @Cells[x]\n", ":3: \"@Cells[x]\" reads @NAME or @NAME[i]"},
      {"off the sheet", "place art.txt @Single 11 0\n",
       ":3: art.txt does not fit the sheet at (15, 2)"},
      {"bad rotation", "place art.txt 0 0 rotate 45\n", ":3: rotate takes 90, 180 or 270"},
      {"part outside", "place art.txt 0 0 part 0 0 4 1\n",
       ":3: part takes L T R B inside the 3x2 picture art.txt"},
      {"unknown option", "place art.txt 0 0 shiny\n", ":3: unknown place option \"shiny\""},
      {"copy outside", "copy 10 10 20 20 0 0\n", ":3: copy's source must lie inside the sheet"},
      {"layout twice", "layout layout.txt test\n", ":3: layout given twice"},
      {"unclosed quote", "text t.font 0 0 \"A\n", ":3: a quote is not closed"},
      {"text without quotes", "text t.font 0 0 A\n",
       ":3: text reads FONT X Y \"TEXT\" [options] (or FONT @NAME ...)"},
      {"missing glyph", "text t.font 0 0 \"AB\"\n", ":3: character 'B' is not in the font t.font"},
      {"text off the sheet", "text t.font 16 0 \"A\"\n",
       ":3: the text \"A\" does not fit the sheet at (16, 0)"},
      {"black text", "text t.font 0 0 \"A\" colour 000000\n",
       ":3: colour takes a colour RRGGBB other than black"},
  };
  for (const Case& c : cases) {
    Sheet s;
    std::string error;
    EXPECT_FALSE(Build(c.body, &s, &error)) << c.what;
    // The whole message is compared, so a case also fails if a second error is appended or another
    // check fires first.
    EXPECT_EQ(error, home_.File("s.sheet") + c.error) << c.what;
  }
  // Without a layout line a frame reference cannot be resolved; a layout must know the key.
  home_.Write("n.sheet", "size 4 4\nplace art.txt @Single\n");
  Sheet s;
  std::string error;
  EXPECT_FALSE(BuildSheet(home_.File("n.sheet"), &s, &error));
  EXPECT_EQ(error, home_.File("n.sheet") + ":2: @Single needs a \"layout FILE KEY\" line first");
  home_.Write("k.sheet", "size 4 4\nlayout layout.txt other\n");
  EXPECT_FALSE(BuildSheet(home_.File("k.sheet"), &s, &error));
  EXPECT_EQ(error, home_.File("k.sheet") + ":2: layout.txt has no sheet \"other\"");
}

TEST(FontTest, ReadsGlyphsCutToTheirInk) {
  Font font;
  std::string error;
  // The rows are 8 wide, so each row of cells holds two glyphs: a and b on top, c below. The
  // fourth cell stays unused, which is allowed; only too few cells is an error.
  ASSERT_TRUE(
      ParseFont("cell 4 2\nglyphs ab\nglyphs c\n---\n#...##..\n#....#..\n###.....\n.#......\n",
                "f.font", &font, &error))
      << error;
  EXPECT_EQ(font.glyphs, "abc");
  EXPECT_EQ(font.space, 2) << "half the cell unless given";
  ASSERT_EQ(font.pictures.size(), 3u);
  EXPECT_EQ(font.pictures[0].width, 1);
  EXPECT_EQ(font.pictures[1].width, 2);
  // One value per pixel, row by row, 1 for ink: "##" over ".#" once the two blank columns on the
  // right are cut.
  EXPECT_EQ(font.pictures[1].pixels, (std::vector<uint32_t>{1, 1, 0, 1}));
  EXPECT_EQ(font.pictures[2].width, 3) << "the second row of cells";

  struct Case {
    const char* text;
    const char* error;
  };
  // A fault within a line is reported at that line. What can only be known once the text has
  // ended, such as a missing cell line or too few cells, is reported at the last line.
  const Case cases[] = {
      {"glyphs A\n---\n#\n", ":3: no \"cell W H\" line"},
      {"cell 1 1\nglyphs AA\n---\n#\n", ":2: glyph 'A' listed twice"},
      {"cell 0 1\n",
       ":1: font lines read \"cell W H\", \"space N\", \"gap N\" or \"glyphs CHARS\" "
       "(sizes up to 64)"},
      {"cell 1 1\nglyphs ABC\n---\n##\n", ":4: the rows hold 2 cells of 1x1 for 3 glyphs"},
      {"cell 1 1\nglyphs A\n---\n#\n##\n", ":5: row is 2 wide, the first row is 1"},
      {"cell 1 1\nglyphs A\n", ":2: no \"---\" line and glyph rows"},
  };
  for (const Case& c : cases) {
    Font f;
    EXPECT_FALSE(ParseFont(c.text, "f.font", &f, &error)) << c.text;
    EXPECT_EQ(error, std::string("f.font") + c.error) << c.text;
  }
}

}  // namespace
