// The start-up sheets as built from content/pictures, loaded the way the game loads them: every
// frame the layout names has art where it must, and the pictures with rules of their own
// (fade, current tiles, map colours, the yes/no prompt) keep them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/folders.h"
#include "content/layout.h"
#include "graphics/surface.h"
#include "support/test_home.h"

namespace {

class SheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The built data folder stands in for the one beside the executable.
    std::filesystem::remove(home_.path() + "/data");
    std::filesystem::create_directory_symlink(MW_DATA_DIR, home_.path() + "/data");
    ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 32));
  }
  void TearDown() override { EndDisplay(); }

  // Loads a sheet of the layout into its slot as the start-up loader does.
  bool Load(const layout::SheetEntry& s) {
    ReleaseSurface(s.surface);
    return s.resource ? LoadSurfaceFromResource(s.file, s.surface)
                      : LoadSurfaceFromFile(s.file, s.surface);
  }
  const layout::SheetEntry& Sheet(const char* key) {
    for (const layout::SheetEntry& s : layout::kSheets) {
      if (std::string(s.key) == key) return s;
    }
    ADD_FAILURE() << "no sheet " << key;
    return layout::kSheets[0];
  }
  uint32_t Pixel(int id, int x, int y) {
    const Surface* s = GetSurface(id);
    return s->pixels[static_cast<size_t>(y) * s->width + x];
  }
  TestHome home_;
};

std::string Describe(const layout::FrameEntry& f) {
  std::string name = std::string(layout::kSheets[f.sheet].key) + "::" + f.name;
  return f.cell < 0 ? name : name + "(" + std::to_string(f.cell) + ")";
}

TEST_F(SheetsTest, EveryFrameOfTheLayoutHasArtWhereItMust) {
  for (int si = 0; si < layout::kSheetCount; ++si) {
    const layout::SheetEntry& sheet = layout::kSheets[si];
    ASSERT_TRUE(Load(sheet)) << sheet.file;
    const SurfaceInfo& info = GetSurfaceInfo(sheet.surface);
    int checked = 0;
    for (const layout::FrameEntry& f : layout::kFrames) {
      if (f.sheet != si || f.mark == layout::FrameBlank) continue;
      const Rect& r = f.rect;
      ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= info.width && r.bottom <= info.height)
          << Describe(f) << " lies outside " << sheet.file;
      bool art = false;
      for (int y = r.top; y < r.bottom && !art; ++y) {
        for (int x = r.left; x < r.right && !art; ++x) art = Pixel(sheet.surface, x, y) != 0;
      }
      if (f.mark == layout::FrameArt) {
        EXPECT_TRUE(art) << Describe(f) << " draws nothing";
      } else {
        EXPECT_FALSE(art) << Describe(f) << " must show nothing";
      }
      ++checked;
    }
    EXPECT_GT(checked, 0) << sheet.file << " has no frame to check";
  }
}

TEST_F(SheetsTest, TheLayoutHoldsEverySheetTheGameLoadsAtStartUp) {
  struct Expected {
    const char* file;
    int surface;
    bool resource;
  };
  const Expected startup[] = {
      {"Loading", 15, false},      {"HALDEN", 1, true},         {"MyChar", 16, false},
      {"Title", 0, false},         {"GUI\\ArmsImg", 12, false}, {"Arms", 11, false},
      {"GUI\\ItemImg", 8, false},  {"GUI\\StagImg", 14, false}, {"Npc\\NpcSym", 20, false},
      {"Npc\\NpcRegu", 23, false}, {"TextBox", 26, false},      {"Caret", 19, false},
      {"Bullet", 17, false},       {"Face", 27, false},         {"Fade", 6, false},
      {"CREDIT01", 36, true},
  };
  std::set<std::string> found;
  for (const Expected& e : startup) {
    for (const layout::SheetEntry& s : layout::kSheets) {
      if (std::string(s.file) != e.file) continue;
      EXPECT_EQ(s.surface, e.surface) << e.file;
      EXPECT_EQ(s.resource, e.resource) << e.file;
      found.insert(e.file);
    }
    EXPECT_TRUE(found.count(e.file)) << e.file << " is not in the layout";
  }
  // The sizes every fixed rectangle needs.
  const struct {
    const char* key;
    int width, height;
  } sizes[] = {{"title", 320, 64},    {"makerlogo", 160, 16}, {"fade", 256, 16},
               {"arms", 312, 192},    {"armsimg", 224, 16},   {"mychar", 200, 64},
               {"bullet", 320, 176},  {"caret", 256, 152},    {"npcsym", 272, 64},
               {"npcregu", 320, 128}, {"textbox", 244, 160},  {"credit01", 160, 240},
               {"loading", 320, 240}};
  for (const auto& want : sizes) {
    ASSERT_TRUE(Load(Sheet(want.key))) << want.key;
    const SurfaceInfo& info = GetSurfaceInfo(Sheet(want.key).surface);
    EXPECT_GE(info.width, want.width) << want.key;
    EXPECT_GE(info.height, want.height) << want.key;
  }
}

