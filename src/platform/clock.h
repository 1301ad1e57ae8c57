// Millisecond tick counter and sleep.
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary start; wraps at 2^32.
uint32_t PlatTicks();
void PlatSleep(uint32_t ms);
// A monotonic microsecond clock for measuring how long work takes (never for game logic).
uint64_t PlatMicroseconds();
