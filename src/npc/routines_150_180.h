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
void ActFlame(Npc& n);
void ActFireShooterBat(Npc& n);
void ActFlameBolt(Npc& n);
void ActGrunt(Npc& n);             // 153
void ActDefeatedGrunt(Npc& n);     // 154
void ActFlyingGrunt(Npc& n);       // 155
void ActArmouredThrower(Npc& n);   // 173
void ActCollapsingDebris(Npc& n);  // 159
void ActFallingGiant(Npc& n);      // 160
void ActBigGrabber(Npc& n);        // 169
void ActHomingFish(Npc& n);        // 158
void ActSwarmMember(Npc& n);       // 161
void ActDyingGiant2(Npc& n);       // 162
void ActScriptedBoulder(Npc& n);   // 168
void ActBouncingRock(Npc& n);      // 174
void ActShellCreature(Npc& n);     // 175
void ActShellShooter(Npc& n);      // 176
void ActSpore(Npc& n);             // 177

inline constexpr NpcRoutinePair kRoutines150To180[] = {
    {NpcPlayerStandIn, ActPlayerStandIn},
    {NpcIdler3, ActIdler3},
    {NpcInvisible, ActInvisible},
    {NpcGrunt, ActGrunt},
    {NpcDefeatedGrunt, ActDefeatedGrunt},
    {NpcFlyingGrunt, ActFlyingGrunt},
    {NpcEnemyShot5, ActEnemyShot5},
    {NpcVerticalPushBlock, ActVerticalPushBlock},
    {NpcHomingFish, ActHomingFish},
    {NpcCollapsingDebris, ActCollapsingDebris},
    {NpcFallingGiant, ActFallingGiant},
    {NpcSwarmMember, ActSwarmMember},
    {NpcDyingGiant2, ActDyingGiant2},
    {NpcIdler4, ActIdler4},
    {NpcIdler5, ActIdler5},
    {NpcLyingFigure, ActLyingFigure},
    {NpcIdler6, ActIdler6},
    {NpcScriptedFaller, ActScriptedFaller},
    {NpcScriptedBoulder, ActScriptedBoulder},
    {NpcBigGrabber, ActBigGrabber},
    {NpcFlame, ActFlame},
    {NpcFireShooterBat, ActFireShooterBat},
    {NpcFlameBolt, ActFlameBolt},
    {NpcArmouredThrower, ActArmouredThrower},
    {NpcBouncingRock, ActBouncingRock},
    {NpcShellCreature, ActShellCreature},
    {NpcShellShooter, ActShellShooter},
    {NpcSpore, ActSpore},
    {NpcEnemyShot6, ActEnemyShot6},
    {NpcLeftwardShot, ActLeftwardShot},
    {NpcCompanionFighter, ActCompanionFighter},
};
