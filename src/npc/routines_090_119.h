// Types 90 to 119: the declarations of their behaviour routines (written in act_090_119.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// The middle regions' creatures (act_moss.cpp ... act_isle.cpp).
void ActJellyfish(Npc& n);   // 94
void ActJellyfish2(Npc& n);  // 95
void ActRavager(Npc& n);     // 115

inline constexpr NpcRoutinePair kRoutines090To119[] = {
    {NpcNothing2, ActNpcPending},
    {NpcLoweredFixture, ActNpcPending},
    {NpcSeatedWorker2, ActNpcPending},
    {NpcVillager4, ActNpcPending},
    {NpcJellyfish, ActJellyfish},
    {NpcJellyfish2, ActJellyfish2},
    {NpcFanLeft, ActNpcPending},
    {NpcFanUp, ActNpcPending},
    {NpcFanRight, ActNpcPending},
    {NpcFanDown, ActNpcPending},
    {NpcLoweredFixture2, ActNpcPending},
    {NpcThreeFrameProp, ActNpcPending},
    {NpcFourFrameProp2, ActNpcPending},
    {NpcEnemyWaveShot, ActNpcPending},
    {NpcFrog, ActNpcPending},
    {NpcSpeechBubble, ActNpcPending},
    {NpcSpeechBubbleEmitter, ActNpcPending},
    {NpcScriptedMachine, ActNpcPending},
    {NpcEnemyShot3, ActNpcPending},
    {NpcBystander2, ActNpcPending},
    {NpcSmallFrog, ActNpcPending},
    {NpcTeleportIn, ActNpcPending},
    {NpcTeleportOut, ActNpcPending},
    {NpcScriptedNpc, ActNpcPending},
    {NpcPress, ActNpcPending},
    {NpcRavager, ActRavager},
    {NpcNothing3, ActNpcPending},
    {NpcScriptedNpc2, ActNpcPending},
    {NpcGunner, ActNpcPending},
    {NpcNothing4, ActNpcPending},
};
