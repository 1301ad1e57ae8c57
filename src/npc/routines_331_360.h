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
void ActGhostLauncher2(Npc& n);
void ActFallingBlock3(Npc& n);
void ActBouncingSpark(Npc& n);
void ActShockwaveRunner(Npc& n);
void ActLightningCaller(Npc& n);
void ActFinalGuardian(Npc& n);
void ActGuardianEye(Npc& n);
void ActGuardianOrb(Npc& n);
void ActParentOverlay(Npc& n);
void ActParentOverlay2(Npc& n);
void ActOrbitingPlatform(Npc& n);
void ActRisingSpike(Npc& n);
void ActFlyingArcher(Npc& n);
void ActFlyingFish(Npc& n);        // 338
void ActFlyingFishSource(Npc& n);  // 339
void ActWallBreaker(Npc& n);       // 354
void ActFish(Npc& n);              // 335
void ActFishSource(Npc& n);        // 336
void ActWallLeaper(Npc& n);        // 347
void ActStatue(Npc& n);            // 351
void ActFlyingMount(Npc& n);       // 356

inline constexpr NpcRoutinePair kRoutines331To360[] = {
    {NpcBouncingSpark, ActBouncingSpark},
    {NpcShockwaveRunner, ActShockwaveRunner},
    {NpcLightningCaller, ActLightningCaller},
    {NpcSweat, ActSweat},
    {NpcFish, ActFish},
    {NpcFishSource, ActFishSource},
    {NpcIdler10, ActIdler10},
    {NpcFlyingFish, ActFlyingFish},
    {NpcFlyingFishSource, ActFlyingFishSource},
    {NpcFinalGuardian, ActFinalGuardian},
    {NpcGuardianEye, ActGuardianEye},
    {NpcGuardianOrb, ActGuardianOrb},
    {NpcParentOverlay, ActParentOverlay},
    {NpcParentOverlay2, ActParentOverlay2},
    {NpcFallingBlock3, ActFallingBlock3},
    {NpcOrbitingPlatform, ActOrbitingPlatform},
    {NpcWallLeaper, ActWallLeaper},
    {NpcRisingSpike, ActRisingSpike},
    {NpcFixture3, ActFixture3},
    {NpcFlyingArcher, ActFlyingArcher},
    {NpcStatue, ActStatue},
    {NpcEndingCast, ActEndingCast},
    {NpcGhostLauncher2, ActGhostLauncher2},
    {NpcWallBreaker, ActWallBreaker},
    {NpcAttachedPart, ActAttachedPart},
    {NpcFlyingMount, ActFlyingMount},
    {NpcSmoker, ActSmoker},
    {NpcTwoPoseFigure, ActTwoPoseFigure},
    {NpcDripSpawner, ActDripSpawner},
    {NpcEquipmentPicture, ActEquipmentPicture},
};
