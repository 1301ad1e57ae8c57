// Types 331 to 360: the declarations of their behaviour routines (written in act_331_360.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_folk.h"
#include "npc/routines.h"

// The symbols sheet's types and those that draw nothing (act_sym_*.cpp).
void ActSweat(Npc& n);          // 334
void ActSmoker(Npc& n);         // 357
void ActDripSpawner(Npc& n);    // 359
void ActIdler10(Npc& n);        // 337
void ActEndingCast(Npc& n);     // 352
void ActAttachedPart(Npc& n);   // 355
void ActTwoPoseFigure(Npc& n);  // 358

inline constexpr NpcRoutinePair kRoutines331To360[] = {
    {NpcBouncingSpark, ActNpcPending},
    {NpcShockwaveRunner, ActNpcPending},
    {NpcLightningCaller, ActNpcPending},
    {NpcSweat, ActSweat},
    {NpcFish, ActNpcPending},
    {NpcFishSource, ActNpcPending},
    {NpcIdler10, ActIdler10},
    {NpcFlyingFish, ActNpcPending},
    {NpcFlyingFishSource, ActNpcPending},
    {NpcFinalGuardian, ActNpcPending},
    {NpcGuardianEye, ActNpcPending},
    {NpcGuardianOrb, ActNpcPending},
    {NpcParentOverlay, ActNpcPending},
    {NpcParentOverlay2, ActNpcPending},
    {NpcFallingBlock3, ActNpcPending},
    {NpcOrbitingPlatform, ActNpcPending},
    {NpcWallLeaper, ActNpcPending},
    {NpcRisingSpike, ActNpcPending},
    {NpcFixture3, ActFixture3},
    {NpcFlyingArcher, ActNpcPending},
    {NpcStatue, ActNpcPending},
    {NpcEndingCast, ActEndingCast},
    {NpcGhostLauncher2, ActNpcPending},
    {NpcWallBreaker, ActNpcPending},
    {NpcAttachedPart, ActAttachedPart},
    {NpcFlyingMount, ActNpcPending},
    {NpcSmoker, ActSmoker},
    {NpcTwoPoseFigure, ActTwoPoseFigure},
    {NpcDripSpawner, ActDripSpawner},
    {NpcEquipmentPicture, ActEquipmentPicture},
};
