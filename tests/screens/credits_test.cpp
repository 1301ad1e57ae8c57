// The credits: the reader's commands one a frame, the 16 lines rising and freed, their text and
// cast pictures drawn and repainted after a loss, the illustration sliding, and what a missing
// or malformed credit.tsc does (the reader never reads past the file's bytes: the script is held
// in a buffer of exactly its size, so the sanitizer build catches any read past it).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/music.h"
#include "common/game_state.h"
#include "graphics/blit.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "platform/headless/headless.h"
#include "screens/credits.h"
#include "screens_fixture.h"
#include "script/flags.h"
#include "script/interpreter.h"
#include "script/script.h"
#include "support/bitmaps.h"

namespace {

class CreditsTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // The cast sheet: 13 cells of 24 x 24 in a row, cell p in kCastBase + p.
    home_.Write("data/casts.bmp", MakeBmp24(312, 24, Pattern(312, 24, [](int x, int) {
                                              return kCastBase + static_cast<uint32_t>(x / 24);
                                            })));
  }
  // credit.tsc from plain text, and the credits started on it.
  void Start(const std::string& text) {
    WriteScript("credit.tsc", text);
    ASSERT_TRUE(StartCredits());
  }
  // One frame of the action loop's credit passes.
  static void Frame() {
    UpdateCredits();
    UpdateIllustration();
    UpdateCreditLines();
  }
  static int LinesInUse() {
    int n = 0;
    for (const CreditLine& line : CreditLines) n += (line.state & kCreditLineInUse) ? 1 : 0;
    return n;
  }
  // The frame (from 1) in which the first line appears, or 0 within `limit`.
  static int FrameOfFirstLine(int limit) {
    for (int f = 1; f <= limit; ++f) {
      Frame();
      if (LinesInUse() > 0) return f;
    }
    return 0;
  }
  std::string Log() const {
    const std::vector<unsigned char> bytes = home_.Read("error.log");
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(CreditsTest, StartingNarrowsTheViewAndLoadsTheCast) {
  Start("[a]0001");
  EXPECT_EQ(ScreenClipRect.left, 160);
  EXPECT_EQ(Credits.mode, CreditsReading);
  EXPECT_EQ(Credits.pos, 0);
  EXPECT_EQ(Credits.illustrationX, kIllustrationHidden);
  const Surface* casts = GetSurface(SurfCasts);
  EXPECT_EQ(casts->pixels[5 * 24 + 1], kCastBase + 5);
  EXPECT_EQ(casts->pixels[100 * 320 + 1], 0u) << "below the sheet the slot is empty";
}

TEST_F(CreditsTest, ALineFromBelowTheScreenRisesToMinus16AndIsFreedAfter528Frames) {
  Start("[hello]0001");
  Frame();
  ASSERT_EQ(LinesInUse(), 1);
  EXPECT_EQ(CreditLines[0].y, kCreditLineStartY - 256) << "it rises in the frame it is made";
  EXPECT_STREQ(CreditLines[0].text, "hello");
  EXPECT_EQ(CreditLines[0].picture, 1);
  for (int f = 2; f <= 527; ++f) Frame();
  ASSERT_EQ(LinesInUse(), 1);
  EXPECT_EQ(CreditLines[0].y, -16 * 512 + 256);
  Frame();
  EXPECT_EQ(LinesInUse(), 0) << "at -16 pixels, after 528 frames";
  EXPECT_EQ(Credits.mode, CreditsReading) << "the end of the file stops reading, not rising";
}

TEST_F(CreditsTest, WithSixteenLinesInUseAFurtherLineIsDropped) {
  std::string text;
  for (int i = 0; i < 17; ++i) {
    text += '[';
    text += std::to_string(i);
    text += "]0000";
  }
  text += "[last]0000";
  Start(text);
  for (int f = 0; f < 17; ++f) Frame();
  EXPECT_EQ(LinesInUse(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(CreditLines[i].text, std::to_string(i));
  for (int f = 0; f < 600; ++f) Frame();  // all rise away; the next line takes slot 0
  EXPECT_EQ(LinesInUse(), 0);
}

TEST_F(CreditsTest, AWaitOfNResumesNPlus1FramesLaterAndZeroWaitsAsOne) {
  for (int n : {0, 1, 2, 5, 40}) {
    SCOPED_TRACE(testing::Message() << "wait " << n);
    char text[32];
    std::snprintf(text, sizeof text, "-%04d[x]0000", n);
    Start(text);
    const int read_at = 1;
    EXPECT_EQ(FrameOfFirstLine(100), read_at + (n < 1 ? 1 : n) + 1);
  }
}

TEST_F(CreditsTest, JumpsGoOnAfterTheirLabelOrEndTheReading) {
  Start("j0003[skipped]0000l0003[after]0000");
  Frame();
  Frame();
  ASSERT_EQ(LinesInUse(), 1);
  EXPECT_STREQ(CreditLines[0].text, "after");

  Start("[a]0000j0007[b]0000l0003[c]0000");
  Frame();
  Frame();
  EXPECT_EQ(Credits.pos, Credits.size) << "no label 7: the reading has ended";
  const int32_t y = CreditLines[0].y;
  for (int f = 0; f < 10; ++f) Frame();
  EXPECT_EQ(LinesInUse(), 1);
  EXPECT_EQ(CreditLines[0].y, y - 10 * 256) << "the lines keep rising";

  for (bool set : {false, true}) {
    ClearGameFlags();
    if (set) SetFlag(102);
    Start("f0102:0004[clear]0000l0004[both]0000");
    Frame();
    Frame();
    EXPECT_STREQ(CreditLines[0].text, set ? "both" : "clear");
  }
}

TEST_F(CreditsTest, EndStopsReadingAndFreezesTheLines) {
  Start("[a]0000/[b]0000");
  Frame();
  Frame();
  EXPECT_EQ(Credits.mode, CreditsStopped);
  const int32_t y = CreditLines[0].y;
  for (int f = 0; f < 1000; ++f) Frame();
  EXPECT_EQ(LinesInUse(), 1);
  EXPECT_EQ(CreditLines[0].y, y);
}

TEST_F(CreditsTest, XAndSongCommands) {
  Start("+0200!0033[a]0000+0010[b]0000");
  for (int f = 0; f < 5; ++f) Frame();
  EXPECT_EQ(CreditLines[0].x, 200 * 512);
  EXPECT_EQ(CreditLines[1].x, 10 * 512);
  EXPECT_EQ(CurrentMusic(), 33);
}

// Two-byte characters are stepped over whole, so a second byte of "]" does not end the text;
// the text keeps at most 63 bytes and never half a character.
TEST_F(CreditsTest, LineTextKeepsTwoByteCharactersWhole) {
  Start("[\x81]ab\xE0]]0002");
  Frame();
  EXPECT_STREQ(CreditLines[0].text, "\x81]ab\xE0]");
  EXPECT_EQ(CreditLines[0].picture, 2);

  Start("[" + std::string(70, 'a') + "]0000[" + std::string(62, 'b') + "\x82\xA0]0000");
  Frame();
  Frame();
  EXPECT_EQ(std::string(CreditLines[0].text), std::string(63, 'a'));
  EXPECT_EQ(std::string(CreditLines[1].text), std::string(62, 'b'));
}

// Whatever the end of the file cuts off, the reader stops there: no line, nothing read past.
TEST_F(CreditsTest, ACommandCutOffByTheEndOfTheFileEndsTheReading) {
  const char* cut[] = {"[never closed", "[\x81]",   "[a]00", "[a]", "-00", "+1", "!",
                       "j00",           "f0001:00", "f0",    "\x81"};
  for (const char* text : cut) {
    SCOPED_TRACE(testing::Message() << "\"" << text << "\"");
    Start(text);
    for (int f = 0; f < 5; ++f) Frame();
    EXPECT_EQ(LinesInUse(), 0);
    EXPECT_EQ(Credits.pos, Credits.size);
  }
}

TEST_F(CreditsTest, LinesAndCastPicturesAreDrawnWhereTheyStand) {
  Start("+0200[ab]0003+0040[c]-001-0001[d]0200");
  for (int f = 0; f < 200; ++f) Frame();  // up into the screen
  ASSERT_EQ(LinesInUse(), 3);
  FillRect(GameClipRect, 0);
  DrawCreditLines();
  const int y0 = CreditLines[0].y / 512;
  EXPECT_EQ(Pixel(176, y0 - 8), kCastBase + 3) << "the cast picture, 24 left and 8 up";
  EXPECT_EQ(Pixel(199, y0 + 15), kCastBase + 3);
  const uint32_t ink = static_cast<uint32_t>(ToSurfaceColor(0xFEFFFF));
  bool text_drawn = false;
  for (int y = y0; y < y0 + 16; ++y) {
    for (int x = 200; x < 212; ++x) text_drawn = text_drawn || Pixel(x, y) == ink;
  }
  EXPECT_TRUE(text_drawn) << "the line's text at its x";
  // A picture number that is negative ("-001" reads as -2999) or past the cast slot draws no
  // picture.
  const int y1 = CreditLines[1].y / 512, y2 = CreditLines[2].y / 512;
  EXPECT_EQ(CreditLines[1].picture, -2999);
  EXPECT_EQ(Pixel(16 + 1, y1), 0u);
  EXPECT_EQ(CreditLines[2].picture, 200);
  EXPECT_EQ(Pixel(16 + 1, y2), 0u);
}

TEST_F(CreditsTest, TheTextIsPaintedAgainAfterTheDisplayLosesItsSurfaces) {
  Start("[abc]0000");
  Frame();
  auto ink_in_slot_0 = [] {
    const Surface* s = GetSurface(SurfCreditsText);
    const uint32_t ink = static_cast<uint32_t>(ToSurfaceColor(0xFEFFFF));
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 18; ++x) {
        if (s->pixels[y * s->width + x] == ink) return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(ink_in_slot_0());
  HeadlessScheduleSurfaceLoss(HeadlessFrame());
  ASSERT_TRUE(PresentFrame());
  EXPECT_TRUE(ink_in_slot_0());
}

TEST_F(CreditsTest, TheIllustrationSlidesInOverFourFramesAndOutOverFour) {
  ShowIllustration(1);
  const int32_t in[] = {-61440, -40960, -20480, 0, 0};
  for (int32_t want : in) {
    UpdateIllustration();
    EXPECT_EQ(Credits.illustrationX, want);
  }
  FillRect(GameClipRect, 0);
  DrawIllustration();
  EXPECT_NE(Pixel(80, 120), 0u) << "CREDIT01 is shown";
  HideIllustration();
  const int32_t out[] = {-20480, -40960, -61440, -81920, -81920};
  for (int32_t want : out) {
    UpdateIllustration();
    EXPECT_EQ(Credits.illustrationX, want);
  }
}

// A picture the program does not carry shows nothing, not the one shown before.
TEST_F(CreditsTest, AMissingIllustrationShowsNothing) {
  ShowIllustration(98);
  for (int f = 0; f < 4; ++f) UpdateIllustration();
  FillRect(GameClipRect, 0);
  DrawIllustration();
  for (int y = 0; y < 240; y += 17) {
    for (int x = 0; x < 160; x += 13) ASSERT_EQ(Pixel(x, y), 0u) << x << "," << y;
  }
  EXPECT_NE(Log().find("CREDIT98,1"), std::string::npos);
}

TEST_F(CreditsTest, MissingOrUnreadableCreditsFailWithTheReasonInTheLog) {
  Start("[left over]0000");
  Frame();
  ASSERT_EQ(LinesInUse(), 1);
  ScreenClipRect.left = 0;
  home_.Write("data/credit.tsc", std::string());
  std::remove(home_.File("data/credit.tsc").c_str());
  EXPECT_FALSE(StartCredits());
  EXPECT_NE(Log().find("credit.tsc: not found"), std::string::npos) << Log();
  EXPECT_EQ(ScreenClipRect.left, 0) << "the game view keeps the whole screen";
  EXPECT_EQ(LinesInUse(), 0) << "nothing left over on screen";
  EXPECT_EQ(Credits.mode, CreditsStopped);
  for (int f = 0; f < 5; ++f) Frame();
  EXPECT_EQ(LinesInUse(), 0);

  // A folder where the file should be: found, but it cannot be read.
  std::filesystem::create_directory(home_.File("data/credit.tsc"));
  EXPECT_FALSE(StartCredits());
  EXPECT_NE(Log().find("credit.tsc: cannot be"), std::string::npos) << Log();
}

TEST_F(CreditsTest, WithoutTheCastSheetTheCreditsRunWithoutPictures) {
  std::remove(home_.File("data/casts.bmp").c_str());
  WriteScript("credit.tsc", "[a]0001");
  EXPECT_FALSE(StartCredits());
  EXPECT_NE(Log().find("casts"), std::string::npos);
  Frame();
  EXPECT_EQ(LinesInUse(), 1);
  EXPECT_EQ(ScreenClipRect.left, 160);
}

// <CRE sets the credits' flag whether or not they could start, and the event reads on.
TEST_F(CreditsTest, CreWithoutCreditsLetsTheEventGoOn) {
  LoadStage("End", "#0100\r\n<CRE<SIL0001<FL+0005<END\r\n");
  ASSERT_TRUE(StartEvent(100));
  GameStateFlags &= ~StateCredits;
  for (int f = 0; f < 10; ++f) UpdateScript();
  EXPECT_TRUE(GameStateFlags & StateCredits);
  EXPECT_TRUE(GetFlag(5)) << "read on after <CRE";
  EXPECT_EQ(Credits.illustrationMode, IllustrationSlidingIn);
  EXPECT_NE(Log().find("credit.tsc: not found"), std::string::npos);
}

}  // namespace
