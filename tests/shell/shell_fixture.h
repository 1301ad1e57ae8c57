// Runs the real program on the headless backend in a fresh home folder.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "graphics/fps.h"
#include "input/settings.h"
#include "platform/headless/headless.h"
#include "shell/program.h"
#include "support/bitmaps.h"
#include "support/game_data.h"
#include "support/test_home.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSharedSheets(home_);
    WriteModeStages(home_);
    home_.Write("data/Loading.bmp",
                MakeBmp24(320, 240, Pattern(320, 240, [](int x, int y) -> uint32_t {
                            return (x / 40 + y / 40) % 2 ? 0x00C0A080 : 0x00203040;
                          })));
  }
  void UseDisplayMode(int mode) {
    Settings s;
    DefaultSettings(&s);
    s.display_mode = mode;
    ASSERT_TRUE(WriteSettings(home_.path().c_str(), s));
  }
  // Closes the window at the start of `frame` and runs the program.
  int RunUntilClosedAt(int frame) {
    HeadlessScheduleMessage(frame, {PlatMsgClose, 0, 0});
    return RunProgram();
  }
  TestHome home_;
};
