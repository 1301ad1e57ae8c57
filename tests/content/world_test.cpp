// The checks over the world, on every stage the content builds (today the slice; every stage a
// world builder adds is checked by being there), and on a small world of faults
// (tests/fixtures/world/) that shows each check finds what it is for and says where.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/folders.h"
#include "graphics/sheet_cell.h"
#include "graphics/surface.h"
#include "npc/npc_table.h"
#include "script/command_table.h"
#include "script/script.h"
#include "shell/game.h"
#include "support/test_home.h"
#include "support/trace.h"
#include "world/map.h"
#include "world/stage.h"
#include "world_checks.h"
#include "world_model.h"

namespace {

// Turns stage sources into a world::World and compares what the checks say about it with what is
// expected. The fixture brings up display, shared data, script engine and world, then copies the
// type traits that each ReadWorld call borrows. Read, Content and Faults build the model; the
// checks return one string per problem, in a fixed order. Tests on the content join those strings
// with Lines, which gives "" just when the list is empty and otherwise prints one problem a row.
// PictureProblems is a check made here, since it looks at the pixels of loaded surfaces.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "\n  " + l;
  return s;
}

// The traits of every type as the built table gives them.
std::vector<uint16_t> TypeTraits() {
  // Sized for the whole type table up front, so a type number can index it directly. A type
  // without an entry keeps 0, as do all of them when the table does not load.
  std::vector<uint16_t> traits(kNpcTypeCount, 0);
  if (!LoadNpcTypeTable((DataFolder() + "\\npc.tbl").c_str())) return traits;
  for (size_t t = 0; t < kNpcTypeCount; ++t) {
    if (const NpcTypeInfo* info = GetNpcTypeInfo(static_cast<int>(t))) traits[t] = info->traits;
  }
  // The traits have been copied out by value, so the table can go before the vector is used.
  FreeNpcTypeTable();
  return traits;
}

// What is wrong with cell n (w x h, per_row to a row) of the loaded sheet in `surface`: "" when
// it lies on the sheet and has a picture.
std::string CellProblem(int surface, int32_t n, int w, int h, int per_row, const char* sheet) {
  // SheetCell decides whether the cell lies on the sheet at all; r holds the cell in unenlarged
  // pixels.
  Rect r;
  if (!SheetCell(surface, n, w, h, per_row, &r)) return std::string("which lies outside ") + sheet;
  const Surface* s = GetSurface(surface);
  const int m = Magnification();
  // The surface is stored enlarged, so the cell's edges are multiplied by the magnification: at 2,
  // a cell from 192 to 240 is scanned from 384 to 479. The tests against the surface's width and
  // height keep the index inside the pixel array.
  for (int y = r.top * m; y < r.bottom * m && y < s->height; ++y) {
    for (int x = r.left * m; x < r.right * m && x < s->width; ++x) {
      // One pixel other than 0 is enough to count as a picture; a cell painted wholly in value 0
      // is reported as empty.
      if (s->pixels[y * s->width + x] != 0) return "";
    }
  }
  // The position is given before enlarging, so the message reads the same at any magnification.
  return std::string("whose cell at (") + std::to_string(r.left) + ", " + std::to_string(r.top) +
         ") of " + sheet + " is empty";
}

