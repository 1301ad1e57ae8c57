// The recorded playthrough of the slice, replayed on the game's own data: it reaches the same
// end by the same way (the game's state, sampled through the run, matches the stored trace),
// and on the way it does what a new player does: every stage through its doors, the signs and
// the people, the question, the key that opens the gate, the spirit's gift, the weapons found
// and given, the hoppers shot, the grotto's blocks broken, and a death on the spikes that leads
// back to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "npc/npc.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "player/weapons.h"
#include "playthrough.h"
#include "script/flags.h"
#include "shell/game.h"
#include "shell/program.h"
#include "shell/state_trace.h"
#include "support/trace.h"
#include "world/map.h"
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
  // The fight: weapons carried, the second one chosen, rockets spent, the first weapon's best
  // level, hoppers killed on each stage, the grotto's block broken.
  int most_weapons = 0, best_needle_level = 0, hoppers_stage = -1, hoppers_alive = 0;
  bool second_selected = false, rockets_spent = false, block_broken = false;
  std::vector<int> hoppers_killed_on;
  auto hoppers = [] {
    int n = 0;
    for (const Npc& npc : Npcs) n += (npc.status & NpcAlive) && npc.type == 5 ? 1 : 0;
    return n;
  };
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
      int carried = 0;
      for (const WeaponSlot& w : WeaponList) {
        if (w.type == WeaponNone) break;
        ++carried;
        if (w.type == WeaponBeam && w.level > best_needle_level) best_needle_level = w.level;
        if (w.type == WeaponMissile && w.ammo < w.maxAmmo) rockets_spent = true;
      }
      if (carried > most_weapons) most_weapons = carried;
      second_selected = second_selected || SelectedWeapon == 1;
      if (CurrentStage == 12 && GetTileAttribute(44, 14) != 0x43) block_broken = true;
      const int alive = hoppers();
      if (CurrentStage == hoppers_stage && alive < hoppers_alive) {
        hoppers_killed_on.push_back(CurrentStage);
      }
      hoppers_stage = CurrentStage;
      hoppers_alive = alive;
    }
  });
  RunProgram();
  HeadlessOnPresent(nullptr);
  trace.push_back("frame=" + std::to_string(last_frame) + " " + DescribeGameState());

  const std::vector<int> route = {13, 12, 11, 20, 11, 15, 11, 16, 11, 12};
  EXPECT_EQ(stages, route) << "every stage of the slice, through its doors";
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(flags_seen[i]) << "flag " << 100 + i;
  EXPECT_EQ(max_life, 6) << "the spirit's gift of 3";
  EXPECT_EQ(died_at, 12) << "the player died on the grotto's spikes";
  EXPECT_EQ(most_weapons, 2) << "the needle from the chest and the digger's rockets";
  EXPECT_TRUE(second_selected) << "the rockets were chosen";
  EXPECT_TRUE(rockets_spent);
  EXPECT_GE(best_needle_level, 2) << "the crystals raised the needle";
  EXPECT_TRUE(block_broken) << "the way to the grotto's hidden heart";
  EXPECT_GE(std::count(hoppers_killed_on.begin(), hoppers_killed_on.end(), 12), 2)
      << "the grotto's hoppers shot";
  EXPECT_GE(std::count(hoppers_killed_on.begin(), hoppers_killed_on.end(), 16), 2)
      << "the boneyard's hoppers shot";
  EXPECT_EQ(last_mode, ModeTitle) << "the death event led back to the title";
  EXPECT_EQ(CompareTrace(trace, FixturePath("traces/playthrough.trace")), "");
}

}  // namespace
