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
void ActStompingBrute(Npc& n);
void ActWitch(Npc& n);
void ActWitchBolt(Npc& n);
void ActWitchSpark(Npc& n);
void ActWitchBlob(Npc& n);
void ActWitchSpike(Npc& n);
void ActWitchSphere(Npc& n);
void ActSorceressMiniBoss(Npc& n);
void ActFireSerpent(Npc& n);
void ActFireTrail(Npc& n);
void ActSorceressBat(Npc& n);
void ActFoeBat(Npc& n);
void ActFinalFoe(Npc& n);
void ActBigHopper(Npc& n);    // 241
void ActDriftingBat(Npc& n);  // 242
void ActBatSource(Npc& n);    // 243
void ActHelicopter(Npc& n);   // 254
void ActRotor(Npc& n);        // 255

inline constexpr NpcRoutinePair kRoutines241To270[] = {
    {NpcBigHopper, ActBigHopper},
    {NpcDriftingBat, ActDriftingBat},
    {NpcBatSource, ActBatSource},
    {NpcDrip, ActDrip},
    {NpcDripSource, ActDripSource},
    {NpcPress2, ActPress2},
    {NpcWitch, ActWitch},
    {NpcWitchBolt, ActWitchBolt},
    {NpcWitchSpark, ActWitchSpark},
    {NpcWitchBlob, ActWitchBlob},
    {NpcWitchSpike, ActWitchSpike},
    {NpcWitchSphere, ActWitchSphere},
    {NpcExperienceCapsule, ActExperienceCapsule},
    {NpcHelicopter, ActHelicopter},
    {NpcRotor, ActRotor},
    {NpcScriptedScientist, ActScriptedScientist},
    {NpcShardSwarm, ActShardSwarm},
    {NpcNothing10, ActNothing},
    {NpcCarriedCompanion2, ActCarriedCompanion2},
    {NpcBystander5, ActBystander5},
    {NpcBystander6, ActBystander6},
    {NpcBystander7, ActBystander7},
    {NpcSorceressMiniBoss, ActSorceressMiniBoss},
    {NpcFireSerpent, ActFireSerpent},
    {NpcFireTrail, ActFireTrail},
    {NpcSorceressBat, ActSorceressBat},
    {NpcFinalFoe, ActFinalFoe},
    {NpcStompingBrute, ActStompingBrute},
    {NpcFoeBat, ActFoeBat},
    {NpcDebrisParticle, ActDebrisParticle},
};
