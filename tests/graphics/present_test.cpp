// Frame pacing on the virtual clock: one frame per 17 ms, catch-up after a late frame, and a
// reset after falling 100 ms behind.
#include <gtest/gtest.h>

#include "graphics/present.h"
#include "graphics/surface.h"
#include "platform/headless/headless.h"
#include "support/test_home.h"

namespace {

bool g_pump_result = true;
int g_pumps = 0;
bool Pump() {
  ++g_pumps;
  return g_pump_result;
}

class PresentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 0));
    ResetFramePacing();
    SetMessagePump(Pump);
    g_pump_result = true;
    g_pumps = 0;
  }
  void TearDown() override {
    SetMessagePump(nullptr);
    EndDisplay();
  }
  // Does `work` ms of work, presents, and returns the clock when the frame was shown.
  uint32_t Frame(uint32_t work) {
    HeadlessAdvanceClock(work);
    EXPECT_TRUE(PresentFrame());
    return HeadlessClock();
  }
  TestHome home_;
};

TEST_F(PresentTest, PacesLateFramesAndResetsWhenFarBehind) {
  struct Step {
    uint32_t work;
    uint32_t shown_at;
    uint32_t schedule;  // LastFrameTime after the present
  };
  const Step steps[] = {
      {0, 17, 17},      // the first frame waits for its slot
      {5, 34, 34},      // a short frame waits for the next
      {40, 74, 51},     // a 40 ms frame is shown at once ...
      {0, 74, 68},      // ... and the next ones follow without waiting
      {0, 85, 85},      // until the schedule is caught up
      {150, 235, 235},  // 100 ms or more behind: the schedule restarts from now
      {0, 252, 252},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(Frame(s.work), s.shown_at) << "after " << s.work << " ms of work";
    EXPECT_EQ(LastFrameTime(), s.schedule);
  }
  EXPECT_EQ(HeadlessFrame(), 7);
}

TEST_F(PresentTest, PumpsWhileWaitingAndStopsOnQuit) {
  Frame(0);
  EXPECT_GT(g_pumps, 10) << "messages are pumped on every 1 ms step of the wait";
  g_pump_result = false;
  EXPECT_FALSE(PresentFrame());
  EXPECT_EQ(HeadlessFrame(), 1) << "nothing is shown after the quit message";
}

int g_redraws[3];
void RedrawCredits() { g_redraws[0] = ++g_redraws[2] * 10 + 0; }
void RedrawMapName() { g_redraws[1] = ++g_redraws[2] * 10 + 1; }

TEST_F(PresentTest, OwnersRedrawAfterALoss) {
  g_redraws[0] = g_redraws[1] = g_redraws[2] = 0;
  SetRestoreHook(RestoreCreditsText, RedrawCredits);
  SetRestoreHook(RestoreMapName, RedrawMapName);
  Frame(0);
  EXPECT_EQ(g_redraws[2], 0);
  HeadlessScheduleSurfaceLoss(HeadlessFrame());
  Frame(0);
  EXPECT_EQ(g_redraws[0], 10) << "credits text first";
  EXPECT_EQ(g_redraws[1], 21) << "then the map name";
  SetRestoreHook(RestoreCreditsText, nullptr);
  SetRestoreHook(RestoreMapName, nullptr);
}

}  // namespace
