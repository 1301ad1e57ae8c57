// The boss slots 0-9: the declarations of their routines (one file per boss, boss_*.cpp) and
// their pairs of the routine table. A slot whose routine is not written yet is paired with
// ActNpcPending. Each routine runs on boss part 0 and drives every part (npc/boss.h).
#pragma once

#include "npc/boss.h"
#include "npc/routines.h"

void ActBossSpitter(Npc& body);      // boss_spitter.cpp
void ActBossGiantHopper(Npc& body);  // boss_giant_hopper.cpp
void ActBossRoller(Npc& body);       // boss_roller.cpp
void ActBossCore(Npc& core);         // boss_core.cpp
void ActBossFlier(Npc& n);           // boss_flier.cpp
void ActBossTwins(Npc& centre);      // boss_twins.cpp
void ActBossPatrolCore(Npc& body);   // boss_patrol_core.cpp
void ActBossPress(Npc& press);       // boss_press.cpp
void ActBossSeer(Npc& body);         // boss_seer.cpp

inline constexpr NpcRoutinePair kBossRoutines[] = {
    {BossRoutineSlot(0), ActBossNone},         // no boss
    {BossRoutineSlot(1), ActBossSpitter},      // the burrowing spitter
    {BossRoutineSlot(2), ActBossGiantHopper},  // the giant hopper
    {BossRoutineSlot(3), ActBossRoller},       // the rolling machine
    {BossRoutineSlot(4), ActBossCore},         // the shuttered core
    {BossRoutineSlot(5), ActBossFlier},        // the wind-stage flier
    {BossRoutineSlot(6), ActBossTwins},        // the circling twins
    {BossRoutineSlot(7), ActBossPatrolCore},   // the patrolling core
    {BossRoutineSlot(8), ActBossPress},        // the press
    {BossRoutineSlot(9), ActBossSeer},         // the final boss
};
