// Types 30 to 59: the declarations of their behaviour routines (written in act_030_059.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

void ActSign(Npc& n);       // 39
void ActVillager(Npc& n);   // 40
void ActVillager2(Npc& n);  // 55

// The middle regions' creatures (act_moss.cpp ... act_isle.cpp).
void ActStationaryShooter(Npc& n);  // 35
void ActWallCircler(Npc& n);        // 44
void ActBouncingFragment(Npc& n);   // 45
void ActWalkerLeg(Npc& n);          // 53
void ActLeggedWalker(Npc& n);       // 54

inline constexpr NpcRoutinePair kRoutines030To059[] = {
    {NpcSleeper, ActNpcPending},
    {NpcHangingBat, ActNpcPending},
    {NpcTwinkle, ActNpcPending},
    {NpcBouncingShot, ActNpcPending},
    {NpcStaticByFacing, ActNpcPending},
    {NpcStationaryShooter, ActStationaryShooter},
    {NpcHoveringLeaper, ActNpcPending},
    {NpcTwoFrameProp, ActNpcPending},
    {NpcFire, ActNpcPending},
    {NpcSign, ActSign},
    {NpcVillager, ActVillager},
    {NpcRaisedFixture, ActNpcPending},
    {NpcScriptedCompanion, ActNpcPending},
    {NpcRaisedSign, ActNpcPending},
    {NpcWallCircler, ActWallCircler},
    {NpcBouncingFragment, ActBouncingFragment},
    {NpcTouchTrigger, ActNpcPending},
    {NpcBurrowingJaws, ActNpcPending},
    {NpcBouncingSpit, ActNpcPending},
    {NpcRiderGunner, ActNpcPending},
    {NpcBouncingBone, ActNpcPending},
    {NpcRiderMount, ActNpcPending},
    {NpcNothing, ActNpcPending},
    {NpcWalkerLeg, ActWalkerLeg},
    {NpcLeggedWalker, ActLeggedWalker},
    {NpcVillager2, ActVillager2},
    {NpcWaitingCrawler, ActNpcPending},
    {NpcChasingBat, ActNpcPending},
    {NpcAmbushShooter, ActNpcPending},
    {NpcEyeDoor, ActNpcPending},
};
