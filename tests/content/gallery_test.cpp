// The galleries of tests/fixtures/galleries: every type each lists, run in its pen on the
// build's data for the gallery's frames, shows only pictures that lie on its sheet, inside a
// frame of the sheet's layout, with art. Under the sanitizer build the same run also proves
// that no routine reads outside the character array or a table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/layout.h"
#include "content/npc_types.h"
#include "gallery/gallery.h"
#include "graphics/surface.h"
#include "support/test_home.h"
#include "support/trace.h"

namespace {

// Any existing data entry is removed first, because creating the symlink fails when the name is
// taken. Both filesystem calls are the throwing overloads, so a failure surfaces as an exception
// in the test. The home's path is returned so that the call can sit inside the RunGallery
// arguments.
std::string LinkedHome(const TestHome& home) {
  std::filesystem::remove(home.path() + "/data");
  std::filesystem::create_directory_symlink(MW_DATA_DIR, home.path() + "/data");
  return home.path();
}

// Every entry gets its own indented line, starting with the line break, so the text can follow
// straight after gtest's failure message; an empty list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "\n  " + l;
  return s;
}

TEST(Galleries, EveryTypeShowsOnlyArtOfItsSheet) {
  const std::string folder = FixturePath("galleries");
  int galleries = 0;
  // Directory order is unspecified, so each gallery gets a fresh Gallery, home and result, and
  // nothing may depend on which one ran before.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    ++galleries;
    SCOPED_TRACE(entry.path().filename().string());
    Gallery g;
    std::string error;
    ASSERT_TRUE(ReadGalleryFile(entry.path().string(), &g, &error)) << error;
    TestHome home;
    GalleryResult result;
    ASSERT_TRUE(RunGallery(g, LinkedHome(home), &result, &error)) << error;
    EXPECT_TRUE(result.problems.empty()) << Lines(result.problems);
    // A lower bound, so that a run which checked next to nothing cannot pass merely by reporting
    // no problems. The division rounds down: 7 listed types need at least 3 pictures.
    EXPECT_GE(result.pictures_checked, static_cast<int>(g.types.size()) / 2);
    // One picture is due per requested shot; a mismatch stops the test before the pictures are
    // examined.
    ASSERT_EQ(result.pictures.size(), g.shots.size());
    for (const GalleryPicture& p : result.pictures) {
      EXPECT_GT(p.width, 0);
      EXPECT_EQ(p.pixels.size(), static_cast<size_t>(p.width) * p.height);
    }
  }
  EXPECT_GE(galleries, 3) << "the symbols, cast and stage sheets each have a gallery";
}

// The run's checks find what they are for: a type whose routine draws nothing and a type of
// another sheet.
TEST(Galleries, TheRunReportsTypesThatDoNotBelong) {
  Gallery g;
  std::string error;
  ASSERT_TRUE(
      ParseGallery("sheet 20\nframes 30\n"
                   "type 5        # the hopper is on the cast sheet\n"
                   "type 52       # a type that draws nothing, listed without invisible\n"
                   "type 3 invisible\n",
                   "probe.txt", &g, &error))
      << error;
  TestHome home;
  GalleryResult result;
  ASSERT_TRUE(RunGallery(g, LinkedHome(home), &result, &error)) << error;
  // The whole list is compared, so order counts and type 3 must add no report: it shows nothing
  // either, but is declared invisible.
  EXPECT_EQ(result.problems,
            (std::vector<std::string>{"probe:3: type 5 Hopper draws from sheet 23, not this "
                                      "gallery's 20",
                                      "probe:4: type 52 Nothing never showed a picture"}));
  // The text has no shots statement, and the run still yields one picture, taken at its last
  // frame, 30.
  ASSERT_EQ(result.pictures.size(), 1u);
  EXPECT_EQ(result.pictures[0].frame, 30);
}

// A picture is checked against its sheet's size, its layout and its pixels.
TEST(Galleries, PicturesMustBeArtInsideAFrameOfTheirSheet) {
  ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 0));
  // The blank sheet lets the first check fail for lack of art alone, since the rectangle is a
  // frame of the layout and lies within 320 x 240.
  ASSERT_TRUE(MakeGenericSurface(320, 240, SurfNpcSym, false));  // all transparent
  const Rect smoke = layout::npcsym::Smoke(1);
  EXPECT_EQ(GalleryPictureProblem(NpcSmoke, SurfNpcSym, smoke, ""),
            "type 4 Smoke shows (" + std::to_string(smoke.left) + ", " + std::to_string(smoke.top) +
                ", " + std::to_string(smoke.right) + ", " + std::to_string(smoke.bottom) +
                ") of sheet 20: no art there");
  Surface* s = GetSurface(SurfNpcSym);
  // One non-zero pixel inside the frame is enough to count as art; the index is row times width
  // plus column, here 7 across and 5 down from the frame's corner.
  s->pixels[(smoke.top + 5) * s->width + smoke.left + 7] = 0x00FFFFFF;
  EXPECT_EQ(GalleryPictureProblem(NpcSmoke, SurfNpcSym, smoke, ""), "");
  // The rectangle starts inside the sheet but ends at 330 x 250, past both edges.
  EXPECT_NE(GalleryPictureProblem(NpcSmoke, SurfNpcSym, {310, 230, 330, 250}, "")
                .find("outside the sheet (320 x 240)"),
            std::string::npos);
  // This test never creates a surface in the background slot, hence the different complaint for
  // the same rectangle.
  EXPECT_NE(GalleryPictureProblem(NpcSmoke, SurfBackground, smoke, "").find("not loaded"),
            std::string::npos);
  // A pixel of the sheet no frame of its layout covers.
  Rect outside_frames = {-1, -1, -1, -1};
  // The scan goes row by row and stops at the first uncovered pixel; a negative left means none
  // found yet and ends both loops once it changes.
  for (int y = 0; y < 240 && outside_frames.left < 0; ++y) {
    for (int x = 0; x < 320 && outside_frames.left < 0; ++x) {
      bool covered = false;
      for (const layout::FrameEntry& f : layout::kFrames) {
        // Frames include their left and top edges but not their right and bottom ones, which is
        // why a single pixel becomes the rectangle x, y, x + 1, y + 1.
        covered |= layout::kSheets[f.sheet].surface == SurfNpcSym && x >= f.rect.left &&
                   x < f.rect.right && y >= f.rect.top && y < f.rect.bottom;
      }
      if (!covered) outside_frames = {x, y, x + 1, y + 1};
    }
  }
  ASSERT_GE(outside_frames.left, 0) << "the symbols sheet's layout covers every pixel";
  EXPECT_NE(GalleryPictureProblem(NpcSmoke, SurfNpcSym, outside_frames, "")
                .find("in no frame of the sheet's layout"),
            std::string::npos);
  EndDisplay();
}

