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
void ActTwinkle(Npc& n);            // 32
void ActBouncingShot(Npc& n);       // 33
void ActFire(Npc& n);               // 38
void ActRaisedSign(Npc& n);         // 43
void ActTouchTrigger(Npc& n);       // 46
void ActNothing(Npc& n);            // 52
void ActHangingBat(Npc& n);         // 31
void ActBouncingBone(Npc& n);       // 50
void ActWaitingCrawler(Npc& n);     // 56
void ActChasingBat(Npc& n);         // 57
void ActEyeDoor(Npc& n);            // 59
void ActHoveringLeaper(Npc& n);     // 36
void ActAmbushShooter(Npc& n);      // 58
void ActBurrowingJaws(Npc& n);      // 47
void ActBouncingSpit(Npc& n);       // 48
void ActRiderMount(Npc& n);         // 51
void ActRiderGunner(Npc& n);        // 49
void ActStationaryShooter(Npc& n);  // 35
void ActWallCircler(Npc& n);        // 44
void ActBouncingFragment(Npc& n);   // 45
void ActWalkerLeg(Npc& n);          // 53
void ActLeggedWalker(Npc& n);       // 54

inline constexpr NpcRoutinePair kRoutines030To059[] = {
    {NpcSleeper, ActSleeper},
    {NpcHangingBat, ActHangingBat},
    {NpcTwinkle, ActTwinkle},
    {NpcBouncingShot, ActBouncingShot},
    {NpcStaticByFacing, ActStaticByFacing},
    {NpcStationaryShooter, ActStationaryShooter},
    {NpcHoveringLeaper, ActHoveringLeaper},
    {NpcTwoFrameProp, ActTwoFrameProp},
    {NpcFire, ActFire},
    {NpcSign, ActSign},
    {NpcVillager, ActVillager},
    {NpcRaisedFixture, ActRaisedFixture},
    {NpcScriptedCompanion, ActScriptedCompanion},
    {NpcRaisedSign, ActRaisedSign},
    {NpcWallCircler, ActWallCircler},
    {NpcBouncingFragment, ActBouncingFragment},
    {NpcTouchTrigger, ActTouchTrigger},
    {NpcBurrowingJaws, ActBurrowingJaws},
    {NpcBouncingSpit, ActBouncingSpit},
    {NpcRiderGunner, ActRiderGunner},
    {NpcBouncingBone, ActBouncingBone},
    {NpcRiderMount, ActRiderMount},
    {NpcNothing, ActNothing},
    {NpcWalkerLeg, ActWalkerLeg},
    {NpcLeggedWalker, ActLeggedWalker},
    {NpcVillager2, ActVillager2},
    {NpcWaitingCrawler, ActWaitingCrawler},
    {NpcChasingBat, ActChasingBat},
    {NpcAmbushShooter, ActAmbushShooter},
    {NpcEyeDoor, ActEyeDoor},
};
