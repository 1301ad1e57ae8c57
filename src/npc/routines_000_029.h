// Types 0 to 29: the declarations of their behaviour routines (written in act_000_029.cpp,
// or in further act_*.cpp files of this range) and their pairs of the routine table.
// A type whose routine is not written yet is paired with ActNpcPending; writing one means
// declaring it here and replacing that type's pair.
#pragma once

#include "npc/act_folk.h"
#include "npc/routines.h"

void ActPlaceholder(Npc& n);    // 0
void ActExpCrystal(Npc& n);     // 1
void ActDeathMarker(Npc& n);    // 3
void ActSmoke(Npc& n);          // 4
void ActHopper(Npc& n);         // 5
void ActChestClosed(Npc& n);    // 15
void ActSavePoint(Npc& n);      // 16
void ActRefillStation(Npc& n);  // 17
void ActDoor(Npc& n);           // 18
void ActChestOpen(Npc& n);      // 21
void ActTeleporter(Npc& n);     // 22
void ActTeleportLight(Npc& n);  // 23

// The symbols sheet's types and those that draw nothing (act_sym_*.cpp).
void ActEnemyShot(Npc& n);          // 11
void ActBarrier(Npc& n);            // 13
void ActDroppedItem(Npc& n);        // 14
void ActComputer(Npc& n);           // 20
void ActLift(Npc& n);               // 25
void ActCrawler(Npc& n);            // 6
void ActDivingBat(Npc& n);          // 26
void ActLeapingShooter(Npc& n);     // 10
void ActFlyingHopper(Npc& n);       // 24
void ActSmallFlyingHopper(Npc& n);  // 28
void ActFloorSweeper(Npc& n);       // 7
void ActCharger(Npc& n);            // 2
void ActDroppingHeavy(Npc& n);      // 9
void ActScriptedHeavy(Npc& n);      // 12
void ActBurstingHeavy(Npc& n);      // 19
void ActAmbushFlier(Npc& n);        // 8
void ActWatcher(Npc& n);            // 29

inline constexpr NpcRoutinePair kRoutines000To029[] = {
    {NpcPlaceholder, ActPlaceholder},
    {NpcExpCrystal, ActExpCrystal},
    {NpcCharger, ActCharger},
    {NpcDeathMarker, ActDeathMarker},
    {NpcSmoke, ActSmoke},
    {NpcHopper, ActHopper},
    {NpcCrawler, ActCrawler},
    {NpcFloorSweeper, ActFloorSweeper},
    {NpcAmbushFlier, ActAmbushFlier},
    {NpcDroppingHeavy, ActDroppingHeavy},
    {NpcLeapingShooter, ActLeapingShooter},
    {NpcEnemyShot, ActEnemyShot},
    {NpcScriptedHeavy, ActScriptedHeavy},
    {NpcBarrier, ActBarrier},
    {NpcDroppedItem, ActDroppedItem},
    {NpcChestClosed, ActChestClosed},
    {NpcSavePoint, ActSavePoint},
    {NpcRefillStation, ActRefillStation},
    {NpcDoor, ActDoor},
    {NpcBurstingHeavy, ActBurstingHeavy},
    {NpcComputer, ActComputer},
    {NpcChestOpen, ActChestOpen},
    {NpcTeleporter, ActTeleporter},
    {NpcTeleporterLight, ActTeleportLight},
    {NpcFlyingHopper, ActFlyingHopper},
    {NpcLift, ActLift},
    {NpcDivingBat, ActDivingBat},
    {NpcStaticPicture, ActStaticPicture},
    {NpcSmallFlyingHopper, ActSmallFlyingHopper},
    {NpcWatcher, ActWatcher},
};
