// What the script engine asks of subsystems that are not built yet (the player, the weapon and
// item lists, the characters, the stage's map flag, the screen fade). This is the one list of
// them: each answers as if that subsystem had nothing to report, and each body becomes a call
// into the subsystem when it exists. Commands that depend on them are parsed and advance as
// usual, so scripts that use them run through.
#pragma once

#include <cstdint>

// StartEvent, <KEY, <PRI: the player's hurtTimer = 0. Does nothing yet.
void ResetPlayerHurtTimer();
// <KEY: the player's lookUp = 0. Does nothing yet.
void ResetPlayerLookUp();
// <END: the player loses StatusInspecting. Does nothing yet.
void ClearPlayerInspecting();
// Mode 7 (<WAS): the player's hitFlags has HitFloor. With no player there is nothing to wait
// for: true.
bool IsPlayerOnGround();
// <ITJ: HasItem (item). False yet.
bool PlayerHasItem(int32_t item);
// <AMJ: the weapon list holds the weapon. False yet.
bool PlayerHasWeapon(int32_t weapon);
// <UNJ: GetPlayerMoveMode () equals mode. False yet.
bool IsPlayerMoveMode(int32_t mode);
// <ECJ: NpcWithEventExists (event). False yet.
bool IsNpcWithEventPresent(int32_t event);
// <NCJ: NpcOfTypeExists (type). False yet.
bool IsNpcOfTypePresent(int32_t type);
// <MPJ: MapFlags [CurrentStage] is set. False yet.
bool IsCurrentStageMapped();
// Mode 5 (<FAI, <FAO): a screen fade is running. False yet.
bool IsScreenFadeRunning();
