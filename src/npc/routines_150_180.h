// Types 150 to 180: the declarations of their behaviour routines (written in act_150_180.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// The middle regions' creatures (act_moss.cpp ... act_isle.cpp).
void ActHomingFish(Npc& n);       // 158
void ActSwarmMember(Npc& n);      // 161
void ActDyingGiant2(Npc& n);      // 162
void ActScriptedBoulder(Npc& n);  // 168
void ActBouncingRock(Npc& n);     // 174
void ActShellCreature(Npc& n);    // 175
void ActShellShooter(Npc& n);     // 176
void ActSpore(Npc& n);            // 177

inline constexpr NpcRoutinePair kRoutines150To180[] = {
    {NpcPlayerStandIn, ActNpcPending},
    {NpcIdler3, ActNpcPending},
    {NpcInvisible, ActNpcPending},
    {NpcGrunt, ActNpcPending},
    {NpcDefeatedGrunt, ActNpcPending},
    {NpcFlyingGrunt, ActNpcPending},
    {NpcEnemyShot5, ActNpcPending},
    {NpcVerticalPushBlock, ActNpcPending},
    {NpcHomingFish, ActHomingFish},
    {NpcCollapsingDebris, ActNpcPending},
    {NpcFallingGiant, ActNpcPending},
    {NpcSwarmMember, ActSwarmMember},
    {NpcDyingGiant2, ActDyingGiant2},
    {NpcIdler4, ActNpcPending},
    {NpcIdler5, ActNpcPending},
    {NpcLyingFigure, ActNpcPending},
    {NpcIdler6, ActNpcPending},
    {NpcScriptedFaller, ActNpcPending},
    {NpcScriptedBoulder, ActScriptedBoulder},
    {NpcBigGrabber, ActNpcPending},
    {NpcFlame, ActNpcPending},
    {NpcFireShooterBat, ActNpcPending},
    {NpcFlameBolt, ActNpcPending},
    {NpcArmouredThrower, ActNpcPending},
    {NpcBouncingRock, ActBouncingRock},
    {NpcShellCreature, ActShellCreature},
    {NpcShellShooter, ActShellShooter},
    {NpcSpore, ActSpore},
    {NpcEnemyShot6, ActNpcPending},
    {NpcLeftwardShot, ActNpcPending},
    {NpcCompanionFighter, ActNpcPending},
};
