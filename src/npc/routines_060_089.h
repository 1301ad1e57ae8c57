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
void ActSprinkler(Npc& n);        // 72
void ActEnemyShotLong(Npc& n);    // 84
void ActTerminal(Npc& n);         // 85
void ActHoveringBat(Npc& n);      // 65
void ActWatcher2(Npc& n);         // 75
void ActGuard(Npc& n);            // 80
void ActGrabber(Npc& n);          // 68
void ActScriptedBrawler(Npc& n);  // 83
void ActBigBrawler(Npc& n);       // 88
void ActDyingGiant(Npc& n);       // 89
void ActScrapper(Npc& n);         // 63
void ActBobber(Npc& n);           // 71

inline constexpr NpcRoutinePair kRoutines060To089[] = {
    {NpcScriptedRunner, ActScriptedRunner},
    {NpcScriptedFighter, ActScriptedFighter},
    {NpcSeatedWorker, ActSeatedWorker},
    {NpcScrapper, ActScrapper},
    {NpcSlowHopper, ActSlowHopper},
    {NpcHoveringBat, ActHoveringBat},
    {NpcCapturingBubble, ActCapturingBubble},
    {NpcScriptedFlier, ActScriptedFlier},
    {NpcGrabber, ActGrabber},
    {NpcWanderer, ActWanderer},
    {NpcFourFrameProp, ActFourFrameProp},
    {NpcBobber, ActBobber},
    {NpcSprinkler, ActSprinkler},
    {NpcWaterDrop, ActWaterDrop},
    {NpcVillager3, ActVillager3},
    {NpcWatcher2, ActWatcher2},
    {NpcEventTile, ActEventTile},
    {NpcIdler, ActIdler},
    {NpcStaticByFacing2, ActStaticByFacing2},
    {NpcBystander, ActBystander},
    {NpcGuard, ActGuard},
    {NpcWanderer2, ActWanderer2},
    {NpcScriptedFlier2, ActScriptedFlier2},
    {NpcScriptedBrawler, ActScriptedBrawler},
    {NpcEnemyShotLong, ActEnemyShotLong},
    {NpcTerminal, ActTerminal},
    {NpcAmmoPickup, ActAmmoPickup},
    {NpcHeartPickup, ActHeartPickup},
    {NpcBigBrawler, ActBigBrawler},
    {NpcDyingGiant, ActDyingGiant},
};
