// Types 120 to 149: the declarations of their behaviour routines (written in act_120_149.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

void ActTrailSpark(Npc& n);   // 127
void ActTrailSpark2(Npc& n);  // 128
void ActFlameTrail(Npc& n);   // 129

// The middle regions' creatures (act_moss.cpp ... act_isle.cpp).
void ActArmouredCrawler(Npc& n);  // 134

inline constexpr NpcRoutinePair kRoutines120To149[] = {
    {NpcStaticByFacing3, ActNpcPending},
    {NpcSleeper2, ActNpcPending},
    {NpcBrawler, ActNpcPending},
    {NpcBolt, ActNpcPending},
    {NpcSlidingBlock, ActNpcPending},
    {NpcHiddenPickup, ActNpcPending},
    {NpcPuppy, ActNpcPending},
    {NpcTrailSpark, ActTrailSpark},
    {NpcTrailSpark2, ActTrailSpark2},
    {NpcFlameTrail, ActFlameTrail},
    {NpcFriendlyBeast, ActNpcPending},
    {NpcSleeper3, ActNpcPending},
    {NpcBarker, ActNpcPending},
    {NpcIdler2, ActNpcPending},
    {NpcArmouredCrawler, ActArmouredCrawler},
    {NpcBoneThrower, ActNpcPending},
    {NpcCarriedCompanion, ActNpcPending},
    {NpcNothing5, ActNpcPending},
    {NpcSlidingDoor, ActNpcPending},
    {NpcScriptedNpc3, ActNpcPending},
    {NpcBossLikeBrute, ActNpcPending},
    {NpcThrownObject, ActNpcPending},
    {NpcHopper3, ActNpcPending},
    {NpcStaticByFacing4, ActNpcPending},
    {NpcTeleportInNpc, ActNpcPending},
    {NpcHeldItem, ActNpcPending},
    {NpcLightning, ActNpcPending},
    {NpcShootingFlyingHopper, ActNpcPending},
    {NpcEnemyShot4, ActNpcPending},
    {NpcPushBlock, ActNpcPending},
};
