// Types 271 to 300: the declarations of their behaviour routines (written in act_271_300.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// The middle regions' creatures (act_moss.cpp ... act_isle.cpp).
void ActPacer3(Npc& n);           // 278
void ActFlyingPlatform(Npc& n);   // 282
void ActCrawler2(Npc& n);         // 288
void ActSmokeTrailMover(Npc& n);  // 293
void ActCloudLayer(Npc& n);       // 295
void ActCloudSource(Npc& n);      // 296
void ActRiderFigure(Npc& n);      // 297
void ActFloatingIsland(Npc& n);   // 299

inline constexpr NpcRoutinePair kRoutines271To300[] = {
    {NpcFlyingBlock, ActNpcPending},
    {NpcFlyingBlockSource, ActNpcPending},
    {NpcEnergyShot, ActNpcPending},
    {NpcThrowingKnight, ActNpcPending},
    {NpcPuppy2, ActNpcPending},
    {NpcArmouredKnight, ActNpcPending},
    {NpcEnergyShot2, ActNpcPending},
    {NpcPacer3, ActPacer3},
    {NpcFallingBlock2, ActNpcPending},
    {NpcTeleportInNpc2, ActNpcPending},
    {NpcDebrisSwarmSource, ActNpcPending},
    {NpcFlyingPlatform, ActFlyingPlatform},
    {NpcMinionCaster, ActNpcPending},
    {NpcMinionRaider, ActNpcPending},
    {NpcSmallFireSerpent, ActNpcPending},
    {NpcSmallFireTrail, ActNpcPending},
    {NpcDustPuff, ActNpcPending},
    {NpcCrawler2, ActCrawler2},
    {NpcSummonedHopper, ActNpcPending},
    {NpcSummonedFlier, ActNpcPending},
    {NpcFixture2, ActNpcPending},
    {NpcQuakeMaker, ActNpcPending},
    {NpcSmokeTrailMover, ActSmokeTrailMover},
    {NpcBlockRain, ActNpcPending},
    {NpcCloudLayer, ActCloudLayer},
    {NpcCloudSource, ActCloudSource},
    {NpcRiderFigure, ActRiderFigure},
    {NpcScriptedNpc5, ActNpcPending},
    {NpcFloatingIsland, ActFloatingIsland},
    {NpcBeacon, ActNpcPending},
};
