// The geometry every body's map pass shares: the edges of the tile under test and the surface
// of the eight half-height slopes. The rules of who stops where differ between the player and
// the characters and stay in their own passes.
#pragma once

#include <cstdint>

#include "common/types.h"

// Edges of tile (i, j): L(n) and T(n) are n pixels right of and below its centre, in subpixels.
struct TileEdges {
  int32_t i;
  int32_t j;
  int32_t L(int32_t n) const { return (16 * i + n) * kSubpixelsPerPixel; }
  int32_t T(int32_t n) const { return (16 * j + n) * kSubpixelsPerPixel; }
};

// The y of a slope's surface under x. Each slope is a half-height ramp: its surface moves 8
// pixels across the 16-pixel tile. Shapes 0-3 hang from above (attributes 0x50-0x53), 4-7 stand
// below (0x54-0x57); 0x54 over 0x55 rise toward the left, 0x57 over 0x56 toward the right.
inline int32_t SlopeSurface(int shape, int32_t x, const TileEdges& t) {
  const int32_t h = (x - t.i * kSubpixelsPerTile) / 2;
  const int32_t centre = t.j * kSubpixelsPerTile;
  switch (shape) {
    case 0:
    case 6:
      return centre - h + 0x800;
    case 1:
      return centre - h - 0x800;
    case 2:
    case 4:
      return centre + h - 0x800;
    case 3:
    case 5:
      return centre + h + 0x800;
    default:
      return centre - h - 0x800;
  }
}
