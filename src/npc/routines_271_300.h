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
void ActThrowingKnight(Npc& n);
void ActArmouredKnight(Npc& n);
void ActEnergyShot2(Npc& n);
void ActFlyingBlock(Npc& n);
void ActFlyingBlockSource(Npc& n);
void ActFallingBlock2(Npc& n);
void ActSmallFireSerpent(Npc& n);
void ActSmallFireTrail(Npc& n);
void ActMinionCaster(Npc& n);
void ActMinionRaider(Npc& n);
void ActSummonedHopper(Npc& n);
void ActSummonedFlier(Npc& n);
void ActPuppy2(Npc& n);           // 275
void ActPacer3(Npc& n);           // 278
void ActFlyingPlatform(Npc& n);   // 282
void ActCrawler2(Npc& n);         // 288
void ActSmokeTrailMover(Npc& n);  // 293
void ActCloudLayer(Npc& n);       // 295
void ActCloudSource(Npc& n);      // 296
void ActRiderFigure(Npc& n);      // 297
void ActFloatingIsland(Npc& n);   // 299

inline constexpr NpcRoutinePair kRoutines271To300[] = {
    {NpcFlyingBlock, ActFlyingBlock},
    {NpcFlyingBlockSource, ActFlyingBlockSource},
    {NpcEnergyShot, ActEnergyShot},
    {NpcThrowingKnight, ActThrowingKnight},
    {NpcPuppy2, ActPuppy2},
    {NpcArmouredKnight, ActArmouredKnight},
    {NpcEnergyShot2, ActEnergyShot2},
    {NpcPacer3, ActPacer3},
    {NpcFallingBlock2, ActFallingBlock2},
    {NpcTeleportInNpc2, ActTeleportInNpc2},
    {NpcDebrisSwarmSource, ActDebrisSwarmSource},
    {NpcFlyingPlatform, ActFlyingPlatform},
    {NpcMinionCaster, ActMinionCaster},
    {NpcMinionRaider, ActMinionRaider},
    {NpcSmallFireSerpent, ActSmallFireSerpent},
    {NpcSmallFireTrail, ActSmallFireTrail},
    {NpcDustPuff, ActDustPuff},
    {NpcCrawler2, ActCrawler2},
    {NpcSummonedHopper, ActSummonedHopper},
    {NpcSummonedFlier, ActSummonedFlier},
    {NpcFixture2, ActFixture2},
    {NpcQuakeMaker, ActQuakeMaker},
    {NpcSmokeTrailMover, ActSmokeTrailMover},
    {NpcBlockRain, ActBlockRain},
    {NpcCloudLayer, ActCloudLayer},
    {NpcCloudSource, ActCloudSource},
    {NpcRiderFigure, ActRiderFigure},
    {NpcScriptedNpc5, ActScriptedNpc5},
    {NpcFloatingIsland, ActFloatingIsland},
    {NpcBeacon, ActBeacon},
};
