// The recorded run from a new game through the Hollows and the Hatchery to the Shelter's
// teleporter (tests/fixtures/playthrough/half.input, made by mwplaybot --route half), replayed on
// the game's own data: it reaches the same end by the same way (the state matches the stored
// trace), and on the way it meets the story's people and places in their order: the east lane,
// the map stone, the farmer's errand to the storage, the shack's brute, the wrecked cabin, the
// hall's meeting, the deep well, the Hatchery's Shelter and its save point, Fen's errand to the
// Lookout and Cell No. 00, the cell key, Wick freed and the brothers' meeting in the Shelter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "playthrough.h"
#include "screens/item_list.h"
#include "script/flags.h"
#include "script/script.h"
#include "shell/game.h"
#include "shell/program.h"
#include "shell/state_trace.h"
#include "support/trace.h"
#include "world/stage.h"

namespace {

constexpr int kTraceEvery = 30;

// The stages of `seen` that are also in `wanted`, in order, collapsed where one repeats.
std::vector<int> Among(const std::vector<int>& seen, const std::vector<int>& wanted) {
  std::vector<int> out;
  for (int s : seen) {
    if (std::find(wanted.begin(), wanted.end(), s) == wanted.end()) continue;
    if (out.empty() || out.back() != s) out.push_back(s);
  }
  return out;
}

TEST(HalfPlaythroughTest, TheHollowsAndTheHatcheryArePlayedThroughToTheShelter) {
  TestHome home;
  ASSERT_EQ(PrepareRecording(&home, "playthrough/half.input"), "");
  std::vector<std::string> trace;
  std::vector<int> stages;
  // The frame each story flag was first seen set, in play.
  const std::vector<int> story = {106, 107, 108, 109, 110, 112, 113, 114, 116, 115, 1000,
                                  118, 200, 201, 202, 203, 204, 205, 206, 207, 209, 1001};
  std::vector<int> first_set(story.size(), -1);
  bool had_map_stone = false, had_oil = false, had_hatchling = false, had_cell_key = false;
  bool saved_in_shelter = false, shelter_seen = false, select_opened = false;
  std::vector<unsigned char> saved_before;
  int last_frame = -1;
  HeadlessOnPresent([&](int frame) {
    last_frame = frame;
    char script[kScriptNameSize];
    GetScriptName(script);
    select_opened |= CurrentStage == 18 && std::string(script) == "StageSelect.tsc";
    if (frame % kTraceEvery == 0) {
      trace.push_back("frame=" + std::to_string(frame) + " " + DescribeGameState());
    }
    if (CurrentGameMode != ModeAction) return;
    if (stages.empty() || stages.back() != CurrentStage) stages.push_back(CurrentStage);
    for (size_t i = 0; i < story.size(); ++i) {
      if (first_set[i] < 0 && GetFlag(story[i])) first_set[i] = frame;
    }
    had_map_stone |= HasItem(2);
    had_oil |= HasItem(4);
    had_hatchling |= HasItem(6);
    had_cell_key |= HasItem(5);
    // The save in the Shelter: the profile written there differs from the one it found.
    if (CurrentStage == 18 && frame % kTraceEvery == 0 && home.Exists("Prof1.dat")) {
      if (!shelter_seen) saved_before = home.Read("Prof1.dat");
      shelter_seen = true;
      saved_in_shelter |= home.Read("Prof1.dat") != saved_before;
    }
  });
  RunProgram();
  HeadlessOnPresent(nullptr);
  trace.push_back("frame=" + std::to_string(last_frame) + " " + DescribeGameState());

  // The places of the east lane and the Hatchery in the order the story leads through them
  // (the slice's stages come first and are checked by the slice's own recording).
  const std::vector<int> lane = {69, 1, 17, 12, 83, 14, 24, 19, 90, 2, 18, 23, 5, 3, 4};
  const auto east = std::find(stages.begin(), stages.end(), 69);
  ASSERT_NE(east, stages.end()) << "the Little House was never entered";
  EXPECT_EQ(Among(std::vector<int>(east, stages.end()), lane),
            (std::vector<int>{69, 1, 17, 12, 83, 12, 17, 14, 17, 24, 19, 90, 2,
                              18, 2, 23, 2,  5,  2,  3,  2,  23, 2,  4,  2,  18}));
  // Each flag of the story is set, and after the one before it.
  for (size_t i = 0; i < story.size(); ++i) {
    EXPECT_GE(first_set[i], 0) << "flag " << story[i] << " was never set";
    if (i > 0) {
      EXPECT_GE(first_set[i], first_set[i - 1]) << "flag " << story[i];
    }
  }
  EXPECT_TRUE(had_map_stone) << "Marl's map stone";
  EXPECT_TRUE(had_oil) << "the lamp oil from the storage";
  EXPECT_FALSE(HasItem(4)) << "the oil was given to the farmer";
  EXPECT_TRUE(had_hatchling) << "the hatchling from Cell No. 00";
  EXPECT_TRUE(had_cell_key) << "Fen's cell key";
  EXPECT_FALSE(HasItem(5) || HasItem(6)) << "the hatchling given to Fen, the key left in the lock";
  EXPECT_EQ(GamePlayer.maxLife, 9) << "the marrow spirit's gift and the Lookout's charm";
  EXPECT_TRUE(saved_in_shelter) << "the Shelter's save point saved the game";
  EXPECT_TRUE(select_opened) << "the Shelter's teleporter opened the stage select";
  EXPECT_EQ(CurrentStage, 18) << "the run ends in the Shelter, by its teleporter";
  EXPECT_EQ(CompareTrace(trace, FixturePath("traces/half.trace")), "");
}

}  // namespace
