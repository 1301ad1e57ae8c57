// A recorded input played through the real program on the test stage: the player's position,
// velocity and flags frame by frame, compared with the stored trace.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "input/settings.h"
#include "mwrun/input_script.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "shell/game.h"
#include "shell/program.h"
#include "shell/state_trace.h"
#include "support/game_data.h"
#include "support/test_home.h"
#include "support/trace.h"

namespace {

const std::string kFixtures = MW_PLAYER_FIXTURES;

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), {});
}

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSharedSheets(home_);
    WriteModeStages(home_);
    // A new game enters stage 13: tileset Grotto, map Start.
    home_.Write("data/stage/PrtGrotto.bmp", ReadFile(kFixtures + "/PrtPlayer.bmp"));
    home_.Write("data/stage/Grotto.pxa", ReadFile(kFixtures + "/Player.pxa"));
    home_.Write("data/stage/Start.pxm", ReadFile(kFixtures + "/Player.pxm"));
    home_.Write("data/stage/Start.pxe", ReadFile(kFixtures + "/Player.pxe"));
    Settings s;
    DefaultSettings(&s);
    s.display_mode = DisplayModeWindow320;
    ASSERT_TRUE(WriteSettings(home_.path().c_str(), s));
  }
  // Schedules the runner's input file.
  void ScheduleInput(const std::string& path) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(ReadInputScript(path, &script, &error)) << error;
    ScheduleInputScript(script);
  }
  TestHome home_;
};

// The field `name` of a trace line.
long long FieldOf(const std::string& line, const std::string& name) {
  const std::string spaced = " " + line;
  const size_t at = spaced.find(" " + name + "=");
  return at == std::string::npos ? -1 : std::stoll(spaced.substr(at + name.size() + 2));
}

constexpr int kFrames = 1100;

TEST_F(ReplayTest, TheRecordedRunReplaysToTheStoredTrace) {
  std::vector<std::string> trace;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(testing::Message() << "run " << run);
    HeadlessReset(home_.path());
    ScheduleInput(FixturePath("player/replay.txt"));
    HeadlessScheduleMessage(kFrames, {PlatMsgClose, 0, 0});
    // Enough life that the one spike hit on the way (10, with 128 frames of invulnerability
    // over the second spike) costs life without ending the run; given as play begins.
    trace.clear();
    HeadlessOnPresent([&trace](int) {
      trace.push_back(DescribeGameState());
      if (CurrentGameMode == ModeAction && GamePlayer.maxLife == 3) {
        GamePlayer.maxLife = 50;
        GamePlayer.life = 50;
      }
    });
    RunProgram();
    HeadlessOnPresent(nullptr);
    ASSERT_EQ(static_cast<int>(trace.size()), kFrames);
    EXPECT_EQ(CompareTrace(trace, FixturePath("traces/player.trace")), "");
  }
  // The run goes through every kind of tile the stage has.
  uint32_t seen = 0;
  for (const std::string& line : trace) {
    if (FieldOf(line, "mode") == 3) seen |= static_cast<uint32_t>(FieldOf(line, "p_hit"));
  }
  for (uint32_t bit :
       {HitLeftWall, HitCeiling, HitRightWall, HitFloor, HitSlopeRisingRight, HitSlopeRisingLeft,
        HitWater, HitSpike, HitSpikeWater, HitCurrentLeft, HitCurrentUp, HitCurrentRight,
        HitCurrentDown, NearSlope54, NearSlope55, NearSlope56, NearSlope57}) {
    EXPECT_TRUE(seen & bit) << std::hex << bit;
  }
  // The spike hurt him once and he lived on.
  EXPECT_EQ(FieldOf(trace.back(), "p_life"), 40);
  EXPECT_NE(FieldOf(trace.back(), "p_status") & StatusActive, 0);
}

}  // namespace
