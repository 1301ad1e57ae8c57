/*
 * Prepares the sounds these tests listen for and gives them helpers to place one NPC, silence what
 * has played, collect live NPCs by type and compare sprite rectangles. SetUp comes first, on top
 * of NpcTest's own. LiveOf returns pointers into the shared Npcs array, so they show whatever a
 * slot holds later, not a snapshot.
 */
#include "npc/sym_fixture.h"

#include <cstdio>

#include "audio/synth.h"
#include "player/player.h"

namespace {

// SetUp and Hush both walk this list, so a new sound to listen for belongs here.
constexpr int kSymSounds[] = {
    SoundCrash,       SoundBubble,           SoundCountdownTick, SoundLeap,         SoundThud,
    SoundConfirm,     SoundShotFizzle,       SoundPistolShot,    SoundMechanism,    SoundRattle,
    SoundHeavyStrike, SoundBigEnemyDefeated, SoundSpellFlash,    SoundStoneSliding, SoundSmallBuzz};

}  // namespace

void SymTest::SetUp() {
  NpcTest::SetUp();
  for (const SoundBuild& b : SoundBuildList) {
    for (int id : kSymSounds) {
      if (b.id == id) {
        ASSERT_GT(BuildSynthSound(b.first, b.count, b.id), 0) << id;
      }
    }
  }
}

Npc& SymTest::Launch(int type, int tx, int ty, int32_t vx, int32_t vy, int direction, int slot) {
  Npc* n = SpawnNpc(type, tx * kTile, ty * kTile, vx, vy, direction, nullptr, slot);
  if (n == nullptr) {
    ADD_FAILURE() << "type " << type << " was not spawned";
    // ADD_FAILURE does not end the test, so a reference is still needed; the last slot serves.
    return Npcs[kNpcCount - 1];
  }
  return *n;
}

void SymTest::Hush() {
  for (int id : kSymSounds) PlaySoundEffect(id, SoundStop);
  Silence();
}

std::vector<Npc*> SymTest::LiveOf(int type) {
  std::vector<Npc*> out;
  for (Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.type == type) out.push_back(&n);
  }
  return out;
}

void SymTest::PlayerFarAway() {
  GamePlayer.x = 200 * kTile;
  GamePlayer.y = 200 * kTile;
}

bool SymTest::Same(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool SymTest::Hidden(const Npc& n) { return Same(n.spriteRect, {0, 0, 0, 0}); }

std::string SymTest::Show(const Rect& r) {
  char text[64];
  std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", r.left, r.top, r.right, r.bottom);
  return text;
}
