// The script engine on the headless display: the sheets the text box draws from filled with
// known colours, the engine started, keys pressed per frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/keys.h"
#include "support/test_home.h"

// Pixel values the test sheets are filled with.
constexpr uint32_t kFramePixel = 0x00102030;    // TextBox (0, 0)-(244, 24): frame, item window
constexpr uint32_t kEqualsPixel = 0x00405060;   // TextBox (64, 48)-(72, 56)
constexpr uint32_t kPanelPixel = 0x00708090;    // TextBox (152, 48)-(244, 80): yes/no panel
constexpr uint32_t kPointerPixel = 0x00A0B0C0;  // TextBox (112, 88)-(128, 104)
// Face n, weapon picture n and item picture n are filled with these plus n.
constexpr uint32_t kFaceBase = 0x00010000;
constexpr uint32_t kWeaponBase = 0x00020000;
constexpr uint32_t kItemBase = 0x00030000;

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Plain script text, scrambled as a file is and loaded alone.
  void Load(const std::string& text);
  // Load, then StartEvent.
  void Begin(const std::string& text, int32_t event);

  // One frame: `held` are the keys held (pressed when not held the frame before), then the
  // script step and the text box drawn on a cleared screen. Returns the step's result.
  int Frame(KeyBits held = 0);
  // n frames with the same keys held; stops early at a result other than 1, which it returns.
  int Frames(int n, KeyBits held = 0);
  // Frames until the mode is `mode`, at most `limit`; the number run, or -1.
  int FramesUntilMode(int mode, int limit = 200);

  // The back buffer's pixel at logical (x, y).
  uint32_t ScreenAt(int x, int y) const;
  // Whether any pixel of the back buffer's rectangle has the value.
  bool ScreenHas(int left, int top, int right, int bottom, uint32_t pixel) const;
  // Whether line surface `slot` has ink of the text colour in columns [first, last].
  bool SlotHasInk(int slot, int first_column, int last_column) const;

  std::string Line(int slot) const;
  // The text of the slot holding line n of the message.
  std::string MessageLine(int n) const;

  TestHome home_;
  KeyBits held_ = 0;
};

// Bytes of a string as a script file would hold them once scrambled.
std::vector<uint8_t> ScrambledFile(const std::string& text);
