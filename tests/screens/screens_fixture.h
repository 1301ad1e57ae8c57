// The screens on the headless display: the sheets they draw from filled with colours that name
// each piece, the script engine started, the sound effects they play built, a fresh home whose
// data folder takes the scripts a test writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/test_home.h"

// Pixel values of the painted sheets.
constexpr uint32_t kFramePixel = 0x00101010;  // TextBox (0, 0)-(244, 24): the window frame
constexpr uint32_t kTitlePixel = 0x00202020;  // TextBox (80, 48)-(144, 72): the titles
// TextBox (0, 88)-(112, 128), the cursors: kCursorPixel + x / 8, plus kCursorLowerRows from
// y 104 down.
constexpr uint32_t kCursorPixel = 0x00300000;
constexpr uint32_t kCursorLowerRows = 0x100;
// Cell n of GUI\ArmsImg, GUI\ItemImg, GUI\StagImg and the cast sheet: these plus n, but for
// the cell's bottom-right pixel, which is transparent.
constexpr uint32_t kWeaponBase = 0x00010000;
constexpr uint32_t kItemBase = 0x00020000;
constexpr uint32_t kStageBase = 0x00030000;
constexpr uint32_t kCastBase = 0x00040000;
constexpr uint32_t kCapturePixel = 0x00050505;  // the screen capture behind the screens
constexpr uint32_t kPicturePixel = 0x00606060;  // what surface 36 holds before a test

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A script file in the data folder, from plain text (scrambled here).
  void WriteScript(const std::string& name, const std::string& text) const;
  // Head.tsc and stage\<name>.tsc, loaded as a stage's script.
  void LoadStage(const std::string& name, const std::string& text) const;
  // The event the script is reading: the number of the last "#NNNN" before the reading point;
  // -1 when the script is idle.
  static int RunningEvent();
  // Whether sound `id` was started since the last ForgetSounds.
  static bool SoundStarted(int id);
  static void ForgetSounds();

  // Logical pixel of the back buffer.
  static uint32_t Pixel(int x, int y);

  TestHome home_;
};
