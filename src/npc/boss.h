// The boss of the current stage: the 20 parts of the Boss array (npc.h), the routine of its
// slot, the parts' drawing, and the boss life bar at the foot of the screen.
//
// Part 0 is the body: its type is the boss slot (0-9, 0 for none) whose routine drives every
// part each frame, its state is what the script sets with <BOA, and its life and event are the
// boss's. Parts are never set up from the type table: a routine writes their fields itself.
// Damage to a part whose status has NpcChargeToBody is charged to part 0 (the bullet pass,
// projectiles/bullet_hits.cpp).
//
// The routines of the slots are boss_*.cpp, one file per boss; the helpers they share are at
// the foot of this header.
#pragma once

#include <cstdint>

#include "npc/npc.h"

constexpr int32_t kBossSlotNone = 0;

// Clears all 20 parts, then makes part 0 live with type = slot; its routine sets the boss up
// on the next frame. Every stage load calls it with the stage table's boss slot. A slot
// outside 0-9 (a table edited by hand) leaves every part free: nothing runs or draws.
void InitBoss(int32_t slot);
// While part 0 is live, the routine of its slot; then every part's shake counts down by one.
void ActBoss();
// Part 0's state (<BOA): the routines read it as the script's signal.
void SetBossState(int32_t state);
// Parts 19 down to 0 (so part 0 is on top), from the stage's second sheet (slot 22) whatever
// their surface field holds; the shake offset, the pending damage number, the view box by
// facing and the camera rounding as the characters have them.
void DrawBoss(int32_t camera_x, int32_t camera_y);

// ---- The boss life bar ----

struct BossLifeBarState {
  bool shown;
  const int32_t* life;  // the watched life: boss part 0's, or a character slot's
  int32_t maximum;      // the life when the bar was attached
  int32_t displayed;    // the drained bar, which follows the life down slowly
  int32_t drainCount;   // frames the life has been below the displayed value
};
extern BossLifeBarState BossLifeBar;

// Hidden, watching nothing. At mode starts, a new game, a profile load and ResetPlayState.
void ClearBossLifeBar();
// Watches boss part 0; the maximum and the displayed life start at its present life.
void ShowBossLifeBar();
// Watches the life of the first of the 512 character slots, in use or not, whose eventId is
// `event`. False, changing nothing, when no slot has it.
bool ShowNpcLifeBar(int32_t event);
// Every frame after the rest of the game's drawing. Hides the bar once the watched life is 0
// or less; otherwise drains the displayed life (by 1 a frame once the life has stayed below
// it for more than 30 frames) and draws the box, the drain, the life and the label.
void DrawBossLifeBar();

// ---- What the boss routines share ----

// The routine of slot 0: there is no boss.
void ActBossNone(Npc& body);
// Brings a part to life as a fresh record (all fields 0 but status): a new generation, so a
// character that took the part as its parent tells it from whatever held the part before.
void ReviveBossPart(Npc& part, uint8_t status = NpcAlive);
// Part `to` becomes a field-by-field copy of part `from` (the template of a set of alike
// parts), with a generation of its own.
void CopyBossPart(int to, int from);
// Frees parts first to last (status 0).
void FreeBossParts(int first, int last);
// A smoke puff (type 4, direction 0, slots from 256) at the point; it picks its own flight.
void SpawnBossSmoke(int32_t x, int32_t y);
