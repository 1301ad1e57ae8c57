// Types 181 to 210: the declarations of their behaviour routines (written in act_181_210.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_folk.h"
#include "npc/routines.h"

// The symbols sheet's types and those that draw nothing (act_sym_*.cpp).
void ActSlidingBlock2(Npc& n);     // 184
void ActSlidingBlock3(Npc& n);     // 185
void ActSlidingBlock4(Npc& n);     // 186
void ActBreakableMachine(Npc& n);  // 190
void ActWaterLevelDriver(Npc& n);  // 191
void ActNothing(Npc& n);           // 195
void ActDelayedWave(Npc& n);       // 198
void ActWindStreak(Npc& n);        // 199
void ActEnemyFireball(Npc& n);     // 202
void ActFallingSpike(Npc& n);      // 204
void ActFallingBlock(Npc& n);      // 205
void ActCountdownDigit(Npc& n);    // 207
void ActEnemyShot7(Npc& n);        // 209
void ActCompanionGun(Npc& n);      // 181
void ActCompanionGun2(Npc& n);     // 182
void ActCompanionBubble(Npc& n);   // 183
void ActHopper4(Npc& n);           // 203
void ActFireBreather(Npc& n);
void ActWisp(Npc& n);            // 187
void ActWispOrbiter(Npc& n);     // 188
void ActGhost(Npc& n);           // 189
void ActScrollingStrip(Npc& n);  // 196
void ActDartFish(Npc& n);        // 197
void ActBigMine(Npc& n);         // 206
void ActAmbushShooter2(Npc& n);  // 208
void ActAmbushFlier2(Npc& n);    // 210

inline constexpr NpcRoutinePair kRoutines181To210[] = {
    {NpcCompanionGun, ActCompanionGun},
    {NpcCompanionGun2, ActCompanionGun2},
    {NpcCompanionBubble, ActCompanionBubble},
    {NpcSlidingBlock2, ActSlidingBlock2},
    {NpcSlidingBlock3, ActSlidingBlock3},
    {NpcSlidingBlock4, ActSlidingBlock4},
    {NpcWisp, ActWisp},
    {NpcWispOrbiter, ActWispOrbiter},
    {NpcGhost, ActGhost},
    {NpcBreakableMachine, ActBreakableMachine},
    {NpcWaterLevelDriver, ActWaterLevelDriver},
    {NpcVehicle, ActVehicle},
    {NpcShiftedFixture, ActShiftedFixture},
    {NpcLoweredFixture3, ActLoweredFixture3},
    {NpcNothing6, ActNothing},
    {NpcScrollingStrip, ActScrollingStrip},
    {NpcDartFish, ActDartFish},
    {NpcDelayedWave, ActDelayedWave},
    {NpcWindStreak, ActWindStreak},
    {NpcFireBreather, ActFireBreather},
    {NpcStaticByFacing5, ActStaticByFacing5},
    {NpcEnemyFireball, ActEnemyFireball},
    {NpcHopper4, ActHopper4},
    {NpcFallingSpike, ActFallingSpike},
    {NpcFallingBlock, ActFallingBlock},
    {NpcBigMine, ActBigMine},
    {NpcCountdownDigit, ActCountdownDigit},
    {NpcAmbushShooter2, ActAmbushShooter2},
    {NpcEnemyShot7, ActEnemyShot7},
    {NpcAmbushFlier2, ActAmbushFlier2},
};
