// The boss slots 0-9: the declarations of their routines (one file per boss, boss_*.cpp) and
// their pairs of the routine table. A slot whose routine is not written yet is paired with
// ActNpcPending.
#pragma once

#include "npc/routines.h"

inline constexpr NpcRoutinePair kBossRoutines[] = {
    {BossRoutineSlot(0), ActNpcPending}, {BossRoutineSlot(1), ActNpcPending},
    {BossRoutineSlot(2), ActNpcPending}, {BossRoutineSlot(3), ActNpcPending},
    {BossRoutineSlot(4), ActNpcPending}, {BossRoutineSlot(5), ActNpcPending},
    {BossRoutineSlot(6), ActNpcPending}, {BossRoutineSlot(7), ActNpcPending},
    {BossRoutineSlot(8), ActNpcPending}, {BossRoutineSlot(9), ActNpcPending},
};
