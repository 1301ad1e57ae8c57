// The message box: lines, wrapping, scrolling, numbers, instant text, the face, the item
// window, the cursor, the yes/no prompt, and the redraw after the display loses its surfaces.
#include "script/text_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/present.h"
#include "graphics/surface.h"
#include "platform/headless/headless.h"
#include "script/script.h"
#include "script_fixture.h"

namespace {

const std::string kZo = "\x83\x5d";  // a two-byte character whose second byte is ']'

std::string Event(const std::string& body) { return "#0001\r\n" + body; }

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

uint32_t Ink() { return static_cast<uint32_t>(ToSurfaceColor(kTextColour)); }

class TextBoxTest : public ScriptTest {
 protected:
  // Runs a message until it waits for a key.
  void Show(const std::string& body) {
    Begin(Event("<MSG" + body + "<NOD<END"), 1);
    ASSERT_GE(FramesUntilMode(ScriptWaitKey, 2000), 0);
  }
  // Topmost row of [top, bottom) in column x with the pixel value, or -1.
  int TopRow(int x, int top, int bottom, uint32_t pixel) const {
    for (int y = top; y < bottom; ++y) {
      if (ScreenAt(x, y) == pixel) return y;
    }
    return -1;
  }
  // Rightmost column of [left, right) in row y with the pixel value, or -1.
  int RightColumn(int y, int left, int right, uint32_t pixel) const {
    for (int x = right - 1; x >= left; --x) {
      if (ScreenAt(x, y) == pixel) return x;
    }
    return -1;
  }
};

// Lines wrap once 35 columns are written; a two-byte character is never split, neither at the
// line's end nor by a second byte that reads as ']'. Instant text wraps the same way and
// leaves the column at what it drew.
TEST_F(TextBoxTest, LinesWrapAfterThirtyFiveColumnsAndKeepTwoByteCharactersWhole) {
  struct Case {
    std::string body;
    std::vector<std::string> lines;
    int column;  // where the cursor waits
  };
  const Case cases[] = {
      {Repeat("a", 35), {Repeat("a", 35), ""}, 0},
      {Repeat("a", 36), {Repeat("a", 35), "a"}, 1},
      {Repeat("a", 34) + kZo + "b", {Repeat("a", 34) + kZo, "b"}, 1},
      {Repeat("a", 33) + kZo + kZo, {Repeat("a", 33) + kZo, kZo}, 2},
      {kZo + "]" + kZo, {kZo + "]" + kZo}, 5},
      {"ab\r\ncd", {"ab", "cd"}, 2},
      {"<TUR" + Repeat("a", 50), {Repeat("a", 35), Repeat("a", 15)}, 15},
      {"<TUR" + Repeat("a", 34) + kZo + "b", {Repeat("a", 34) + kZo, "b"}, 1},
      {"<TURab<FL+0001cd", {"abcd"}, 4},
      {"<TURab\r\ncd", {"ab", "cd"}, 2},
  };
  for (const Case& c : cases) {
    Show(c.body);
    for (size_t n = 0; n < c.lines.size(); ++n) EXPECT_EQ(MessageLine(n), c.lines[n]) << c.body;
    EXPECT_EQ(CurrentScript.column, c.column) << c.body;
    EXPECT_EQ(CurrentScript.line, static_cast<int32_t>(c.lines.size()) - 1) << c.body;
  }
  // The two-byte character at column 34 is drawn whole in columns 34 and 35.
  Show(Repeat("a", 34) + kZo);
  EXPECT_TRUE(SlotHasInk(0, 35, 35));
}

TEST_F(TextBoxTest, ATwoByteCharacterIsTypedInOneFrame) {
  Begin(Event("<MSG" + kZo + "a<NOD"), 1);
  Frames(5);
  EXPECT_EQ(Line(0), kZo);
  EXPECT_EQ(CurrentScript.column, 2);
  Frames(4);
  EXPECT_EQ(Line(0), kZo + "a");
}

// The fourth line starts a scroll at its line end, and its first character goes into the
// hidden slot in the same frame; four frames later the lines stand one slot higher.
TEST_F(TextBoxTest, TheFourthLineScrollsTheBoxUpOverFourFrames) {
  Begin(Event("<KEY<MSGL1\r\nL2\r\nL3\r\nL4<NOD<END"), 1);
  int frames = 0;
  while (CurrentScript.mode != ScriptScrolling && frames++ < 200) Frame(KeyBitZ);
  ASSERT_EQ(CurrentScript.mode, ScriptScrolling);
  EXPECT_EQ(Line(3), "L");
  EXPECT_EQ(Line(2), "L3");
  const int32_t expected[4][4] = {
      {-4, 12, 28, 44}, {-8, 8, 24, 40}, {-12, 4, 20, 36}, {48, 0, 16, 32}};
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(CurrentScript.mode, ScriptScrolling) << f;
    Frame(KeyBitZ);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(CurrentScript.lineY[i], expected[f][i]) << f << i;
  }
  EXPECT_EQ(CurrentScript.mode, ScriptReading);
  Frame(KeyBitZ);
  EXPECT_EQ(Line(3), "L4");
  // Drawn: the second line at the top of the text area, the hidden slot not at all.
  Frame(KeyBitZ);
  EXPECT_TRUE(ScreenHas(52, 184, 70, 196, Ink()));
  EXPECT_FALSE(ScreenHas(0, 232, 320, 240, Ink()));
}

