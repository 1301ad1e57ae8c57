/*
 * Before each test, parses the built creature table, keeps its rows in rows_, writes them out
 * through home_ and loads the game's type table from there. It then synthesises the sounds whose
 * slots are still empty. The other functions set up a scene or inspect characters between frames.
 */
#include "creature_fixture.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "audio/synth.h"
#include "npc/npc_table.h"
#include "player/player.h"
#include "support/game_data.h"

void CreatureTest::SetUp() {
  NpcTest::SetUp();
  std::ifstream in(MW_NPC_TABLE, std::ios::binary);
  ASSERT_TRUE(in) << MW_NPC_TABLE << " is missing; the content build makes it";
  const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  std::vector<NpcTypeInfo> rows(kNpcTypeCount);
  size_t count = 0;
  std::string error;
  ASSERT_TRUE(ParseNpcTable(bytes.data(), bytes.size(), rows.data(), rows.size(), &count, &error))
      << error;
  // The vector was sized for kNpcTypeCount rows, so the unparsed tail is cut before the rows are
  // written out.
  rows.resize(count);
  rows_ = rows;
  WriteNpcTable(home_, rows_);
  ASSERT_TRUE(LoadNpcTypeTable(home_.File("data/npc.tbl").c_str()));
  // Every sound a creature plays, so a test can see which started.
  for (const SoundBuild& b : SoundBuildList) {
    if (SoundSlotBuffer(b.id) < 0) {
      ASSERT_GT(BuildSynthSound(b.first, b.count, b.id), 0) << b.id;
    }
  }
}

void CreatureTest::PutPlayer(int tx, int ty, int dx_px, int dy_px) {
  GamePlayer.x = tx * kTile + dx_px * kPx;
  GamePlayer.y = ty * kTile + dy_px * kPx;
  GamePlayer.vx = 0;
  GamePlayer.vy = 0;
}

void CreatureTest::Hush() {
  for (const SoundBuild& b : SoundBuildList) PlaySoundEffect(b.id, SoundStop);
}

// The pointers refer to slots in Npcs, so one can show another character once its slot is reused.
std::vector<Npc*> CreatureTest::OfType(int type) {
  std::vector<Npc*> out;
  for (Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.type == type) out.push_back(&n);
  }
  return out;
}

bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// An empty width or height is enough, so an all-zero rectangle counts as hidden.
bool NoPicture(const Npc& n) {
  return n.spriteRect.right <= n.spriteRect.left || n.spriteRect.bottom <= n.spriteRect.top;
}

// Each product is taken in double, so large velocities cannot overflow an integer; (300, -400)
// gives 500.
double Speed(const Npc& n) { return std::sqrt(double(n.vx) * n.vx + double(n.vy) * n.vy); }
