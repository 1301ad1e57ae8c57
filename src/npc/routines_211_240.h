// Types 211 to 240: the declarations of their behaviour routines (written in act_211_240.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_folk.h"
#include "npc/routines.h"

// The symbols sheet's types and those that draw nothing (act_sym_*.cpp).
void ActNothing(Npc& n);            // 211, 216, 227
void ActDrifter(Npc& n);            // 218
void ActSmokeOrWindSource(Npc& n);  // 219
void ActScriptedNpc4(Npc& n);       // 217
void ActIdler7(Npc& n);             // 220
void ActBystander3(Npc& n);         // 223
void ActBystander4(Npc& n);         // 224
void ActIdler8(Npc& n);             // 225
void ActWalker(Npc& n);             // 226
void ActScriptedJumper(Npc& n);     // 228
void ActWallShooter(Npc& n);
void ActCrusher(Npc& n);
void ActBurrowingJaws2(Npc& n);  // 215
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
    {NpcNothing7, ActNothing},
    {NpcMount, ActMount},
    {NpcWallShooter, ActWallShooter},
    {NpcFishShot, ActFishShot},
    {NpcBurrowingJaws2, ActBurrowingJaws2},
    {NpcNothing8, ActNothing},
    {NpcScriptedNpc4, ActScriptedNpc4},
    {NpcDrifter, ActDrifter},
    {NpcSmokeOrWindSource, ActSmokeOrWindSource},
    {NpcIdler7, ActIdler7},
    {NpcPacer, ActPacer},
    {NpcRaisedFixture2, ActRaisedFixture2},
    {NpcBystander3, ActBystander3},
    {NpcBystander4, ActBystander4},
    {NpcIdler8, ActIdler8},
    {NpcWalker, ActWalker},
    {NpcNothing9, ActNothing},
    {NpcScriptedJumper, ActScriptedJumper},
    {NpcRaisedFixture3, ActRaisedFixture3},
    {NpcShiftedFixture2, ActShiftedFixture2},
    {NpcRocketPlatform, ActRocketPlatform},
    {NpcSwarmQueen, ActSwarmQueen},
    {NpcSwarmFollower, ActSwarmFollower},
    {NpcLoweredFixture4, ActLoweredFixture4},
    {NpcScurrier, ActScurrier},
    {NpcBubbleSpitter, ActBubbleSpitter},
    {NpcBubble, ActBubble},
    {NpcCrusher, ActCrusher},
    {NpcFixture, ActFixture},
    {NpcPacer2, ActPacer2},
};
