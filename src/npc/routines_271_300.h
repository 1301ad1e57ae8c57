// Types 271 to 300: the declarations of their behaviour routines (written in act_271_300.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_folk.h"
#include "npc/routines.h"

// The symbols sheet's types and those that draw nothing (act_sym_*.cpp).
void ActEnergyShot(Npc& n);         // 273
void ActDebrisSwarmSource(Npc& n);  // 281
void ActDustPuff(Npc& n);           // 287
void ActQuakeMaker(Npc& n);         // 292
void ActBlockRain(Npc& n);          // 294
void ActBeacon(Npc& n);             // 300
void ActTeleportInNpc2(Npc& n);     // 280
void ActScriptedNpc5(Npc& n);       // 298

inline constexpr NpcRoutinePair kRoutines271To300[] = {
    {NpcFlyingBlock, ActNpcPending},
    {NpcFlyingBlockSource, ActNpcPending},
    {NpcEnergyShot, ActEnergyShot},
    {NpcThrowingKnight, ActNpcPending},
    {NpcPuppy2, ActNpcPending},
    {NpcArmouredKnight, ActNpcPending},
    {NpcEnergyShot2, ActNpcPending},
    {NpcPacer3, ActNpcPending},
    {NpcFallingBlock2, ActNpcPending},
    {NpcTeleportInNpc2, ActTeleportInNpc2},
    {NpcDebrisSwarmSource, ActDebrisSwarmSource},
    {NpcFlyingPlatform, ActNpcPending},
    {NpcMinionCaster, ActNpcPending},
    {NpcMinionRaider, ActNpcPending},
    {NpcSmallFireSerpent, ActNpcPending},
    {NpcSmallFireTrail, ActNpcPending},
    {NpcDustPuff, ActDustPuff},
    {NpcCrawler2, ActNpcPending},
    {NpcSummonedHopper, ActNpcPending},
    {NpcSummonedFlier, ActNpcPending},
    {NpcFixture2, ActFixture2},
    {NpcQuakeMaker, ActQuakeMaker},
    {NpcSmokeTrailMover, ActNpcPending},
    {NpcBlockRain, ActBlockRain},
    {NpcCloudLayer, ActNpcPending},
    {NpcCloudSource, ActNpcPending},
    {NpcRiderFigure, ActNpcPending},
    {NpcScriptedNpc5, ActScriptedNpc5},
    {NpcFloatingIsland, ActNpcPending},
    {NpcBeacon, ActBeacon},
};
