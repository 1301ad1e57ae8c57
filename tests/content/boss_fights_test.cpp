// Every boss beaten by play: the recorded fight of each arena (tests/fixtures/bosses/, made by
// mwplaybot --arena) replayed on the game's own data from the same direct start. It reaches the
// same end by the same way (the game's state, the boss's with it, sampled through the fight,
// matches the stored trace); on the way the boss's fight starts, the bar shows it, the player
// lives through it, the boss is beaten and its defeat event runs to its end, handing control
// back; and every picture drawn has art. A fight whose recording does not beat its boss yet
// says why (Fight::unbeaten) and is checked but for the defeat.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/game_state.h"
#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "mwrun/input_script.h"
#include "npc/boss.h"
#include "npc/npc.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "playthrough.h"
#include "script/flags.h"
#include "script/script.h"
#include "shell/direct_start.h"
#include "shell/game.h"
#include "shell/program.h"
#include "shell/state_trace.h"
#include "support/trace.h"
#include "world/stage.h"

namespace {

struct Fight {
  const char* name;  // the recording and its trace
  int stage;
  int slot;
  const char* start;  // as mwrun --start, --weapons and --life take them
  const char* weapons;
  const char* life;
  int beaten_flag;  // the defeat event sets it (the last one's, for a fight on two stages)
  // Why the recording does not beat the boss yet (null when it does): it is replayed and
  // checked all the same, but for the player's life and the defeat, which the test skips.
  const char* unbeaten = nullptr;
  // The stage the fight goes on to (0: none): the press's fall leads down to the Passage, and
  // the Seer's first defeat to the chamber of her later forms. The first defeat sets first_flag.
  int next_stage = 0;
  int first_flag = 0;
};

// The starts are the bot's (tools/playbot/arenas.cpp): the weapons and life a player has by
// each arena in our world.
const Fight kFights[] = {
    {"dunefield", 10, 1, "10:90:196,13", "2:3,5:2:10,3:2", "10", 1011},
    {"resin_works", 28, 2, "28:90:18,11", "2:3,5:2:10,3:2,4:2", "15", 1021},
    {"warren_w", 39, 3, "39:90:95,16", "2:3,5:3:20,3:3,4:3,7:2", "20", 1031},
    {"kernel", 47, 4, "47:90:30,16", "2:3,5:3:20,3:3,4:3,7:3", "25", 1041},
    {"main_channel", 31, 5, "31:90:5,13", "4:3,2:3,5:3:50", "25", 1051},
    {"hatchery_lookout", 51, 6, "51:90:10,13", "2:3,4:3,10:3:100", "20", 1061},
    {"black_void", 68, 7, "68:90:3,13", "4:3,12:3,10:3:100", "25", 1071},
    {"scarlet_sanctum", 82, 8, "82:90:3,13", "4:3,12:3,10:3:100", "30", 1081, nullptr, 85},
    {"seal_chamber", 87, 9, "87:90:20,19", "10:3:200,4:3,12:3", "35", 1092, nullptr, 92, 1091},
};

constexpr int kTraceEvery = 30;

void PrintTo(const Fight& f, std::ostream* out) { *out << f.name; }

// Within a frame the layout marks as showing nothing (a face or fade frame meant to be blank).
bool MarkedEmpty(int id, const Rect& r) {
  for (const layout::FrameEntry& f : layout::kFrames) {
    if (layout::kSheets[f.sheet].surface == id && f.mark != layout::FrameArt &&
        r.left >= f.rect.left && r.top >= f.rect.top && r.right <= f.rect.right &&
        r.bottom <= f.rect.bottom) {
      return true;
    }
  }
  return false;
}

// Pictures drawn with no art, as the slice's playthrough checks them.
std::set<std::tuple<int, int32_t, int32_t, int32_t, int32_t>> g_seen;
std::vector<std::string> g_empty;

void Observe(int id, const Rect& r) {
  if (!g_seen.insert({id, r.left, r.top, r.right, r.bottom}).second) return;
  const SurfaceInfo& info = GetSurfaceInfo(id);
  if (info.origin != OriginFile && info.origin != OriginResource) return;
  if (MarkedEmpty(id, r)) return;
  if (id == SurfTileset && r.left == 0 && r.top == 0) return;  // the empty tile
  const Surface* s = GetSurface(id);
  const int m = Magnification();
  for (int y = r.top * m; y < r.bottom * m && y < s->height; ++y) {
    for (int x = r.left * m; x < r.right * m && x < s->width; ++x) {
      if (y >= 0 && x >= 0 && s->pixels[y * s->width + x] != 0) return;
    }
  }
  g_empty.push_back(std::string(info.name) + " (" + std::to_string(r.left) + ", " +
                    std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
                    std::to_string(r.bottom) + ")");
}

class BossFightTest : public ::testing::TestWithParam<Fight> {};

TEST_P(BossFightTest, TheBossIsBeatenByPlayToTheSameEnd) {
  const Fight& f = GetParam();
  TestHome home;
  ASSERT_EQ(PrepareGameHome(&home), "");
  DirectStart start;
  std::string error;
  ASSERT_TRUE(ParseDirectStart(f.start, f.weapons, &start, &error)) << error;
  ASSERT_TRUE(ParseDirectStartLife(f.life, &start, &error)) << error;
  RequestDirectStart(start);
  InputScript script;
  ASSERT_TRUE(
      ReadInputScript(FixturePath(std::string("bosses/") + f.name + ".input"), &script, &error))
      << error;
  ASSERT_FALSE(script.messages.empty()) << "the recording never closes the window";
  ScheduleInputScript(script);

  std::vector<std::string> trace;
  int last_frame = -1, lowest_life = 1000, fight_started = -1, beaten_at = -1, handed_back = -1;
  int first_beaten_at = -1, next_stage_at = -1, life_when_beaten = 1;
  bool bar_shown = false, other_stage = false;
  HeadlessOnPresent([&](int frame) {
    last_frame = frame;
    if (frame % kTraceEvery == 0) {
      trace.push_back("frame=" + std::to_string(frame) + " " + DescribeGameState());
    }
    if (CurrentGameMode != ModeAction) return;
    if (CurrentStage == f.next_stage && f.next_stage != 0) {
      if (next_stage_at < 0) next_stage_at = frame;
    } else {
      other_stage |= CurrentStage != f.stage;
    }
    if (f.first_flag != 0 && first_beaten_at < 0 && GetFlag(f.first_flag)) first_beaten_at = frame;
    if (GamePlayer.life < lowest_life) lowest_life = GamePlayer.life;
    bar_shown |= BossLifeBar.shown && BossLifeBar.life == &Boss[0].life;
    if (fight_started < 0 && Boss[0].type == f.slot && Boss[0].state >= 10) fight_started = frame;
    if (beaten_at < 0 && GetFlag(f.beaten_flag)) {
      beaten_at = frame;
      life_when_beaten = Boss[0].life;
    }
    if (beaten_at >= 0 && handed_back < 0 && CurrentScript.mode == ScriptIdle &&
        (GameStateFlags & StatePlayerControl)) {
      handed_back = frame;
    }
  });
  g_seen.clear();
  g_empty.clear();
  SetBlitObserver(Observe);
  RunProgram();
  SetBlitObserver(nullptr);
  HeadlessOnPresent(nullptr);
  trace.push_back("frame=" + std::to_string(last_frame) + " " + DescribeGameState());

  EXPECT_FALSE(other_stage) << "the fight stays in its arena (and the stage it leads to)";
  if (f.next_stage != 0) {
    EXPECT_GE(next_stage_at, 0) << "on to stage " << f.next_stage;
  }
  if (f.first_flag != 0) {
    EXPECT_GE(first_beaten_at, 0) << "the first defeat set its flag";
    EXPECT_LT(first_beaten_at, next_stage_at) << "before the fight went on";
  }
  EXPECT_GE(fight_started, 0) << "the fight started";
  EXPECT_TRUE(bar_shown) << "the boss's life bar showed";
  std::string list;
  for (const std::string& e : g_empty) list += "\n  " + e;
  EXPECT_TRUE(g_empty.empty()) << "frames drawn with no art:" << list;
  EXPECT_EQ(CompareTrace(trace, FixturePath(std::string("traces/boss_") + f.name + ".trace")), "");
  if (f.unbeaten != nullptr) GTEST_SKIP() << "not beaten yet: " << f.unbeaten;
  EXPECT_GT(lowest_life, 0) << "the player lived through it";
  ASSERT_GE(beaten_at, 0) << "the boss was beaten and its defeat event set its flag";
  if (f.first_flag != 0) {
    EXPECT_GT(beaten_at, next_stage_at) << "the last defeat came after the fight went on";
  }
  EXPECT_GE(handed_back, 0) << "the defeat event ended, handing control back";
  EXPECT_LE(life_when_beaten, 0) << "the boss's own life ran out";
}

INSTANTIATE_TEST_SUITE_P(Arenas, BossFightTest, ::testing::ValuesIn(kFights),
                         [](const ::testing::TestParamInfo<Fight>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
