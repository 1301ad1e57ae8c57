// Types 90 to 119: the declarations of their behaviour routines (written in act_090_119.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// Written by the early creatures (act_grave.cpp, act_hatchery.cpp, act_prowl.cpp,
// act_dune.cpp, act_scout.cpp, act_pup.cpp, act_brute*.cpp):
void ActFrog(Npc& n);             // 104
void ActSmallFrog(Npc& n);        // 110
void ActGunner(Npc& n);           // 118
void ActScriptedMachine(Npc& n);  // 107

inline constexpr NpcRoutinePair kRoutines090To119[] = {
    {NpcNothing2, ActNpcPending},
    {NpcLoweredFixture, ActNpcPending},
    {NpcSeatedWorker2, ActNpcPending},
    {NpcVillager4, ActNpcPending},
    {NpcJellyfish, ActNpcPending},
    {NpcJellyfish2, ActNpcPending},
    {NpcFanLeft, ActNpcPending},
    {NpcFanUp, ActNpcPending},
    {NpcFanRight, ActNpcPending},
    {NpcFanDown, ActNpcPending},
    {NpcLoweredFixture2, ActNpcPending},
    {NpcThreeFrameProp, ActNpcPending},
    {NpcFourFrameProp2, ActNpcPending},
    {NpcEnemyWaveShot, ActNpcPending},
    {NpcFrog, ActFrog},
    {NpcSpeechBubble, ActNpcPending},
    {NpcSpeechBubbleEmitter, ActNpcPending},
    {NpcScriptedMachine, ActScriptedMachine},
    {NpcEnemyShot3, ActNpcPending},
    {NpcBystander2, ActNpcPending},
    {NpcSmallFrog, ActSmallFrog},
    {NpcTeleportIn, ActNpcPending},
    {NpcTeleportOut, ActNpcPending},
    {NpcScriptedNpc, ActNpcPending},
    {NpcPress, ActNpcPending},
    {NpcRavager, ActNpcPending},
    {NpcNothing3, ActNpcPending},
    {NpcScriptedNpc2, ActNpcPending},
    {NpcGunner, ActGunner},
    {NpcNothing4, ActNpcPending},
};
