// Bullets: the player's projectiles and the few that characters release. The bullet pool and
// its types are not built yet; characters that release a bullet call SpawnBullet already.
#pragma once

#include <cstdint>

// A new bullet of `type` at (x, y) flying along `direction`; nothing when the pool has no room.
// There is no pool yet, so nothing is made.
void SpawnBullet(int32_t type, int32_t x, int32_t y, int32_t direction);
