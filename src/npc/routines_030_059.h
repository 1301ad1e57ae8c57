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

// The symbols sheet's types and those that draw nothing (act_sym_*.cpp).
void ActTwinkle(Npc& n);       // 32
void ActBouncingShot(Npc& n);  // 33
void ActFire(Npc& n);          // 38
void ActRaisedSign(Npc& n);    // 43
void ActTouchTrigger(Npc& n);  // 46
void ActNothing(Npc& n);       // 52

inline constexpr NpcRoutinePair kRoutines030To059[] = {
    {NpcSleeper, ActSleeper},
    {NpcHangingBat, ActNpcPending},
    {NpcTwinkle, ActTwinkle},
    {NpcBouncingShot, ActBouncingShot},
    {NpcStaticByFacing, ActStaticByFacing},
    {NpcStationaryShooter, ActNpcPending},
    {NpcHoveringLeaper, ActNpcPending},
    {NpcTwoFrameProp, ActTwoFrameProp},
    {NpcFire, ActFire},
    {NpcSign, ActSign},
    {NpcVillager, ActVillager},
    {NpcRaisedFixture, ActRaisedFixture},
    {NpcScriptedCompanion, ActScriptedCompanion},
    {NpcRaisedSign, ActRaisedSign},
    {NpcWallCircler, ActNpcPending},
    {NpcBouncingFragment, ActNpcPending},
    {NpcTouchTrigger, ActTouchTrigger},
    {NpcBurrowingJaws, ActNpcPending},
    {NpcBouncingSpit, ActNpcPending},
    {NpcRiderGunner, ActNpcPending},
    {NpcBouncingBone, ActNpcPending},
    {NpcRiderMount, ActNpcPending},
    {NpcNothing, ActNothing},
    {NpcWalkerLeg, ActNpcPending},
    {NpcLeggedWalker, ActNpcPending},
    {NpcVillager2, ActVillager2},
    {NpcWaitingCrawler, ActNpcPending},
    {NpcChasingBat, ActNpcPending},
    {NpcAmbushShooter, ActNpcPending},
    {NpcEyeDoor, ActNpcPending},
};
