// The recorded playthrough of the slice, replayed on the game's own data: it reaches the same
// end by the same way (the game's state, sampled through the run, matches the stored trace),
// and on the way it does what a new player does: every stage through its doors, the signs and
// the people, the question, the key that opens the gate, the spirit's gift, the save point,
// and a death on the spikes whose retry returns to the save as it was made.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "player/player.h"
#include "playthrough.h"
#include "save/profile.h"
#include "script/flags.h"
#include "shell/game.h"
#include "shell/program.h"
#include "shell/state_trace.h"
#include "support/trace.h"
#include "world/stage.h"

namespace {

// One line of the stored trace every this many frames (and the last frame): a desync anywhere
// shows in every later sample, since the state includes the random generator and the
// characters' hash.
constexpr int kTraceEvery = 30;

TEST(PlaythroughTest, TheSliceIsPlayedThroughToTheSameEnd) {
  TestHome home;
  ASSERT_EQ(PreparePlaythrough(&home), "");
  std::vector<std::string> trace;
  std::vector<int> stages;  // each stage entered, in order
  bool flags_seen[4] = {};  // 100 the key, 101 the broth, 102 the gift, 103 the gate
  int max_life = 0, died_at = -1, last_frame = -1, last_mode = -1;
  bool saved = false;
  ProfileRecord at_save = {};  // the game when the save point saved it
  HeadlessOnPresent([&](int frame) {
    last_frame = frame;
    last_mode = CurrentGameMode;
    if (frame % kTraceEvery == 0) {
      trace.push_back("frame=" + std::to_string(frame) + " " + DescribeGameState());
    }
    if (CurrentGameMode == ModeAction) {
      if (stages.empty() || stages.back() != CurrentStage) stages.push_back(CurrentStage);
      for (int i = 0; i < 4; ++i) flags_seen[i] = flags_seen[i] || GetFlag(100 + i);
      if (GamePlayer.maxLife > max_life) max_life = GamePlayer.maxLife;
      if (GamePlayer.life <= 0 && died_at < 0) died_at = CurrentStage;
      if (!saved && home.Exists("Prof1.dat")) {
        saved = true;
        at_save = CaptureProfile();
      }
    }
  });
  RunProgram();
  HeadlessOnPresent(nullptr);
  trace.push_back("frame=" + std::to_string(last_frame) + " " + DescribeGameState());

  const std::vector<int> route = {13, 12, 11, 20, 11, 15, 11, 16, 11, 12, 20};
  EXPECT_EQ(stages, route) << "every stage of the slice, through its doors, and back to the save";
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(flags_seen[i]) << "flag " << 100 + i;
  EXPECT_EQ(max_life, 6) << "the spirit's gift of 3";
  EXPECT_EQ(died_at, 12) << "the player died on the grotto's spikes";
  EXPECT_EQ(last_mode, ModeAction);
  // "Try again" loaded the save: the place, the life and the flags of that moment, from
  // before the key, the gate and the gift.
  ASSERT_TRUE(saved) << "the save point wrote Prof1.dat";
  EXPECT_EQ(CurrentStage, 20);
  EXPECT_EQ(at_save.stage, 20);
  EXPECT_EQ(GamePlayer.maxLife, at_save.maxLife);
  EXPECT_EQ(GamePlayer.maxLife, 3);
  EXPECT_EQ(GamePlayer.x, at_save.x);
  EXPECT_EQ(std::memcmp(GameFlags, at_save.gameFlags, sizeof GameFlags), 0);
  EXPECT_FALSE(GetFlag(100));
  EXPECT_EQ(CompareTrace(trace, FixturePath("traces/playthrough.trace")), "");
}

}  // namespace
