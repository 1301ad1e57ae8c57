// The routine table: the check its build runs over the pairs, and the table it builds.
#include <gtest/gtest.h>

#include <array>

#include "npc/routines.h"
#include "npc/routines_000_029.h"
#include "npc/routines_060_089.h"
#include "npc/routines_boss.h"

namespace {

void RoutineA(Npc&) {}
void RoutineB(Npc&) {}

// Every slot once, with `change` applied to the pair of slot `at`.
template <typename Change>
constexpr std::array<NpcRoutinePair, kNpcRoutineCount> Pairs(int at, Change change) {
  std::array<NpcRoutinePair, kNpcRoutineCount> pairs{};
  for (int i = 0; i < kNpcRoutineCount; ++i) pairs[i] = {i, RoutineA};
  change(pairs[at]);
  return pairs;
}

constexpr auto kWhole = Pairs(0, [](NpcRoutinePair&) {});
constexpr auto kDuplicate = Pairs(7, [](NpcRoutinePair& p) { p.slot = 6; });
constexpr auto kGapAtEnd = Pairs(370, [](NpcRoutinePair& p) { p.slot = 369; });
constexpr auto kOutside = Pairs(12, [](NpcRoutinePair& p) { p.slot = kNpcRoutineCount; });
constexpr auto kNegative = Pairs(40, [](NpcRoutinePair& p) { p.slot = -1; });

// Checked while compiling, as the table's own pairs are: a broken check breaks this build.
static_assert(FindRoutineSlotProblem(kWhole).times == 1);
static_assert(FindRoutineSlotProblem(kDuplicate).slot == 6);
static_assert(FindRoutineSlotProblem(kDuplicate).times == 2);
static_assert(FindRoutineSlotProblem(kGapAtEnd).slot == 369);  // named twice, 370 never
static_assert(FindRoutineSlotProblem(kOutside).times == -1);
static_assert(FindRoutineSlotProblem(kNegative).slot == -1);
static_assert(FindRoutineSlotProblem(kNegative).times == -1);
static_assert(FindRoutineSlotProblem(std::array<NpcRoutinePair, 1>{{{0, RoutineB}}}).slot == 1);

// Each range's pairs reach the table at their types.
TEST(RoutineTable, HoldsEachRangesPairs) {
  for (const NpcRoutinePair& p : kRoutines000To029) EXPECT_EQ(NpcRoutineTable[p.slot], p.routine);
  for (const NpcRoutinePair& p : kRoutines060To089) EXPECT_EQ(NpcRoutineTable[p.slot], p.routine);
  EXPECT_EQ(NpcRoutineTable[NpcHopper], &ActHopper);
  EXPECT_EQ(NpcRoutineTable[NpcHeartPickup], &ActHeartPickup);
  for (const NpcRoutinePair& p : kBossRoutines) EXPECT_EQ(NpcRoutineTable[p.slot], p.routine);
  EXPECT_EQ(NpcRoutineTable[BossRoutineSlot(0)], &ActBossNone);
}

}  // namespace
