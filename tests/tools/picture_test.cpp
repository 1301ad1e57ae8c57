// The picture compiler: pixel-art, PNG and sheet manifests to BMP, read back by the game's own
// bitmap reader, and its error messages.
#include <gtest/gtest.h>

#include <string>

#include "graphics/bmp.h"
#include "picture/picture.h"
#include "support/test_home.h"
#include "toolkit/png_io.h"

namespace {

// A 3 x 2 sprite whose '.' is colour 0, which counts as transparent when it is placed on a sheet.
// The tests below depend on its exact pixels.
const char kArt[] =
    "# a test sprite\n"
    ". = 000000\n"
    "r = ff0000\n"
    "g = 00ff00\n"
    "---\n"
    "r.g\n"
    "gr.\n";

// EXPECT lets the test go on after a bad decode, so the comparisons that follow may fail as well.
Image Decode(const std::vector<uint8_t>& bmp) {
  Image img;
  std::string error;
  EXPECT_TRUE(DecodeBmp(bmp.data(), bmp.size(), &img, &error)) << error;
  return img;
}

TEST(PictureTest, PixelArtRoundTrip) {
  Image art;
  std::string error;
  ASSERT_TRUE(ParsePixelArt(kArt, "sprite.txt", &art, &error)) << error;
  Image back = Decode(EncodeBmp24(art, ""));
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  // Pixels run row by row from the top. The rows differ, so a flipped image would show. BMP pads
  // each row to four bytes, so a width of 3 (9 bytes stored as 12) tests the padding too.
  EXPECT_EQ(back.pixels, (std::vector<uint32_t>{0xFF0000, 0, 0x00FF00, 0x00FF00, 0xFF0000, 0}));
}

TEST(PictureTest, PngRoundTripAndTrailer) {
  TestHome home;
  // Colours with three different channel values reveal swapped red and blue.
  std::vector<uint32_t> px = {0x123456, 0, 0xABCDEF, 0x010203, 0x0000FF, 0xFFFFFF};
  std::string error;
  ASSERT_TRUE(WritePng(home.File("p.png"), px.data(), 3, 2, 3, &error)) << error;
  Image png;
  ASSERT_TRUE(LoadPicture(home.File("p.png"), &png, &error)) << error;
  auto bmp = EncodeBmp24(png, "MW01");
  // The trailer must be the very last four bytes of the file.
  EXPECT_EQ(std::string(bmp.end() - 4, bmp.end()), "MW01");
  EXPECT_EQ(Decode(bmp).pixels, px) << "the trailer does not disturb the pixels";
}

TEST(PictureTest, SheetPlacesPicturesAndChecksFrames) {
  TestHome home;
  home.Write("sprite.txt", std::string(kArt));
  // Doubled, the 3 x 2 sprite is 6 x 4, so at (4, 0) it exactly fills the rest of the 10 x 4
  // sheet.
  home.Write("sheet.sheet",
             "size 10 4\n"
             "fill 202020\n"
             "place sprite.txt 1 1\n"
             "place sprite.txt 4 0 scale 2\n"
             "frame small 1 1 4 3\n");
  Sheet sheet;
  std::string error;
  ASSERT_TRUE(BuildSheet(home.File("sheet.sheet"), &sheet, &error)) << error;
  ASSERT_TRUE(CheckFramesHaveArt(sheet, "sheet.sheet", &error)) << error;
  const Image& img = sheet.image;
  // Indexes are y * 10 + x. The plain copy starts at (1, 1), so its transparent second pixel lands
  // on (2, 1).
  EXPECT_EQ(img.pixels[1 * 10 + 1], 0xFF0000u);
  EXPECT_EQ(img.pixels[1 * 10 + 2], 0x202020u) << "transparent art leaves the fill";
  EXPECT_EQ(img.pixels[0 * 10 + 4], 0xFF0000u);
  // Source pixel (0, 0) covers x 4 to 5 and y 0 to 1, so (5, 1) is still red; the green pixel
  // below it starts at y = 2.
  EXPECT_EQ(img.pixels[1 * 10 + 5], 0xFF0000u) << "scale 2 doubles every pixel";
  EXPECT_EQ(img.pixels[2 * 10 + 4], 0x00FF00u);
}

TEST(PictureTest, EmptyFramesAreErrors) {
  TestHome home;
  // Without a fill line the sheet starts transparent. Here "blank" is just the frame's name and
  // doesn't exempt it.
  home.Write("s.sheet", "size 16 16\nframe blank 0 0 8 8  # nothing placed here\n");
  Sheet sheet;
  std::string error;
  // Building succeeds, because missing art is found only by the separate frame check.
  ASSERT_TRUE(BuildSheet(home.File("s.sheet"), &sheet, &error)) << error;
  EXPECT_FALSE(CheckFramesHaveArt(sheet, "s.sheet", &error));
  EXPECT_EQ(error, "s.sheet:2: frame blank has no art (every pixel transparent)");
}

TEST(PictureTest, ErrorsNameFileAndLine) {
  TestHome home;
  // The sprite must exist for the "too big" case to reach the size check: 3 pixels wide at x = 2
  // needs 5 columns, and the sheet has 4.
  home.Write("a.txt", std::string(kArt));
  struct Case {
    const char* what;
    std::string text;
    const char* error;  // after the file name
  };
  const Case art_cases[] = {
      {"bad legend", ". = 0000\n---\n.\n", ":1: legend lines read \"c = RRGGBB\""},
      {"twice", ". = 000000\n. = 111111\n---\n.\n", ":2: character '.' defined twice"},
      {"no rows marker", ". = 000000\n", ":1: no \"---\" line before the rows"},
      {"ragged", ". = 000000\n---\n..\n.\n", ":4: row is 1 wide, the first row is 2"},
      {"unknown", ". = 000000\n---\n.x\n", ":3: character 'x' is not in the legend"},
  };
  for (const Case& c : art_cases) {
    Image img;
    std::string error;
    EXPECT_FALSE(ParsePixelArt(c.text, "art.txt", &img, &error)) << c.what;
    EXPECT_EQ(error, std::string("art.txt") + c.error) << c.what;
  }
  const Case sheet_cases[] = {
      {"no size", "fill 000000\n", ":1: the first directive must be \"size W H\""},
      {"bad size", "size 0 4\n", ":1: size needs a width and height of 1 or more"},
      {"unknown", "size 4 4\nplaze a.txt 0 0\n", ":2: unknown directive \"plaze\""},
      {"too big", "size 4 4\nplace a.txt 2 0\n", ":2: a.txt does not fit the sheet at (2, 0)"},
      {"frame outside", "size 4 4\nframe f 0 0 5 1\n",
       ":2: frame needs NAME L T R B inside the sheet"},
  };
  for (const Case& c : sheet_cases) {
    // Each case overwrites the same manifest.
    home.Write("m.sheet", c.text);
    Sheet sheet;
    std::string error;
    EXPECT_FALSE(BuildSheet(home.File("m.sheet"), &sheet, &error)) << c.what;
    // BuildSheet names the file by the path it was given, so the expected text starts with the
    // full path.
    EXPECT_EQ(error, home.File("m.sheet") + c.error) << c.what;
  }
}

}  // namespace
