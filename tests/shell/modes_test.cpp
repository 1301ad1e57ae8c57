// The game modes on the headless backend: opening, title, action and the escape screen.
#include "common/exit_status.h"
#include "common/game_state.h"
#include "graphics/surface.h"
#include "shell/frame_passes.h"
#include "shell/game.h"
#include "shell/shell_fixture.h"
#include "support/trace.h"

namespace {

constexpr int kZ = 90, kUp = 38, kEscape = 27, kF1 = 112, kF2 = 113;

// The mode each presented frame belonged to, and the pixel at a logical point of it.
class ModesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    UseDisplayMode(DisplayModeWindow320);
    HeadlessOnPresent([this](int) {
      modes_.push_back(CurrentGameMode);
      pixels_.push_back(HeadlessLastFrame()[probe_y_ * 320 + probe_x_]);
    });
  }
  // First frame of `mode` at or after `from`, or -1.
  int FirstFrameOf(int mode, int from = 0) const {
    for (size_t i = from; i < modes_.size(); ++i) {
      if (modes_[i] == mode) return static_cast<int>(i);
    }
    return -1;
  }
  int CountOf(int mode) const {
    int n = 0;
    for (int m : modes_) n += m == mode;
    return n;
  }
  std::vector<int> modes_;
  std::vector<uint32_t> pixels_;
  int probe_x_ = 100, probe_y_ = 60;  // inside the title logo
};

TEST_F(ModesTest, OpeningRunsItsFramesThenTheTitleAppears) {
  RunUntilClosedAt(600);
  EXPECT_EQ(modes_[0], ModeQuit) << "frame 0 is the loading picture";
  const int opening = FirstFrameOf(ModeOpening);
  const int title = FirstFrameOf(ModeTitle);
  ASSERT_EQ(opening, 1);
  ASSERT_GT(title, 0);
  // 500 scene frames, then half a second of black (30 frames of 17 ms).
  EXPECT_EQ(CountOf(ModeOpening), 500 + 30);
  EXPECT_EQ(pixels_[opening], 0x000020u) << "the opening starts covered in the fade colour";
  EXPECT_EQ(pixels_[title - 1], 0u) << "then black";
  EXPECT_EQ(pixels_[title], SheetColour(SurfTitle)) << "the title shows its logo";
  probe_x_ = 5;
  pixels_.clear();
  modes_.clear();
  HeadlessReset(home_.path());
  HeadlessOnPresent([this](int) { pixels_.push_back(HeadlessLastFrame()[probe_y_ * 320 + 5]); });
  RunUntilClosedAt(600);
  EXPECT_EQ(pixels_.back(), 0x050505u) << "the title background";
}

TEST_F(ModesTest, HoldingConfirmSkipsTheOpening) {
  HeadlessHoldKey(0, 3, kZ);
  RunUntilClosedAt(100);
  EXPECT_EQ(CountOf(ModeOpening), 30) << "only the half second of black is left";
}

TEST_F(ModesTest, ConfirmInTheFirstTenTitleFramesIsIgnored) {
  HeadlessHoldKey(0, 0, kZ);  // held from the start: the opening ends at its first frame
  RunUntilClosedAt(60);
  const int title = FirstFrameOf(ModeTitle);
  ASSERT_GT(title, 0);

  // Press Z on the title's frame 5: nothing happens. Press on frame 12: the slot chooser opens
  // (its panel covers the probe) and a second press chooses a slot: the action mode starts.
  for (int press : {5, 12}) {
    HeadlessReset(home_.path());
    modes_.clear();
    pixels_.clear();
    HeadlessOnPresent([this](int) {
      modes_.push_back(CurrentGameMode);
      pixels_.push_back(HeadlessLastFrame()[130 * 320 + 150]);  // inside the slot panel
    });
    HeadlessHoldKey(0, 0, kZ);
    HeadlessHoldKey(title + press, title + press, kZ);
    HeadlessHoldKey(title + press + 3, title + press + 3, kZ);
    RunUntilClosedAt(title + 200);
    if (press == 5) {
      EXPECT_EQ(FirstFrameOf(ModeAction), -1) << "the early press was ignored";
    } else {
      EXPECT_EQ(pixels_[title + press], SheetColour(SurfTitle)) << "the slot panel";
      EXPECT_GT(FirstFrameOf(ModeAction), title + press);
    }
  }
}

