// The helpers of act_endgame_shared.h that are more than a line.
#include "npc/act_endgame_shared.h"

#include "world/map.h"

Npc* SpawnAimedShot(int32_t type, int32_t x, int32_t y, int32_t angle, int32_t factor) {
  return SpawnNpc(type, x, y, AngleCos(angle) * factor, AngleSin(angle) * factor, DirLeft, nullptr,
                  kSpawnedNpcFirstSlot);
}

int32_t MapWidthSubpixels() {
  int16_t width = 0;
  GetMapData(nullptr, &width, nullptr);
  return width * kTile;
}

int32_t MapHeightSubpixels() {
  int16_t height = 0;
  GetMapData(nullptr, nullptr, &height);
  return height * kTile;
}

bool OutsideMap(const Npc& n) {
  // Tile i spans 8 px either side of 16 * i, so the map runs from -8 px to 16 * size - 8 px.
  const int32_t left = -Pixels(8);
  return n.x < left || n.y < left || n.x > MapWidthSubpixels() + left ||
         n.y > MapHeightSubpixels() + left;
}

Npc* SpawnOwnSheetChild(Npc& maker, int32_t type, int32_t x, int32_t y, int32_t vx, int32_t vy,
                        int32_t direction, int32_t start_index) {
  Npc* child = SpawnChild(type, x, y, vx, vy, direction, &maker, start_index);
  if (child != nullptr) child->surface = maker.surface;
  return child;
}
