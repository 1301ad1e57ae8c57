// The stage select: the destinations centred in a row, the cursor wrapping with its description
// and sound, the chosen event handed back (0 when backed out), the stage's script put back, and
// <SLP going on at that event with the world stopped.
#include <gtest/gtest.h>

#include <vector>

#include "common/game_state.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "platform/headless/headless.h"
#include "screens/stage_select.h"
#include "screens/stage_select_list.h"
#include "screens_fixture.h"
#include "script/interpreter.h"
#include "script/script.h"

namespace {

constexpr int kLeftKey = 37, kRightKey = 39, kZ = 90, kX = 88, kEscape = 27, kF2 = 113;

constexpr char kStageSelect[] =
    "#1000\r\n<MSG<TURnowhere<WAI9999\r\n"
    "#1001\r\n<MSG<TURone<WAI9999\r\n"
    "#1002\r\n<MSG<TURtwo<WAI9999\r\n"
    "#1003\r\n<MSG<TURthree<WAI9999\r\n";

// The stage's script: its teleporter's event opens the screen; 301 and 302 are journeys.
constexpr char kStage[] =
    "#0100\r\n<PRI<SLP\r\n"
    "#0301\r\n<WAI9999\r\n"
    "#0302\r\n<WAI9999\r\n";

class StageSelectTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    WriteScript("StageSelect.tsc", kStageSelect);
    LoadStage("Room", kStage);
    StageSelect = {};
  }
  void PressAt(int frame, int key) {
    const int f = HeadlessFrame() + frame - 1;
    HeadlessHoldKey(f, f, key);
  }
  int Run(int32_t* event) {
    presented_ = 0;
    HeadlessOnPresent([&](int) {
      ++presented_;
      events_.push_back(RunningEvent());
    });
    const int r = RunStageSelect(event);
    HeadlessOnPresent(nullptr);
    return r;
  }
  void ExpectStageScriptBack() {
    char name[kScriptNameSize];
    GetScriptName(name);
    EXPECT_STREQ(name, "stage\\Room.tsc");
  }
  int presented_ = 0;
  std::vector<int> events_;
};

TEST_F(StageSelectTest, CancelHandsBackNoEventAndConfirmTheChosenOnes) {
  AddStageSelectEntry(1, 301);
  AddStageSelectEntry(2, 302);
  int32_t event = -1;
  PressAt(5, kX);
  EXPECT_EQ(Run(&event), 1);
  EXPECT_EQ(event, 0);
  EXPECT_EQ(events_.front(), 1001) << "the first destination is described at once";
  ExpectStageScriptBack();

  events_.clear();
  PressAt(3, kRightKey);
  PressAt(6, kZ);
  EXPECT_EQ(Run(&event), 1);
  EXPECT_EQ(event, 302);
  EXPECT_EQ(events_.back(), 1002);
  EXPECT_EQ(presented_, 6);
  ExpectStageScriptBack();
}

// Left and right wrap; with one destination they stay on it but still start its description
// again and play the cursor's sound.
TEST_F(StageSelectTest, CursorWrapsAndRestartsTheDescription) {
  ASSERT_TRUE(LoadScriptFile("StageSelect.tsc"));
  AddStageSelectEntry(1, 301);
  ASSERT_TRUE(StartEvent(1001));
  for (int i = 0; i < 20; ++i) UpdateScript();
  ASSERT_EQ(CurrentScript.mode, ScriptWaitFrames) << "the description is shown";
  for (KeyBits key : {KeyLeft, KeyRight}) {
    ForgetSounds();
    KeyTrigger = key;
    MoveStageSelectCursor();
    EXPECT_EQ(StageSelect.cursor, 0);
    EXPECT_EQ(CurrentScript.mode, ScriptReading) << "started again";
    EXPECT_EQ(RunningEvent(), 1001);
    EXPECT_TRUE(SoundStarted(1));
    for (int i = 0; i < 20; ++i) UpdateScript();
  }
  AddStageSelectEntry(2, 302);
  AddStageSelectEntry(3, 303);
  const std::vector<std::pair<KeyBits, int>> moves = {
      {KeyLeft, 2}, {KeyLeft, 1}, {KeyRight, 2}, {KeyRight, 0}};
  for (auto [key, want] : moves) {
    KeyTrigger = key;
    MoveStageSelectCursor();
    EXPECT_EQ(StageSelect.cursor, want);
    EXPECT_EQ(RunningEvent(), 1001 + want);
  }
  KeyTrigger = 0;
}

TEST_F(StageSelectTest, AnEmptyListTakesNoKeys) {
  ASSERT_TRUE(LoadScriptFile("StageSelect.tsc"));
  KeyTrigger = KeyLeft;
  MoveStageSelectCursor();
  KeyTrigger = 0;
  EXPECT_EQ(StageSelect.cursor, 0);
  EXPECT_EQ(RunningEvent(), -1);
  EXPECT_FALSE(SoundStarted(1));
}

