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

// The middle regions' creatures (act_moss.cpp ... act_isle.cpp).
void ActScrapper(Npc& n);  // 63
void ActBobber(Npc& n);    // 71

inline constexpr NpcRoutinePair kRoutines060To089[] = {
    {NpcScriptedRunner, ActNpcPending},
    {NpcScriptedFighter, ActNpcPending},
    {NpcSeatedWorker, ActNpcPending},
    {NpcScrapper, ActScrapper},
    {NpcSlowHopper, ActNpcPending},
    {NpcHoveringBat, ActNpcPending},
    {NpcCapturingBubble, ActNpcPending},
    {NpcScriptedFlier, ActNpcPending},
    {NpcGrabber, ActNpcPending},
    {NpcWanderer, ActNpcPending},
    {NpcFourFrameProp, ActFourFrameProp},
    {NpcBobber, ActBobber},
    {NpcSprinkler, ActNpcPending},
    {NpcWaterDrop, ActWaterDrop},
    {NpcVillager3, ActVillager3},
    {NpcWatcher2, ActNpcPending},
    {NpcEventTile, ActNpcPending},
    {NpcIdler, ActIdler},
    {NpcStaticByFacing2, ActNpcPending},
    {NpcBystander, ActNpcPending},
    {NpcGuard, ActNpcPending},
    {NpcWanderer2, ActNpcPending},
    {NpcScriptedFlier2, ActNpcPending},
    {NpcScriptedBrawler, ActNpcPending},
    {NpcEnemyShotLong, ActNpcPending},
    {NpcTerminal, ActNpcPending},
    {NpcAmmoPickup, ActAmmoPickup},
    {NpcHeartPickup, ActHeartPickup},
    {NpcBigBrawler, ActNpcPending},
    {NpcDyingGiant, ActNpcPending},
};
