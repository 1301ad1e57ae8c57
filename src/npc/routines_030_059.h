// Types 30 to 59: the declarations of their behaviour routines (written in act_030_059.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_cast.h"
#include "npc/act_folk.h"
#include "npc/routines.h"

void ActSign(Npc& n);       // 39
void ActVillager(Npc& n);   // 40
void ActVillager2(Npc& n);  // 55

inline constexpr NpcRoutinePair kRoutines030To059[] = {
    {NpcSleeper, ActSleeper},
    {NpcHangingBat, ActNpcPending},
    {NpcTwinkle, ActNpcPending},
    {NpcBouncingShot, ActNpcPending},
    {NpcStaticByFacing, ActStaticByFacing},
    {NpcStationaryShooter, ActNpcPending},
    {NpcHoveringLeaper, ActNpcPending},
    {NpcTwoFrameProp, ActTwoFrameProp},
    {NpcFire, ActNpcPending},
    {NpcSign, ActSign},
    {NpcVillager, ActVillager},
    {NpcRaisedFixture, ActRaisedFixture},
    {NpcScriptedCompanion, ActScriptedCompanion},
    {NpcRaisedSign, ActNpcPending},
    {NpcWallCircler, ActNpcPending},
    {NpcBouncingFragment, ActNpcPending},
    {NpcTouchTrigger, ActNpcPending},
    {NpcBurrowingJaws, ActNpcPending},
    {NpcBouncingSpit, ActNpcPending},
    {NpcRiderGunner, ActNpcPending},
    {NpcBouncingBone, ActNpcPending},
    {NpcRiderMount, ActNpcPending},
    {NpcNothing, ActNpcPending},
    {NpcWalkerLeg, ActNpcPending},
    {NpcLeggedWalker, ActNpcPending},
    {NpcVillager2, ActVillager2},
    {NpcWaitingCrawler, ActNpcPending},
    {NpcChasingBat, ActNpcPending},
    {NpcAmbushShooter, ActNpcPending},
    {NpcEyeDoor, ActNpcPending},
};
