/*
 * Steps a linear congruential generator whose single state is shared by all callers, so each draw
 * shifts the results of later ones.
 */
#include "common/random.h"

namespace {
uint32_t g_state = 0;
}

void SeedRandom(uint32_t seed) { g_state = seed; }

uint32_t RandomState() { return g_state; }

int32_t RandomRaw() {
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int32_t>((g_state >> 16) & 0x7FFF);
}

int32_t RandomRange(int32_t min, int32_t max) {
  int32_t range = max - min + 1;
  // Returns without a draw, so the state does not advance.
  if (range <= 0) return min;
  return min + RandomRaw() % range;
}
