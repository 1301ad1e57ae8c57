// The program's one random generator. Never seeded from the clock, so a recorded input
// replays identically.
#pragma once

#include <cstdint>

// state = state * 214013 + 2531011 (mod 2^32); a draw is bits 16-30 of the new state.
void SeedRandom(uint32_t seed);
uint32_t RandomState();
int32_t RandomRaw();
// min + raw % (max - min + 1); callers pass min <= max.
int32_t RandomRange(int32_t min, int32_t max);
