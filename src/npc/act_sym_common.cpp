// The helpers of sym_common.h.
#include "npc/sym_common.h"

#include "common/random.h"
#include "npc/idioms.h"
#include "world/map.h"

// Stateless helpers for character routines: a map bounds test, a smoke scatter and a
// direction-to-offset conversion. The bounds test compares the character's position, not its
// boxes, and a position exactly on a limit still counts as inside.
bool LeftTheMap(const Npc& n) {
  int16_t width = 0, height = 0;
  GetMapData(nullptr, &width, &height);
  // The map spans from 8 px left of tile 0's centre to 8 px right of the last tile's.
  const int32_t left = Pixels(-8) - kTile, top = Pixels(-8) - kTile;
  // With a width of 20, the last tile's centre is at 304 px and its edge at 312; the limit lies
  // one tile further.
  const int32_t right = Pixels(width * 16 - 8) + kTile, bottom = Pixels(height * 16 - 8) + kTile;
  return n.x < left || n.x > right || n.y < top || n.y > bottom;
}

void SmokeWithin(int32_t x, int32_t y, int32_t px, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    // Each axis is drawn separately, so the puffs fill a square, not a circle.
    const int32_t dx = RandomRange(-px, px) * kPx;
    const int32_t dy = RandomRange(-px, px) * kPx;
    SpawnNpc(NpcSmoke, x + dx, y + dy, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
  }
}

void StepAlong(int32_t direction, int32_t speed, int32_t* dx, int32_t* dy) {
  *dx = 0;
  *dy = 0;
  switch (direction) {
    case DirLeft:
      *dx = -speed;
      break;
    case DirUp:
      *dy = -speed;
      break;
    case DirRight:
      *dx = speed;
      break;
    case DirDown:
      *dy = speed;
      break;
    // Any other direction leaves both outputs zero, so ActCameraDolly can add them
    // unconditionally.
    default:
      break;
  }
}
