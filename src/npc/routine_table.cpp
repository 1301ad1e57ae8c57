// The routine table, joined from the pair lists of every range of types and of the boss slots.
// The joined pairs are checked while compiling: every slot 0-370 has exactly one pair.
#include <array>
#include <cstddef>

#include "npc/routines.h"
#include "npc/routines_000_029.h"
#include "npc/routines_030_059.h"
#include "npc/routines_060_089.h"
#include "npc/routines_090_119.h"
#include "npc/routines_120_149.h"
#include "npc/routines_150_180.h"
#include "npc/routines_181_210.h"
#include "npc/routines_211_240.h"
#include "npc/routines_241_270.h"
#include "npc/routines_271_300.h"
#include "npc/routines_301_330.h"
#include "npc/routines_331_360.h"
#include "npc/routines_boss.h"

namespace {

template <size_t... N>
constexpr std::array<NpcRoutinePair, (N + ...)> JoinPairs(const NpcRoutinePair (&... lists)[N]) {
  std::array<NpcRoutinePair, (N + ...)> all{};
  size_t at = 0;
  (([&] {
     for (const NpcRoutinePair& p : lists) all[at++] = p;
   }()),
   ...);
  return all;
}

constexpr auto kAllPairs = JoinPairs(
    kRoutines000To029, kRoutines030To059, kRoutines060To089, kRoutines090To119, kRoutines120To149,
    kRoutines150To180, kRoutines181To210, kRoutines211To240, kRoutines241To270, kRoutines271To300,
    kRoutines301To330, kRoutines331To360, kBossRoutines);

// Fails the build naming the slot: the compiler shows RoutineSlot<SLOT, TIMES>.
template <int Slot, int TimesPaired>
struct RoutineSlot {
  static_assert(TimesPaired == 1,
                "a slot of the routine table has no pair (0), several pairs (2 or more) or lies "
                "outside the table (-1): see RoutineSlot<slot, times> above");
  static constexpr bool kOk = true;
};

constexpr RoutineSlotProblem kProblem = FindRoutineSlotProblem(kAllPairs);
static_assert(RoutineSlot<kProblem.slot, kProblem.times>::kOk);

template <size_t N>
constexpr std::array<NpcRoutine, kNpcRoutineCount> BuildTable(
    const std::array<NpcRoutinePair, N>& pairs) {
  std::array<NpcRoutine, kNpcRoutineCount> table{};
  for (const NpcRoutinePair& p : pairs) table[p.slot] = p.routine;
  return table;
}

}  // namespace

constexpr std::array<NpcRoutine, kNpcRoutineCount> kRoutineTable = BuildTable(kAllPairs);
const std::array<NpcRoutine, kNpcRoutineCount> NpcRoutineTable = kRoutineTable;

void ActNpcPending(Npc&) {}

void RunNpcRoutine(Npc& npc) {
  if (npc.type < 0 || npc.type >= static_cast<int32_t>(kNpcTypeCount)) return;
  kRoutineTable[npc.type](npc);
}
