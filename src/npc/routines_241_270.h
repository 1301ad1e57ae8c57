// Types 241 to 270: the declarations of their behaviour routines (written in act_241_270.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// Written by the early creatures (act_grave.cpp, act_hatchery.cpp, act_prowl.cpp,
// act_dune.cpp, act_scout.cpp, act_pup.cpp, act_brute*.cpp):
void ActBigHopper(Npc& n);  // 241

inline constexpr NpcRoutinePair kRoutines241To270[] = {
    {NpcBigHopper, ActBigHopper},
    {NpcDriftingBat, ActNpcPending},
    {NpcBatSource, ActNpcPending},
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
    {NpcHelicopter, ActNpcPending},
    {NpcRotor, ActNpcPending},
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
