// What every boss must bear: a character array with no free slot (its spawns are dropped and
// it fights on), and a defeat that clears away characters of types none of which are there.
#include <gtest/gtest.h>

#include "npc/boss_fixture.h"

namespace {

struct BossFight {
  int slot;
  std::vector<int32_t> states;  // set by the script one after another
  int frames;                   // frames after each
  int32_t defeat;               // the state that begins its defeat (0: its life running out)
  int32_t end = 0;              // the state its defeat ends in (0: its parts freed)
};

const BossFight kFights[] = {
    {1, {20}, 700, 0},
    {2, {10, 100}, 1500, 130},
    {3, {1, 10}, 1500, 0},
    {4, {200}, 1800, 500, 501},    // the script takes the core on from here
    {5, {100}, 1500, 1000, 1001},  // it drifts off for good
    {6, {20}, 2500, 1000},
    {7, {1, 20}, 1800, 500},
    {8, {100, 500}, 400, 500, 520},  // its fight is one state: on into its fall
    {9, {100, 200}, 1500, 1000},
};

class BossFaultsTest : public BossTest, public ::testing::WithParamInterface<BossFight> {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    TextMap rows = Room(240, 24);
    for (int y = 14; y < 24; ++y) rows[y] = std::string(240, '#');
    SetMap(rows);
    PlaceAt(150, 13);
  }
};

// Every slot taken: nothing the boss spawns finds room, and nothing it does writes past the
// array; its fight goes on through its phases as before.
TEST_P(BossFaultsTest, AFullCharacterArrayDropsItsSpawns) {
  const BossFight& f = GetParam();
  for (Npc& n : Npcs) {
    n = Npc();
    n.status = NpcAlive;
    n.type = NpcPlaceholder;
    n.traits = TraitIgnoreMap;
    n.x = n.y = -Tiles(50);
  }
  InitBoss(f.slot);
  BossFrames(1);
  std::vector<int32_t> seen;
  for (int32_t state : f.states) {
    SetBossState(state);
    for (int i = 0; i < f.frames; ++i) {
      BossFrames(1);
      if (seen.empty() || seen.back() != Boss[0].state) seen.push_back(Boss[0].state);
    }
  }
  EXPECT_EQ(LiveOfType(NpcPlaceholder), kNpcCount) << "no slot was taken over";
  EXPECT_GE(seen.size(), 4u) << "the fight went through its phases";
}

// Beaten with none of the characters its defeat removes about (spits, fish, frogs), it plays its
// defeat out to the end all the same.
TEST_P(BossFaultsTest, ADefeatWithNothingToClearAwayPlaysOut) {
  const BossFight& f = GetParam();
  InitBoss(f.slot);
  BossFrames(1);
  for (int32_t state : f.states) {
    SetBossState(state);
    BossFrames(60);
  }
  for (Npc& n : Npcs) n = Npc();
  if (f.defeat != 0) {
    SetBossState(f.defeat);
  } else {
    Boss[0].life = 0;
  }
  BossFrames(600);
  EXPECT_EQ(LiveCount(),
            static_cast<int>(OfType(NpcSmoke).size() + OfType(NpcCollapsingDebris).size()))
      << "only its own smoke and wreck";
  if (f.end == 0) {
    EXPECT_EQ(Boss[0].status, 0) << "gone";
  } else {
    EXPECT_EQ(Boss[0].state, f.end);
  }
}

INSTANTIATE_TEST_SUITE_P(Slots, BossFaultsTest, ::testing::ValuesIn(kFights),
                         [](const ::testing::TestParamInfo<BossFight>& info) {
                           return "Slot" + std::to_string(info.param.slot);
                         });

}  // namespace
