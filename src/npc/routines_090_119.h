// Types 90 to 119: the declarations of their behaviour routines (written in act_090_119.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_cast.h"
#include "npc/act_folk.h"
#include "npc/routines.h"

inline constexpr NpcRoutinePair kRoutines090To119[] = {
    {NpcNothing2, ActNpcPending},
    {NpcLoweredFixture, ActLoweredFixture},
    {NpcSeatedWorker2, ActSeatedWorker2},
    {NpcVillager4, ActVillager4},
    {NpcJellyfish, ActNpcPending},
    {NpcJellyfish2, ActNpcPending},
    {NpcFanLeft, ActNpcPending},
    {NpcFanUp, ActNpcPending},
    {NpcFanRight, ActNpcPending},
    {NpcFanDown, ActNpcPending},
    {NpcLoweredFixture2, ActLoweredFixture2},
    {NpcThreeFrameProp, ActThreeFrameProp},
    {NpcFourFrameProp2, ActFourFrameProp2},
    {NpcEnemyWaveShot, ActNpcPending},
    {NpcFrog, ActNpcPending},
    {NpcSpeechBubble, ActNpcPending},
    {NpcSpeechBubbleEmitter, ActNpcPending},
    {NpcScriptedMachine, ActNpcPending},
    {NpcEnemyShot3, ActNpcPending},
    {NpcBystander2, ActBystander2},
    {NpcSmallFrog, ActNpcPending},
    {NpcTeleportIn, ActTeleportIn},
    {NpcTeleportOut, ActTeleportOut},
    {NpcScriptedNpc, ActScriptedNpc},
    {NpcPress, ActNpcPending},
    {NpcRavager, ActNpcPending},
    {NpcNothing3, ActNpcPending},
    {NpcScriptedNpc2, ActScriptedNpc2},
    {NpcGunner, ActNpcPending},
    {NpcNothing4, ActNpcPending},
};