TEST_F(SheetsTest, TheLayoutKeepsTheNumbersTheGameRulesFix) {
  struct Case {
    const char* what;
    Rect got, want;
  };
  const Case cases[] = {
      {"title logo", layout::title::Logo, {0, 0, 144, 56}},
      {"slot panel", layout::title::SlotPanel, {240, 0, 320, 64}},
      {"fade frame 15", layout::fade::Tile(15), {240, 0, 256, 16}},
      {"item 11", layout::itemimg::Item(11), {96, 16, 128, 32}},
      {"weapon 13 looking down, right", layout::arms::DownRight(13), {0, 176, 24, 192}},
      {"weapon 5 facing right", layout::arms::Right(5), {120, 16, 144, 32}},
      {"weapon icon 9", layout::armsimg::Icon(9), {144, 0, 160, 16}},
      {"stage picture 9", layout::stagimg::Stage(9), {32, 16, 64, 32}},
      {"body column 7 right", layout::mychar::BodyRight(7), {112, 16, 128, 32}},
      {"star 2", layout::mychar::Star(2), {192, 16, 200, 24}},
      {"wave 1 empty frame", layout::bullet::Wave1Empty, {136, 80, 152, 80}},
      {"wave 1 third frame", layout::bullet::Wave1(2), {120, 80, 136, 96}},
      {"blade 3 stuck right", layout::bullet::Blade3StuckRight, {296, 24, 320, 48}},
      {"pierce 3 down", layout::bullet::Pierce3Down(1), {112, 144, 128, 176}},
      {"charge trail 3", layout::bullet::Trail3(2), {256, 32, 264, 40}},
      {"caret 10 down", layout::caret::LevelDown(1), {0, 112, 56, 128}},
      {"caret 14", layout::caret::LargeBurst(4), {160, 96, 200, 136}},
      {"air bubble", layout::caret::AirBubble(1), {80, 96, 104, 120}},
      {"break mark", layout::npcsym::BreakMark, {256, 48, 272, 64}},
      {"smoke dot", layout::npcsym::SmokeDot, {16, 0, 17, 1}},
      {"rising smoke 7", layout::npcsym::RisingSmoke(5), {80, 128, 96, 144}},
      {"class 1 cursor", layout::npcregu::DiggerRight(2), {32, 112, 48, 128}},
      {"class 2 cursor", layout::npcregu::LampGirlRight(0), {64, 80, 80, 96}},
      {"class 3 cursor", layout::npcregu::WandererWalkRight(1), {304, 48, 320, 64}},
      {"class 4 cursor", layout::npcregu::ElderRight(3), {48, 16, 64, 32}},
      {"hopper jumping right", layout::npcregu::HopperRight(2), {32, 64, 48, 80}},
      {"digit 9", layout::textbox::Digit(9), {72, 56, 80, 64}},
      {"negative digit 4", layout::textbox::NegativeDigit(4), {32, 64, 40, 72}},
      {"map colour 3", layout::textbox::MapColour(3), {243, 24, 244, 25}},
      {"player dot", layout::textbox::MapPlayerDot, {0, 57, 1, 58}},
      {"weapon cursor off", layout::textbox::WeaponCursor(1), {40, 88, 80, 128}},
      {"item cursor off", layout::textbox::ItemCursor(1), {80, 104, 112, 120}},
      {"slot icon 2", layout::textbox::SlotIcon(2), {32, 144, 48, 160}},
      {"escape panel", layout::textbox::EscapePanel, {0, 128, 208, 144}},
      {"face 7", layout::face::Face(7), {48, 48, 96, 96}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got.left, c.want.left) << c.what;
    EXPECT_EQ(c.got.top, c.want.top) << c.what;
    EXPECT_EQ(c.got.right, c.want.right) << c.what;
    EXPECT_EQ(c.got.bottom, c.want.bottom) << c.what;
  }
}

