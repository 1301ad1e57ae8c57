// Small helpers the routines of the symbols sheet's types share (act_sym_*.cpp).
#pragma once

#include <cstdint>

#include "npc/npc.h"

// True once the character is more than a tile beyond any edge of the map: what flies off the
// map with nothing left to meet is gone.
bool LeftTheMap(const Npc& n);
// `count` smoke puffs (type 4, direction 0) within `px` pixels of (x, y) on both axes.
void SmokeWithin(int32_t x, int32_t y, int32_t px, int32_t count);
// Where a slide along direction 0-3 goes, per frame: dx, dy of `speed` (none for any other
// direction).
void StepAlong(int32_t direction, int32_t speed, int32_t* dx, int32_t* dy);
