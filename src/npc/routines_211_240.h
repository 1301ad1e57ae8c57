// Types 211 to 240: the declarations of their behaviour routines (written in act_211_240.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// The middle regions' creatures (act_moss.cpp ... act_isle.cpp).
void ActMount(Npc& n);           // 212
void ActFishShot(Npc& n);        // 214
void ActPacer(Npc& n);           // 221
void ActRocketPlatform(Npc& n);  // 231
void ActSwarmQueen(Npc& n);      // 232
void ActSwarmFollower(Npc& n);   // 233
void ActScurrier(Npc& n);        // 235
void ActBubbleSpitter(Npc& n);   // 236
void ActBubble(Npc& n);          // 237
void ActPacer2(Npc& n);          // 240

inline constexpr NpcRoutinePair kRoutines211To240[] = {
    {NpcNothing7, ActNpcPending},
    {NpcMount, ActMount},
    {NpcWallShooter, ActNpcPending},
    {NpcFishShot, ActFishShot},
    {NpcBurrowingJaws2, ActNpcPending},
    {NpcNothing8, ActNpcPending},
    {NpcScriptedNpc4, ActNpcPending},
    {NpcDrifter, ActNpcPending},
    {NpcSmokeOrWindSource, ActNpcPending},
    {NpcIdler7, ActNpcPending},
    {NpcPacer, ActPacer},
    {NpcRaisedFixture2, ActNpcPending},
    {NpcBystander3, ActNpcPending},
    {NpcBystander4, ActNpcPending},
    {NpcIdler8, ActNpcPending},
    {NpcWalker, ActNpcPending},
    {NpcNothing9, ActNpcPending},
    {NpcScriptedJumper, ActNpcPending},
    {NpcRaisedFixture3, ActNpcPending},
    {NpcShiftedFixture2, ActNpcPending},
    {NpcRocketPlatform, ActRocketPlatform},
    {NpcSwarmQueen, ActSwarmQueen},
    {NpcSwarmFollower, ActSwarmFollower},
    {NpcLoweredFixture4, ActNpcPending},
    {NpcScurrier, ActScurrier},
    {NpcBubbleSpitter, ActBubbleSpitter},
    {NpcBubble, ActBubble},
    {NpcCrusher, ActNpcPending},
    {NpcFixture, ActNpcPending},
    {NpcPacer2, ActPacer2},
};
