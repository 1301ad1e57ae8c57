#include "script/links.h"

void ResetPlayerHurtTimer() {}
void ResetPlayerLookUp() {}
void ClearPlayerInspecting() {}
bool IsPlayerOnGround() { return true; }
bool PlayerHasItem(int32_t) { return false; }
bool PlayerHasWeapon(int32_t) { return false; }
bool IsPlayerMoveMode(int32_t) { return false; }
bool IsNpcWithEventPresent(int32_t) { return false; }
bool IsNpcOfTypePresent(int32_t) { return false; }
bool IsCurrentStageMapped() { return false; }
bool IsScreenFadeRunning() { return false; }
