// What the script engine asks of other subsystems for its branches and waits: the player, the
// weapon and item lists, the characters, the stage's map flag and the screen fade.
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
// <ITJ: HasItem (item).
bool PlayerHasItem(int32_t item);
// <AMJ: the weapon list holds the weapon.
bool PlayerHasWeapon(int32_t weapon);
// <UNJ: GetPlayerMoveMode () equals mode.
bool IsPlayerMoveMode(int32_t mode);
// <ECJ: NpcWithEventExists (event).
bool IsNpcWithEventPresent(int32_t event);
// <NCJ: NpcOfTypeExists (type).
bool IsNpcOfTypePresent(int32_t type);
// <MPJ: MapFlags [CurrentStage] is set.
bool IsCurrentStageMapped();
// Mode 5 (<FAI, <FAO): a screen fade is running.
bool IsScreenFadeRunning();