// Every face, item window, item, weapon and stage-select picture a script shows has art.
std::vector<std::string> PictureProblems(const world::World& w) {
  // The shared scripts come first, then the stages by rising number (the map's order), which fixes
  // the order of the result. The pointers reach into w, so w must outlive the loop.
  std::vector<const world::Script*> scripts = {&w.head, &w.armsItem, &w.stageSelect};
  for (const auto& [n, s] : w.stages) scripts.push_back(&s.script);
  std::vector<std::string> out;
  for (const world::Script* script : scripts) {
    for (const world::Event& e : script->events) {
      for (const world::Item& item : e.items) {
        // Only a Command item has its command pointer set; text and line ends must be passed over
        // before the switch dereferences it.
        if (item.kind != world::Item::Command) continue;
        const int v = item.args[0];
        std::string p, what;
        switch (item.command->id) {
          case CmdFace:
            // 0 is not looked up as a picture. This continue belongs to the loop over items, so it
            // skips the report below as well.
            if (v == 0) continue;
            what = "face " + std::to_string(v);
            p = CellProblem(SurfFace, v, 48, 48, 6, "Face");
            break;
          case CmdItemWindow:
            if (v == 0) continue;
            // One argument covers two sheets: below 1000 it is a weapon's number, from 1000 up an
            // item's number plus 1000. So 1007 is item 7, the eighth cell of the first row of
            // ItemImg, while 7 is weapon 7 on ArmsImg.
            what = v < 1000 ? "weapon " + std::to_string(v) : "item " + std::to_string(v - 1000);
            p = v < 1000 ? CellProblem(SurfArmsImage, v, 16, 16, 16, "GUI\\ArmsImg")
                         : CellProblem(SurfItemImage, v - 1000, 32, 16, 8, "GUI\\ItemImg");
            break;
          // Here the argument is the item's number itself, without the 1000 added, and 0 is
          // checked like any other.
          case CmdAddItem:
            what = "item " + std::to_string(v);
            p = CellProblem(SurfItemImage, v, 32, 16, 8, "GUI\\ItemImg");
            break;
          case CmdAddWeapon:
            what = "weapon " + std::to_string(v);
            p = CellProblem(SurfArmsImage, v, 16, 16, 16, "GUI\\ArmsImg");
            break;
          case CmdAddStageSelect:
            what = "stage-select entry " + std::to_string(v);
            p = CellProblem(SurfStageImage, v, 32, 16, 8, "GUI\\StagImg");
            break;
          default:
            continue;
        }
        if (!p.empty()) {
          out.push_back(script->file + ":" + std::to_string(item.line) + ": " + item.command->name +
                        " in " + world::EventLabel(e.number) + " shows " + what + ", " + p);
        }
      }
    }
  }
  return out;
}

// Each test gets its own fixture object, so the home folder, the engine and the traits are set up
// afresh for every one.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The link cannot be created while something already stands at that path. remove takes away a
    // file, a link or an empty folder, but throws on a folder with contents.
    std::filesystem::remove(home_.path() + "/data");
    std::filesystem::create_directory_symlink(MW_DATA_DIR, home_.path() + "/data");
    // A failed ASSERT here ends SetUp and skips the test's body; TearDown still runs.
    ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 32));
    ASSERT_TRUE(LoadSharedData());
    ASSERT_TRUE(InitScriptEngine());
    ASSERT_TRUE(InitWorld());
    // Must be filled before Read is called, which hands its data pointer to ReadWorld.
    traits_ = TypeTraits();
  }
  void TearDown() override {
    EndWorld();
    EndScriptEngine();
    EndDisplay();
  }

  world::World Read(const std::string& folder, const std::string& display,
                    const std::string& unconnected = "", const std::string& shown = "") {
    world::World w = world::ReadWorld({folder, display, traits_.data(), unconnected, shown});
    // An EXPECT, so the checks still run on what could be read. Tests that want reading problems
    // call ReadWorld themselves.
    EXPECT_TRUE(w.problems.empty()) << Lines(w.problems);
    return w;
  }
  // The content, with the stages that are built but not yet joined to the world as
  // content/world/unconnected.txt lists them.
  world::World Content() {
    // The folder and file name are joined as adjacent string literals, so MW_WORLD_SOURCE_DIR has
    // to be defined as a quoted string.
    return Read(MW_STAGE_SOURCE_DIR, "content/stages", MW_WORLD_SOURCE_DIR "/unconnected.txt",
                "content/world/unconnected.txt");
  }
  // Passes no list of unconnected stages, so no stage is spared the checks of ways in and out.
  world::World Faults() { return Read(FixturePath("world_faults"), "faults"); }

  TestHome home_;
  std::vector<uint16_t> traits_;
};

