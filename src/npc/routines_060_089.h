// Types 60 to 89: the declarations of their behaviour routines (written in act_060_089.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

void ActFourFrameProp(Npc& n);  // 70
void ActWaterDrop(Npc& n);      // 73
void ActVillager3(Npc& n);      // 74
void ActIdler(Npc& n);          // 77
void ActAmmoPickup(Npc& n);     // 86
void ActHeartPickup(Npc& n);    // 87

// Written by the early creatures (act_grave.cpp, act_hatchery.cpp, act_prowl.cpp,
// act_dune.cpp, act_scout.cpp, act_pup.cpp, act_brute*.cpp):
void ActHoveringBat(Npc& n);      // 65
void ActWatcher2(Npc& n);         // 75
void ActGuard(Npc& n);            // 80
void ActGrabber(Npc& n);          // 68
void ActScriptedBrawler(Npc& n);  // 83
void ActBigBrawler(Npc& n);       // 88
void ActDyingGiant(Npc& n);       // 89

inline constexpr NpcRoutinePair kRoutines060To089[] = {
    {NpcScriptedRunner, ActNpcPending},
    {NpcScriptedFighter, ActNpcPending},
    {NpcSeatedWorker, ActNpcPending},
    {NpcScrapper, ActNpcPending},
    {NpcSlowHopper, ActNpcPending},
    {NpcHoveringBat, ActHoveringBat},
    {NpcCapturingBubble, ActNpcPending},
    {NpcScriptedFlier, ActNpcPending},
    {NpcGrabber, ActGrabber},
    {NpcWanderer, ActNpcPending},
    {NpcFourFrameProp, ActFourFrameProp},
    {NpcBobber, ActNpcPending},
    {NpcSprinkler, ActNpcPending},
    {NpcWaterDrop, ActWaterDrop},
    {NpcVillager3, ActVillager3},
    {NpcWatcher2, ActWatcher2},
    {NpcEventTile, ActNpcPending},
    {NpcIdler, ActIdler},
    {NpcStaticByFacing2, ActNpcPending},
    {NpcBystander, ActNpcPending},
    {NpcGuard, ActGuard},
    {NpcWanderer2, ActNpcPending},
    {NpcScriptedFlier2, ActNpcPending},
    {NpcScriptedBrawler, ActScriptedBrawler},
    {NpcEnemyShotLong, ActNpcPending},
    {NpcTerminal, ActNpcPending},
    {NpcAmmoPickup, ActAmmoPickup},
    {NpcHeartPickup, ActHeartPickup},
    {NpcBigBrawler, ActBigBrawler},
    {NpcDyingGiant, ActDyingGiant},
};