TEST_F(ModesTest, EscapeScreenContinuesRestartsOrQuits) {
  struct Case {
    int key;
    int expect_mode_after;  // the mode of the frames after the key
    bool ends;
  };
  const Case cases[] = {{kF1, ModeTitle, false}, {kF2, ModeOpening, false}, {kEscape, 0, true}};
  for (const Case& c : cases) {
    HeadlessReset(home_.path());
    modes_.clear();
    pixels_.clear();
    HeadlessOnPresent([this](int) {
      modes_.push_back(CurrentGameMode);
      pixels_.push_back(HeadlessLastFrame()[115 * 320 + 60]);  // inside the escape panel
    });
    HeadlessHoldKey(0, 0, kZ);         // skip the opening
    HeadlessHoldKey(60, 61, kEscape);  // on the title: open the escape screen
    HeadlessHoldKey(70, 70, c.key);
    const int status = RunUntilClosedAt(200);
    EXPECT_EQ(status, ExitNormal) << "every way out of the escape screen is a normal end";
    EXPECT_EQ(pixels_[65], SheetColour(SurfTextBox)) << "the escape screen is up";
    if (c.ends) {
      EXPECT_EQ(HeadlessFrame(), 71) << "a second Escape, seen by the next frame, ends it";
    } else {
      ASSERT_GT(static_cast<int>(modes_.size()), 75);
      EXPECT_EQ(modes_[75], c.expect_mode_after) << c.key;
      EXPECT_NE(pixels_[75], SheetColour(SurfTextBox)) << "the screen is gone";
    }
  }
}

TEST_F(ModesTest, TitleCursorFlipsBetweenNewGameAndContinue) {
  HeadlessHoldKey(0, 0, kZ);
  HeadlessHoldKey(50, 50, kUp);
  int before = -1, after = -1;
  HeadlessOnPresent([&](int frame) {
    if (frame == 49) before = ContinueSelected;
    if (frame == 51) after = ContinueSelected;
  });
  RunUntilClosedAt(60);
  EXPECT_EQ(before, 0) << "no profile: the new-game label";
  EXPECT_EQ(after, 1);
}

// The opening's second frame (the first may end on the held-key test), recorded pass by pass.
TEST_F(ModesTest, OpeningFrameRunsItsPassesInOrder) {
  HeadlessOnPresent([&](int frame) {
    if (frame == 1) RecordFramePasses(true);
    if (frame == 2) HeadlessScheduleMessage(frame + 1, {PlatMsgClose, 0, 0});
  });
  RunUntilClosedAt(400);
  const std::vector<std::string> want = {
      "UpdateKeyTrigger()",
      "ActNpcs()",
      "ActBoss()",
      "UpdateBackground()",
      "ClearPlayerHitFlags()",
      "CollidePlayerWithMap()",
      "CollidePlayerWithNpcs()",
      "CollidePlayerWithBoss()",
      "CollideNpcsWithMap()",
      "CollideBossWithMap()",
      "HitBossWithBullets()",
      "ActCarets()",
      "UpdateCamera()",
      "UpdateFade()",
      "FillRect(GameClipRect, 0)",
      "GetCameraPosition(&x, &y)",
      "DrawBackground(x, y)",
      "DrawMapBack(x, y)",
      "DrawBoss(x, y)",
      "DrawNpcs(x, y)",
      "DrawMapCurrents(x, y)",
      "DrawMapFront(x, y)",
      "DrawBackgroundFront(x, y)",
      "DrawCarets(x, y)",
      "DrawFade()",
      "UpdateScript()",
      "DrawMapName(false)",
      "DrawTextBox()",
      "DrawFps()",
  };
  std::vector<std::string> got = RecordedFramePasses();
  got.resize(want.size() <= got.size() ? want.size() : got.size());
  EXPECT_EQ(got, want);
  RecordFramePasses(false);
}