TEST_F(TextBoxTest, NumbersPrintInDecimalWithoutLeadingZeros) {
  struct Case {
    int32_t value;
    const char* text;
  };
  const Case cases[] = {{1205, "1205"}, {7, "7"},   {1005, "1005"},
                        {0, "0"},       {-5, "-5"}, {12345, "12345"}};
  for (const Case& c : cases) {
    Load(Event("<MSGx<NUM0001<NUM0000<NUM0002y<NOD<END"));
    ASSERT_TRUE(StartEvent(1));
    CurrentScript.numbers[0] = c.value;
    CurrentScript.numbers[1] = 3;
    ASSERT_GE(FramesUntilMode(ScriptWaitKey), 0);
    EXPECT_EQ(Line(0), std::string("x3") + c.text + "y") << c.value;  // slot 2 prints nothing
  }
  // A number that reaches column 35 ends the line.
  Load(Event("<MSG" + Repeat("a", 33) + "<NUM0000y<NOD<END"));
  ASSERT_TRUE(StartEvent(1));
  CurrentScript.numbers[0] = 1205;
  ASSERT_GE(FramesUntilMode(ScriptWaitKey, 400), 0);
  EXPECT_EQ(Line(0), Repeat("a", 33) + "1205");
  EXPECT_EQ(Line(1), "y");
}

// A new face slides in from x 12 to 52 in steps of 8 and pushes the text 56 pixels right,
// where it is cut at x 268.
TEST_F(TextBoxTest, AFaceSlidesInAndMovesTheText) {
  Begin(Event("<MSG<FAC0005" + Repeat("W", 35) + "<NOD<END"), 1);
  const uint32_t face = kFaceBase + 5;
  std::vector<int> right_edges;
  for (int f = 0; f < 12; ++f) {
    Frame(0);
    if (CurrentScript.face == 5) right_edges.push_back(RightColumn(200, 0, 320, face));
  }
  ASSERT_GE(right_edges.size(), 7u);
  const int expected[] = {12, 20, 28, 36, 44, 52, 52};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(right_edges[i], expected[i] + 47) << i;
  // The face is clipped to the text area: nothing left of x 52.
  EXPECT_FALSE(ScreenHas(0, 181, 52, 229, face));
  ASSERT_GE(FramesUntilMode(ScriptWaitKey, 400), 0);
  EXPECT_TRUE(ScreenHas(108, 184, 114, 200, Ink()));
  EXPECT_FALSE(ScreenHas(100, 184, 108, 200, Ink()));
  EXPECT_TRUE(ScreenHas(256, 184, 268, 200, Ink()));
  EXPECT_FALSE(ScreenHas(268, 184, 320, 240, Ink()));

  Show("W");
  EXPECT_TRUE(ScreenHas(52, 184, 58, 200, Ink()));
}

// The cursor shows only while waiting for a key, 7 frames in every 20, after the last
// character written.
TEST_F(TextBoxTest, TheCursorBlinksOnlyWhileWaitingForAKey) {
  Begin(Event("<MSGab<WAI0040<NOD<END"), 1);
  auto cursor = [this] { return ScreenAt(52 + 6 * 2 + 2, 184 + 5) == Ink(); };
  int shown = 0;
  while (CurrentScript.mode != ScriptWaitKey) {
    Frame();
    shown += cursor();
  }
  EXPECT_EQ(shown, 0);
  for (int f = 0; f < 39; ++f) {
    Frame();
    shown += cursor();
  }
  EXPECT_EQ(shown, 14);
}

// The item window shows a weapon or an item picture that rises from y 129 to 136.
TEST_F(TextBoxTest, TheItemWindowShowsWeaponsAndItems) {
  struct Case {
    const char* arg;
    int x;
    uint32_t pixel;
  };
  for (const Case& c : {Case{"0003", 150, kWeaponBase + 3}, Case{"1005", 145, kItemBase + 5},
                        Case{"1013", 170, kItemBase + 13}}) {
    Begin(Event(std::string("<MSG<GIT") + c.arg + "<NOD<END"), 1);
    std::vector<int> tops;
    for (int f = 0; f < 14; ++f) {
      Frame();
      if (CurrentScript.item != 0) tops.push_back(TopRow(c.x, 100, 200, c.pixel));
    }
    ASSERT_GE(tops.size(), 9u) << c.arg;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(tops[i], i < 8 ? 129 + i : 136) << c.arg << " " << i;
    EXPECT_EQ(ScreenAt(125, 130), kFramePixel) << c.arg;  // the window around it
  }
  Begin(Event("<MS2<GIT0003<GIT0000<NOD<END"), 1);
  Frames(6);
  EXPECT_FALSE(ScreenHas(120, 128, 196, 160, kFramePixel));
  EXPECT_FALSE(ScreenHas(140, 128, 180, 160, kWeaponBase + 3));
}

