/*
 * One-line forwards that let the script code reach the player, items, characters, map flags and
 * fade without including those subsystems' headers; they keep no state.
 */
#include "script/links.h"

#include "graphics/fade.h"
#include "npc/npc.h"
#include "player/player.h"
#include "player/weapons.h"
#include "screens/item_list.h"
#include "world/map_system.h"
#include "world/stage.h"

void ResetPlayerHurtTimer() { GamePlayer.hurtTimer = 0; }
void ResetPlayerLookUp() { GamePlayer.lookUp = 0; }
void ClearPlayerInspecting() { GamePlayer.status &= static_cast<uint8_t>(~StatusInspecting); }
bool IsPlayerOnGround() { return (GamePlayer.hitFlags & HitFloor) != 0; }
bool PlayerHasItem(int32_t item) { return HasItem(item); }
bool PlayerHasWeapon(int32_t weapon) { return HasWeapon(weapon); }
bool IsPlayerMoveMode(int32_t mode) { return GetPlayerMoveMode() == mode; }
bool IsNpcWithEventPresent(int32_t event) { return NpcWithEventExists(event); }
bool IsNpcOfTypePresent(int32_t type) { return NpcOfTypeExists(type); }
bool IsCurrentStageMapped() {
  // The range tests come first: a CurrentStage of -1 or kMapFlagCount gives false before MapFlags
  // is indexed.
  return CurrentStage >= 0 && CurrentStage < kMapFlagCount && MapFlags[CurrentStage] != 0;
}
bool IsScreenFadeRunning() { return IsFading(); }
