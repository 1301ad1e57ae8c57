// The character type table the build compiles into data/npc.tbl, read back through the game's
// own reader: the rows the engine relies on, the values the type descriptions fix, and the
// rules every row must keep for its routine, the map pass, the bullet pass and the contact pass
// to work as intended.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "audio/synth.h"
#include "graphics/surface.h"
#include "npc/npc_table_file.h"

namespace {

class NpcTableContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(MW_NPC_TABLE, std::ios::binary);
    ASSERT_TRUE(in) << MW_NPC_TABLE << " is missing; the content build makes it";
    bytes_ = new std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    rows_ = new std::vector<NpcTypeInfo>(kNpcTypeCount);
    std::string error;
    ok_ = ParseNpcTable(bytes_->data(), bytes_->size(), rows_->data(), rows_->size(), &count_,
                        &error);
    error_ = new std::string(error);
  }
  static void TearDownTestSuite() {
    delete bytes_;
    delete rows_;
    delete error_;
  }
  void SetUp() override { ASSERT_TRUE(ok_) << *error_; }

  static const NpcTypeInfo& Row(int type) { return (*rows_)[type]; }
  static bool Has(int type, uint16_t trait) { return (Row(type).traits & trait) != 0; }

  static std::vector<uint8_t>* bytes_;
  static std::vector<NpcTypeInfo>* rows_;
  static std::string* error_;
  static size_t count_;
  static bool ok_;
};

std::vector<uint8_t>* NpcTableContent::bytes_ = nullptr;
std::vector<NpcTypeInfo>* NpcTableContent::rows_ = nullptr;
std::string* NpcTableContent::error_ = nullptr;
size_t NpcTableContent::count_ = 0;
bool NpcTableContent::ok_ = false;

constexpr uint16_t kSolid = TraitSolidSoft | TraitSolidHard;

TEST_F(NpcTableContent, HoldsExactlyOneRowPerType) {
  EXPECT_EQ(count_, kNpcTypeCount);
  EXPECT_EQ(bytes_->size(), kNpcTypeCount * kNpcTableRowBytes);
}

// The characters the engine creates on every stage: drops, smoke, the death marker, water
// splashes and bullet trails. They draw from a sheet every stage has, never hurt, block or take
// part in events, and their frames are the sizes the engine's pictures use.
TEST_F(NpcTableContent, EngineSpawnedTypesAreHarmlessEffectsOnASharedSheet) {
  struct Case {
    int type;
    bool meets_map;         // reacts to walls, floor or water
    int frame_w, frame_h;   // drawn frame size (0: draws nothing)
    std::set<int32_t> exp;  // the values its pictures cover
  };
  const Case cases[] = {
      {1, true, 16, 16, {1, 5, 20}},  // crystal: one picture row per worth
      {3, false, 0, 0, {0}},          // death marker: exp 0, or killing it would drop again
      {4, false, 16, 16, {0}},        // smoke
      {73, true, 8, 8, {0}},          // water drop
      {86, true, 16, 16, {1, 3}},     // ammunition: small or large picture
      {87, true, 16, 16, {2, 6}},     // heart: small or large picture
      {127, false, 16, 16, {0}},      // trails
      {128, false, 16, 16, {0}},     {129, false, 16, 16, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    const NpcTypeInfo& r = Row(c.type);
    EXPECT_TRUE(r.surface == SurfNpcSym || r.surface == SurfNpcRegu) << int(r.surface);
    EXPECT_EQ(r.contactDamage, 0);
    EXPECT_EQ(r.traits & (kSolid | TraitShootable | TraitBlocksBullets | TraitEventOnTouch |
                          TraitEventOnDeath | TraitInteractive | TraitSpringyTop),
              0);
    EXPECT_EQ(int{r.size}, 0);
    EXPECT_EQ(!(r.traits & TraitIgnoreMap), c.meets_map);
    EXPECT_TRUE(c.exp.count(r.exp)) << r.exp;
    EXPECT_EQ(r.viewBox.front + r.viewBox.back, c.frame_w);
    EXPECT_EQ(r.viewBox.top + r.viewBox.bottom, c.frame_h);
  }
  // The player collects the pick-ups by touch, which needs a box to overlap.
  for (int type : {1, 86, 87}) {
    const NpcTypeBox& b = Row(type).hitBox;
    EXPECT_TRUE(b.front && b.top && b.back && b.bottom) << type;
  }
}

TEST_F(NpcTableContent, ValuesTheTypeDescriptionsFix) {
  EXPECT_EQ(int{Row(355).surface}, SurfMyChar);  // shows a frame of the player's sheet
  EXPECT_EQ(int{Row(5).surface}, SurfNpcRegu);   // the hopper's frames are on the cast sheet
  EXPECT_EQ(int{Row(235).hitBox.top}, 4);        // 4 px at rest, 5 while running
  EXPECT_EQ(Row(276).exp, 19);                   // its defeat releases 19 experience
  EXPECT_TRUE(Has(338, TraitShootable));
  EXPECT_EQ(Row(338).contactDamage, 3);
  EXPECT_EQ(Row(342).contactDamage, 14);
  EXPECT_TRUE(Has(291, TraitSolidHard));  // loses it only when placed facing right
  EXPECT_TRUE(Has(346, TraitSolidHard));
  EXPECT_TRUE(Has(317, TraitSolidSoft));  // its defeated form stops being soft-solid
  EXPECT_TRUE(Has(314, TraitBlocksBullets));
  EXPECT_TRUE(Has(46, TraitEventOnTouch));
  for (int type : {15, 16, 130}) EXPECT_TRUE(Has(type, TraitInteractive)) << type;
  // Hurt while dormant, then no longer blocking: it starts both shootable and blocking.
  EXPECT_TRUE(Has(94, TraitShootable) && Has(94, TraitBlocksBullets));
}

// Routines that compare life with a threshold (to change form, burst or give up) need a
// starting life above it, or they would trigger on their first frame.
TEST_F(NpcTableContent, LifeStartsAboveTheThresholdsRoutinesWatch) {
  const struct {
    int type;
    int threshold;
  } cases[] = {
      {35, 90},   {36, 60},   {44, 100},  {88, 150},  {125, 990}, {153, 985},
      {155, 985}, {161, 100}, {173, 985}, {175, 90},  {176, 940}, {200, 950},
      {247, 340}, {253, 100}, {283, 400}, {284, 500}, {309, 996}, {310, 996},
      {311, 992}, {317, 936}, {322, 969}, {323, 996}, {342, 900}, {351, 900},
  };
  for (const auto& c : cases) EXPECT_GT(Row(c.type).life, c.threshold) << "type " << c.type;
}

// A routine that turns its character into another type writes the type only, so the record
// keeps this row's sheet; the new type's pictures must be on the same sheet.
TEST_F(NpcTableContent, TypesThatBecomeAnotherShareItsSheet) {
  const int pairs[][2] = {{141, 142}, {153, 154}, {155, 154}, {173, 154}, {309, 316},
                          {310, 316}, {311, 316}, {317, 318}, {323, 309}};
  for (const auto& p : pairs) {
    EXPECT_EQ(int{Row(p[0]).surface}, int{Row(p[1]).surface}) << p[0] << " becomes " << p[1];
  }
}

// The types the world gives the symbols sheet ("Sym") or no sheet ("-") draw from the symbols
// sheet, which every stage has, so they may be placed anywhere.
TEST_F(NpcTableContent, SymbolSheetTypesDrawFromTheSymbolsSheet) {
  std::ifstream in(MW_WORLD_TYPES);
  ASSERT_TRUE(in) << MW_WORLD_TYPES;
  int listed = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    int type = -1;
    std::string name, sheet;
    if (!(words >> type >> name >> sheet) || type < 0 || type >= static_cast<int>(kNpcTypeCount))
      continue;
    if (sheet != "Sym" && sheet != "-") continue;
    ++listed;
    EXPECT_EQ(int{Row(type).surface}, SurfNpcSym) << "type " << type << " " << name;
  }
  EXPECT_GT(listed, 90);
}

