// Each region's part of the first half's route, played by play: the recording of a region
// (tests/fixtures/regions/, made by mwplaybot --region) replayed on the game's own data from a
// direct start at the region's entry with what a player carries by then. It reaches the same
// end by the same way (the game's state, sampled through the run, matches the stored trace),
// and on the way it passes the region's milestones: its stages in the order of the story, its
// bosses beaten, the items and weapons it gives, the story's flags, the game saved.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "mwrun/input_script.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "player/weapons.h"
#include "playthrough.h"
#include "screens/item_list.h"
#include "script/flags.h"
#include "shell/direct_start.h"
#include "shell/game.h"
#include "shell/program.h"
#include "shell/state_trace.h"
#include "support/trace.h"
#include "world/stage.h"

namespace {

struct RegionRun {
  const char* name;   // the recording and its trace
  const char* start;  // as mwrun --start, --weapons and --life take them (the bot's)
  const char* weapons;
  const char* life;
  std::vector<int> stages;  // every stage entered, in order
  std::vector<int> flags;   // set by the end: bosses beaten and the story's milestones
  std::vector<int> items;   // held at some point
  std::vector<int> gained;  // weapons carried by the end that the start did not give
  uint32_t equipment;       // worn by the end
  int saved_on;             // the stage whose save point wrote the profile
};

const RegionRun kRuns[] = {
    {"dunefield",
     "35:94:10,12",
     "2:3,5:2:10,3:2",
     "10",
     // The depot, Nanny's, the empty house and Nanny's again, the spitter's dunes, Nanny's broth,
     // the quiet dunes once the spitter is beaten and the outpost, the depot's lift; the
     // Mosslands' save hut, tinker, grunts' hut and weaver, the resin works, the pit, the engine
     // room, the tinker again, the save hut's refill and the rails down to Warren I.
     {35, 10, 33, 10, 34, 10, 33, 10, 33, 37, 29, 32, 29, 37, 35, 6,  26,
      6,  7,  6,  30, 6,  8,  6,  28, 27, 25, 6,  7,  6,  26, 6,  25, 9},
     // The spitter and the giant hopper beaten; Ketch taken and freed; Burr caught, Dot
     // home, Nanny's gift; the lift's power; the cart's coil.
     {1011, 1021, 1002, 1003, 301, 303, 304, 311, 411},
     // Nanny's letter, Dot (carried home), the star charm, the gill charm, Nib's coil.
     {10, 9, 17, 7, 8},
     {WeaponMachineGun, WeaponBubbleGun},
     EquipStars | EquipAirTank | EquipHoverBooster,
     26},
};

void PrintTo(const RegionRun& r, std::ostream* out) { *out << r.name; }

constexpr int kTraceEvery = 30;

class RegionRouteTest : public ::testing::TestWithParam<RegionRun> {};

TEST_P(RegionRouteTest, TheRegionIsPlayedThroughToTheSameEnd) {
  const RegionRun& r = GetParam();
  TestHome home;
  ASSERT_EQ(PrepareGameHome(&home), "");
  DirectStart start;
  std::string error;
  ASSERT_TRUE(ParseDirectStart(r.start, r.weapons, &start, &error)) << error;
  ASSERT_TRUE(ParseDirectStartLife(r.life, &start, &error)) << error;
  RequestDirectStart(start);
  InputScript script;
  ASSERT_TRUE(
      ReadInputScript(FixturePath(std::string("regions/") + r.name + ".input"), &script, &error))
      << error;
  ASSERT_FALSE(script.messages.empty()) << "the recording never closes the window";
  ScheduleInputScript(script);

  std::vector<std::string> trace;
  std::vector<int> stages;
  std::set<int> items_seen;
  int last_frame = -1, saved_on = -1, lowest_life = 1000;
  HeadlessOnPresent([&](int frame) {
    last_frame = frame;
    if (frame % kTraceEvery == 0) {
      trace.push_back("frame=" + std::to_string(frame) + " " + DescribeGameState());
    }
    if (CurrentGameMode != ModeAction) return;
    if (stages.empty() || stages.back() != CurrentStage) stages.push_back(CurrentStage);
    for (int item : r.items) {
      if (HasItem(item)) items_seen.insert(item);
    }
    if (GamePlayer.life < lowest_life) lowest_life = GamePlayer.life;
    if (saved_on < 0 && home.Exists("Prof1.dat")) saved_on = CurrentStage;
  });
  RunProgram();
  HeadlessOnPresent(nullptr);
  trace.push_back("frame=" + std::to_string(last_frame) + " " + DescribeGameState());

  EXPECT_EQ(stages, r.stages) << "the region's stages in the order of the story";
  EXPECT_GT(lowest_life, 0) << "the player lived through the region";
  for (int flag : r.flags) EXPECT_TRUE(GetFlag(flag)) << "flag " << flag;
  for (int item : r.items) EXPECT_TRUE(items_seen.count(item)) << "item " << item;
  for (int weapon : r.gained) EXPECT_TRUE(HasWeapon(weapon)) << "weapon " << weapon;
  EXPECT_EQ(GamePlayer.equipment & r.equipment, r.equipment) << "what the region gives to wear";
  EXPECT_EQ(saved_on, r.saved_on) << "the region's save point saved the game";
  EXPECT_EQ(CompareTrace(trace, FixturePath(std::string("traces/region_") + r.name + ".trace")),
            "");
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionRouteTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RegionRun>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