TEST(Galleries, FilesAreReadStatementByStatement) {
  Gallery g;
  std::string error;
  ASSERT_TRUE(
      ParseGallery("# a sheet\nsheet 21 Folk\nframes 90\nshots 1 45 90\nvisit 10\n"
                   "type 70\ntype 70 right event 1000 flag 12 close\n"
                   "type 352 direction 702 rowsheet 23\n",
                   "dir/stage.txt", &g, &error))
      << error;
  // The gallery's name is the file name without folder or extension.
  EXPECT_EQ(g.name, "stage");
  EXPECT_EQ(g.surface, 21);
  EXPECT_EQ(g.sheet, "Folk");
  EXPECT_EQ(g.frames, 90);
  EXPECT_EQ(g.shots, (std::vector<int>{1, 45, 90}));
  EXPECT_EQ(g.visit, 10);
  ASSERT_EQ(g.types.size(), 3u);
  EXPECT_EQ(g.types[1].direction, 2);
  EXPECT_EQ(g.types[1].event, 1000);
  EXPECT_EQ(g.types[1].flag, 12);
  EXPECT_FALSE(g.types[0].close);
  EXPECT_TRUE(g.types[1].close);
  EXPECT_EQ(g.types[1].line, 7);
  EXPECT_EQ(g.types[1].row_sheet, -1);
  EXPECT_EQ(g.types[2].direction, 702);
  EXPECT_EQ(g.types[2].row_sheet, 23);
  EXPECT_EQ(g.beside_surface, -1);
  // The same Gallery is parsed into again, now with a second stage sheet beside its own.
  ASSERT_TRUE(ParseGallery("sheet 22 Scout\nbeside 21 Dune\ntype 51\n", "g.txt", &g, &error))
      << error;
  EXPECT_EQ(g.beside_surface, 21);
  EXPECT_EQ(g.beside_sheet, "Dune");

  // Faults in a single statement are reported with its line; those that come from comparing
  // statements, such as shot 11 against 10 frames, name only the file.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"sheet 21\ntype 1\n", "g.txt:1: a stage sheet (21, 22) needs the name of its file"},
      {"sheet 20 Folk\ntype 1\n", "g.txt:1: only a stage sheet (21, 22) takes a name"},
      {"sheet 40\n", "g.txt:1: sheet needs a surface 0 to 39"},
      {"sheet 20\ntype 361\n", "g.txt:2: type needs a type number 0 to 360"},
      {"sheet 20\ntype 4 up\n", "g.txt:2: unknown \"up\""},
      {"sheet 20\ntype 4 rowsheet 40\n", "g.txt:2: unknown \"rowsheet\""},
      {"sheet 20\ntype 4 direction\n", "g.txt:2: unknown \"direction\""},
      {"sheet 20\nframes 0\n", "g.txt:2: frames needs a number 1 to 100000"},
      {"sheet 20\nshots 0\n", "g.txt:2: shot \"0\" is not a frame number from 1"},
      {"sheet 20\nframes 10\nshots 11\ntype 1\n", "g.txt: shot 11 lies after the last frame 10"},
      {"sheet 20\nplace 4\n", "g.txt:2: unknown statement \"place\""},
      {"sheet 22 Scout\nbeside 20 Dune\ntype 1\n",
       "g.txt:2: beside needs the other stage sheet (21 or 22) and its name"},
      {"sheet 22 Scout\nbeside 22 Dune\ntype 1\n",
       "g.txt: the sheet beside is in the gallery's own slot 22"},
      {"type 4\n", "g.txt:1: no sheet is named"},
      {"sheet 20\n", "g.txt:1: no type is listed"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ParseGallery(c.text, "g.txt", &g, &error)) << c.text;
    // Only the beginning of the message is compared, so an error may go on with further detail
    // after the expected text.
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.text;
  }
}

}  // namespace
