// Types 120 to 149: the declarations of their behaviour routines (written in act_120_149.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_cast.h"
#include "npc/act_folk.h"
#include "npc/routines.h"

void ActTrailSpark(Npc& n);   // 127
void ActTrailSpark2(Npc& n);  // 128
void ActFlameTrail(Npc& n);   // 129

// The symbols sheet's types and those that draw nothing (act_sym_*.cpp).
void ActBolt(Npc& n);                  // 123
void ActSlidingBlock(Npc& n);          // 124
void ActHiddenPickup(Npc& n);          // 125
void ActNothing(Npc& n);               // 137
void ActSlidingDoor(Npc& n);           // 138
void ActLightning(Npc& n);             // 146
void ActEnemyShot4(Npc& n);            // 148
void ActPushBlock(Npc& n);             // 149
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
void ActArmouredCrawler(Npc& n);       // 134

inline constexpr NpcRoutinePair kRoutines120To149[] = {
    {NpcStaticByFacing3, ActStaticByFacing3},
    {NpcSleeper2, ActSleeper2},
    {NpcBrawler, ActBrawler},
    {NpcBolt, ActBolt},
    {NpcSlidingBlock, ActSlidingBlock},
    {NpcHiddenPickup, ActHiddenPickup},
    {NpcPuppy, ActPuppy},
    {NpcTrailSpark, ActTrailSpark},
    {NpcTrailSpark2, ActTrailSpark2},
    {NpcFlameTrail, ActFlameTrail},
    {NpcFriendlyBeast, ActFriendlyBeast},
    {NpcSleeper3, ActSleeper3},
    {NpcBarker, ActBarker},
    {NpcIdler2, ActIdler2},
    {NpcArmouredCrawler, ActArmouredCrawler},
    {NpcBoneThrower, ActBoneThrower},
    {NpcCarriedCompanion, ActCarriedCompanion},
    {NpcNothing5, ActNothing},
    {NpcSlidingDoor, ActSlidingDoor},
    {NpcScriptedNpc3, ActScriptedNpc3},
    {NpcBossLikeBrute, ActBossLikeBrute},
    {NpcThrownObject, ActThrownObject},
    {NpcHopper3, ActHopper3},
    {NpcStaticByFacing4, ActStaticByFacing4},
    {NpcTeleportInNpc, ActTeleportInNpc},
    {NpcHeldItem, ActHeldItem},
    {NpcLightning, ActLightning},
    {NpcShootingFlyingHopper, ActShootingFlyingHopper},
    {NpcEnemyShot4, ActEnemyShot4},
    {NpcPushBlock, ActPushBlock},
};
