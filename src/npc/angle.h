// Eight-bit angles: 256 to a turn, 0 pointing right (+x), 64 down (+y), 128 left, 192 up. Sines
// and cosines are fixed point with 512 for 1; the inverse gives the angle of a vector. All by
// table look-up, so every machine moves characters the same way.
#pragma once

#include <cstdint>

// Fills the sine table. Done at start-up, before anything aims; also done when the program is
// loaded, so the tables are never empty.
void InitAngleTables();
// Only the low 8 bits of `angle` count.
int32_t AngleSin(int32_t angle);
int32_t AngleCos(int32_t angle);
// The angle of the direction from (x, y) towards the origin, that is of (-x, -y): callers pass
// their own position minus the target's. (0, 0) has no direction and gives 0.
uint8_t AngleOf(int32_t x, int32_t y);