// A picture number past its sheet (the test sheets hold weapons 0-63 and items 0-63) shows
// the window empty, not a picture from elsewhere on the sheet.
TEST_F(TextBoxTest, TheItemWindowShowsNothingForANumberPastItsSheet) {
  for (const char* arg : {"0070", "1064", "9999"}) {
    Begin(Event(std::string("<MSG<GIT") + arg + "<NOD<END"), 1);
    Frames(12);
    EXPECT_EQ(ScreenAt(125, 130), kFramePixel) << arg << ": the window is there";
    for (int y = 129; y < 152; ++y) {
      for (int x = 140; x < 172; ++x) ASSERT_EQ(ScreenAt(x, y), kFramePixel) << arg;
    }
  }
}

// The frame at the bottom or the top; the box without a frame; nothing when closed.
TEST_F(TextBoxTest, TheBoxStandsAtTheBottomOrTheTop) {
  Show("<FAC0000ab");
  EXPECT_EQ(TopRow(40, 0, 240, kFramePixel), 174);
  EXPECT_TRUE(ScreenHas(52, 184, 64, 196, Ink()));
  Begin(Event("<MS3ab<NOD<END"), 1);
  FramesUntilMode(ScriptWaitKey);
  EXPECT_EQ(TopRow(40, 0, 240, kFramePixel), 22);
  EXPECT_TRUE(ScreenHas(52, 32, 64, 44, Ink()));
  Begin(Event("<MS2ab<NOD<END"), 1);
  FramesUntilMode(ScriptWaitKey);
  EXPECT_EQ(TopRow(40, 0, 240, kFramePixel), -1);
  EXPECT_TRUE(ScreenHas(52, 32, 64, 44, Ink()));
  Begin(Event("<MSGab<CLO<NOD<END"), 1);
  FramesUntilMode(ScriptWaitKey);
  EXPECT_FALSE(ScreenHas(0, 0, 320, 240, Ink()));
  EXPECT_EQ(TopRow(40, 0, 240, kFramePixel), -1);
}

// The prompt's panel rises from y 152 to 144 over its first two frames; its pointer shows from
// the 17th frame, beside the choice.
TEST_F(TextBoxTest, TheYesNoPanelRisesAndThePointerFollowsTheChoice) {
  Begin(Event("<MSG<YNJ0001<END"), 1);
  std::vector<int> tops;
  std::vector<bool> pointer;
  while (tops.size() < 18) {
    Frame();
    if (CurrentScript.mode == ScriptYesNo) {
      tops.push_back(TopRow(220, 100, 200, kPanelPixel));
      pointer.push_back(ScreenHas(205, 150, 275, 175, kPointerPixel));
    }
  }
  EXPECT_EQ(tops[0], 152);
  EXPECT_EQ(tops[1], 148);
  EXPECT_EQ(tops[2], 144);
  EXPECT_EQ(tops[17], 144);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(pointer[i], i >= 16) << i;
  EXPECT_EQ(ScreenAt(212, 155), kPointerPixel);
  Frame(KeyBitRightArrow);
  EXPECT_EQ(ScreenAt(212 + 41, 155), kPointerPixel);
  EXPECT_NE(ScreenAt(212, 155), kPointerPixel);
}

// When the display loses its surfaces, the lines are drawn again from what they hold, the
// '=' picture included.
TEST_F(TextBoxTest, LinesAreRedrawnAfterTheSurfacesAreLost) {
  Show("a=b" + kZo + "\r\nsecond");
  EXPECT_EQ(Line(0), "a=b" + kZo);
  std::vector<std::vector<uint32_t>> before;
  for (int i = 0; i < 4; ++i) before.push_back(GetSurface(SurfTextLine0 + i)->pixels);
  bool equals_drawn = false;
  for (uint32_t p : before[0]) equals_drawn |= p == kEqualsPixel;
  EXPECT_TRUE(equals_drawn);

  HeadlessScheduleSurfaceLoss(HeadlessFrame());
  ASSERT_TRUE(PresentFrame());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(GetSurface(SurfTextLine0 + i)->pixels, before[i]) << i;
  }
  // The redraw is the restore hook's: without it the lines come back empty.
  SetRestoreHook(RestoreTextBox, nullptr);
  HeadlessScheduleSurfaceLoss(HeadlessFrame());
  ASSERT_TRUE(PresentFrame());
  EXPECT_NE(GetSurface(SurfTextLine0)->pixels, before[0]);
}

}  // namespace
