// Types 181 to 210: the declarations of their behaviour routines (written in act_181_210.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// The middle regions' creatures (act_moss.cpp ... act_isle.cpp).
void ActWisp(Npc& n);            // 187
void ActWispOrbiter(Npc& n);     // 188
void ActGhost(Npc& n);           // 189
void ActScrollingStrip(Npc& n);  // 196
void ActDartFish(Npc& n);        // 197
void ActBigMine(Npc& n);         // 206
void ActAmbushShooter2(Npc& n);  // 208
void ActAmbushFlier2(Npc& n);    // 210

inline constexpr NpcRoutinePair kRoutines181To210[] = {
    {NpcCompanionGun, ActNpcPending},
    {NpcCompanionGun2, ActNpcPending},
    {NpcCompanionBubble, ActNpcPending},
    {NpcSlidingBlock2, ActNpcPending},
    {NpcSlidingBlock3, ActNpcPending},
    {NpcSlidingBlock4, ActNpcPending},
    {NpcWisp, ActWisp},
    {NpcWispOrbiter, ActWispOrbiter},
    {NpcGhost, ActGhost},
    {NpcBreakableMachine, ActNpcPending},
    {NpcWaterLevelDriver, ActNpcPending},
    {NpcVehicle, ActNpcPending},
    {NpcShiftedFixture, ActNpcPending},
    {NpcLoweredFixture3, ActNpcPending},
    {NpcNothing6, ActNpcPending},
    {NpcScrollingStrip, ActScrollingStrip},
    {NpcDartFish, ActDartFish},
    {NpcDelayedWave, ActNpcPending},
    {NpcWindStreak, ActNpcPending},
    {NpcFireBreather, ActNpcPending},
    {NpcStaticByFacing5, ActNpcPending},
    {NpcEnemyFireball, ActNpcPending},
    {NpcHopper4, ActNpcPending},
    {NpcFallingSpike, ActNpcPending},
    {NpcFallingBlock, ActNpcPending},
    {NpcBigMine, ActBigMine},
    {NpcCountdownDigit, ActNpcPending},
    {NpcAmbushShooter2, ActAmbushShooter2},
    {NpcEnemyShot7, ActNpcPending},
    {NpcAmbushFlier2, ActAmbushFlier2},
};