// Every stage with a map source is built, loads as the game loads it, and every stage the data
// folder holds has its source.
TEST_F(WorldTest, EveryBuiltStageLoads) {
  const world::World w = Content();
  // Keeps the test from passing on an empty world, where the loop over the stages read would have
  // nothing to try.
  EXPECT_GE(w.stages.size(), 8u) << "the slice, its opening and its ending at least";
  for (int stage = 0; stage < kStageCount; ++stage) {
    const std::string built = std::string(MW_DATA_DIR) + "/stage/" + StageTable[stage].map + ".pxm";
    // Compares in both directions: a source without a built map fails, and so does a built map
    // without a source. A stage with neither passes.
    EXPECT_EQ(std::filesystem::exists(built), w.stages.count(stage) != 0)
        << world::StageLabel(stage) << ": the map source and the built map disagree";
  }
  for (const auto& [stage, s] : w.stages) {
    EXPECT_TRUE(ChangeStage(stage, 0, 0, 0))
        << s.mapFile << ": " << world::StageLabel(stage) << " does not load";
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
  // An empty fault list could also come from a walk that collects too little, so two things the
  // walk must gather are asked for by number.
  EXPECT_TRUE(story.items.count(1)) << "the bone key";
  EXPECT_TRUE(story.flags.count(102)) << "the marrow spirit's gift";
}

TEST_F(WorldTest, NoMessageOverflowsTheTextBox) {
  EXPECT_EQ(Lines(world::CheckMessages(Content())), "");
}

TEST_F(WorldTest, EveryPictureAScriptShowsHasArt) {
  EXPECT_EQ(Lines(PictureProblems(Content())), "");
  EXPECT_EQ(
      PictureProblems(Faults()),
      (std::vector<std::string>{
          "faults/scripts/Start.txt:35: <FAC in #0210 shows face 22, whose cell at (192, 144) "
          "of Face is empty",
          "faults/scripts/Start.txt:35: <FAC in #0210 shows face 42, which lies outside Face",
      }));
}

// The list of stages not yet joined to the world spares the stages it names the checks of ways
// in and out, and names what it should no longer hold: a stage not built, one the story reaches
// now. What is not a stage number, or a stage listed twice, is a fault of the list.
TEST_F(WorldTest, TheListOfStagesNotYetJoinedSparesOnlyThoseStillToJoin) {
  world::World w = Read(FixturePath("world_faults"), "faults",
                        FixturePath("world_faults/unconnected.txt"), "faults/unconnected.txt");
  const std::string ways = Lines(world::CheckWays(w)), story = Lines(world::CheckStory(w));
  // Without the list, the same world reports Save Point (20) as having no way out and as never
  // reached; both complaints must be gone here.
  EXPECT_EQ(ways.find("Save Point (20)"), std::string::npos) << ways;
  EXPECT_EQ(story.find("faults/maps/HamBox.tmx"), std::string::npos) << story;
  EXPECT_NE(ways.find("Hollow Grotto (12) at (30, 3)"), std::string::npos)
      << "the other ways are checked still" << ways;
  // Kept as separate strings this time, so each expected line has to match a whole message and not
  // just part of one.
  const std::vector<std::string> faults = world::CheckStory(w);
  for (const char* line : {
           "faults/unconnected.txt:4: Camp (40) is listed as not yet joined to the world, but "
           "it is not built",
           "faults/unconnected.txt:5: Hollow Grotto (12) is listed as not yet joined to the "
           "world, but the story reaches it now (take it off the list)",
       }) {
    EXPECT_NE(std::find(faults.begin(), faults.end(), line), faults.end()) << line << story;
  }

  const std::string list = home_.path() + "/unconnected.txt";
  const struct {
    const char* text;
    const char* problem;
  } bad[] = {
      {"10 Dunefield\n", "bad.txt:1: \"10 Dunefield\" is not a stage number"},
      {"# ok\nten\n", "bad.txt:2: \"ten\" is not a stage number"},
      {"-1\n", "bad.txt:1: \"-1\" is not a stage number"},
      {"9999\n", "bad.txt:1: \"9999\" is not a stage number"},
      {"20\n20 # again\n", "bad.txt:2: Save Point (20) is listed twice"},
  };
  for (const auto& b : bad) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before ReadWorld opens the file. Opening it again empties it of the previous case.
    std::ofstream(list) << b.text;
    const world::World bw =
        world::ReadWorld({FixturePath("world_faults"), "faults", traits_.data(), list, "bad.txt"});
    EXPECT_EQ(bw.problems, std::vector<std::string>{b.problem}) << b.text;
  }
  // A list that is named but does not exist is a problem, unlike an empty path, which means there
  // is no list.
  const world::World missing = world::ReadWorld(
      {FixturePath("world_faults"), "faults", traits_.data(), list + ".none", "none.txt"});
  EXPECT_EQ(missing.problems, std::vector<std::string>{"none.txt: cannot be read"});
}

