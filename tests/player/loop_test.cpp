// The action loop's map key: the map screen opens on a capture of the frame only while the
// player carries the map system, no event runs and the inventory key is not pressed with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "input/settings.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "shell/frame_passes.h"
#include "shell/game.h"
#include "shell/program.h"
#include "support/game_data.h"
#include "support/test_home.h"

namespace {

constexpr int kZ = 90, kW = 87, kQ = 81;
constexpr int kPressAt = 150;

class ActionLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSharedSheets(home_);
    WriteModeStages(home_);
    Settings s;
    DefaultSettings(&s);
    s.display_mode = DisplayModeWindow320;
    ASSERT_TRUE(WriteSettings(home_.path().c_str(), s));
  }
  TestHome home_;
};

TEST_F(ActionLoopTest, TheMapKeyOpensTheMapScreen) {
  struct Case {
    const char* name;
    bool equipped;
    bool event_running;
    std::vector<int> keys;
    bool opens;
  };
  const Case cases[] = {{"with the map system", true, false, {kW}, true},
                        {"without it", false, false, {kW}, false},
                        {"while an event runs", true, true, {kW}, false},
                        {"with the inventory key", true, false, {kW, kQ}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessReset(home_.path());
    // Skip the opening, choose a slot and start a new game; then the key, and confirm to close
    // the map screen again.
    HeadlessHoldKey(0, 0, kZ);
    HeadlessHoldKey(40, 40, kZ);
    HeadlessHoldKey(45, 45, kZ);
    for (int key : c.keys) HeadlessHoldKey(kPressAt, kPressAt, key);
    HeadlessHoldKey(kPressAt + 30, kPressAt + 30, kZ);
    bool in_action = false;
    HeadlessOnPresent([&](int frame) {
      if (CurrentGameMode == ModeAction && !in_action) {
        in_action = true;
        RecordFramePasses(true);
        SetEquipment(EquipMapSystem, c.equipped);
      }
      if (frame == kPressAt && c.event_running) GameStateFlags |= StateEventRunning;
    });
    HeadlessScheduleMessage(kPressAt + 60, {PlatMsgClose, 0, 0});
    RunProgram();
    ASSERT_TRUE(in_action);
    const std::vector<std::string>& passes = RecordedFramePasses();
    const bool opened = std::find(passes.begin(), passes.end(),
                                  "RunMapSystem(GamePlayer.x, GamePlayer.y)") != passes.end();
    EXPECT_EQ(opened, c.opens);
    RecordFramePasses(false);
    HeadlessOnPresent(nullptr);
  }
}

}  // namespace
