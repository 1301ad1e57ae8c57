// Types 241 to 270: the declarations of their behaviour routines (written in act_241_270.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// The symbols sheet's types and those that draw nothing (act_sym_*.cpp).
void ActDrip(Npc& n);               // 244
void ActDripSource(Npc& n);         // 245
void ActPress2(Npc& n);             // 246
void ActExperienceCapsule(Npc& n);  // 253
void ActShardSwarm(Npc& n);         // 257
void ActNothing(Npc& n);            // 258
void ActDebrisParticle(Npc& n);     // 270
void ActScriptedScientist(Npc& n);  // 256
void ActCarriedCompanion2(Npc& n);  // 259
void ActBystander5(Npc& n);         // 260
void ActBystander6(Npc& n);         // 261
void ActBystander7(Npc& n);         // 262

inline constexpr NpcRoutinePair kRoutines241To270[] = {
    {NpcBigHopper, ActNpcPending},
    {NpcDriftingBat, ActNpcPending},
    {NpcBatSource, ActNpcPending},
    {NpcDrip, ActDrip},
    {NpcDripSource, ActDripSource},
    {NpcPress2, ActPress2},
    {NpcWitch, ActNpcPending},
    {NpcWitchBolt, ActNpcPending},
    {NpcWitchSpark, ActNpcPending},
    {NpcWitchBlob, ActNpcPending},
    {NpcWitchSpike, ActNpcPending},
    {NpcWitchSphere, ActNpcPending},
    {NpcExperienceCapsule, ActExperienceCapsule},
    {NpcHelicopter, ActNpcPending},
    {NpcRotor, ActNpcPending},
    {NpcScriptedScientist, ActScriptedScientist},
    {NpcShardSwarm, ActShardSwarm},
    {NpcNothing10, ActNothing},
    {NpcCarriedCompanion2, ActCarriedCompanion2},
    {NpcBystander5, ActBystander5},
    {NpcBystander6, ActBystander6},
    {NpcBystander7, ActBystander7},
    {NpcSorceressMiniBoss, ActNpcPending},
    {NpcFireSerpent, ActNpcPending},
    {NpcFireTrail, ActNpcPending},
    {NpcSorceressBat, ActNpcPending},
    {NpcFinalFoe, ActNpcPending},
    {NpcStompingBrute, ActNpcPending},
    {NpcFoeBat, ActNpcPending},
    {NpcDebrisParticle, ActDebrisParticle},
};