// The world of faults: each check names every fault planted in it, with its file and line, and
// nothing else.
TEST_F(WorldTest, TheChecksNameEveryFaultOfABrokenWorld) {
  const world::World w = Faults();
  // The comparison is exact, order included, so moving a line in the fixture files changes the
  // expected text. The 24 x 16 map has columns 0 to 23, which puts (30, 3) outside. The Grotto
  // door at (3, 8) figures twice: it leads to a tile with no door, and so it does not lead back to
  // the Start door that opens onto it.
  EXPECT_EQ(
      world::CheckWays(w),
      (std::vector<std::string>{
          "faults/scripts/Start.txt:11: <TRA in #0130 leads to Camp (40), which is not built "
          "(there is no maps/WarrenO.tmx)",
          "faults/scripts/Start.txt:13: <TRA in #0131 leads to Hollow Grotto (12) at (3, 8) "
          "with event #0095, which neither faults/scripts/Grotto.txt nor "
          "faults/scripts/Head.txt holds",
          "faults/scripts/Start.txt:15: <TRA in #0132 leads to Hollow Grotto (12) at (30, 3), "
          "outside its 24 x 16 map",
          "faults/scripts/Start.txt:17: <TRA in #0133 leads to Hollow Grotto (12) at (10, 9), "
          "which is inside a wall or spikes in faults/maps/Grotto.tmx (tile 1, attribute "
          "0x41)",
          "faults/scripts/HamBox.txt: Save Point (20) has no way out: its script has no <TRA "
          "and no <SLP",
          "faults/maps/Grotto.tmx:25: the door at (3, 8) (event #0100, <TRA at "
          "faults/scripts/Grotto.txt:4) leads to Burrow Hamlet (11) at (4, 8), where no door "
          "stands",
          "faults/maps/Start.tmx:25: the door at (5, 8) (event #0100, <TRA at "
          "faults/scripts/Start.txt:3) leads to Hollow Grotto (12) at (3, 8), whose door "
          "there (event #0100) does not lead back",
      }));
  EXPECT_EQ(
      world::CheckNamedEvents(w),
      (std::vector<std::string>{
          "faults/maps/Start.tmx:31: the Sign (type 39) at (7, 8) runs event #0101 when "
          "inspected, which neither faults/scripts/Start.txt nor faults/scripts/Head.txt "
          "holds",
          "faults/scripts/Start.txt:9: <ANP in #0120 names the character with event #0777, "
          "and faults/maps/Start.tmx places none",
          "faults/scripts/Start.txt:19: <IT+ gives item 7, whose description #5007 "
          "faults/scripts/ArmsItem.txt lacks",
          "faults/scripts/Start.txt:25: <PS+ adds entry 2 to the stage select, whose "
          "description #1002 faults/scripts/StageSelect.txt lacks",
          "faults/scripts/Start.txt:25: <SLP in #0150 opens the stage select, whose entry 2 "
          "(<PS+ at faults/scripts/Start.txt:25) runs event #0302 here, which "
          "faults/scripts/Start.txt lacks",
          "faults/maps/Grotto.tmx: Hollow Grotto (12) has water, and with flag 4000 set (some "
          "script sets it) drowning runs #1100, which neither faults/scripts/Grotto.txt nor "
          "faults/scripts/Head.txt holds",
      }));
  // Flag 901 is set, but only in the script of Save Point (20), which the first line reports as
  // unreached; a setter there does not count. Flag 902 has no setter at all and gets the other
  // wording.
  EXPECT_EQ(world::CheckStory(w),
            (std::vector<std::string>{
                "faults/maps/HamBox.tmx: Save Point (20) is built, but no door, transfer or "
                "teleporter the story reaches from the new game leads there",
                "faults/scripts/Hamlet.txt:2: <ITJ in #0090 waits for item 8, which nothing gives",
                "faults/scripts/Start.txt:5: <FLJ in #0110 waits for flag 901, which only "
                "faults/scripts/HamBox.txt:3 sets, where the story cannot get before it",
                "faults/scripts/Start.txt:7: <FLJ in #0111 waits for flag 902, which nothing sets",
                "faults/maps/Start.tmx:37: the Hopper (type 5) at (12, 8) appears only with flag "
                "900, which nothing sets",
            }));
  EXPECT_EQ(world::CheckMessages(w),
            (std::vector<std::string>{
                "faults/scripts/Start.txt:21: <END in #0141 ends the event on text the player had "
                "no time to read (from line 21; add <NOD or <WAI first)",
                "faults/scripts/Start.txt:23: text \"Hello\" in #0142 is typed while no message "
                "box is open",
                "faults/scripts/Start.txt:29: a line of #0200 is 38 columns long; a line holds 26 "
                "beside a face, a longer one is cut off (break the line)",
                "faults/scripts/Start.txt:33: #0200 types a 4th line before the player is asked "
                "for a key; the box shows 3, so the first has scrolled away unread (add <NOD)",
            }));
}

}  // namespace
