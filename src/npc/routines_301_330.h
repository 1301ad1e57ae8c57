// Types 301 to 330: the declarations of their behaviour routines (written in act_301_330.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_folk.h"
#include "npc/routines.h"

// The symbols sheet's types and those that draw nothing (act_sym_*.cpp).
void ActCameraDolly(Npc& n);          // 302
void ActTimeBomb(Npc& n);             // 322
void ActGhostLauncherSource(Npc& n);  // 324
void ActSurpriseMark(Npc& n);         // 327
void ActNothing(Npc& n);              // 328
void ActBlinker(Npc& n);              // 329
void ActHeldGun(Npc& n);              // 303
void ActScriptedSitter(Npc& n);       // 304
void ActIdler9(Npc& n);               // 306
void ActBystander8(Npc& n);           // 307
void ActPlayerPet(Npc& n);            // 320
void ActPetGun(Npc& n);               // 321
void ActScriptedPair(Npc& n);         // 326
void ActFlier(Npc& n);
void ActHurler(Npc& n);
void ActArcher(Npc& n);
void ActArrow(Npc& n);
void ActDefeatedSoldier(Npc& n);
void ActBomber(Npc& n);
void ActDefeatedBomber(Npc& n);
void ActBomb(Npc& n);
void ActGhostLauncher(Npc& n);
void ActFallingRock(Npc& n);
void ActLightningPillar(Npc& n);
void ActJumpingBoss(Npc& n);
void ActJumpingBossDouble(Npc& n);
void ActHomingFish2(Npc& n);  // 301
void ActPuffer(Npc& n);       // 308
void ActTileCrawler(Npc& n);  // 330

inline constexpr NpcRoutinePair kRoutines301To330[] = {
    {NpcHomingFish2, ActHomingFish2},
    {NpcCameraDolly, ActCameraDolly},
    {NpcHeldGun, ActHeldGun},
    {NpcScriptedSitter, ActScriptedSitter},
    {NpcSwayingProp, ActSwayingProp},
    {NpcIdler9, ActIdler9},
    {NpcBystander8, ActBystander8},
    {NpcPuffer, ActPuffer},
    {NpcFlier, ActFlier},
    {NpcHurler, ActHurler},
    {NpcArcher, ActArcher},
    {NpcArrow, ActArrow},
    {NpcJumpingBoss, ActJumpingBoss},
    {NpcFallingRock, ActFallingRock},
    {NpcJumpingBossDouble, ActJumpingBossDouble},
    {NpcDefeatedSoldier, ActDefeatedSoldier},
    {NpcBomber, ActBomber},
    {NpcDefeatedBomber, ActDefeatedBomber},
    {NpcBomb, ActBomb},
    {NpcPlayerPet, ActPlayerPet},
    {NpcPetGun, ActPetGun},
    {NpcTimeBomb, ActTimeBomb},
    {NpcGhostLauncher, ActGhostLauncher},
    {NpcGhostLauncherSource, ActGhostLauncherSource},
    {NpcLightningPillar, ActLightningPillar},
    {NpcScriptedPair, ActScriptedPair},
    {NpcSurpriseMark, ActSurpriseMark},
    {NpcNothing11, ActNothing},
    {NpcBlinker, ActBlinker},
    {NpcTileCrawler, ActTileCrawler},
};
