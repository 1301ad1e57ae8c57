// The type table the game holds: loading npc.tbl, refusing short or broken files, and a
// character's start from its row.
#include <gtest/gtest.h>

#include <vector>

#include "npc/npc.h"
#include "npc/npc_table.h"
#include "support/game_data.h"
#include "support/test_home.h"

namespace {

class TypeTableTest : public ::testing::Test {
 protected:
  void TearDown() override {
    FreeNpcTypeTable();
    ClearNpcs();
  }
  bool Load(const std::vector<uint8_t>& bytes) {
    home_.Write("npc.tbl", std::vector<unsigned char>(bytes.begin(), bytes.end()));
    return LoadNpcTypeTable(home_.File("npc.tbl").c_str());
  }
  TestHome home_;
};

TEST_F(TypeTableTest, LoadsEveryRowOfAWholeTable) {
  std::vector<NpcTypeInfo> rows = FixtureNpcTypes();
  rows.resize(kNpcTypeCount + 2, rows[0]);  // more rows than types is fine
  rows[362].life = 77;
  ASSERT_TRUE(Load(EncodeNpcTable(rows.data(), rows.size())));
  EXPECT_EQ(NpcTypeRowCount(), 363);
  ASSERT_NE(GetNpcTypeInfo(362), nullptr);
  EXPECT_EQ(GetNpcTypeInfo(362)->life, 77);
  EXPECT_EQ(GetNpcTypeInfo(363), nullptr);
  EXPECT_EQ(GetNpcTypeInfo(-1), nullptr);
  // A row beyond the types has no routine, so nothing of it can be made.
  EXPECT_FALSE(IsNpcTypeUsable(362));
  EXPECT_TRUE(IsNpcTypeUsable(360));
}

// Start-up must not go on with rows missing: a table shorter than the types, a file cut short
// anywhere, or a row whose sheet, sounds or size index past the game's tables.
TEST_F(TypeTableTest, RefusesTablesThatCannotSupplyEveryType) {
  std::vector<NpcTypeInfo> rows = FixtureNpcTypes();
  std::vector<uint8_t> whole = EncodeNpcTable(rows.data(), rows.size());
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"360 rows", EncodeNpcTable(rows.data(), kNpcTypeCount - 1)});
  cases.push_back({"one byte short", std::vector<uint8_t>(whole.begin(), whole.end() - 1)});
  cases.push_back({"empty", {}});
  std::vector<NpcTypeInfo> bad = rows;
  bad[200].surface = 40;
  cases.push_back({"a sheet past the surfaces", EncodeNpcTable(bad.data(), bad.size())});
  bad = rows;
  bad[5].hurtSound = 160;
  cases.push_back({"a sound past the slots", EncodeNpcTable(bad.data(), bad.size())});
  for (const Case& c : cases) {
    EXPECT_FALSE(Load(c.bytes)) << c.what;
    EXPECT_EQ(NpcTypeRowCount(), 0) << c.what;
    EXPECT_EQ(GetNpcTypeInfo(0), nullptr) << c.what;
  }
  EXPECT_FALSE(LoadNpcTypeTable(home_.File("missing.tbl").c_str()));
  FreeNpcTypeTable();
  FreeNpcTypeTable();  // safe with nothing held
}

// A refused table says why, for the error log; one with more rows than an entity file can name
// a type for is refused before anything is read, so a damaged file cannot ask for gigabytes.
TEST_F(TypeTableTest, RefusalsSayWhy) {
  std::vector<NpcTypeInfo> rows = FixtureNpcTypes();
  std::vector<NpcTypeInfo> bad = rows;
  bad[200].surface = 40;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"360 rows", EncodeNpcTable(rows.data(), kNpcTypeCount - 1),
       "8640 bytes hold 360 rows; the table needs 361 (8664 bytes)"},
      {"a sheet past the surfaces", EncodeNpcTable(bad.data(), bad.size()),
       "type 200: surface 40 is out of range (0 to 39)"},
      {"more rows than types can number", std::vector<uint8_t>((kNpcTableRowLimit + 1) * 24, 0),
       "786456 bytes hold 32769 rows, more than the 32768 types a character can have"},
  };
  for (const Case& c : cases) {
    home_.Write("npc.tbl", std::vector<unsigned char>(c.bytes.begin(), c.bytes.end()));
    FileError error;
    EXPECT_FALSE(LoadNpcTypeTable(home_.File("npc.tbl").c_str(), &error)) << c.what;
    EXPECT_STREQ(error.reason, c.reason) << c.what;
  }
  EXPECT_TRUE(Load(std::vector<uint8_t>(kNpcTableRowLimit * 24, 0))) << "the most rows allowed";
  EXPECT_EQ(NpcTypeRowCount(), static_cast<int32_t>(kNpcTableRowLimit));
  FileError error;
  EXPECT_FALSE(LoadNpcTypeTable(home_.File("missing.tbl").c_str(), &error));
  EXPECT_STREQ(error.reason, "cannot be opened (No such file or directory)");
}

TEST_F(TypeTableTest, ApplyCopiesTheRowButNotTraitsOrExp) {
  std::vector<NpcTypeInfo> rows = FixtureNpcTypes();
  NpcTypeInfo& r = rows[42];
  r = {0x0021, 65535, 21, 52, 71, 3, 9, 4, {200, 10, 20, 30}, {1, 2, 3, 4}};
  ASSERT_TRUE(Load(EncodeNpcTable(rows.data(), rows.size())));
  Npc n = {};
  n.type = 42;
  n.traits = 0x2000;
  n.exp = 1;
  ApplyNpcType(&n);
  EXPECT_EQ(n.traits, 0x2000);
  EXPECT_EQ(n.exp, 1);
  EXPECT_EQ(n.life, 65535) << "life is unsigned in the file";
  EXPECT_EQ(n.surface, 21);
  EXPECT_EQ(n.hurtSound, 52);
  EXPECT_EQ(n.deathSound, 71);
  EXPECT_EQ(n.size, 3);
  EXPECT_EQ(n.contactDamage, 4);
  EXPECT_EQ(n.hitBox.front, 200 * 512) << "box bytes are unsigned pixels";
  EXPECT_EQ(n.hitBox.top, 10 * 512);
  EXPECT_EQ(n.hitBox.back, 20 * 512);
  EXPECT_EQ(n.hitBox.bottom, 30 * 512);
  EXPECT_EQ(n.viewBox.front, 512);
  EXPECT_EQ(n.viewBox.bottom, 4 * 512);

  // A spawned character takes traits and exp from the row as well.
  SpawnNpc(42, 100, 200, 3, 4, 2, nullptr, 0);
  const Npc& s = Npcs[0];
  EXPECT_EQ(s.status, NpcAlive);
  EXPECT_EQ(s.traits, 0x0021);
  EXPECT_EQ(s.exp, 9);
  EXPECT_EQ(s.life, 65535);
  EXPECT_EQ(s.x, 100);
  EXPECT_EQ(s.y, 200);
  EXPECT_EQ(s.vx, 3);
  EXPECT_EQ(s.vy, 4);
  EXPECT_EQ(s.direction, 2);
  EXPECT_EQ(s.state, 0);
}

}  // namespace