TEST_F(NpcTableContent, EveryRowKeepsTheRules) {
  std::set<int> built_sounds;
  for (const SoundBuild& b : SoundBuildList) built_sounds.insert(b.id);
  const std::set<int> character_sheets = {SurfMyChar, SurfNpcSym, SurfStageNpc1, SurfStageNpc2,
                                          SurfNpcRegu};
  for (int type = 0; type < static_cast<int>(kNpcTypeCount); ++type) {
    SCOPED_TRACE("type " + std::to_string(type));
    const NpcTypeInfo& r = Row(type);
    EXPECT_TRUE(character_sheets.count(r.surface)) << int(r.surface);
    // 0 is silence; any other number must be an effect the game builds.
    EXPECT_TRUE(r.hurtSound == 0 || built_sounds.count(r.hurtSound)) << int(r.hurtSound);
    EXPECT_TRUE(r.deathSound == 0 || built_sounds.count(r.deathSound)) << int(r.deathSound);
    EXPECT_GE(r.exp, 0);
    EXPECT_GE(r.contactDamage, 0);
    EXPECT_LE(r.contactDamage, 127);
    // Bits that belong to a placed character's own entity row, never to every one of a type.
    EXPECT_EQ(r.traits & (TraitFaceRight | TraitAppearWhenFlagSet | TraitAppearWhenFlagClear |
                          TraitUnused),
              0);
    if (r.traits & TraitShootable) {
      EXPECT_GE(r.life, 1);
      // Shootable and interactive together is skipped by the bullet pass altogether.
      EXPECT_FALSE(r.traits & TraitInteractive);
    }
    if (r.traits & TraitInteractive) {
      EXPECT_EQ(r.contactDamage, 0);  // it never hurts
    }
    // The map pass looks at 4 tiles round a character of size 0-2 and 9 round size 3; a box
    // reaching further would pass through walls and floors.
    if (!(r.traits & TraitIgnoreMap)) {
      const int reach = r.size == 3 ? 16 : 8;
      EXPECT_LE(int{r.hitBox.back}, reach);
      EXPECT_LE(int{r.hitBox.top}, reach);
      EXPECT_LE(int{r.hitBox.bottom}, reach);
    }
  }
}

}  // namespace
