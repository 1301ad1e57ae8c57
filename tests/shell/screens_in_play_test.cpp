// The screens reached from play: the item key opens the inventory over the game (not while an
// event runs), and the credits run in their places in the action frame, narrowing the view
// until the next mode starts.
#include <algorithm>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "graphics/surface.h"
#include "player/player.h"
#include "screens/item_list.h"
#include "script/script.h"
#include "script/tsc_codec.h"
#include "shell/frame_passes.h"
#include "shell/game.h"
#include "shell/shell_fixture.h"

namespace {

// Key codes as the headless backend takes them. In these tests Q is the item key and X closes the
// inventory.
constexpr int kZ = 90, kX = 88, kQ = 81, kEscape = 27, kF2 = 113;

// Scripts the road from program start into play. A test first calls StartWith to set event 200 and
// the key presses, then Run to play it and watch the frames.
class ScreensInPlayTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    UseDisplayMode(DisplayModeWindow320);
    // Each event waits far longer than the 600 frames of a run, so the inventory's script stays
    // loaded until a key closes it.
    WriteScript("ArmsItem.tsc", "#5000\r\n<MSG<TURnothing<WAI9999\r\n#5003\r\n<WAI9999\r\n");
  }
  void WriteScript(const std::string& name, const std::string& text) {
    std::vector<unsigned char> bytes(text.begin(), text.end());
    // The text is scrambled in place before it is written, so the file holds the encoded form and
    // not plain text.
    ScrambleScript(bytes.data(), bytes.size());
    home_.Write("data/" + name, bytes);
  }
  // The new game's event 200, then into play: the opening skipped, a new game chosen.
  void StartWith(const char* event200) {
    WriteStageScript(home_, "Start", event200);
    // These are presses of a single frame, numbered from the start of the program, unlike the play
    // frames that Run hands to its callback.
    HeadlessHoldKey(0, 0, kZ);
    HeadlessHoldKey(40, 40, kZ);
    HeadlessHoldKey(45, 45, kZ);
  }
  // Runs the program; `each` is told every presented frame, counted from the first of play.
  void Run(std::function<void(int play_frame)> each) {
    int first = -1;
    HeadlessOnPresent([&](int frame) {
      // The first action frame is latched once, so `each` goes on being called after the game
      // leaves that mode. The credits test needs this to see the opening come back.
      if (first < 0 && CurrentGameMode == ModeAction) first = frame;
      if (first >= 0) each(frame - first);
    });
    RunUntilClosedAt(600);
    // The callback refers to `first` and `each`, which end with this function, so it must be
    // removed before returning.
    HeadlessOnPresent(nullptr);
  }
  static std::string Script() {
    char name[kScriptNameSize];
    GetScriptName(name);
    return name;
  }
};

TEST_F(ScreensInPlayTest, TheItemKeyOpensTheInventoryOverPlay) {
  StartWith("#0200\r\n<IT+0003<END\r\n");
  std::vector<std::string> scripts;
  Run([&](int f) {
    if (f == 0) {
      // Keys are scheduled by program frame, so the current frame is added to turn play frames 20
      // and 60 into that count. The samples checked below, 10, 40 and 90, fall before, between and
      // after the two presses.
      HeadlessHoldKey(HeadlessFrame() + 20, HeadlessFrame() + 20, kQ);
      HeadlessHoldKey(HeadlessFrame() + 60, HeadlessFrame() + 60, kX);
    }
    if (f < 100) scripts.push_back(Script());
  });
  ASSERT_EQ(scripts.size(), 100u);
  EXPECT_EQ(ItemList[0], 3) << "<IT+ gave the broth";
  EXPECT_EQ(scripts[10], "stage\\Start.tsc");
  EXPECT_EQ(scripts[40], "ArmsItem.tsc") << "the inventory is open";
  EXPECT_EQ(scripts[90], "stage\\Start.tsc") << "and closed again";
}

TEST_F(ScreensInPlayTest, TheItemKeyDoesNothingWhileAnEventRuns) {
  StartWith("#0200\r\n<WAI0200<END\r\n");
  bool opened = false;
  Run([&](int f) {
    // Play frame 20 falls well inside the event's wait of 200.
    if (f == 0) HeadlessHoldKey(HeadlessFrame() + 20, HeadlessFrame() + 20, kQ);
    opened |= Script() == "ArmsItem.tsc";
  });
  EXPECT_FALSE(opened);
}

TEST_F(ScreensInPlayTest, CreditsRunInTheirPlacesUntilTheNextModeStarts) {
  StartWith("#0200\r\n<CRE<END\r\n");
  WriteScript("credit.tsc", "[a]0000");
  home_.Write(
      "data/casts.bmp",
      MakeBmp24(312, 24, Pattern(312, 24, [](int, int) -> uint32_t { return 0x00808080; })));
  std::vector<int> left_edge;
  std::vector<std::string> passes;
  int recorded = -1;
  Run([&](int f) {
    // Recording starts at the end of frame 10 and is read at the end of frame 11, so it holds the
    // passes of a complete frame.
    if (f == 10) {
      recorded = f;
      RecordFramePasses(true);
    }
    if (f == 11) {
      passes = RecordedFramePasses();
      RecordFramePasses(false);
      // Escape and then F2 leave play for the opening.
      HeadlessHoldKey(HeadlessFrame() + 2, HeadlessFrame() + 2, kEscape);
      HeadlessHoldKey(HeadlessFrame() + 5, HeadlessFrame() + 5, kF2);
    }
    // Adding 1000 marks frames outside the action mode. So 160 is play with the view narrowed, and
    // 1000 is another mode with the left edge back at 0.
    left_edge.push_back(CurrentGameMode == ModeAction ? ScreenClipRect.left
                                                      : 1000 + ScreenClipRect.left);
  });
  ASSERT_EQ(recorded, 10);
  EXPECT_EQ(left_edge[5], 160) << "the game view in the right half";
  EXPECT_TRUE(std::find(left_edge.begin(), left_edge.end(), 1000) != left_edge.end())
      << "the opening starts with the whole screen";
  const std::vector<std::string> order = {
      "AnimatePlayer(control)", "UpdateCredits()",   "UpdateIllustration()",
      "UpdateCreditLines()",    "UpdateFade()",      "DrawWeaponStrip()",
      "DrawIllustration()",     "DrawCreditLines()", "DrawTextBox()"};
  std::vector<std::string> got;
  for (const std::string& pass : passes) {
    if (std::find(order.begin(), order.end(), pass) != order.end()) got.push_back(pass);
  }
  // Only the first nine matches are compared. The minimum keeps a shorter list from being padded
  // with empty names.
  got.resize(std::min(got.size(), order.size()));
  EXPECT_EQ(got, order);
}

}  // namespace
