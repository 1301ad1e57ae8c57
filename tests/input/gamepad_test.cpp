#include <gtest/gtest.h>

#include <cstring>

#include "input/gamepad.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "platform/headless/headless_gamepad.h"
#include "support/test_home.h"

namespace {

constexpr uint32_t kButtonA = 0x1, kButtonB = 0x2, kButtonX = 0x4, kButtonLB = 0x10,
                   kButtonBack = 0x40, kButtonStart = 0x80;

// A home with the default settings mapped and a pad attached at rest at (rest_x, rest_y).
class Pad : public testing::Test {
 protected:
  void SetUp() override {
    ResetKeys();
    DefaultSettings(&settings_);
    ApplyKeyMapping(settings_);
  }
  void StartPad(int32_t rest_x = 0, int32_t rest_y = 0) {
    HeadlessPadAttach(true);
    HeadlessPadSetState({rest_x, rest_y, 0, 0});
    ASSERT_TRUE(InitGamepad());
    ASSERT_TRUE(CalibrateGamepad());
    GamepadActive = 1;
  }
  PadState Read(const HeadlessPadInput& in) {
    HeadlessPadSetState(in);
    PadState s;
    EXPECT_TRUE(ReadGamepad(&s));
    return s;
  }
  TestHome home_;
  Settings settings_;
};

TEST_F(Pad, DeadZoneAroundTheRestPosition) {
  const struct {
    int32_t rest_x, rest_y, x, y;
    int left, right, up, down;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, -10000, 10000, 0, 0, 0, 0},  // exactly at the edge: centred
      {0, 0, -10001, 10001, 1, 0, 0, 1},
      {0, 0, 10001, -10001, 0, 1, 1, 0},
      {0, 0, 32767, -32767, 0, 1, 1, 0},
      // Held off centre at start-up: the centre moves with it.
      {12000, -8000, 12000, -8000, 0, 0, 0, 0},
      {12000, -8000, 2000, 2000, 0, 0, 0, 0},
      {12000, -8000, 1999, 2001, 1, 0, 0, 1},
      {12000, -8000, 22001, -18001, 0, 1, 1, 0},
  };
  for (const auto& c : cases) {
    ResetKeys();
    HeadlessPadReset();
    StartPad(c.rest_x, c.rest_y);
    EXPECT_EQ(PadNeutral.x, c.rest_x);
    EXPECT_EQ(PadNeutral.y, c.rest_y);
    PadState s = Read({c.x, c.y, 0, 0});
    SCOPED_TRACE(testing::Message()
                 << "rest " << c.rest_x << "," << c.rest_y << " at " << c.x << "," << c.y);
    EXPECT_EQ(s.left, c.left);
    EXPECT_EQ(s.right, c.right);
    EXPECT_EQ(s.up, c.up);
    EXPECT_EQ(s.down, c.down);
  }
}

TEST_F(Pad, DpadAndButtons) {
  StartPad();
  PadState s = Read({0, 0, PlatPadDpadLeft | PlatPadDpadDown, kButtonB | kButtonStart});
  EXPECT_EQ(s.left, 1);
  EXPECT_EQ(s.right, 0);
  EXPECT_EQ(s.up, 0);
  EXPECT_EQ(s.down, 1);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(s.buttons[i], i == 1 || i == 7 ? 1 : 0) << i;
}

TEST_F(Pad, OverwritesHeldKeysExceptEscapeF1F2) {
  StartPad();
  KeyHeld = KeyBitZ | KeyBitX | KeyBitLeftArrow | KeyBitEscape | KeyBitF1 | KeyBitF2 | KeyBitShift |
            KeyBitComma;
  HeadlessPadSetState({0, 20000, 0, kButtonA});  // down, A = attack in the defaults
  ApplyGamepadToKeys();
  EXPECT_EQ(KeyHeld, KeyBitEscape | KeyBitF1 | KeyBitF2 | KeyBitDownArrow | KeyBitX);
}

TEST_F(Pad, KeyboardZDoesNotJumpWhileThePadDecides) {
  StartPad();
  KeyHeld |= KeyBitZ;
  ApplyGamepadToKeys();
  EXPECT_EQ(KeyHeld & KeyJump, 0u);
}

