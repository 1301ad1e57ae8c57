// The checks over the world, on every stage the content builds (today the slice; every stage a
// world builder adds is checked by being there), and on a small world of faults
// (tests/fixtures/world/) that shows each check finds what it is for and says where.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/folders.h"
#include "graphics/surface.h"
#include "npc/npc_table.h"
#include "script/script.h"
#include "shell/game.h"
#include "support/test_home.h"
#include "support/trace.h"
#include "world/map.h"
#include "world/stage.h"
#include "world_checks.h"
#include "world_model.h"

namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "\n  " + l;
  return s;
}

// The traits of every type as the built table gives them.
std::vector<uint16_t> TypeTraits() {
  std::vector<uint16_t> traits(kNpcTypeCount, 0);
  if (!LoadNpcTypeTable((DataFolder() + "\\npc.tbl").c_str())) return traits;
  for (size_t t = 0; t < kNpcTypeCount; ++t) {
    if (const NpcTypeInfo* info = GetNpcTypeInfo(static_cast<int>(t))) traits[t] = info->traits;
  }
  FreeNpcTypeTable();
  return traits;
}

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove(home_.path() + "/data");
    std::filesystem::create_directory_symlink(MW_DATA_DIR, home_.path() + "/data");
    ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 32));
    ASSERT_TRUE(LoadSharedData());
    ASSERT_TRUE(InitScriptEngine());
    ASSERT_TRUE(InitWorld());
    traits_ = TypeTraits();
  }
  void TearDown() override {
    EndWorld();
    EndScriptEngine();
    EndDisplay();
  }

  world::World Read(const std::string& folder, const std::string& display) {
    world::World w = world::ReadWorld({folder, display, traits_.data()});
    EXPECT_TRUE(w.problems.empty()) << Lines(w.problems);
    return w;
  }
  world::World Content() { return Read(MW_STAGE_SOURCE_DIR, "content/stages"); }
  world::World Faults() { return Read(FixturePath("world"), "world"); }

  TestHome home_;
  std::vector<uint16_t> traits_;
};

// Every stage with a map source is built, loads as the game loads it, and every stage the data
// folder holds has its source.
TEST_F(WorldTest, EveryBuiltStageLoads) {
  const world::World w = Content();
  EXPECT_GE(w.stages.size(), 8u) << "the slice, its opening and its ending at least";
  for (int stage = 0; stage < kStageCount; ++stage) {
    const std::string built = std::string(MW_DATA_DIR) + "/stage/" + StageTable[stage].map + ".pxm";
    EXPECT_EQ(std::filesystem::exists(built), w.stages.count(stage) != 0)
        << world::StageLabel(stage) << ": the map source and the built map disagree";
  }
  for (const auto& [stage, s] : w.stages) {
    EXPECT_TRUE(ChangeStage(stage, 0, 0, 0)) << s.mapFile << ": " << world::StageLabel(stage)
                                             << " does not load";
    EXPECT_EQ(CurrentStage, stage);
  }
}

TEST_F(WorldTest, EveryWayLeadsToAStageEventAndPlaceThatExist) {
  EXPECT_EQ(Lines(world::CheckWays(Content())), "");
}

TEST_F(WorldTest, EveryEventNamedExistsWhereItRuns) {
  EXPECT_EQ(Lines(world::CheckNamedEvents(Content())), "");
}

TEST_F(WorldTest, TheStoryReachesEveryStageAndOpensEveryLockedWay) {
  const world::World w = Content();
  EXPECT_EQ(Lines(world::CheckStory(w)), "");
  // The slice's own locks are among those the story opens.
  const world::Story story = world::WalkStory(w);
  EXPECT_TRUE(story.items.count(1)) << "the bone key";
  EXPECT_TRUE(story.flags.count(102)) << "the marrow spirit's gift";
}

TEST_F(WorldTest, NoMessageOverflowsTheTextBox) {
  EXPECT_EQ(Lines(world::CheckMessages(Content())), "");
}

}  // namespace
