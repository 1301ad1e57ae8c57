// The behaviour routines: one per character type (0-360) and one per boss slot (0-9), each a
// plain function that runs a character's state machine for one frame, and the few values some
// types share.
//
// The routine table is built in routine_table.cpp from {slot, routine} pairs, one list per
// range of types (routines_000_029.h, routines_030_059.h, ..., routines_boss.h), each beside
// the file that holds that range's routines (act_000_029.cpp, ...). The build fails when the
// pairs leave a slot without a routine or give one slot two.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "npc/npc.h"

using NpcRoutine = void (*)(Npc& npc);

constexpr int kBossSlotCount = 10;
// Entries 0-360 are the types; 361-370 the boss slots 0-9, run on boss part 0.
constexpr int kNpcRoutineCount = static_cast<int>(kNpcTypeCount) + kBossSlotCount;
constexpr int kBossRoutineFirst = static_cast<int>(kNpcTypeCount);

// The table entry of boss slot `slot` (0-9).
constexpr int32_t BossRoutineSlot(int32_t slot) { return kBossRoutineFirst + slot; }

// One entry of the routine table: the slot (an NpcType, or BossRoutineSlot (n)) and its routine.
struct NpcRoutinePair {
  int32_t slot;
  NpcRoutine routine;
};

// What is wrong with a list of pairs, if anything: the first slot named by no pair (times 0) or
// by several (times 2 or more), or a pair naming a slot outside the table (times -1); {-1, 1}
// when every slot 0-370 has exactly one pair. The table's build checks its pairs with it. (A
// routine's address cannot be compared with null while compiling under the sanitizers, so a
// pair must name a routine: ActNpcPending for one not written.)
struct RoutineSlotProblem {
  int slot;
  int times;
};
template <size_t N>
constexpr RoutineSlotProblem FindRoutineSlotProblem(const std::array<NpcRoutinePair, N>& pairs) {
  std::array<int, kNpcRoutineCount> times{};
  for (const NpcRoutinePair& p : pairs) {
    if (p.slot < 0 || p.slot >= kNpcRoutineCount) return {p.slot, -1};
    ++times[p.slot];
  }
  for (int slot = 0; slot < kNpcRoutineCount; ++slot) {
    if (times[slot] != 1) return {slot, times[slot]};
  }
  return {-1, 1};
}

extern const std::array<NpcRoutine, kNpcRoutineCount> NpcRoutineTable;

// Runs the routine of npc.type; a type outside the types does nothing.
void RunNpcRoutine(Npc& npc);

// The routine of every type whose behaviour is not written yet: it does nothing, so such a
// character stands where it was placed and draws its (empty) picture.
void ActNpcPending(Npc& npc);

// Values some types use to signal each other. They last through stage changes; only a type
// that means to clears them during play, and ResetPlayState (save/play_state.h) clears them
// when a game starts or is loaded.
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