TEST_F(Pad, SharedFunctionStaysPressedWhileEitherButtonIsHeld) {
  StartPad();
  // Defaults: Y and Back both select the previous weapon (A on the keyboard).
  HeadlessPadSetState({0, 0, 0, 0x8 | kButtonBack});
  ApplyGamepadToKeys();
  EXPECT_EQ(KeyHeld, KeyArmsPrev);
  HeadlessPadSetState({0, 0, 0, kButtonBack});  // Y released, Back still held
  ApplyGamepadToKeys();
  EXPECT_EQ(KeyHeld, KeyArmsPrev);
  HeadlessPadSetState({0, 0, 0, 0});
  ApplyGamepadToKeys();
  EXPECT_EQ(KeyHeld, 0u);
}

TEST_F(Pad, ButtonMasksFollowTheMapping) {
  settings_.jump_attack = 1;  // X jumps: the pad's jump button presses X
  settings_.movement_layout = 1;
  ApplyKeyMapping(settings_);
  StartPad();
  HeadlessPadSetState({0, -32767, 0, kButtonB | kButtonLB | kButtonX});  // up; jump, next, map
  ApplyGamepadToKeys();
  EXPECT_EQ(KeyHeld, KeyBitL | KeyBitOemPlus | KeyBitX | KeyBitS | KeyBitW);
}

TEST_F(Pad, LostReadReleasesEverythingThenTheKeyboardWorks) {
  StartPad();
  HeadlessPadSetState({-30000, 0, 0, kButtonA | kButtonB});
  ApplyGamepadToKeys();
  ASSERT_EQ(KeyHeld, KeyBitLeftArrow | KeyBitX | KeyBitZ);

  HeadlessPadAttach(false);
  ApplyGamepadToKeys();  // the poll that finds it gone: released and centred
  EXPECT_EQ(KeyHeld, 0u);
  KeyHeld |= KeyBitZ;  // from then on the keyboard is in charge again
  ApplyGamepadToKeys();
  EXPECT_EQ(KeyHeld, KeyBitZ);
  PadState none;
  EXPECT_FALSE(ReadGamepad(&none));
}

TEST_F(Pad, LostReadReportsNothingPressed) {
  StartPad();
  HeadlessPadSetState({-30000, 30000, PlatPadDpadUp, 0xFF});
  HeadlessPadAttach(false);
  PadState lost;
  std::memset(&lost, 0x7F, sizeof lost);
  ASSERT_TRUE(ReadGamepad(&lost));
  EXPECT_EQ(lost.left + lost.right + lost.up + lost.down, 0);
  for (int b : lost.buttons) EXPECT_EQ(b, 0);
}

TEST_F(Pad, NoPadLeavesTheKeyboardInCharge) {
  ASSERT_TRUE(InitGamepad());
  EXPECT_FALSE(CalibrateGamepad());
  GamepadActive = 1;
  KeyHeld = KeyBitZ | KeyBitRightArrow;
  ApplyGamepadToKeys();
  EXPECT_EQ(KeyHeld, KeyBitZ | KeyBitRightArrow);
  SwitchGamepadOff();  // F5 then lets go of nothing: these keys are the keyboard's
  EXPECT_EQ(GamepadActive, 0);
  EXPECT_EQ(KeyHeld, KeyBitZ | KeyBitRightArrow);
}

TEST_F(Pad, PadPluggedInLaterIsCentredWhereItRests) {
  ASSERT_TRUE(InitGamepad());
  EXPECT_FALSE(CalibrateGamepad());
  HeadlessPadAttach(true);
  HeadlessPadSetState({6000, 15000, 0, 0});  // its first read is its rest position
  ApplyGamepadToKeys();
  EXPECT_EQ(KeyHeld, 0u);
  EXPECT_EQ(PadNeutral.x, 6000);
  EXPECT_EQ(PadNeutral.y, 15000);
  HeadlessPadSetState({6000, 26000, 0, 0});
  ApplyGamepadToKeys();
  EXPECT_EQ(KeyHeld, KeyDown);

  // Pulled out and plugged in again: centred afresh.
  HeadlessPadAttach(false);
  ApplyGamepadToKeys();
  HeadlessPadAttach(true);
  HeadlessPadSetState({0, 0, 0, 0});
  ApplyGamepadToKeys();
  EXPECT_EQ(PadNeutral.y, 0);
  EXPECT_EQ(KeyHeld, 0u);
}

TEST_F(Pad, ServiceThatCannotRunFailsSetUp) {
  HeadlessPadSetServiceAvailable(false);
  HeadlessPadAttach(true);
  EXPECT_FALSE(InitGamepad());
}

}  // namespace
