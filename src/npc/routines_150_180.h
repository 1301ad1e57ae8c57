// Types 150 to 180: the declarations of their behaviour routines (written in act_150_180.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_cast.h"
#include "npc/routines.h"

inline constexpr NpcRoutinePair kRoutines150To180[] = {
    {NpcPlayerStandIn, ActPlayerStandIn},
    {NpcIdler3, ActIdler3},
    {NpcInvisible, ActNpcPending},
    {NpcGrunt, ActNpcPending},
    {NpcDefeatedGrunt, ActNpcPending},
    {NpcFlyingGrunt, ActNpcPending},
    {NpcEnemyShot5, ActNpcPending},
    {NpcVerticalPushBlock, ActNpcPending},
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
    {NpcEnemyShot6, ActNpcPending},
    {NpcLeftwardShot, ActNpcPending},
    {NpcCompanionFighter, ActCompanionFighter},
};
