// Start-up reads the settings: the display mode, the key layout and the gamepad come from
// Config.dat; the keyboard and a scripted pad then fill KeyHeld frame by frame.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "common/exit_status.h"
#include "input/gamepad.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_gamepad.h"
#include "shell/program.h"
#include "support/game_data.h"
#include "support/test_home.h"

namespace {

// The settings and the few sheets start-up loads.
void WriteConfig(const TestHome& home, const Settings& s) {
  WriteSharedSheets(home);
  WriteModeStages(home);
  ASSERT_TRUE(WriteSettings(home.path().c_str(), s));
}

Settings Windowed(int32_t use_gamepad) {
  Settings s;
  DefaultSettings(&s);
  s.display_mode = DisplayModeWindow320;
  s.use_gamepad = use_gamepad;
  return s;
}

// Runs the program until frame `frames` and records KeyHeld at every presented frame.
std::map<int, KeyBits> RunFrames(int frames, int status = ExitNormal) {
  std::map<int, KeyBits> held;
  HeadlessOnPresent([&held](int frame) { held[frame] = KeyHeld; });
  HeadlessScheduleMessage(frames, {PlatMsgClose, 0, 0});
  EXPECT_EQ(RunProgram(), status);
  HeadlessOnPresent(nullptr);
  return held;
}

TEST(Startup, DisplayModeComesFromTheSettings) {
  const struct {
    int32_t mode;
    int width, height;
    bool fullscreen;
  } cases[] = {
      {0, 640, 480, true},
      {1, 320, 240, false},
      {2, 640, 480, false},
      {3, 640, 480, true},
      {4, 640, 480, true},
      // Modes outside 0-4 name no window kind: the game opens the small window.
      {5, 320, 240, false},
      {-1, 320, 240, false},
  };
  for (const auto& c : cases) {
    TestHome home;
    Settings s = Windowed(0);
    s.display_mode = c.mode;
    WriteConfig(home, s);
    RunFrames(1);
    PlatWindowConfig w = HeadlessWindowConfig();
    EXPECT_EQ(w.client_width, c.width) << c.mode;
    EXPECT_EQ(w.client_height, c.height) << c.mode;
    EXPECT_EQ(w.fullscreen, c.fullscreen) << c.mode;
  }
}

TEST(Startup, MissingSettingsGiveTheDefaults) {
  TestHome home;
  RunFrames(1, ExitFailure);  // the folder holds no game data either
  EXPECT_TRUE(HeadlessWindowConfig().fullscreen);
  EXPECT_EQ(GameSettings.use_gamepad, 1);
  EXPECT_EQ(GameSettings.font_name[0], '\0');
  EXPECT_EQ(KeyJump, KeyBitZ);
  EXPECT_EQ(PadButtonKeys[0], KeyBitX);     // A attacks
  EXPECT_EQ(GamepadActive, 1);              // asked for, though no pad is attached yet
  EXPECT_FALSE(home.Exists("Config.dat"));  // nothing is written back
}

TEST(Startup, KeyLayoutAndFontComeFromTheSettings) {
  TestHome home;
  Settings s = Windowed(0);
  s.movement_layout = 1;
  s.jump_attack = 1;
  s.confirm = 1;
  std::strcpy(s.font_name, "Lucida Console");
  WriteConfig(home, s);
  home.Write("s_reverse", "");
  // Layout 1: "/" moves right; Z (the attack key now) confirms.
  HeadlessHoldKeys(2, 3, {191, 90});
  std::map<int, KeyBits> held = RunFrames(5);
  EXPECT_EQ(KeyRight, KeyBitSlash);
  EXPECT_EQ(KeyOk, KeyBitZ);
  EXPECT_EQ(KeyArmsNext, KeyBitA);
  EXPECT_STREQ(GameSettings.font_name, "Lucida Console");
  EXPECT_NE(held[2] & KeyRight, 0u);
  EXPECT_NE(held[2] & KeyOk, 0u);
  EXPECT_EQ(held[4], 0u);
}

TEST(Startup, PadDecidesTheKeysUntilF5) {
  TestHome home;
  WriteConfig(home, Windowed(1));
  HeadlessPadAttach(true);
  HeadlessPadHold(3, 12, {32767, 0, 0, 0x2});  // right, B = jump
  HeadlessHoldKey(3, 12, 88);                  // keyboard X throughout
  HeadlessHoldKey(8, 8, 116);                  // F5
  HeadlessHoldKey(10, 11, 27);                 // Escape
  std::map<int, KeyBits> held = RunFrames(14);
  EXPECT_EQ(held[2], 0u);
  EXPECT_EQ(held[4], KeyBitRightArrow | KeyBitZ);  // the pad's B jumps; keyboard X is dropped
  EXPECT_EQ(held[7], KeyBitRightArrow | KeyBitZ);
  EXPECT_EQ(GamepadActive, 0);
  EXPECT_EQ(HeadlessPadLastReadFrame(), 7);  // not polled after F5
  // F5 lets go of what the pad held; X, held through F5, counts from its next press.
  EXPECT_EQ(held[9], 0u);
  EXPECT_EQ(held[10], KeyBitEscape);
}

TEST(Startup, KeyboardZWorksAfterF5) {
  TestHome home;
  WriteConfig(home, Windowed(1));
  HeadlessPadAttach(true);
  HeadlessHoldKey(2, 3, 90);
  HeadlessHoldKey(4, 4, 116);
  HeadlessHoldKey(6, 7, 90);
  std::map<int, KeyBits> held = RunFrames(9);
  EXPECT_EQ(held[2], 0u);  // the pad decides
  EXPECT_EQ(held[6], KeyBitZ);
}

TEST(Startup, EscapeF1F2StillWorkWithThePad) {
  TestHome home;
  WriteConfig(home, Windowed(1));
  HeadlessPadAttach(true);
  HeadlessHoldKeys(2, 3, {27, 112, 113, 37});
  std::map<int, KeyBits> held = RunFrames(5);
  EXPECT_EQ(held[2], KeyBitEscape | KeyBitF1 | KeyBitF2);
  EXPECT_EQ(held[4], 0u);
}

TEST(Startup, PadIsLeftAloneWhenTheSettingsDoNotAskForIt) {
  TestHome home;
  WriteConfig(home, Windowed(0));
  HeadlessPadAttach(true);
  HeadlessPadHold(2, 4, {0, 0, 0, 0xFF});
  HeadlessHoldKey(2, 3, 90);
  std::map<int, KeyBits> held = RunFrames(5);
  EXPECT_EQ(GamepadActive, 0);
  EXPECT_EQ(HeadlessPadReadCount(), 0);
  EXPECT_EQ(held[2], KeyBitZ);
}

TEST(Startup, PadServiceThatFailsLeavesTheKeyboard) {
  TestHome home;
  WriteConfig(home, Windowed(1));
  HeadlessPadSetServiceAvailable(false);
  HeadlessPadAttach(true);
  HeadlessHoldKey(2, 3, 90);
  std::map<int, KeyBits> held = RunFrames(5);
  EXPECT_EQ(GamepadActive, 0);
  EXPECT_EQ(held[2], KeyBitZ);
}

TEST(Startup, PadPluggedInDuringPlayIsPickedUp) {
  TestHome home;
  WriteConfig(home, Windowed(1));
  HeadlessHoldKey(2, 3, 37);  // no pad yet: the keyboard works
  HeadlessPadAttachAt(5, true);
  HeadlessPadHold(5, 12, {4000, 0, 0, 0});  // it rests a little off centre
  HeadlessPadHold(8, 9, {4000, -20000, 0, 0x1});
  HeadlessPadAttachAt(11, false);
  HeadlessHoldKey(12, 13, 88);
  std::map<int, KeyBits> held = RunFrames(15);
  EXPECT_EQ(held[2], KeyBitLeftArrow);
  EXPECT_EQ(held[6], 0u);
  EXPECT_EQ(held[8], KeyBitUpArrow | KeyBitX);
  EXPECT_EQ(held[11], 0u);  // pulled out: released
  EXPECT_EQ(held[12], KeyBitX);
  EXPECT_EQ(PadNeutral.x, 4000);
}

}  // namespace
