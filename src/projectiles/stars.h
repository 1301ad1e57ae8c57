// The three stars that trail the player in a chain while he wears EquipStars. How many show is
// the player's `stars` (0-3). They move whether shown or not.
#pragma once

#include <cstdint>

#include "projectiles/caret.h"

constexpr int kStarCount = 3;

// Only x, y, vx and vy of the records are used.
extern Caret Stars[kStarCount];
// Which star may strike this frame, 0-2.
extern int32_t StarTurn;

// All three on the player, with their starting speeds; StarTurn is kept. Whenever the player is
// placed, at the start of the modes and on a load.
void ResetStars();
// Each star follows the one before it (the first follows the player). Right after PlayerAct.
void ActStars();
// Right after DrawPlayer; nothing while the player is hidden or without EquipStars.
void DrawStars(int32_t camera_x, int32_t camera_y);
