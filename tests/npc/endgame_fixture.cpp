/*
 * Prepares the endgame tests and gives them helpers that place things by pixel and step the game.
 * SetUp reads the built character table, writes it to the test's home and loads it from there,
 * then builds the sounds, so spawns afterwards use the real rows. The helpers work directly on the
 * shared Npcs, Boss and GamePlayer.
 */
#include "npc/endgame_fixture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/synth.h"
#include "npc/npc_table.h"
#include "support/game_data.h"

namespace {

// SetUp builds these and Quiet stops them; a sound left out gets neither.
constexpr int kEndgameSounds[] = {
    SoundScurry,     SoundCrash,        SoundBubble,        SoundThud,
    SoundLeap,       SoundConfirm,      SoundHop,           SoundFireBreath,
    SoundSwish,      SoundBigExplosion, SoundEnemyShot,     SoundMissileBlast,
    SoundCollapse,   SoundArmourStruck, SoundEnemyDefeated, SoundBigEnemyDefeated,
    SoundSpellFlash, SoundChargingUp,   SoundJumpBuzz,      SoundHoverWings,
    SoundSmallBuzz,  SoundShotFizzle,
};

}  // namespace

void EndgameTest::SetUp() {
  NpcTest::SetUp();
  std::ifstream in(MW_NPC_TABLE, std::ios::binary);
  ASSERT_TRUE(in) << MW_NPC_TABLE << " is missing; the content build makes it";
  const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  std::vector<NpcTypeInfo> rows(kNpcTypeCount);
  size_t count = 0;
  std::string error;
  ASSERT_TRUE(ParseNpcTable(bytes.data(), bytes.size(), rows.data(), rows.size(), &count, &error))
      << error;
  // A short table would leave default rows at the end, so the count must match exactly.
  ASSERT_EQ(count, rows.size());
  rows_ = rows;
  WriteNpcTable(home_, rows_);
  ASSERT_TRUE(LoadNpcTypeTable(home_.File("data/npc.tbl").c_str()));
  for (const SoundBuild& b : SoundBuildList) {
    for (int id : kEndgameSounds) {
      if (b.id == id) {
        ASSERT_GT(BuildSynthSound(b.first, b.count, b.id), 0) << id;
      }
    }
  }
}

Npc& EndgameTest::SpawnPx(int type, int32_t x_px, int32_t y_px, int direction, int32_t vx,
                          int32_t vy, int slot) {
  Npc* n = SpawnNpc(type, Pixels(x_px), Pixels(y_px), vx, vy, direction, nullptr, slot);
  if (n == nullptr) {
    ADD_FAILURE() << "type " << type << " was not spawned";
    // A reference can't be null, so after recording the failure the last slot stands in and the
    // test can go on.
    return Npcs[kNpcCount - 1];
  }
  return *n;
}

void EndgameTest::PlayerAtPx(int32_t x_px, int32_t y_px) {
  GamePlayer.x = Pixels(x_px);
  GamePlayer.y = Pixels(y_px);
  GamePlayer.vx = 0;
  GamePlayer.vy = 0;
}

Npc& EndgameTest::StandInBoss(int32_t x_px, int32_t y_px, int32_t state) {
  Npc& boss = Boss[0];
  // Wipes the whole slot first, so no timer or trait of an earlier boss carries over.
  boss = Npc();
  boss.status = NpcAlive;
  boss.x = Pixels(x_px);
  boss.y = Pixels(y_px);
  boss.state = state;
  boss.life = 1000;
  // The new generation is what tells children of the previous boss that this one isn't their
  // parent.
  NewNpcGeneration(&boss);
  return boss;
}

void EndgameTest::Quiet() {
  for (int id : kEndgameSounds) PlaySoundEffect(id, SoundStop);
}

bool EndgameTest::Played(int id) const { return Started(id); }

Npc* EndgameTest::FirstOfType(int type, int from) {
  for (int i = from; i < kNpcCount; ++i) {
    if ((Npcs[i].status & NpcAlive) && Npcs[i].type == type) return &Npcs[i];
  }
  return nullptr;
}

// Returns 0 if n is already in the state. A result equal to limit is ambiguous, as the state may
// have come on the last frame.
int EndgameTest::RunUntil(const Npc& n, int32_t state, int limit) {
  int frames = 0;
  while (n.state != state && frames < limit) {
    NpcFrame();
    ++frames;
  }
  return frames;
}

TextMap BoxRoom(int columns, int rows) {
  std::string row(columns, '.');
  row.front() = row.back() = '#';
  TextMap map(rows, row);
  // The floor is two rows thick: with 20 rows, 18 and 19 are solid. Needs at least two rows and
  // one column.
  map[0] = map[rows - 2] = map[rows - 1] = std::string(columns, '#');
  return map;
}
