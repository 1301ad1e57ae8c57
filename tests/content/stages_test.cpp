// The stages of the first playable slice as the build makes them, entered with ChangeStage on
// the built data folder: the engine's own entries start where the player can stand, and
// together the stages hold what the slice is meant to show. The checks that apply to every
// stage (ways, events, flags, messages) are in world_test.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/folders.h"
#include "content/npc_types.h"
#include "graphics/surface.h"
#include "npc/entity_file.h"
#include "npc/npc_table.h"
#include "npc/npc_table_file.h"
#include "platform/files.h"
#include "script/script.h"
#include "shell/game.h"
#include "support/test_home.h"
#include "world/map.h"
#include "world/stage.h"

namespace {

constexpr uint16_t kTraitInspect = 0x2000;
constexpr uint16_t kTraitIfFlagSet = 0x0800;
constexpr uint16_t kTraitIfFlagClear = 0x4000;

// Where the engine itself enters a stage: the opening and a new game.
struct Entry {
  int stage, event, x, y;
};
constexpr Entry kOpening = {72, 100, 3, 3};
constexpr Entry kNewGame = {13, 200, 10, 8};

// The slice: the stages a new game can walk to through doors.
const std::set<int> kSliceStages = {13, 12, 11, 20, 15, 16};

// What one stage holds, read after entering it.
struct StageContents {
  std::vector<PlacedEntity> entities;
  std::set<int> faces;  // <FAC, non-zero
  std::set<uint8_t> attributes;
  std::map<int, int> weaponsGiven;  // <AM+ weapon:ammo
  bool asksYesNo = false;
};

class StagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The built data folder stands in for the one beside the executable.
    std::filesystem::remove(home_.path() + "/data");
    std::filesystem::create_directory_symlink(MW_DATA_DIR, home_.path() + "/data");
    ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 32));
    ASSERT_TRUE(LoadSharedData());
    ASSERT_TRUE(InitScriptEngine());
    ASSERT_TRUE(InitWorld());
  }
  void TearDown() override {
    EndWorld();
    EndScriptEngine();
    EndDisplay();
  }

  std::vector<PlacedEntity> ReadEntities(int stage) {
    char path[512];
    std::snprintf(path, sizeof path, "%s\\stage\\%s.pxe", DataFolder().c_str(),
                  StageTable[stage].map);
    FILE* file = PlatOpenFile(path, "rb");
    EXPECT_NE(file, nullptr) << path;
    if (file == nullptr) return {};
    static PlacedEntity rows[EntityRowCapacity];
    EntityFileInfo info;
    const char* error = nullptr;
    bool ok = ReadEntityFile(file, rows, EntityRowCapacity, &info, &error);
    std::fclose(file);
    EXPECT_TRUE(ok) << path << ": " << (error ? error : "");
    return std::vector<PlacedEntity>(rows, rows + (ok ? info.placed : 0));
  }

  // Enters the stage and reads what its map, entities and script (with Head's) hold.
  StageContents Enter(int stage) {
    StageContents c;
    EXPECT_TRUE(ChangeStage(stage, 0, 0, 0)) << "stage " << stage << " does not load";
    if (CurrentStage != stage) return c;
    uint8_t* tiles;
    int16_t w, h;
    GetMapData(&tiles, &w, &h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) c.attributes.insert(GetTileAttribute(x, y));
    }
    c.entities = ReadEntities(stage);
    const char* text = reinterpret_cast<const char*>(CurrentScript.text);
    const int32_t size = ScriptTextSize();
    for (int32_t i = 0; i < size; ++i) {
      if (text[i] != '<' || i + 4 > size) continue;
      auto arg = [&](int k) {
        return i + 4 + 5 * k + 4 <= size ? ReadScriptNumber(i + 4 + 5 * k) : -1;
      };
      const std::string name(text + i + 1, 3);
      if (name == "FAC" && arg(0) != 0) c.faces.insert(arg(0));
      if (name == "YNJ") c.asksYesNo = true;
      if (name == "AM+") c.weaponsGiven[arg(0)] = arg(1);
    }
    return c;
  }

  // Width and height of the map loaded last.
  void MapSize(int* w, int* h) {
    uint8_t* tiles;
    int16_t w16, h16;
    GetMapData(&tiles, &w16, &h16);
    *w = w16;
    *h = h16;
  }

  // The player placed on tile (x, y) fits there and, where he moves (everywhere but in the
  // opening), has ground below him.
  void ExpectStandingRoom(const Entry& e, const std::string& what, bool needs_floor = true) {
    int w, h;
    MapSize(&w, &h);
    ASSERT_TRUE(e.x >= 0 && e.y >= 0 && e.x < w && e.y + 1 < h)
        << what << ": tile " << e.x << ", " << e.y << " is outside the " << w << " x " << h
        << " map";
    const uint16_t here = GetTileAttributeInfo(GetTileAttribute(e.x, e.y)).effects[BodyPlayer];
    const uint16_t below = GetTileAttributeInfo(GetTileAttribute(e.x, e.y + 1)).effects[BodyPlayer];
    EXPECT_EQ(here & (EffectSolid | EffectHurts), 0)
        << what << ": the player is put into a wall or spikes at " << e.x << ", " << e.y;
    if (needs_floor) {
      EXPECT_NE(below & (EffectSolid | EffectFloorSlope), 0)
          << what << ": nothing to stand on below " << e.x << ", " << e.y;
    }
  }

  TestHome home_;
};

