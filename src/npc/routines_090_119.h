// Types 90 to 119: the declarations of their behaviour routines (written in act_090_119.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_cast.h"
#include "npc/act_folk.h"
#include "npc/routines.h"

// The symbols sheet's types and those that draw nothing (act_sym_*.cpp).
void ActNothing(Npc& n);              // 90, 116, 119
void ActFanLeft(Npc& n);              // 96
void ActFanUp(Npc& n);                // 97
void ActFanRight(Npc& n);             // 98
void ActFanDown(Npc& n);              // 99
void ActEnemyWaveShot(Npc& n);        // 103
void ActSpeechBubble(Npc& n);         // 105
void ActSpeechBubbleEmitter(Npc& n);  // 106
void ActEnemyShot3(Npc& n);           // 108
void ActPress(Npc& n);                // 114
void ActFrog(Npc& n);                 // 104
void ActSmallFrog(Npc& n);            // 110
void ActGunner(Npc& n);               // 118
void ActScriptedMachine(Npc& n);      // 107
void ActJellyfish(Npc& n);            // 94
void ActJellyfish2(Npc& n);           // 95
void ActRavager(Npc& n);              // 115

inline constexpr NpcRoutinePair kRoutines090To119[] = {
    {NpcNothing2, ActNothing},
    {NpcLoweredFixture, ActLoweredFixture},
    {NpcSeatedWorker2, ActSeatedWorker2},
    {NpcVillager4, ActVillager4},
    {NpcJellyfish, ActJellyfish},
    {NpcJellyfish2, ActJellyfish2},
    {NpcFanLeft, ActFanLeft},
    {NpcFanUp, ActFanUp},
    {NpcFanRight, ActFanRight},
    {NpcFanDown, ActFanDown},
    {NpcLoweredFixture2, ActLoweredFixture2},
    {NpcThreeFrameProp, ActThreeFrameProp},
    {NpcFourFrameProp2, ActFourFrameProp2},
    {NpcEnemyWaveShot, ActEnemyWaveShot},
    {NpcFrog, ActFrog},
    {NpcSpeechBubble, ActSpeechBubble},
    {NpcSpeechBubbleEmitter, ActSpeechBubbleEmitter},
    {NpcScriptedMachine, ActScriptedMachine},
    {NpcEnemyShot3, ActEnemyShot3},
    {NpcBystander2, ActBystander2},
    {NpcSmallFrog, ActSmallFrog},
    {NpcTeleportIn, ActTeleportIn},
    {NpcTeleportOut, ActTeleportOut},
    {NpcScriptedNpc, ActScriptedNpc},
    {NpcPress, ActPress},
    {NpcRavager, ActRavager},
    {NpcNothing3, ActNothing},
    {NpcScriptedNpc2, ActScriptedNpc2},
    {NpcGunner, ActGunner},
    {NpcNothing4, ActNothing},
};
