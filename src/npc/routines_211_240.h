// Types 211 to 240: the declarations of their behaviour routines (written in act_211_240.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

void ActScriptedNpc4(Npc& n);    // 217
void ActIdler7(Npc& n);          // 220
void ActBystander3(Npc& n);      // 223
void ActBystander4(Npc& n);      // 224
void ActIdler8(Npc& n);          // 225
void ActWalker(Npc& n);          // 226
void ActScriptedJumper(Npc& n);  // 228

inline constexpr NpcRoutinePair kRoutines211To240[] = {
    {NpcNothing7, ActNpcPending},
    {NpcMount, ActNpcPending},
    {NpcWallShooter, ActNpcPending},
    {NpcFishShot, ActNpcPending},
    {NpcBurrowingJaws2, ActNpcPending},
    {NpcNothing8, ActNpcPending},
    {NpcScriptedNpc4, ActScriptedNpc4},
    {NpcDrifter, ActNpcPending},
    {NpcSmokeOrWindSource, ActNpcPending},
    {NpcIdler7, ActIdler7},
    {NpcPacer, ActNpcPending},
    {NpcRaisedFixture2, ActNpcPending},
    {NpcBystander3, ActBystander3},
    {NpcBystander4, ActBystander4},
    {NpcIdler8, ActIdler8},
    {NpcWalker, ActWalker},
    {NpcNothing9, ActNpcPending},
    {NpcScriptedJumper, ActScriptedJumper},
    {NpcRaisedFixture3, ActNpcPending},
    {NpcShiftedFixture2, ActNpcPending},
    {NpcRocketPlatform, ActNpcPending},
    {NpcSwarmQueen, ActNpcPending},
    {NpcSwarmFollower, ActNpcPending},
    {NpcLoweredFixture4, ActNpcPending},
    {NpcScurrier, ActNpcPending},
    {NpcBubbleSpitter, ActNpcPending},
    {NpcBubble, ActNpcPending},
    {NpcCrusher, ActNpcPending},
    {NpcFixture, ActNpcPending},
    {NpcPacer2, ActNpcPending},
};
