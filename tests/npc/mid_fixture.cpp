/*
 * Loads the build's character table and synthesises a fixed set of sounds before each test, then
 * gives the tests shortcuts over the global character slots and player. SetUp fills game_rows_,
 * from which UseGameRow copies one row at a time, so a type keeps the base fixture's row until a
 * test asks for it. The other helpers work directly on Npcs and GamePlayer.
 */
#include "npc/mid_fixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "audio/synth.h"
#include "npc/npc_table_file.h"
#include "player/player.h"

namespace {

// Shared by SetUp and Hush: a sound left out is neither built here nor stopped there.
constexpr int kMidSounds[] = {SoundGhost,
                              SoundBubble,
                              SoundLanding,
                              SoundLeap,
                              SoundShotFizzle,
                              SoundHop,
                              SoundGlance,
                              SoundSwish,
                              SoundBigExplosion,
                              SoundEnemyShot,
                              SoundMissileBlast,
                              SoundCreatureHurt,
                              SoundBigEnemyDefeated,
                              SoundMawOpening,
                              SoundEnemyDefeated};

}  // namespace

void MidTest::SetUp() {
  NpcTest::SetUp();
  for (const SoundBuild& b : SoundBuildList) {
    for (int id : kMidSounds) {
      if (b.id == id) {
        ASSERT_GT(BuildSynthSound(b.first, b.count, b.id), 0) << id;
      }
    }
  }
  std::ifstream in(MW_NPC_TABLE, std::ios::binary);
  // A fatal failure in SetUp keeps the test body from running, so no test sees a half-loaded
  // table.
  ASSERT_TRUE(in) << MW_NPC_TABLE << " is missing; the content build makes it";
  const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  game_rows_.assign(kNpcTypeCount, NpcTypeInfo{});
  size_t count = 0;
  std::string error;
  ASSERT_TRUE(ParseNpcTable(bytes.data(), bytes.size(), game_rows_.data(), game_rows_.size(),
                            &count, &error))
      << error;
}

void MidTest::UseGameRow(int type) { SetRow(type, game_rows_[type]); }

Npc& MidTest::Launch(int type, int tx, int ty, int32_t vx, int32_t vy, int direction, int slot) {
  Npc* n = SpawnNpc(type, tx * kTile, ty * kTile, vx, vy, direction, nullptr, slot);
  if (n == nullptr) {
    ADD_FAILURE() << "type " << type << " was not spawned";
    // ADD_FAILURE does not return, so the last slot stands in to give the caller a valid
    // reference.
    return Npcs[kNpcCount - 1];
  }
  return *n;
}

void MidTest::Hush() {
  for (int id : kMidSounds) PlaySoundEffect(id, SoundStop);
  Silence();
}

void MidTest::ClearNpcsOfType(int type) {
  for (Npc& n : Npcs) {
    if (n.type == type) n.status = 0;
  }
}

std::vector<Npc*> MidTest::LiveOf(int type) {
  std::vector<Npc*> out;
  for (Npc& n : Npcs) {
    // A bit test, so other status flags set beside NpcAlive do not exclude a character. The
    // pointers lead into Npcs itself and follow the slot, whatever later occupies it.
    if ((n.status & NpcAlive) && n.type == type) out.push_back(&n);
  }
  return out;
}

void MidTest::PlayerFarAway() {
  // A fixed map position, whatever the characters' places; the velocity stays as it was.
  GamePlayer.x = 200 * kTile;
  GamePlayer.y = 200 * kTile;
}

void MidTest::PlayerAtPixel(int x, int y) {
  GamePlayer.x = x * kPx;
  GamePlayer.y = y * kPx;
  GamePlayer.vx = 0;
  GamePlayer.vy = 0;
}

bool MidTest::Same(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool MidTest::Hidden(const Npc& n) { return Same(n.spriteRect, {0, 0, 0, 0}); }

std::string MidTest::Show(const Rect& r) {
  // Four ints of up to 11 characters, 8 of punctuation and the terminator make 53, so 64 is
  // enough.
  char text[64];
  std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", r.left, r.top, r.right, r.bottom);
  return text;
}
