// Types 120 to 149: the declarations of their behaviour routines (written in act_120_149.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

void ActTrailSpark(Npc& n);   // 127
void ActTrailSpark2(Npc& n);  // 128
void ActFlameTrail(Npc& n);   // 129

// Written by the early creatures (act_grave.cpp, act_hatchery.cpp, act_prowl.cpp,
// act_dune.cpp, act_scout.cpp, act_pup.cpp, act_brute*.cpp):
void ActBoneThrower(Npc& n);           // 135
void ActShootingFlyingHopper(Npc& n);  // 147
void ActPuppy(Npc& n);                 // 126
void ActFriendlyBeast(Npc& n);         // 130
void ActSleeper3(Npc& n);              // 131
void ActBarker(Npc& n);                // 132
void ActCarriedCompanion(Npc& n);      // 136
void ActBossLikeBrute(Npc& n);         // 140
void ActThrownObject(Npc& n);          // 141
void ActHopper3(Npc& n);               // 142

inline constexpr NpcRoutinePair kRoutines120To149[] = {
    {NpcStaticByFacing3, ActNpcPending},
    {NpcSleeper2, ActNpcPending},
    {NpcBrawler, ActNpcPending},
    {NpcBolt, ActNpcPending},
    {NpcSlidingBlock, ActNpcPending},
    {NpcHiddenPickup, ActNpcPending},
    {NpcPuppy, ActPuppy},
    {NpcTrailSpark, ActTrailSpark},
    {NpcTrailSpark2, ActTrailSpark2},
    {NpcFlameTrail, ActFlameTrail},
    {NpcFriendlyBeast, ActFriendlyBeast},
    {NpcSleeper3, ActSleeper3},
    {NpcBarker, ActBarker},
    {NpcIdler2, ActNpcPending},
    {NpcArmouredCrawler, ActNpcPending},
    {NpcBoneThrower, ActBoneThrower},
    {NpcCarriedCompanion, ActCarriedCompanion},
    {NpcNothing5, ActNpcPending},
    {NpcSlidingDoor, ActNpcPending},
    {NpcScriptedNpc3, ActNpcPending},
    {NpcBossLikeBrute, ActBossLikeBrute},
    {NpcThrownObject, ActThrownObject},
    {NpcHopper3, ActHopper3},
    {NpcStaticByFacing4, ActNpcPending},
    {NpcTeleportInNpc, ActNpcPending},
    {NpcHeldItem, ActNpcPending},
    {NpcLightning, ActNpcPending},
    {NpcShootingFlyingHopper, ActShootingFlyingHopper},
    {NpcEnemyShot4, ActNpcPending},
    {NpcPushBlock, ActNpcPending},
};
