// Types 241 to 270: the declarations of their behaviour routines (written in act_241_270.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// The middle regions' creatures (act_moss.cpp ... act_isle.cpp).
void ActDriftingBat(Npc& n);  // 242
void ActBatSource(Npc& n);    // 243
void ActHelicopter(Npc& n);   // 254
void ActRotor(Npc& n);        // 255

inline constexpr NpcRoutinePair kRoutines241To270[] = {
    {NpcBigHopper, ActNpcPending},
    {NpcDriftingBat, ActDriftingBat},
    {NpcBatSource, ActBatSource},
    {NpcDrip, ActNpcPending},
    {NpcDripSource, ActNpcPending},
    {NpcPress2, ActNpcPending},
    {NpcWitch, ActNpcPending},
    {NpcWitchBolt, ActNpcPending},
    {NpcWitchSpark, ActNpcPending},
    {NpcWitchBlob, ActNpcPending},
    {NpcWitchSpike, ActNpcPending},
    {NpcWitchSphere, ActNpcPending},
    {NpcExperienceCapsule, ActNpcPending},
    {NpcHelicopter, ActHelicopter},
    {NpcRotor, ActRotor},
    {NpcScriptedScientist, ActNpcPending},
    {NpcShardSwarm, ActNpcPending},
    {NpcNothing10, ActNpcPending},
    {NpcCarriedCompanion2, ActNpcPending},
    {NpcBystander5, ActNpcPending},
    {NpcBystander6, ActNpcPending},
    {NpcBystander7, ActNpcPending},
    {NpcSorceressMiniBoss, ActNpcPending},
    {NpcFireSerpent, ActNpcPending},
    {NpcFireTrail, ActNpcPending},
    {NpcSorceressBat, ActNpcPending},
    {NpcFinalFoe, ActNpcPending},
    {NpcStompingBrute, ActNpcPending},
    {NpcFoeBat, ActNpcPending},
    {NpcDebrisParticle, ActNpcPending},
};
