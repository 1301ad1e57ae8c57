/*
 * Builds the world that character tests run in and steps it by hand. Set-up layers painted sprite
 * sheets, a few synthesised sounds and a type table written to disk on top of the player fixture,
 * then resets play state and the random seed. Tests place characters, advance the update passes a
 * frame at a time, and read results back by scanning the global character, caret and damage number
 * arrays.
 */
#include "npc/npc_fixture.h"

#include <cstring>

#include "audio/sound.h"
#include "audio/synth.h"
#include "common/random.h"
#include "graphics/surface.h"
#include "npc/boss.h"
#include "npc/npc_table.h"
#include "player/contact.h"
#include "player/player.h"
#include "player/weapons.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "projectiles/stars.h"
#include "save/play_state.h"
#include "script/script.h"
#include "script/tsc_codec.h"
#include "support/game_data.h"
#include "world/background.h"

namespace {

constexpr int kSounds[] = {SoundExpCrystal,    SoundPlayerHurt, SoundPlayerDefeated, SoundHeart,
                           SoundLevelUp,       SoundHop,        SoundAmmo,           SoundBounce,
                           SoundEnemyDefeated, SoundLanding};

struct Sheet {
  int id, width, height;
};
constexpr Sheet kSheets[] = {{SurfNpcSym, 320, 240},
                             {SurfNpcRegu, 320, 128},
                             {SurfStageNpc1, 320, 240},
                             {SurfTextBox, 244, 160}};

}  // namespace

void NpcTest::SetUp() {
  PlayerTest::SetUp();
  for (const Sheet& s : kSheets) {
    ASSERT_TRUE(MakeGenericSurface(s.width, s.height, s.id, true));
    Surface* surface = GetSurface(s.id);
    for (int y = 0; y < s.height; ++y) {
      // Pixels are stored row by row: on a sheet 320 wide, (5, 2) is index 2 * 320 + 5 = 645.
      for (int x = 0; x < s.width; ++x) surface->pixels[y * s.width + x] = SheetPixel(s.id, x, y);
    }
  }
  ASSERT_TRUE(MakeGenericSurface(40, 240, SurfDamageNumbers, false));
  // Only builds whose id is in kSounds are made; an id with no entry in the list is passed over
  // without a failure.
  for (const SoundBuild& b : SoundBuildList) {
    for (int id : kSounds) {
      if (b.id == id) {
        ASSERT_GT(BuildSynthSound(b.first, b.count, b.id), 0) << id;
      }
    }
  }
  rows_ = FixtureNpcTypes();
  WriteNpcTable(home_, rows_);
  ASSERT_TRUE(LoadNpcTypeTable(home_.File("data/npc.tbl").c_str()));
  ResetPlayState();
  ClearWeapons();
  SelectedWeapon = 0;
  BackgroundType = BackgroundNone;
  SeedRandom(0);
}

void NpcTest::TearDown() {
  FreeNpcTypeTable();
  ResetPlayState();
  PlayerTest::TearDown();
}

// The change stays in rows_, so successive calls add up within a test. A failed ASSERT here leaves
// only this helper, not the test that called it.
void NpcTest::SetRow(int type, const NpcTypeInfo& row) {
  rows_[type] = row;
  WriteNpcTable(home_, rows_);
  ASSERT_TRUE(LoadNpcTypeTable(home_.File("data/npc.tbl").c_str()));
}

Npc& NpcTest::Spawn(int type, int tx, int ty, int direction, int slot) {
  SpawnNpc(type, tx * kTile, ty * kTile, 0, 0, direction, nullptr, slot);
  // The new character is recognised by type, exact position and state 0, so an untouched twin on
  // the same tile in a lower slot would be returned instead.
  for (int i = slot; i < kNpcCount; ++i) {
    Npc& n = Npcs[i];
    if ((n.status & NpcAlive) && n.type == type && n.x == tx * kTile && n.y == ty * kTile &&
        n.state == 0) {
      return n;
    }
  }
  ADD_FAILURE() << "type " << type << " was not spawned";
  return Npcs[kNpcCount - 1];
}

void NpcTest::Frame(KeyBits held) {
  KeyHeld = held;
  UpdateKeyTrigger();
  PlayerAct(true);
  ActStars();
  ActNpcs();
  ActBoss();
  ActDamageNumbers();
  // Cleared between acting and colliding, so PlayerAct still finds the flags left by the previous
  // frame's collisions.
  ClearPlayerHitFlags();
  CollidePlayerWithMap();
  CollidePlayerWithNpcs();
  CollidePlayerWithBoss();
  CollideNpcsWithMap();
  CollideBossWithMap();
  ActCarets();
  AnimatePlayer(true);
}

void NpcTest::Frames(int n, KeyBits held) {
  for (int i = 0; i < n; ++i) Frame(held);
}

void NpcTest::NpcFrame() {
  ActNpcs();
  CollideNpcsWithMap();
}

void NpcTest::NpcFrames(int n) {
  for (int i = 0; i < n; ++i) NpcFrame();
}

void NpcTest::LoadEvents(const char* text) {
  std::vector<uint8_t> bytes(text, text + std::strlen(text));
  ScrambleScript(bytes.data(), bytes.size());
  ASSERT_TRUE(LoadScriptBytes(bytes.data(), bytes.size(), "events"));
}

int NpcTest::RunningEvent() const {
  if (CurrentScript.mode == ScriptIdle) return -1;
  // Searches backwards for the nearest '#'. With "#0100" at the start and readPos 7, it steps from
  // 6 down to 0 and reads the number at 1.
  for (int32_t pos = CurrentScript.readPos - 1; pos >= 0; --pos) {
    if (ScriptByteAt(pos) == '#') return ReadScriptNumber(pos + 1);
  }
  return -1;
}

int NpcTest::NewOfType(int type, std::set<uint32_t>* seen) {
  int count = 0;
  for (const Npc& n : Npcs) {
    // The insert comes last in the condition, so only live characters of this type enter the set.
    // With 4 seen and 4 and 7 alive, it counts 1.
    if ((n.status & NpcAlive) && n.type == type && seen->insert(n.generation).second) ++count;
  }
  return count;
}

int NpcTest::LiveOfType(int type) const {
  int count = 0;
  for (const Npc& n : Npcs) count += (n.status & NpcAlive) && n.type == type ? 1 : 0;
  return count;
}

int NpcTest::LiveCount() const {
  int count = 0;
  for (const Npc& n : Npcs) count += (n.status & NpcAlive) ? 1 : 0;
  return count;
}

int NpcTest::CaretsOfType(int type) const {
  int count = 0;
  for (const Caret& c : Carets) count += (c.status & 0x80) && c.type == type ? 1 : 0;
  return count;
}

int NpcTest::DamageNumbersShown() const {
  int count = 0;
  for (const DamageNumber& d : DamageNumbers) count += d.active ? 1 : 0;
  return count;
}
