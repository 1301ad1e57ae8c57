// The recorded playthrough of the slice, replayed on the game's own data: it reaches the same
// end by the same way (the game's state, sampled through the run, matches the stored trace),
// and on the way it does what a new player does: a death on the spikes and a retry, every
// stage through its doors, the signs and the people, the question, the weapons found and given,
// the hoppers shot, the grotto's blocks broken, the key that opens the gate, the save point, the
// inventory with what the player carries, the spirit's gift, both teleporters through the stage
// select, and the ending, whose credits run to their end before the game goes back to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "graphics/surface.h"
#include "npc/npc.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "player/weapons.h"
#include "playthrough.h"
#include "screens/credits.h"
#include "screens/item_list.h"
#include "screens/stage_select_list.h"
#include "script/flags.h"
#include "script/script.h"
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
  bool inventory_with_both = false, select_with_two = false, credits_ended = false;
  int saved_on = -1;  // the stage where Prof1.dat was first written
  // The fight: weapons carried, the second one chosen, rockets spent, the first weapon's best
  // level, hoppers killed on each stage, the grotto's block broken.
  int most_weapons = 0, best_needle_level = 0, hoppers_stage = -1, hoppers_alive = 0;
  bool second_selected = false, rockets_spent = false, block_broken = false;
  std::vector<int> hoppers_killed_on;
  auto hoppers = [] {
    int n = 0;
    for (const Npc& npc : Npcs) n += (npc.status & NpcAlive) && npc.type == NpcHopper ? 1 : 0;
    return n;
  };
  HeadlessOnPresent([&](int frame) {
    char script[kScriptNameSize];
    GetScriptName(script);
    const std::string name = script;
    inventory_with_both |= name == "ArmsItem.tsc" && HasItem(1) && HasItem(3);
    select_with_two |= name == "StageSelect.tsc" && StageSelectEntryCount() == 2;
    credits_ended |= (GameStateFlags & StateCredits) && Credits.script != nullptr &&
                     Credits.mode == CreditsStopped;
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
      if (saved_on < 0 && home.Exists("Prof1.dat")) saved_on = CurrentStage;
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

  // The grotto's death and the retry's new game; the doors; the teleporters from the boneyard
  // to the hamlet and back; the ending.
  const std::vector<int> route = {13, 12, 13, 12, 11, 20, 11, 15, 11, 16, 11, 16, 77};
  EXPECT_EQ(stages, route) << "every stage of the slice, through its doors and teleporters";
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
  EXPECT_EQ(saved_on, 20) << "the save point saved the game";
  EXPECT_TRUE(inventory_with_both) << "the inventory showed the bone key and the broth";
  EXPECT_FALSE(HasItem(3)) << "the broth was drunk";
  EXPECT_TRUE(select_with_two) << "the stage select offered the hamlet and the boneyard";
  EXPECT_TRUE(credits_ended) << "the credits ran to their end";
  EXPECT_EQ(last_mode, ModeTitle) << "the ending led back to the title";
  EXPECT_EQ(ScreenClipRect.left, 0) << "the title has the whole screen again";
  EXPECT_EQ(CompareTrace(trace, FixturePath("traces/playthrough.trace")), "");
}

}  // namespace