// Into the action mode, then record one frame's passes.
TEST_F(ModesTest, ActionFrameRunsItsPassesInOrder) {
  HeadlessHoldKey(0, 0, kZ);
  HeadlessHoldKey(40, 40, kZ);
  HeadlessHoldKey(45, 45, kZ);
  int recorded_at = -1;
  HeadlessOnPresent([&](int frame) {
    if (CurrentGameMode == ModeAction && recorded_at < 0) {
      recorded_at = frame;
      RecordFramePasses(true);
    } else if (recorded_at >= 0 && frame == recorded_at + 1) {
      HeadlessScheduleMessage(frame + 1, {PlatMsgClose, 0, 0});
    }
  });
  RunUntilClosedAt(400);
  ASSERT_GT(recorded_at, 0);
  const std::vector<std::string> want = {
      "UpdateKeyTrigger()",
      "PlayerAct(control)",
      "ActStars()",
      "ActNpcs()",
      "ActBoss()",
      "ActDamageNumbers()",
      "UpdateBackground()",
      "ClearPlayerHitFlags()",
      "CollidePlayerWithMap()",
      "CollidePlayerWithNpcs()",
      "CollidePlayerWithBoss()",
      "CollideNpcsWithMap()",
      "CollideBossWithMap()",
      "CollideBulletsWithMap()",
      "HitNpcsWithBullets()",
      "HitBossWithBullets()",
      "ShootWeapon()",
      "ActBullets()",
      "ActCarets()",
      "UpdateCamera()",
      "UpdateFlash(view_x, view_y)",
      "AnimatePlayer(control)",
      "UpdateFade()",
      "FillRect(GameClipRect, fill)",
      "GetCameraPosition(&view_x, &view_y)",
      "DrawBackground(view_x, view_y)",
      "DrawMapBack(view_x, view_y)",
      "DrawBoss(view_x, view_y)",
      "DrawNpcs(view_x, view_y)",
      "DrawBullets(view_x, view_y)",
      "DrawPlayer(view_x, view_y)",
      "DrawStars(view_x, view_y)",
      "DrawMapCurrents(view_x, view_y)",
      "DrawMapFront(view_x, view_y)",
      "DrawBackgroundFront(view_x, view_y)",
      "DrawFlash()",
      "DrawCarets(view_x, view_y)",
      "DrawDamageNumbers(view_x, view_y)",
      "DrawBossLifeBar()",
      "DrawFade()",
      "UpdateScript()",
      "DrawMapName(false)",
      "DrawTimer(16, 8)",
      "DrawWeaponStatus(true)",
      "DrawLifeBar(true)",
      "DrawAirMeter(120, 104)",
      "DrawWeaponStrip()",
      "DrawTextBox()",
      "DrawFps()",
  };
  std::vector<std::string> got = RecordedFramePasses();
  got.resize(want.size() <= got.size() ? want.size() : got.size());
  EXPECT_EQ(got, want);
  RecordFramePasses(false);
}

}  // namespace

namespace {

// A recorded input through the opening, the title and into play replays to the same states,
// frame by frame, as the stored trace.
TEST_F(ModesTest, RecordedInputReplaysToTheStoredTrace) {
  std::vector<std::string> trace;
  for (int run = 0; run < 2; ++run) {
    HeadlessReset(home_.path());
    HeadlessHoldKey(0, 0, kZ);
    HeadlessHoldKeys(40, 41, {kUp});
    HeadlessHoldKeys(44, 44, {kUp});
    HeadlessHoldKey(50, 50, kZ);
    HeadlessHoldKey(55, 55, kZ);
    HeadlessHoldKey(150, 151, kEscape);
    HeadlessHoldKey(160, 160, kF1);
    RecordTraceInto(&trace);
    RunUntilClosedAt(220);
    EXPECT_EQ(CompareTrace(trace, FixturePath("traces/modes.trace")), "") << "run " << run;
  }
}

}  // namespace
