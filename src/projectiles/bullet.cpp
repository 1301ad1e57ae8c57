// The bullet pool is not built yet: no bullet can be made, as with a full pool.
#include "projectiles/bullet.h"

void SpawnBullet(int32_t, int32_t, int32_t, int32_t) {}
