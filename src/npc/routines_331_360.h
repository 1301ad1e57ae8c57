// Types 331 to 360: the declarations of their behaviour routines (written in act_331_360.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// The middle regions' creatures (act_moss.cpp ... act_isle.cpp).
void ActFish(Npc& n);         // 335
void ActFishSource(Npc& n);   // 336
void ActWallLeaper(Npc& n);   // 347
void ActStatue(Npc& n);       // 351
void ActFlyingMount(Npc& n);  // 356

inline constexpr NpcRoutinePair kRoutines331To360[] = {
    {NpcBouncingSpark, ActNpcPending},
    {NpcShockwaveRunner, ActNpcPending},
    {NpcLightningCaller, ActNpcPending},
    {NpcSweat, ActNpcPending},
    {NpcFish, ActFish},
    {NpcFishSource, ActFishSource},
    {NpcIdler10, ActNpcPending},
    {NpcFlyingFish, ActNpcPending},
    {NpcFlyingFishSource, ActNpcPending},
    {NpcFinalGuardian, ActNpcPending},
    {NpcGuardianEye, ActNpcPending},
    {NpcGuardianOrb, ActNpcPending},
    {NpcParentOverlay, ActNpcPending},
    {NpcParentOverlay2, ActNpcPending},
    {NpcFallingBlock3, ActNpcPending},
    {NpcOrbitingPlatform, ActNpcPending},
    {NpcWallLeaper, ActWallLeaper},
    {NpcRisingSpike, ActNpcPending},
    {NpcFixture3, ActNpcPending},
    {NpcFlyingArcher, ActNpcPending},
    {NpcStatue, ActStatue},
    {NpcEndingCast, ActNpcPending},
    {NpcGhostLauncher2, ActNpcPending},
    {NpcWallBreaker, ActNpcPending},
    {NpcAttachedPart, ActNpcPending},
    {NpcFlyingMount, ActFlyingMount},
    {NpcSmoker, ActNpcPending},
    {NpcTwoPoseFigure, ActNpcPending},
    {NpcDripSpawner, ActNpcPending},
    {NpcEquipmentPicture, ActNpcPending},
};