TEST_F(SheetsTest, FadeFramesGrowFromClearToSolid) {
  ASSERT_TRUE(Load(Sheet("fade")));
  std::vector<bool> before(256, false);
  for (int f = 0; f < layout::fade::kTileCount; ++f) {
    const Rect r = layout::fade::Tile(f);
    std::vector<bool> now(256);
    int covered = 0, grew = 0;
    for (int i = 0; i < 256; ++i) {
      now[i] = Pixel(layout::fade::kSurface, r.left + i % 16, r.top + i / 16) != 0;
      covered += now[i];
      grew += now[i] && !before[i];
      EXPECT_FALSE(before[i] && !now[i]) << "frame " << f << " uncovers pixel " << i;
    }
    if (f > 0) {
      EXPECT_GT(grew, 0) << "frame " << f << " covers nothing new";
    }
    if (f == 15) {
      EXPECT_EQ(covered, 256) << "the last frame is solid";
    }
    before = now;
  }
}

TEST_F(SheetsTest, CurrentTilesScrollSeamlessly) {
  ASSERT_TRUE(Load(Sheet("caret")));
  // Every 16x16 window scrolled inside the picture must be a whole tile.
  const Rect r = layout::caret::Current;
  ASSERT_EQ(r.right - r.left, 32);
  ASSERT_EQ(r.bottom - r.top, 32);
  int differ = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const uint32_t p = Pixel(layout::caret::kSurface, r.left + x, r.top + y);
      differ += p != Pixel(layout::caret::kSurface, r.left + x + 16, r.top + y);
      differ += p != Pixel(layout::caret::kSurface, r.left + x, r.top + y + 16);
      differ += p != Pixel(layout::caret::kSurface, r.left + x + 16, r.top + y + 16);
    }
  }
  EXPECT_EQ(differ, 0);
}

TEST_F(SheetsTest, MapColoursAndThePlayerDotTellApart) {
  ASSERT_TRUE(Load(Sheet("textbox")));
  std::set<uint32_t> colours;
  for (int i = 0; i < layout::textbox::kMapColourCount; ++i) {
    const Rect r = layout::textbox::MapColour(i);
    colours.insert(Pixel(layout::textbox::kSurface, r.left, r.top));
  }
  EXPECT_EQ(colours.size(), 4u) << "four different map colours";
  EXPECT_EQ(colours.count(0), 0u) << "a black map colour would not be drawn";
  const Rect dot = layout::textbox::MapPlayerDot;
  const uint32_t d = Pixel(layout::textbox::kSurface, dot.left, dot.top);
  EXPECT_EQ(colours.count(d), 0u) << "the player dot would vanish on the map";
  // The dot is part of the digit 0: the same ink as the digit.
  const Rect zero = layout::textbox::Digit(0);
  EXPECT_TRUE(dot.left >= zero.left && dot.right <= zero.right && dot.top >= zero.top &&
              dot.bottom <= zero.bottom);
}

// The current tiles are drawn over the player and have nothing but the stage's background behind
// them: most of the picture is clear, so the player shows through, and the cistern's background
// (BkBlue, which its currents show) is the colour of its still water (the hamlet tileset's tile
// 33), so a current reads as the same water moving.
TEST_F(SheetsTest, CurrentsShowThePlayerAndTheirStagesWaterThrough) {
  ASSERT_TRUE(Load(Sheet("caret")));
  const Rect r = layout::caret::Current;
  int clear = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) clear += Pixel(layout::caret::kSurface, x, y) == 0;
  }
  EXPECT_GE(clear * 4, (r.right - r.left) * (r.bottom - r.top) * 3) << clear << " clear pixels";

  auto commonest = [&](int id, int left, int top, int w, int h) {
    std::map<uint32_t, int> n;
    for (int y = top; y < top + h; ++y) {
      for (int x = left; x < left + w; ++x) ++n[Pixel(id, x, y)];
    }
    return std::max_element(n.begin(), n.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
  };
  ASSERT_TRUE(LoadSurfaceFromFile("stage\\PrtHamlet", SurfTileset));
  ASSERT_TRUE(LoadSurfaceFromFile("BkBlue", SurfBackground));
  const SurfaceInfo& bk = GetSurfaceInfo(SurfBackground);
  EXPECT_EQ(commonest(SurfBackground, 0, 0, bk.width, bk.height),
            commonest(SurfTileset, 33 % 16 * 16, 33 / 16 * 16, 16, 16));
}

