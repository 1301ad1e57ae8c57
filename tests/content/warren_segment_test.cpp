// The Warren's segment of the playthrough: the recording made by mwplaybot --segment warren
// (tests/fixtures/segments/warren.input), replayed from the same direct start at the rails' end
// in Warren I on the game's own data. It reaches the same end by the same way (the game's state,
// sampled through the run, matches the stored trace), and on the way the story's milestones come
// in order: the stages entered, Ebba's lamp, Tam's pass and the Whirl Blade, the player alive,
// ending through the W gate in Warren W.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game_state.h"
#include "mwrun/input_script.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "playthrough.h"
#include "script/links.h"
#include "shell/direct_start.h"
#include "shell/game.h"
#include "shell/program.h"
#include "shell/state_trace.h"
#include "support/trace.h"
#include "world/stage.h"

namespace {

constexpr int kTraceEvery = 30;
constexpr int kLamp = 12, kPass = 13, kWhirlBlade = 9;

TEST(WarrenSegmentTest, TheRecordedRunTakesTheWarrenToTheWGate) {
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
  std::vector<std::string> gained;
  int lowest_life = 1000;
  bool lamp = false, pass = false, blade = false;
  HeadlessOnPresent([&](int frame) {
    if (frame % kTraceEvery == 0) {
      trace.push_back("frame=" + std::to_string(frame) + " " + DescribeGameState());
    }
    if (CurrentGameMode != ModeAction || CurrentStage == 0) return;
    if (stages.empty() || stages.back() != CurrentStage) stages.push_back(CurrentStage);
    if (GamePlayer.life < lowest_life) lowest_life = GamePlayer.life;
    if (!lamp && PlayerHasItem(kLamp)) lamp = true, gained.push_back("lamp");
    if (!pass && PlayerHasItem(kPass)) pass = true, gained.push_back("pass");
    if (!blade && PlayerHasWeapon(kWhirlBlade)) blade = true, gained.push_back("blade");
  });
  RunProgram();
  HeadlessOnPresent(nullptr);

  // Warren I, the camp, the hub, the infirmary and back, gallery B and back, the shop and back,
  // and through the W gate.
  EXPECT_EQ(stages, (std::vector<int>{9, 40, 38, 41, 38, 43, 38, 42, 38, 39}));
  EXPECT_EQ(gained, (std::vector<std::string>{"lamp", "pass", "blade"}));
  EXPECT_GT(lowest_life, 0) << "the player lived through it";
  EXPECT_EQ(CompareTrace(trace, FixturePath("traces/segment_warren.trace")), "");
}

}  // namespace
