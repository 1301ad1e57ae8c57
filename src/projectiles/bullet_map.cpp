// Bullets against the map: the four tiles round each bullet's centre, what each does to it
// (read from the world's attribute table for bullets), then a corner test over the four as one
// 2 x 2 block. Bullets with bit 0x08 are pushed out; the others vanish. Tiles outside the map
// read as empty, so a bullet at or past the map's edge meets nothing there.
#include "audio/sound.h"
#include "common/live_slots.h"
#include "common/random.h"
#include "npc/npc.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "world/map.h"
#include "world/tile_edges.h"

namespace {

constexpr int32_t kSmokeType = 4;
constexpr int kBlockSmokePuffs = 4;

struct TileAt {
  int tx;
  int ty;
  uint8_t attribute;
  uint16_t effects;  // TileEffect bits for bullets
};

bool Live(const Bullet& b) { return (b.status & kBulletLive) != 0; }

// A breakable block hit by a block-breaking bullet turns into the tile before it.
void BreakBlock(Bullet& b, const TileAt& t) {
  if (!(b.bits & BulletPiercesBlocks)) b.status = 0;
  SpawnCaret(b.x, b.y, CaretPuff, DirLeft);
  PlaySoundEffect(SoundCrash, SoundPlayOnce);
  for (int i = 0; i < kBlockSmokePuffs; ++i) {
    const int32_t vy = RandomRange(-0x200, 0x200);
    const int32_t vx = RandomRange(-0x200, 0x200);
    SpawnNpc(kSmokeType, t.tx * kSubpixelsPerTile, t.ty * kSubpixelsPerTile, vx, vy, DirLeft,
             nullptr, kSpawnedNpcFirstSlot);
  }
  ShiftTile(t.tx, t.ty);
}

// The whole 16 x 16 square against the block box: reported, and breakable blocks broken.
uint32_t HitSolidTile(Bullet& b, const TileAt& t) {
  const TileEdges e{t.tx, t.ty};
  if (!(b.x - b.blockHalfW < e.L(8) && b.x + b.blockHalfW > e.L(-8) &&
        b.y - b.blockHalfH < e.T(8) && b.y + b.blockHalfH > e.T(-8))) {
    return 0;
  }
  if ((b.bits & (BulletBreaksBlocks | BulletPiercesBlocks)) && (t.effects & EffectBreakable)) {
    BreakBlock(b, t);
  }
  return BulletHitSolid;
}

// A slope tile against the bullet's centre (with a fixed half-height of 0x400).
uint32_t HitSlopeTile(Bullet& b, const TileAt& t) {
  const TileEdges e{t.tx, t.ty};
  const int shape = t.attribute & 0x7;
  const int32_t s = SlopeSurface(shape, b.x, e);
  bool touched;
  int32_t pushed;
  uint32_t result;
  if (shape <= 3) {
    touched = e.L(-8) < b.x && b.x < e.L(8) && b.y - 0x400 < s && b.y + 0x400 > e.T(-8);
    pushed = s + 0x400;
    result = shape <= 1 ? (BulletHitCeilingSlopeUp | BulletHitCeiling)
                        : (BulletHitCeilingSlopeDown | BulletHitCeiling);
  } else {
    // The first floor shape leaves a sliver at its left edge open.
    const bool across =
        shape == 4 ? (b.x < e.L(8) && b.x - 0x200 > e.L(-8)) : (e.L(-8) < b.x && b.x < e.L(8));
    touched = across && b.y + 0x400 > s && b.y - 0x400 < e.T(8);
    pushed = s - 0x400;
    result = shape <= 5 ? (BulletHitFloorSlopeLeft | BulletHitFloor)
                        : (BulletHitFloorSlopeRight | BulletHitFloor);
  }
  if (!touched) return 0;
  if (b.bits & BulletPushedOut) {
    b.y = pushed;
  } else {
    BulletVanish(b);
  }
  return result;
}

uint32_t HitTile(Bullet& b, const TileAt& t) {
  if (t.effects & (EffectSolid | EffectOverlapOnly)) return HitSolidTile(b, t);
  if (t.effects & (EffectFloorSlope | EffectCeilingSlope)) return HitSlopeTile(b, t);
  return 0;
}

// The four tiles as one block: which of its sides are walls for this bullet. Tiles that only
// report an overlap are no walls, and a bullet that pierces blocks goes through breakable ones.
uint32_t HitCorner(Bullet& b, const TileAt tiles[4]) {
  bool solid[4];
  for (int k = 0; k < 4; ++k) {
    const uint16_t fx = tiles[k].effects;
    solid[k] = (fx & EffectSolid) && !((b.bits & BulletPiercesBlocks) && (fx & EffectBreakable));
  }
  const bool top_left = solid[0], top_right = solid[1], bottom_left = solid[2],
             bottom_right = solid[3];
  const TileEdges e{tiles[0].tx, tiles[0].ty};
  const int32_t cx = e.L(8);
  const int32_t cy = e.T(8);
  const int32_t left = b.x - b.blockHalfW, right = b.x + b.blockHalfW;
  const int32_t top = b.y - b.blockHalfH, bottom = b.y + b.blockHalfH;

  // One side of the block: both tiles of it solid, or only one with the bullet reaching past
  // the middle 0x600 on that tile's side.
  auto side = [](bool first, bool second, bool reaches, bool beyond_first, bool beyond_second) {
    if (!reaches) return false;
    if (first && second) return true;
    if (first) return beyond_first;
    if (second) return beyond_second;
    return false;
  };
  uint32_t hit = 0;
  if (side(top_left, bottom_left, left < cx, top<cy - 0x600, bottom> cy + 0x600)) {
    hit |= BulletHitLeft;
  }
  if (side(top_right, bottom_right, right > cx, top<cy - 0x600, bottom> cy + 0x600)) {
    hit |= BulletHitRight;
  }
  if (side(top_left, top_right, top < cy, left<cx - 0x600, right> cx + 0x600)) {
    hit |= BulletHitCeiling;
  }
  if (side(bottom_left, bottom_right, bottom > cy, left<cx - 0x600, right> cx + 0x600)) {
    hit |= BulletHitFloor;
  }
  if (hit == 0) return 0;

  if (!(b.bits & BulletPushedOut)) {
    BulletVanish(b);
  } else if (hit & BulletHitLeft) {
    b.x = cx + b.blockHalfW;
  } else if (hit & BulletHitRight) {
    b.x = cx - b.blockHalfW;
  } else if (hit & BulletHitCeiling) {
    b.y = cy + b.blockHalfH;
  } else {
    b.y = cy - b.blockHalfH;
  }
  return hit;
}

}  // namespace

void CollideBulletsWithMap() {
  for (Bullet& b : LiveSlots(Bullets, kBulletLive)) {
    const int tx = b.x / 16 / kSubpixelsPerPixel;
    const int ty = b.y / 16 / kSubpixelsPerPixel;
    TileAt tiles[4] = {
        {tx, ty, 0, 0}, {tx + 1, ty, 0, 0}, {tx, ty + 1, 0, 0}, {tx + 1, ty + 1, 0, 0}};
    for (TileAt& t : tiles) {
      t.attribute = GetTileAttribute(t.tx, t.ty);
      t.effects = GetTileAttributeInfo(t.attribute).effects[BodyBullet];
    }
    b.hitFlags = 0;
    if (b.bits & BulletIgnoreMap) continue;
    for (const TileAt& t : tiles) {
      if (!Live(b)) break;
      b.hitFlags |= HitTile(b, t);
    }
    // Runs even when a tile has just freed the bullet.
    b.hitFlags |= HitCorner(b, tiles);
  }
}