TEST_F(StagesTest, TheEnginesOwnEntriesLoadAndStartTheirEvent) {
  for (const Entry& e : {kOpening, kNewGame}) {
    ASSERT_TRUE(ChangeStage(e.stage, e.event, e.x, e.y)) << "stage " << e.stage;
    EXPECT_EQ(CurrentStage, e.stage);
    EXPECT_TRUE(StartEvent(e.event)) << "stage " << e.stage << " has no event " << e.event;
    ExpectStandingRoom(e, "stage " + std::to_string(e.stage) + " entry", e.stage != kOpening.stage);
    // The camera stays inside the map only when the map covers the whole view.
    int w, h;
    MapSize(&w, &h);
    EXPECT_GE(w, 21);
    EXPECT_GE(h, 16);
  }
}

TEST_F(StagesTest, TheSliceShowsEveryFeatureItIsMadeFor) {
  std::set<uint8_t> attributes;
  std::set<int> types, faces;
  bool yes_no = false;
  for (int stage : kSliceStages) {
    StageContents c = Enter(stage);
    attributes.insert(c.attributes.begin(), c.attributes.end());
    for (const PlacedEntity& e : c.entities) types.insert(e.type);
    faces.insert(c.faces.begin(), c.faces.end());
    yes_no |= c.asksYesNo;
  }
  // Every slope shape (on land or under water), water, spikes, a current, breakable blocks.
  for (int shape = 0; shape < 8; ++shape) {
    EXPECT_TRUE(attributes.count(0x50 + shape) || attributes.count(0x70 + shape))
        << "no slope of shape " << shape;
  }
  EXPECT_TRUE(attributes.count(0x02) || attributes.count(0x60)) << "no water";
  EXPECT_TRUE(attributes.count(0x42) || attributes.count(0x62)) << "no spikes";
  bool current = false;
  for (int d = 0; d < 4; ++d) current |= attributes.count(0x80 + d) || attributes.count(0xA0 + d);
  EXPECT_TRUE(current) << "no current";
  EXPECT_TRUE(attributes.count(0x43)) << "no breakable block";
  // Doors, signs, the save point, the refill station, crystals and hearts.
  for (int type : {18, 39, 16, 17, 1, 87}) EXPECT_TRUE(types.count(type)) << "no type " << type;
  EXPECT_GE(faces.size(), 3u) << "fewer than three people speak with a face";
  EXPECT_TRUE(yes_no) << "no question";
}

// The fight: two weapons given on the way (one with ammunition for the pick-ups to refill),
// hoppers to shoot that leave something when they die, and every weapon named for the
// inventory.
TEST_F(StagesTest, TheSliceGivesTwoWeaponsToFightItsHoppersWith) {
  std::map<int, int> given;
  int hoppers = 0;
  for (int stage : kSliceStages) {
    StageContents c = Enter(stage);
    given.insert(c.weaponsGiven.begin(), c.weaponsGiven.end());
    for (const PlacedEntity& e : c.entities) hoppers += e.type == 5 ? 1 : 0;
  }
  EXPECT_GE(given.size(), 2u) << "fewer than two weapons to switch between";
  bool with_ammo = false;
  for (const auto& [type, ammo] : given) {
    EXPECT_TRUE(type >= 1 && type <= 13 && type != 6 && type != 8 && type != 11) << type;
    with_ammo |= ammo > 0;
  }
  EXPECT_TRUE(with_ammo) << "no weapon with ammunition";
  EXPECT_GE(hoppers, 4);
  ASSERT_TRUE(LoadNpcTypeTable((DataFolder() + "\\npc.tbl").c_str()));
  const NpcTypeInfo* hopper = GetNpcTypeInfo(5);
  ASSERT_NE(hopper, nullptr);
  EXPECT_TRUE(hopper->traits & TraitShootable);
  EXPECT_GT(hopper->life, 0);
  EXPECT_GT(hopper->exp, 0) << "it drops what its experience buys";
  FreeNpcTypeTable();

  ASSERT_TRUE(LoadScriptFile("ArmsItem.tsc"));
  for (int event = 1000; event <= 1013; ++event) {
    EXPECT_TRUE(StartEvent(event)) << "ArmsItem.tsc has no event " << event;
  }
}

}  // namespace
