// Types 331 to 360: the declarations of their behaviour routines (written in act_331_360.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// Written by the early creatures (act_grave.cpp, act_hatchery.cpp, act_prowl.cpp,
// act_dune.cpp, act_scout.cpp, act_pup.cpp, act_brute*.cpp):
void ActFlyingFish(Npc& n);        // 338
void ActFlyingFishSource(Npc& n);  // 339
void ActWallBreaker(Npc& n);       // 354

inline constexpr NpcRoutinePair kRoutines331To360[] = {
    {NpcBouncingSpark, ActNpcPending},
    {NpcShockwaveRunner, ActNpcPending},
    {NpcLightningCaller, ActNpcPending},
    {NpcSweat, ActNpcPending},
    {NpcFish, ActNpcPending},
    {NpcFishSource, ActNpcPending},
    {NpcIdler10, ActNpcPending},
    {NpcFlyingFish, ActFlyingFish},
    {NpcFlyingFishSource, ActFlyingFishSource},
    {NpcFinalGuardian, ActNpcPending},
    {NpcGuardianEye, ActNpcPending},
    {NpcGuardianOrb, ActNpcPending},
    {NpcParentOverlay, ActNpcPending},
    {NpcParentOverlay2, ActNpcPending},
    {NpcFallingBlock3, ActNpcPending},
    {NpcOrbitingPlatform, ActNpcPending},
    {NpcWallLeaper, ActNpcPending},
    {NpcRisingSpike, ActNpcPending},
    {NpcFixture3, ActNpcPending},
    {NpcFlyingArcher, ActNpcPending},
    {NpcStatue, ActNpcPending},
    {NpcEndingCast, ActNpcPending},
    {NpcGhostLauncher2, ActNpcPending},
    {NpcWallBreaker, ActWallBreaker},
    {NpcAttachedPart, ActNpcPending},
    {NpcFlyingMount, ActNpcPending},
    {NpcSmoker, ActNpcPending},
    {NpcTwoPoseFigure, ActNpcPending},
    {NpcDripSpawner, ActNpcPending},
    {NpcEquipmentPicture, ActNpcPending},
};