// The text box draws the yes/no panel at (216, 144) and the pointer 5 px left of it for "yes",
// 41 px further right for "no". Every pixel of the pointer must land on the panel's inner
// ground (not on its border, off the panel or on a letter), and the label it points at must
// start a few pixels to its right, on the same rows.
TEST_F(SheetsTest, TheYesNoPointerStandsInsideThePanelBesideEachAnswer) {
  ASSERT_TRUE(Load(Sheet("textbox")));
  const int id = layout::textbox::kSurface;
  const Rect panel = layout::textbox::YesNoPanel;
  const Rect pointer = layout::textbox::YesNoPointer;
  const int w = panel.right - panel.left, h = panel.bottom - panel.top;
  auto at = [&](int x, int y) { return Pixel(id, panel.left + x, panel.top + y); };
  // The inner ground is the panel's commonest colour; labels are whatever else lies inside it.
  std::map<uint32_t, int> n;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) ++n[at(x, y)];
  }
  const uint32_t ground = std::max_element(n.begin(), n.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                          })->first;
  int in_left = w, in_right = -1, in_top = h, in_bottom = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (at(x, y) != ground) continue;
      in_left = std::min(in_left, x), in_right = std::max(in_right, x);
      in_top = std::min(in_top, y), in_bottom = std::max(in_bottom, y);
    }
  }
  for (int choice = 0; choice < 2; ++choice) {
    SCOPED_TRACE(choice == 0 ? "yes" : "no");
    const int ox = 211 + 41 * choice - 216, oy = 154 - 144;  // the pointer frame, panel-local
    int right = -1, top = h, bottom = -1;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (Pixel(id, pointer.left + x, pointer.top + y) == 0) continue;
        const int px = ox + x, py = oy + y;
        ASSERT_TRUE(px >= 0 && px < w && py >= 0 && py < h)
            << "off the panel at " << px << ", " << py;
        EXPECT_EQ(at(px, py), ground) << "on the border or a letter at " << px << ", " << py;
        right = std::max(right, px), top = std::min(top, py), bottom = std::max(bottom, py);
      }
    }
    ASSERT_GE(right, 0) << "the pointer draws nothing";
    int label = w;  // the first letter pixel right of the pointer, on its rows
    for (int y = top; y <= bottom; ++y) {
      for (int x = right + 1; x <= in_right; ++x) {
        if (y >= in_top && y <= in_bottom && x >= in_left && at(x, y) != ground) {
          label = std::min(label, x);
          break;
        }
      }
    }
    EXPECT_GE(label - right - 1, 1) << "the pointer touches its label";
    EXPECT_LE(label - right - 1, 4) << "the pointer stands far from its label";
  }
}

// The world, and with it the save point's animation, stops while its question is open, so any
// of its eight frames may be the one left on screen: each shows the disc at its full width
// (12 of the frame's 16 pixels), never a thin edge.
TEST_F(SheetsTest, EverySavePointFrameShowsItsWholeFace) {
  ASSERT_TRUE(Load(Sheet("npcsym")));
  for (int f = 0; f < layout::npcsym::kSavePointCount; ++f) {
    const Rect r = layout::npcsym::SavePoint(f);
    int left = r.right, right = r.left - 1;
    for (int y = r.top; y < r.bottom - 2; ++y) {  // above the stand
      for (int x = r.left; x < r.right; ++x) {
        if (Pixel(layout::npcsym::kSurface, x, y) == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    EXPECT_GE(right - left + 1, 12) << "frame " << f;
  }
}

}  // namespace
