// The Warren's segment of the playthrough: the recording made by mwplaybot --segment warren
// (tests/fixtures/segments/warren.input), replayed from the same direct start at the rails' end
// in Warren I on the game's own data. It reaches the same end by the same way (the game's state,
// sampled through the run, matches the stored trace), and on the way the story's milestones come
// in order: the stages entered, Garrow's errand asked and answered with Ebba's lamp, the player
// alive and mended at the refill, the journey saved at the camp's save point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game_state.h"
#include "mwrun/input_script.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "playthrough.h"
#include "save/profile.h"
#include "script/flags.h"
#include "script/links.h"
#include "shell/direct_start.h"
#include "shell/game.h"
#include "shell/program.h"
#include "shell/state_trace.h"
#include "support/trace.h"
#include "world/stage.h"

namespace {

constexpr int kTraceEvery = 30;
constexpr int kLamp = 12;
constexpr int kGarrowAsked = 501;

TEST(WarrenSegmentTest, TheRecordedRunBringsEbbasLampBackToTheCampAndSaves) {
  TestHome home;
  ASSERT_EQ(PrepareGameHome(&home), "");
  DirectStart start;
  std::string error;
  // As tools/playbot/main.cpp starts it: what a player carries where the rails end.
  ASSERT_TRUE(ParseDirectStart("9:90:4,17", "2:3,5:3:20,3:3,4:3,7:2", &start, &error)) << error;
  ASSERT_TRUE(ParseDirectStartLife("20", &start, &error)) << error;
  RequestDirectStart(start);
  InputScript script;
  ASSERT_TRUE(ReadInputScript(FixturePath("segments/warren.input"), &script, &error)) << error;
  ASSERT_FALSE(script.messages.empty()) << "the recording never closes the window";
  ScheduleInputScript(script);

  std::vector<std::string> trace;
  std::vector<int> stages;
  int lowest_life = 1000, asked_at = -1, lamp_at = -1;
  bool profile_at_start = true;
  HeadlessOnPresent([&](int frame) {
    if (frame == 1) profile_at_start = ProfileExists();
    if (frame % kTraceEvery == 0) {
      trace.push_back("frame=" + std::to_string(frame) + " " + DescribeGameState());
    }
    if (CurrentGameMode != ModeAction || CurrentStage == 0) return;
    if (stages.empty() || stages.back() != CurrentStage) stages.push_back(CurrentStage);
    if (GamePlayer.life < lowest_life) lowest_life = GamePlayer.life;
    if (asked_at < 0 && GetFlag(kGarrowAsked)) asked_at = frame;
    if (lamp_at < 0 && PlayerHasItem(kLamp)) lamp_at = frame;
  });
  RunProgram();
  HeadlessOnPresent(nullptr);

  // Warren I, the camp, the hub, the infirmary, and back through the hub to the camp.
  EXPECT_EQ(stages, (std::vector<int>{9, 40, 38, 41, 38, 40}));
  EXPECT_GE(asked_at, 0) << "Garrow asked after Ebba";
  EXPECT_GT(lamp_at, asked_at) << "Ebba's lamp, found after Garrow asked";
  EXPECT_GT(lowest_life, 0) << "the player lived through it";
  EXPECT_EQ(GamePlayer.life, GamePlayer.maxLife) << "mended at the camp's refill";
  EXPECT_FALSE(profile_at_start);
  EXPECT_TRUE(ProfileExists()) << "the journey saved at the camp's save point";
  EXPECT_EQ(CompareTrace(trace, FixturePath("traces/segment_warren.trace")), "");
}

}  // namespace
