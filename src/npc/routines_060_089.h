// Types 60 to 89: the declarations of their behaviour routines (written in act_060_089.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_cast.h"
#include "npc/act_folk.h"
#include "npc/routines.h"

void ActFourFrameProp(Npc& n);  // 70
void ActWaterDrop(Npc& n);      // 73
void ActVillager3(Npc& n);      // 74
void ActIdler(Npc& n);          // 77
void ActAmmoPickup(Npc& n);     // 86
void ActHeartPickup(Npc& n);    // 87

// The symbols sheet's types and those that draw nothing (act_sym_*.cpp).
void ActSprinkler(Npc& n);      // 72
void ActEnemyShotLong(Npc& n);  // 84
void ActTerminal(Npc& n);       // 85

inline constexpr NpcRoutinePair kRoutines060To089[] = {
    {NpcScriptedRunner, ActScriptedRunner},
    {NpcScriptedFighter, ActScriptedFighter},
    {NpcSeatedWorker, ActSeatedWorker},
    {NpcScrapper, ActNpcPending},
    {NpcSlowHopper, ActSlowHopper},
    {NpcHoveringBat, ActNpcPending},
    {NpcCapturingBubble, ActCapturingBubble},
    {NpcScriptedFlier, ActScriptedFlier},
    {NpcGrabber, ActNpcPending},
    {NpcWanderer, ActWanderer},
    {NpcFourFrameProp, ActFourFrameProp},
    {NpcBobber, ActNpcPending},
    {NpcSprinkler, ActSprinkler},
    {NpcWaterDrop, ActWaterDrop},
    {NpcVillager3, ActVillager3},
    {NpcWatcher2, ActNpcPending},
    {NpcEventTile, ActEventTile},
    {NpcIdler, ActIdler},
    {NpcStaticByFacing2, ActStaticByFacing2},
    {NpcBystander, ActBystander},
    {NpcGuard, ActNpcPending},
    {NpcWanderer2, ActWanderer2},
    {NpcScriptedFlier2, ActScriptedFlier2},
    {NpcScriptedBrawler, ActNpcPending},
    {NpcEnemyShotLong, ActEnemyShotLong},
    {NpcTerminal, ActTerminal},
    {NpcAmmoPickup, ActAmmoPickup},
    {NpcHeartPickup, ActHeartPickup},
    {NpcBigBrawler, ActNpcPending},
    {NpcDyingGiant, ActNpcPending},
};
