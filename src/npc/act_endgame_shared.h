// What the routines of the late regions' creatures share beyond npc/idioms.h (the Sanctum, the
// Throne Room, the Final Hollow, the Seal Chamber and the Black Void): pictures by facing, aim
// at the player, traits switched on and off, the map's edges, and children that take their
// maker's sheet.
#pragma once

#include <cstdint>

#include "npc/angle.h"
#include "npc/idioms.h"

// The frame of a left or right row of pictures by the character's facing; a frame outside
// 0..count-1 shows the first.
inline Rect ByFacing(const Npc& n, Rect (*left)(int), Rect (*right)(int), int32_t frame,
                     int32_t count) {
  if (frame < 0 || frame >= count) frame = 0;
  return n.direction == DirLeft ? left(frame) : right(frame);
}
// The frame of one row; a frame outside 0..count-1 shows the first.
inline Rect Frame(Rect (*cells)(int), int32_t frame, int32_t count) {
  return cells(frame < 0 || frame >= count ? 0 : frame);
}

inline void SetTrait(Npc& n, uint16_t trait) { n.traits |= trait; }
inline void ClearTrait(Npc& n, uint16_t trait) { n.traits &= static_cast<uint16_t>(~trait); }

// The angle from (x, y) towards the player's centre.
inline int32_t AngleToPlayerFrom(int32_t x, int32_t y) {
  return AngleOf(x - GamePlayer.x, y - GamePlayer.y);
}
// A shot of `type` from (x, y) along `angle` at `factor` times the unit speed (AngleCos and
// AngleSin of the angle), facing left, searching from slot 256; null when the array is full.
Npc* SpawnAimedShot(int32_t type, int32_t x, int32_t y, int32_t angle, int32_t factor);

// The map's size in subpixels.
int32_t MapWidthSubpixels();
int32_t MapHeightSubpixels();
// True once the centre has left the map on any side.
bool OutsideMap(const Npc& n);

// A character the maker spawns that draws from the maker's sheet (the maker's creatures drawn
// at the same rectangles there), with the maker as parent; null when the array is full.
Npc* SpawnOwnSheetChild(Npc& maker, int32_t type, int32_t x, int32_t y, int32_t vx, int32_t vy,
                        int32_t direction, int32_t start_index);

// Moves x by one pixel to each side in turn, round `centre_x`: a character trembling in place.
inline void Tremble(Npc& n, int32_t centre_x) {
  n.x = centre_x + ((n.stateTimer / 2) % 2 == 0 ? kPx : -kPx);
}

// Life as a trigger: true once the life has fallen to `threshold` or below.
inline bool LifeAtOrBelow(const Npc& n, int32_t threshold) { return n.life <= threshold; }
