// Characters and boss parts against the map: solid blocks, the eight slopes, water and
// currents, read from the world's attribute table for each kind of body. Only the character's
// back, top and bottom extents count here; walls never change vx, and floors and ceilings stop
// vy whatever its sign.
#include "common/live_slots.h"
#include "npc/npc.h"
#include "world/background.h"
#include "world/map.h"
#include "world/tile_edges.h"

namespace {

struct Offset {
  int dx, dy;
};
// The neighbourhood in its order: the first four for small bodies, nine for characters of size
// 3, sixteen for large boss parts.
constexpr Offset kNeighbourhood[16] = {{0, 0},  {1, 0},  {0, 1},  {1, 1},   {2, 0},  {2, 1},
                                       {2, 2},  {0, 2},  {1, 2},  {-1, -1}, {-1, 0}, {-1, 1},
                                       {-1, 2}, {0, -1}, {1, -1}, {2, -1}};

int32_t Left(const Npc& n) { return n.x - n.hitBox.back; }
int32_t Right(const Npc& n) { return n.x + n.hitBox.back; }
int32_t Top(const Npc& n) { return n.y - n.hitBox.top; }
int32_t Bottom(const Npc& n) { return n.y + n.hitBox.bottom; }

// The walls need the box to reach the block's middle 10 pixels vertically; ceiling and floor
// need overlap with its middle 10 pixels across. Each check sees the position the one before
// left.
uint32_t HitSolidBlock(Npc& n, const TileEdges& t) {
  uint32_t hit = 0;
  if (Top(n) < t.T(5) && Bottom(n) > t.T(-5) && Left(n) < t.L(8) && Left(n) > t.L(0)) {
    n.x = t.L(8) + n.hitBox.back;
    hit |= HitLeftWall;
  }
  if (Top(n) < t.T(5) && Bottom(n) > t.T(-5) && Right(n) > t.L(-8) && Right(n) < t.L(0)) {
    n.x = t.L(-8) - n.hitBox.back;
    hit |= HitRightWall;
  }
  if (Left(n) < t.L(5) && Right(n) > t.L(-5) && Top(n) < t.T(8) && Top(n) > t.T(0)) {
    n.y = t.T(8) + n.hitBox.top;
    n.vy = 0;
    hit |= HitCeiling;
  }
  if (Left(n) < t.L(5) && Right(n) > t.L(-5) && Bottom(n) > t.T(-8) && Bottom(n) < t.T(0)) {
    n.y = t.T(-8) - n.hitBox.bottom;
    n.vy = 0;
    hit |= HitFloor;
  }
  return hit;
}

// A slope holds only the column that contains the centre; shape 5 (0x55) also holds a centre
// lying exactly on its left edge.
bool CentreOverSlope(int shape, const Npc& n, const TileEdges& t) {
  const bool inside_left = shape == 5 ? n.x >= t.L(-8) : n.x > t.L(-8);
  return inside_left && n.x < t.L(8);
}

uint32_t HitCeilingSlope(Npc& n, const TileEdges& t, int shape) {
  if (!CentreOverSlope(shape, n, t)) return 0;
  const int32_t s = SlopeSurface(shape, n.x, t);
  if (Top(n) < s && Bottom(n) > t.T(-8)) {
    n.y = s + n.hitBox.top;
    if (n.vy < 0) n.vy = 0;
    return HitCeiling;
  }
  return 0;
}

// The slope's kind bit is reported whenever the tile is in the neighbourhood, touched or not.
uint32_t HitFloorSlope(Npc& n, const TileEdges& t, int shape) {
  constexpr uint32_t kNear[4] = {NearSlope54, NearSlope55, NearSlope56, NearSlope57};
  const uint32_t near = kNear[shape - 4];
  if (!CentreOverSlope(shape, n, t)) return near;
  const int32_t s = SlopeSurface(shape, n.x, t);
  if (Bottom(n) > s && Top(n) < t.T(8)) {
    n.y = s - n.hitBox.bottom;
    if (n.vy > 0) n.vy = 0;
    return near | HitFloor | (shape <= 5 ? HitSlopeRisingLeft : HitSlopeRisingRight);
  }
  return near;
}

uint32_t HitWaterTile(const Npc& n, const TileEdges& t) {
  if (Left(n) < t.L(6) && Right(n) > t.L(-6) && Top(n) < t.T(6) && Bottom(n) > t.T(-6)) {
    return HitWater;
  }
  return 0;
}

// The tests the tile's attribute calls for: solid, then slope, then water; a current (and the
// water of its water form) counts for the whole tile.
uint32_t HitTile(Npc& n, int32_t i, int32_t j, TileBody body) {
  const uint8_t code = GetTileAttribute(i, j);
  const uint16_t e = GetTileAttributeInfo(code).effects[body];
  if (e == 0) return 0;
  const TileEdges t = {i, j};
  uint32_t hit = 0;
  const bool stop_tile = (e & EffectSolidUnlessTrait) && !(n.traits & TraitIgnoreStopTiles);
  if ((e & EffectSolid) || stop_tile) hit |= HitSolidBlock(n, t);
  if (e & EffectCeilingSlope) hit |= HitCeilingSlope(n, t, code & 0x3);
  if (e & EffectFloorSlope) hit |= HitFloorSlope(n, t, 4 + (code & 0x3));
  constexpr uint16_t kCurrents =
      EffectCurrentLeft | EffectCurrentUp | EffectCurrentRight | EffectCurrentDown;
  if (e & kCurrents) {
    if (e & EffectWater) hit |= HitWater;
    if (e & EffectCurrentLeft) hit |= HitCurrentLeft;
    if (e & EffectCurrentUp) hit |= HitCurrentUp;
    if (e & EffectCurrentRight) hit |= HitCurrentRight;
    if (e & EffectCurrentDown) hit |= HitCurrentDown;
  } else if (e & EffectWater) {
    hit |= HitWaterTile(n, t);
  }
  return hit;
}

}  // namespace

void CollideNpcsWithMap() {
  for (Npc& n : LiveSlots(Npcs, NpcAlive)) {
    if (n.traits & TraitIgnoreMap) continue;
    n.hitFlags = 0;
    const bool large = n.size >= 3;
    const int32_t bx = (large ? n.x - 0x1000 : n.x) / kSubpixelsPerTile;
    const int32_t by = (large ? n.y - 0x1000 : n.y) / kSubpixelsPerTile;
    const int tiles = large ? 9 : 4;
    for (int k = 0; k < tiles; ++k) {
      n.hitFlags |= HitTile(n, bx + kNeighbourhood[k].dx, by + kNeighbourhood[k].dy, BodyCharacter);
      // Below the stage's water level counts as water wherever the tile is.
      if (static_cast<int64_t>(n.y) > static_cast<int64_t>(WaterLevel) + 0x800) {
        n.hitFlags |= HitWater;
      }
    }
  }
}

void CollideBossWithMap() {
  for (Npc& n : LiveSlots(Boss, NpcAlive)) {
    if (n.traits & TraitIgnoreMap) continue;
    n.hitFlags = 0;
    const int32_t bx = n.x / kSubpixelsPerTile;
    const int32_t by = n.y / kSubpixelsPerTile;
    const int tiles = n.size >= 3 ? 16 : 4;
    for (int k = 0; k < tiles; ++k) {
      n.hitFlags |= HitTile(n, bx + kNeighbourhood[k].dx, by + kNeighbourhood[k].dy, BodyBoss);
    }
  }
}
