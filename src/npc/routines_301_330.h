// Types 301 to 330: the declarations of their behaviour routines (written in act_301_330.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/routines.h"

// The middle regions' creatures (act_moss.cpp ... act_isle.cpp).
void ActHomingFish2(Npc& n);  // 301
void ActPuffer(Npc& n);       // 308
void ActTileCrawler(Npc& n);  // 330

inline constexpr NpcRoutinePair kRoutines301To330[] = {
    {NpcHomingFish2, ActHomingFish2},
    {NpcCameraDolly, ActNpcPending},
    {NpcHeldGun, ActNpcPending},
    {NpcScriptedSitter, ActNpcPending},
    {NpcSwayingProp, ActNpcPending},
    {NpcIdler9, ActNpcPending},
    {NpcBystander8, ActNpcPending},
    {NpcPuffer, ActPuffer},
    {NpcFlier, ActNpcPending},
    {NpcHurler, ActNpcPending},
    {NpcArcher, ActNpcPending},
    {NpcArrow, ActNpcPending},
    {NpcJumpingBoss, ActNpcPending},
    {NpcFallingRock, ActNpcPending},
    {NpcJumpingBossDouble, ActNpcPending},
    {NpcDefeatedSoldier, ActNpcPending},
    {NpcBomber, ActNpcPending},
    {NpcDefeatedBomber, ActNpcPending},
    {NpcBomb, ActNpcPending},
    {NpcPlayerPet, ActNpcPending},
    {NpcPetGun, ActNpcPending},
    {NpcTimeBomb, ActNpcPending},
    {NpcGhostLauncher, ActNpcPending},
    {NpcGhostLauncherSource, ActNpcPending},
    {NpcLightningPillar, ActNpcPending},
    {NpcScriptedPair, ActNpcPending},
    {NpcSurpriseMark, ActNpcPending},
    {NpcNothing11, ActNpcPending},
    {NpcBlinker, ActNpcPending},
    {NpcTileCrawler, ActTileCrawler},
};
