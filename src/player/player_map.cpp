// The player against the map: solid blocks, the eight slopes, water, spikes and currents.
// Spikes and currents are only reported here; the next PlayerAct acts on them.
#include "audio/sound.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "player/player.h"
#include "projectiles/caret.h"
#include "world/background.h"
#include "world/map.h"
#include "world/tile_edges.h"

namespace {

// A bump at speed: the sound and two puffs of dust at the top of the head.
void BumpHead(const Player& p) {
  if (!(p.status & StatusHidden) && p.vy < -0x200) {
    PlaySoundEffect(SoundHeadBump, SoundPlayOnce);
    SpawnCaret(p.x, p.y - p.hitBox.top, CaretDust, DirLeft);
    SpawnCaret(p.x, p.y - p.hitBox.top, CaretDust, DirLeft);
  }
}

void Land(Player& p) {
  if (p.vy > 0x400) PlaySoundEffect(SoundLanding, SoundPlayOnce);
  if (p.vy > 0) p.vy = 0;
}

// The walls catch a box that reaches the block's middle 8 pixels vertically and whose edge is
// in the near half; the ceiling and floor need overlap with the middle 10 pixels across.
uint32_t HitSolidBlock(Player& p, const TileEdges& t) {
  const int32_t back = p.hitBox.back, top = p.hitBox.top, bottom = p.hitBox.bottom;
  uint32_t hit = 0;
  if (p.y - top < t.T(4) && p.y + bottom > t.T(-4) && p.x - back < t.L(8) && p.x - back > t.L(0)) {
    p.x = t.L(8) + back;
    if (p.vx < -0x180) p.vx = -0x180;
    if (!(KeyHeld & KeyLeft) && p.vx < 0) p.vx = 0;
    hit |= HitLeftWall;
  }
  if (p.y - top < t.T(4) && p.y + bottom > t.T(-4) && p.x + back > t.L(-8) && p.x + back < t.L(0)) {
    p.x = t.L(-8) - back;
    if (p.vx > 0x180) p.vx = 0x180;
    if (!(KeyHeld & KeyRight) && p.vx > 0) p.vx = 0;
    hit |= HitRightWall;
  }
  if (p.x - back < t.L(5) && p.x + back > t.L(-5) && p.y - top < t.T(8) && p.y - top > t.T(0)) {
    p.y = t.T(8) + top;
    BumpHead(p);
    if (p.vy < 0) p.vy = 0;
    hit |= HitCeiling;
  }
  if (p.x - back < t.L(5) && p.x + back > t.L(-5) && p.y + bottom > t.T(-8) &&
      p.y + bottom < t.T(0)) {
    p.y = t.T(-8) - bottom;
    Land(p);
    hit |= HitFloor;
  }
  return hit;
}

uint32_t HitCeilingSlope(Player& p, const TileEdges& t, int shape) {
  const int32_t s = SlopeSurface(shape, p.x, t);
  if (t.L(-8) < p.x && p.x < t.L(8) && p.y - p.hitBox.top < s && p.y + p.hitBox.bottom > t.T(-8)) {
    p.y = s + p.hitBox.top;
    BumpHead(p);
    if (p.vy < 0) p.vy = 0;
    return HitCeiling;
  }
  return 0;
}

uint32_t HitFloorSlope(Player& p, const TileEdges& t, int shape) {
  constexpr uint32_t kNear[4] = {NearSlope54, NearSlope55, NearSlope56, NearSlope57};
  const uint32_t near = kNear[shape - 4];
  const int32_t s = SlopeSurface(shape, p.x, t);
  if (t.L(-8) < p.x && p.x < t.L(8) && p.y + p.hitBox.bottom > s && p.y - p.hitBox.top < t.T(8)) {
    p.y = s - p.hitBox.bottom;
    Land(p);
    const uint32_t rising = shape <= 5 ? HitSlopeRisingLeft : HitSlopeRisingRight;
    return near | HitFloor | rising;
  }
  return near;
}

uint32_t HitWaterTile(const Player& p, const TileEdges& t) {
  const int32_t back = p.hitBox.back;
  if (p.x - back < t.L(5) && p.x + back > t.L(-5) && p.y - p.hitBox.top < t.T(5) &&
      p.y + p.hitBox.bottom > t.T(0)) {
    return HitWater;
  }
  return 0;
}

// A fixed 4-pixel box around the player's centre against the middle 8 x 6 pixels of the tile.
bool TouchesSpike(const Player& p, const TileEdges& t) {
  return p.x - 0x800 < t.L(4) && p.x + 0x800 > t.L(-4) && p.y - 0x800 < t.T(3) &&
         p.y + 0x800 > t.T(-3);
}

uint32_t HitCurrent(const Player& p, const TileEdges& t, uint32_t bit) {
  const int32_t back = p.hitBox.back;
  if (p.x - back < t.L(6) && p.x + back > t.L(-6) && p.y - p.hitBox.top < t.T(6) &&
      p.y + p.hitBox.bottom > t.T(-6)) {
    return bit;
  }
  return 0;
}

// The tests a tile's attribute calls for, in their order: the solid block, the spike, the
// slope or the current, and last the water of the water forms.
uint32_t HitTile(Player& p, int32_t i, int32_t j) {
  const uint8_t code = GetTileAttribute(i, j);
  const uint16_t effects = GetTileAttributeInfo(code).effects[BodyPlayer];
  if (effects == 0) return 0;
  const TileEdges t = {i, j};
  uint32_t hit = 0;
  if (effects & EffectSolid) hit |= HitSolidBlock(p, t);
  if (effects & EffectHurts) {
    // Spikes under water report the water with them, from the spike's own box.
    if (TouchesSpike(p, t)) {
      hit |= (effects & EffectWater) ? HitWater | HitSpike | HitSpikeWater : HitSpike;
    }
    return hit;
  }
  if (effects & EffectCeilingSlope) hit |= HitCeilingSlope(p, t, code & 0x3);
  if (effects & EffectFloorSlope) hit |= HitFloorSlope(p, t, 4 + (code & 0x3));
  if (effects & EffectCurrentLeft) hit |= HitCurrent(p, t, HitCurrentLeft);
  if (effects & EffectCurrentUp) hit |= HitCurrent(p, t, HitCurrentUp);
  if (effects & EffectCurrentRight) hit |= HitCurrent(p, t, HitCurrentRight);
  if (effects & EffectCurrentDown) hit |= HitCurrent(p, t, HitCurrentDown);
  if (effects & EffectWater) hit |= HitWaterTile(p, t);
  return hit;
}

}  // namespace

void CollidePlayerWithMap() {
  Player& p = GamePlayer;
  // The tile whose centre is at or up-left of the player's (truncating toward zero, so a
  // negative coordinate still looks at columns or rows 0 and 1), and its three neighbours.
  const int32_t tx = p.x / 16 / kSubpixelsPerPixel;
  const int32_t ty = p.y / 16 / kSubpixelsPerPixel;
  p.hitFlags |= HitTile(p, tx, ty);
  p.hitFlags |= HitTile(p, tx + 1, ty);
  p.hitFlags |= HitTile(p, tx, ty + 1);
  p.hitFlags |= HitTile(p, tx + 1, ty + 1);
  // Below the rising water surface of the background, 4 pixels down.
  if (p.y > WaterLevel + 0x800) p.hitFlags |= HitWater;
}
