// Types 150 to 180: the declarations of their behaviour routines (written in act_150_180.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_cast.h"
#include "npc/routines.h"

// The symbols sheet's types and those that draw nothing (act_sym_*.cpp).
void ActInvisible(Npc& n);          // 152
void ActEnemyShot5(Npc& n);         // 156
void ActVerticalPushBlock(Npc& n);  // 157
void ActEnemyShot6(Npc& n);         // 178
void ActLeftwardShot(Npc& n);       // 179

inline constexpr NpcRoutinePair kRoutines150To180[] = {
    {NpcPlayerStandIn, ActPlayerStandIn},
    {NpcIdler3, ActIdler3},
    {NpcInvisible, ActInvisible},
    {NpcGrunt, ActNpcPending},
    {NpcDefeatedGrunt, ActNpcPending},
    {NpcFlyingGrunt, ActNpcPending},
    {NpcEnemyShot5, ActEnemyShot5},
    {NpcVerticalPushBlock, ActVerticalPushBlock},
    {NpcHomingFish, ActNpcPending},
    {NpcCollapsingDebris, ActNpcPending},
    {NpcFallingGiant, ActNpcPending},
    {NpcSwarmMember, ActNpcPending},
    {NpcDyingGiant2, ActNpcPending},
    {NpcIdler4, ActIdler4},
    {NpcIdler5, ActIdler5},
    {NpcLyingFigure, ActLyingFigure},
    {NpcIdler6, ActIdler6},
    {NpcScriptedFaller, ActScriptedFaller},
    {NpcScriptedBoulder, ActNpcPending},
    {NpcBigGrabber, ActNpcPending},
    {NpcFlame, ActNpcPending},
    {NpcFireShooterBat, ActNpcPending},
    {NpcFlameBolt, ActNpcPending},
    {NpcArmouredThrower, ActNpcPending},
    {NpcBouncingRock, ActNpcPending},
    {NpcShellCreature, ActNpcPending},
    {NpcShellShooter, ActNpcPending},
    {NpcSpore, ActNpcPending},
    {NpcEnemyShot6, ActEnemyShot6},
    {NpcLeftwardShot, ActLeftwardShot},
    {NpcCompanionFighter, ActCompanionFighter},
};
