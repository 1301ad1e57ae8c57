// Types 30 to 59: the declarations of their behaviour routines (written in act_030_059.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

void ActSign(Npc& n);       // 39
void ActVillager(Npc& n);   // 40
void ActVillager2(Npc& n);  // 55

// Written by the early creatures (act_grave.cpp, act_hatchery.cpp, act_prowl.cpp,
// act_dune.cpp, act_scout.cpp, act_pup.cpp, act_brute*.cpp):
void ActHangingBat(Npc& n);      // 31
void ActBouncingBone(Npc& n);    // 50
void ActWaitingCrawler(Npc& n);  // 56
void ActChasingBat(Npc& n);      // 57
void ActEyeDoor(Npc& n);         // 59
void ActHoveringLeaper(Npc& n);  // 36
void ActAmbushShooter(Npc& n);   // 58
void ActBurrowingJaws(Npc& n);   // 47
void ActBouncingSpit(Npc& n);    // 48
void ActRiderMount(Npc& n);      // 51
void ActRiderGunner(Npc& n);     // 49

inline constexpr NpcRoutinePair kRoutines030To059[] = {
    {NpcSleeper, ActNpcPending},
    {NpcHangingBat, ActHangingBat},
    {NpcTwinkle, ActNpcPending},
    {NpcBouncingShot, ActNpcPending},
    {NpcStaticByFacing, ActNpcPending},
    {NpcStationaryShooter, ActNpcPending},
    {NpcHoveringLeaper, ActHoveringLeaper},
    {NpcTwoFrameProp, ActNpcPending},
    {NpcFire, ActNpcPending},
    {NpcSign, ActSign},
    {NpcVillager, ActVillager},
    {NpcRaisedFixture, ActNpcPending},
    {NpcScriptedCompanion, ActNpcPending},
    {NpcRaisedSign, ActNpcPending},
    {NpcWallCircler, ActNpcPending},
    {NpcBouncingFragment, ActNpcPending},
    {NpcTouchTrigger, ActNpcPending},
    {NpcBurrowingJaws, ActBurrowingJaws},
    {NpcBouncingSpit, ActBouncingSpit},
    {NpcRiderGunner, ActRiderGunner},
    {NpcBouncingBone, ActBouncingBone},
    {NpcRiderMount, ActRiderMount},
    {NpcNothing, ActNpcPending},
    {NpcWalkerLeg, ActNpcPending},
    {NpcLeggedWalker, ActNpcPending},
    {NpcVillager2, ActVillager2},
    {NpcWaitingCrawler, ActWaitingCrawler},
    {NpcChasingBat, ActChasingBat},
    {NpcAmbushShooter, ActAmbushShooter},
    {NpcEyeDoor, ActEyeDoor},
};
