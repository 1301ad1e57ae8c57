// What the script engine asks of other subsystems: the player's part is answered by the
// player; the rest (the weapon and item lists, the characters, the stage's map flag, the screen
// fade) are subsystems not built yet. Each of those answers as if its subsystem had nothing to
// report, and its body becomes a call into the subsystem when it exists. Commands that depend
// on them are parsed and advance as usual, so scripts that use them run through.
#pragma once

#include <cstdint>

// StartEvent, <KEY, <PRI: the player's hurtTimer = 0.
void ResetPlayerHurtTimer();
// <KEY: the player's lookUp = 0.
void ResetPlayerLookUp();
// <END: the player loses StatusInspecting.
void ClearPlayerInspecting();
// Mode 7 (<WAS): the player's hitFlags has HitFloor.
bool IsPlayerOnGround();
// <ITJ: HasItem (item). False yet.
bool PlayerHasItem(int32_t item);
// <AMJ: the weapon list holds the weapon. False yet.
bool PlayerHasWeapon(int32_t weapon);
// <UNJ: GetPlayerMoveMode () equals mode.
bool IsPlayerMoveMode(int32_t mode);
// <ECJ: NpcWithEventExists (event). False yet.
bool IsNpcWithEventPresent(int32_t event);
// <NCJ: NpcOfTypeExists (type). False yet.
bool IsNpcOfTypePresent(int32_t type);
// <MPJ: MapFlags [CurrentStage] is set.
bool IsCurrentStageMapped();
// Mode 5 (<FAI, <FAO): a screen fade is running.
bool IsScreenFadeRunning();
