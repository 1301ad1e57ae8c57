// Types 150 to 180: the declarations of their behaviour routines (written in act_150_180.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// Written by the early creatures (act_grave.cpp, act_hatchery.cpp, act_prowl.cpp,
// act_dune.cpp, act_scout.cpp, act_pup.cpp, act_brute*.cpp):
void ActGrunt(Npc& n);             // 153
void ActDefeatedGrunt(Npc& n);     // 154
void ActFlyingGrunt(Npc& n);       // 155
void ActArmouredThrower(Npc& n);   // 173
void ActCollapsingDebris(Npc& n);  // 159
void ActFallingGiant(Npc& n);      // 160
void ActBigGrabber(Npc& n);        // 169

inline constexpr NpcRoutinePair kRoutines150To180[] = {
    {NpcPlayerStandIn, ActNpcPending},
    {NpcIdler3, ActNpcPending},
    {NpcInvisible, ActNpcPending},
    {NpcGrunt, ActGrunt},
    {NpcDefeatedGrunt, ActDefeatedGrunt},
    {NpcFlyingGrunt, ActFlyingGrunt},
    {NpcEnemyShot5, ActNpcPending},
    {NpcVerticalPushBlock, ActNpcPending},
    {NpcHomingFish, ActNpcPending},
    {NpcCollapsingDebris, ActCollapsingDebris},
    {NpcFallingGiant, ActFallingGiant},
    {NpcSwarmMember, ActNpcPending},
    {NpcDyingGiant2, ActNpcPending},
    {NpcIdler4, ActNpcPending},
    {NpcIdler5, ActNpcPending},
    {NpcLyingFigure, ActNpcPending},
    {NpcIdler6, ActNpcPending},
    {NpcScriptedFaller, ActNpcPending},
    {NpcScriptedBoulder, ActNpcPending},
    {NpcBigGrabber, ActBigGrabber},
    {NpcFlame, ActNpcPending},
    {NpcFireShooterBat, ActNpcPending},
    {NpcFlameBolt, ActNpcPending},
    {NpcArmouredThrower, ActArmouredThrower},
    {NpcBouncingRock, ActNpcPending},
    {NpcShellCreature, ActNpcPending},
    {NpcShellShooter, ActNpcPending},
    {NpcSpore, ActNpcPending},
    {NpcEnemyShot6, ActNpcPending},
    {NpcLeftwardShot, ActNpcPending},
    {NpcCompanionFighter, ActNpcPending},
};