TEST_F(StageSelectTest, DestinationsAreCentredUnderTheSlidingTitle) {
  for (int32_t k : {3, 1, 2}) AddStageSelectEntry(k, 300 + k);
  EXPECT_EQ(StageSelectLeft(3), 100);
  StageSelect.titleY = 54;
  StageSelect.cursor = 2;
  for (int frame = 1; frame <= 10; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    FillRect(GameClipRect, 0);
    DrawStageSelect();
    const int title = frame <= 8 ? 54 - frame : 46;
    EXPECT_EQ(Pixel(128, title), kTitlePixel);
    EXPECT_EQ(Pixel(99, 64), 0u);
    EXPECT_EQ(Pixel(100, 64), kStageBase + 3);
    EXPECT_EQ(Pixel(140, 64), kStageBase + 1);
    EXPECT_EQ(Pixel(180, 64), kStageBase + 2);
    EXPECT_EQ(Pixel(212, 64), 0u);
    // The cursor behind the third, blinking two frames each way between its two cells.
    const uint32_t lower = frame / 2 % 2 == 0 ? 0 : kCursorLowerRows;
    EXPECT_EQ(Pixel(180 + 31, 64 + 15), kCursorPixel + lower + 13);
    EXPECT_EQ(Pixel(100 + 31, 64 + 15), 0u) << "not behind the first";
  }
}

TEST_F(StageSelectTest, KeysOutsideTheSheetOrTheirRangeShowAndDescribeNothingElse) {
  EXPECT_EQ(StageDescriptionEvent(7), 1007);
  EXPECT_EQ(StageDescriptionEvent(1003), 1000) << "not the event of key 3 of another range";
  EXPECT_EQ(StageDescriptionEvent(-1), 1000);
  AddStageSelectEntry(9, 309);  // the test sheet holds keys 0-7
  AddStageSelectEntry(1, 301);
  FillRect(GameClipRect, 0);
  DrawStageSelect();
  EXPECT_EQ(Pixel(120 + 1, 64 + 1), kCursorPixel + 10) << "key 9 draws nothing over the cursor";
  EXPECT_EQ(Pixel(160 + 1, 64 + 1), kStageBase + 1);
}

TEST_F(StageSelectTest, EscapeScreenOrClosingTheWindowEndsIt) {
  AddStageSelectEntry(1, 301);
  int32_t event = -1;
  PressAt(2, kEscape);
  PressAt(5, kF2);
  EXPECT_EQ(Run(&event), 2);
  HeadlessScheduleMessage(HeadlessFrame() + 3, {PlatMsgClose, 0, 0});
  EXPECT_EQ(Run(&event), 0);
}

// <SLP: reading goes on at the chosen event with the world and the player stopped; backing out
// goes to event 0 of the head, which only ends.
TEST_F(StageSelectTest, SlpGoesOnAtTheChosenEventWithTheWorldStopped) {
  AddStageSelectEntry(1, 301);
  AddStageSelectEntry(2, 302);
  ASSERT_TRUE(StartEvent(100));
  PressAt(4, kRightKey);
  PressAt(8, kZ);
  EXPECT_EQ(UpdateScript(), 1);
  EXPECT_EQ(RunningEvent(), 302);
  EXPECT_EQ(GameStateFlags & (StateWorldUpdate | StatePlayerControl), 0);

  ASSERT_TRUE(StartEvent(100));
  PressAt(4, kX);
  EXPECT_EQ(UpdateScript(), 1);
  for (int i = 0; i < 10; ++i) UpdateScript();
  EXPECT_EQ(CurrentScript.mode, ScriptIdle) << "event 0 ended";
  EXPECT_EQ(GameStateFlags & (StateWorldUpdate | StatePlayerControl),
            StateWorldUpdate | StatePlayerControl);
}

// A destination whose event the stage's script lacks leaves the script idle with the world
// running, not stopped with nothing left to start it again.
TEST_F(StageSelectTest, SlpToAMissingEventLeavesTheWorldRunning) {
  AddStageSelectEntry(3, 399);
  ASSERT_TRUE(StartEvent(100));
  PressAt(3, kZ);
  EXPECT_EQ(UpdateScript(), 1);
  EXPECT_EQ(CurrentScript.mode, ScriptIdle);
  EXPECT_EQ(GameStateFlags & (StateWorldUpdate | StatePlayerControl),
            StateWorldUpdate | StatePlayerControl);
}

TEST_F(StageSelectTest, SlpPassesTheEscapeScreensRestartOn) {
  AddStageSelectEntry(1, 301);
  ASSERT_TRUE(StartEvent(100));
  PressAt(2, kEscape);
  PressAt(4, kF2);
  EXPECT_EQ(UpdateScript(), 2);
}

}  // namespace
