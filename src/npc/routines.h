// The behaviour routines: one per character type (0-360) and one per boss slot (0-9), each a
// plain function that runs a character's state machine for one frame, and the few values some
// types share. Routines live in files by type range (act_000_039.cpp, ...); the dispatch table
// is in routines.cpp.
#pragma once

#include <cstdint>

#include "npc/npc.h"

using NpcRoutine = void (*)(Npc& npc);

constexpr int kBossSlotCount = 10;
// Entries 0-360 are the types; 361-370 the boss slots 0-9, run on boss part 0.
constexpr int kNpcRoutineCount = static_cast<int>(kNpcTypeCount) + kBossSlotCount;
constexpr int kBossRoutineFirst = static_cast<int>(kNpcTypeCount);

extern const NpcRoutine NpcRoutineTable[kNpcRoutineCount];

// Runs the routine of npc.type; a type outside the types does nothing.
void RunNpcRoutine(Npc& npc);

// Values some types use to signal each other, each cleared only where a type or the game's
// set-up clears it.
struct SharedPoint {
  int32_t x;
  int32_t y;
};
struct CompanionPoint {
  int32_t x;
  int32_t y;
  int32_t timer;  // counted down by the companion while it runs to the point
};
extern SharedPoint SharedTargetPoint;
extern CompanionPoint CompanionTargetPoint;
extern int32_t DefeatedMinionCount;

// The routine of every type whose behaviour is not written yet: it does nothing, so such a
// character stands where it was placed and draws its (empty) picture.
void ActNpcPending(Npc& npc);

// ---- Idioms the routines share ----

// direction 0 when the player is left of the character, else 2.
void FacePlayer(Npc& npc);
// vy += gravity, the fall capped at 1535.
void ApplyGravity(Npc& npc, int32_t gravity);
// Adds the velocity to the position.
void MoveByVelocity(Npc& npc);
// The player's centre strictly inside the box reaching the given pixels left, right, above
// and below the character's centre.
bool PlayerWithin(const Npc& npc, int32_t left, int32_t right, int32_t above, int32_t below);
// True on a wind stage (background kinds 5 and 6), where drops drift to the left.
bool OnWindStage();
// The drift of drops on a wind stage: thrown right at first (vy within +-first_vy_spread), then
// pushed left, bounced off a left wall, a ceiling and the floor. False, with the slot freed,
// once the drop is left of 80 pixels. The caller moves it.
bool DriftOnWind(Npc& npc, int32_t first_vy_spread);

// ---- Types 0-39 (act_000_039.cpp) ----
void ActPlaceholder(Npc& npc);    // 0
void ActExpCrystal(Npc& npc);     // 1
void ActDeathMarker(Npc& npc);    // 3
void ActSmoke(Npc& npc);          // 4
void ActHopper(Npc& npc);         // 5
void ActChestClosed(Npc& npc);    // 15
void ActSavePoint(Npc& npc);      // 16
void ActRefillStation(Npc& npc);  // 17
void ActDoor(Npc& npc);           // 18
void ActChestOpen(Npc& npc);      // 21
void ActTeleporter(Npc& npc);     // 22
void ActTeleportLight(Npc& npc);  // 23
void ActSign(Npc& npc);           // 39

// ---- Types 40-79 (act_040_079.cpp) ----
void ActVillager(Npc& npc);       // 40
void ActVillager2(Npc& npc);      // 55
void ActFourFrameProp(Npc& npc);  // 70
void ActWaterDrop(Npc& npc);      // 73
void ActVillager3(Npc& npc);      // 74
void ActIdler(Npc& npc);          // 77

// ---- Types 80-119 (act_080_119.cpp) ----
void ActAmmoPickup(Npc& npc);   // 86
void ActHeartPickup(Npc& npc);  // 87

// ---- Types 120-159 (act_120_159.cpp) ----
void ActTrailSpark(Npc& npc);   // 127
void ActTrailSpark2(Npc& npc);  // 128
void ActFlameTrail(Npc& npc);   // 129
