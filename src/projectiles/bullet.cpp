// The bullet pool: the type table, spawning, the routine dispatch, drawing and the counts
// characters and weapons ask for.
#include "projectiles/bullet.h"

#include "common/live_slots.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "projectiles/bullet_routines.h"

// A slot is free when its kBulletLive bit is clear. Spawning takes the first free one, so the
// order in the array says nothing about age.
Bullet Bullets[kBulletCount];
// Both counters go back to 0 in ResetBullets, while ClearBullets leaves them running.
uint32_t WaveShotCounter = 0;
uint32_t RocketShotCounter = 0;

// damage, hits, range, bits, enemy W H, block W H, view L T R B (pixels).
const BulletTypeInfo BulletTypeTable[kBulletTypeCount] = {
    {0, 0, 0, 0x00, 0, 0, 0, 0, 0, 0, 0, 0},         // 0: none
    {4, 1, 20, 0x24, 4, 4, 2, 2, 8, 8, 8, 8},        // 1-3: wave shot
    {6, 1, 23, 0x24, 4, 4, 2, 2, 8, 8, 8, 8},        //
    {8, 1, 30, 0x24, 4, 4, 2, 2, 8, 8, 8, 8},        //
    {1, 1, 8, 0x20, 6, 6, 2, 2, 8, 8, 8, 8},         // 4-6: beam
    {2, 1, 12, 0x20, 6, 6, 2, 2, 8, 8, 8, 8},        //
    {4, 1, 16, 0x20, 6, 6, 2, 2, 8, 8, 8, 8},        //
    {2, 2, 100, 0x08, 8, 16, 4, 2, 8, 8, 8, 8},      // 7-9: fireball
    {3, 2, 100, 0x08, 4, 4, 4, 2, 8, 8, 8, 8},       //
    {3, 2, 100, 0x08, 4, 4, 4, 2, 8, 8, 8, 8},       //
    {2, 1, 20, 0x20, 2, 2, 2, 2, 8, 8, 8, 8},        // 10-12: machine gun
    {4, 1, 20, 0x20, 2, 2, 2, 2, 8, 8, 8, 8},        //
    {6, 1, 20, 0x20, 2, 2, 2, 2, 8, 8, 8, 8},        //
    {0, 10, 50, 0x28, 2, 2, 2, 2, 8, 8, 8, 8},       // 13-15: missile
    {0, 10, 70, 0x28, 4, 4, 4, 4, 8, 8, 8, 8},       //
    {0, 10, 90, 0x28, 4, 4, 0, 0, 8, 8, 8, 8},       //
    {1, 100, 100, 0x14, 16, 16, 0, 0, 0, 0, 0, 0},   // 16-18: missile blast
    {1, 100, 100, 0x14, 16, 16, 0, 0, 0, 0, 0, 0},   //
    {1, 100, 100, 0x14, 16, 16, 0, 0, 0, 0, 0, 0},   //
    {1, 1, 20, 0x08, 2, 2, 2, 2, 4, 4, 4, 4},        // 19-21: bubbles
    {2, 1, 20, 0x08, 2, 2, 2, 2, 4, 4, 4, 4},        //
    {2, 1, 20, 0x08, 4, 4, 4, 4, 4, 4, 4, 4},        //
    {3, 1, 32, 0x20, 2, 2, 2, 2, 4, 4, 4, 4},        // 22: bubble spine
    {0, 100, 0, 0x24, 8, 8, 8, 8, 12, 12, 12, 12},   // 23: slash
    {127, 1, 2, 0x04, 8, 4, 8, 4, 0, 0, 0, 0},       // 24: a character's strike
    {15, 1, 30, 0x24, 8, 8, 4, 2, 8, 8, 8, 8},       // 25-27: blade
    {6, 3, 18, 0x24, 10, 10, 4, 2, 12, 12, 12, 12},  //
    {1, 100, 30, 0x24, 6, 6, 4, 4, 12, 12, 12, 12},  //
    {0, 10, 30, 0x28, 2, 2, 2, 2, 8, 8, 8, 8},       // 28-30: heavy missile
    {0, 10, 40, 0x28, 4, 4, 4, 4, 8, 8, 8, 8},       //
    {0, 10, 40, 0x28, 4, 4, 0, 0, 8, 8, 8, 8},       //
    {2, 100, 100, 0x14, 12, 12, 0, 0, 0, 0, 0, 0},   // 31-33: heavy blast
    {2, 100, 100, 0x14, 12, 12, 0, 0, 0, 0, 0, 0},   //
    {2, 100, 100, 0x14, 12, 12, 0, 0, 0, 0, 0, 0},   //
    {4, 4, 20, 0x20, 4, 4, 3, 3, 8, 8, 24, 8},       // 34-36: pierce shot
    {4, 2, 20, 0x20, 2, 2, 2, 2, 8, 8, 24, 8},       //
    {1, 1, 20, 0x20, 2, 2, 2, 2, 8, 8, 24, 8},       //
    {4, 4, 30, 0x40, 6, 6, 3, 3, 8, 8, 8, 8},        // 37-39: charge shot
    {8, 8, 30, 0x40, 6, 6, 3, 3, 8, 8, 8, 8},        //
    {12, 12, 30, 0x40, 6, 6, 3, 3, 8, 8, 8, 8},      //
    {3, 100, 30, 0x20, 6, 6, 3, 3, 4, 4, 4, 4},      // 40-42: charge shot trail
    {6, 100, 30, 0x20, 6, 6, 3, 3, 4, 4, 4, 4},      //
    {11, 100, 30, 0x20, 6, 6, 3, 3, 4, 4, 4, 4},     //
    {4, 4, 20, 0x20, 4, 4, 3, 3, 8, 8, 24, 8},       // 43: a character's pierce shot
    {0, 4, 4, 0x04, 0, 0, 0, 0, 0, 0, 0, 0},         // 44: screen-wide strike
    {1, 1, 1, 0x24, 1, 1, 1, 1, 1, 1, 1, 1},         // 45: the stars' touch
};

// Copies the type's table row into the first free slot, so later changes to the bullet don't touch
// the table. A type outside 1 to kBulletTypeCount - 1 is ignored, and with the pool full the shot
// is dropped without notice to the caller.
void SpawnBullet(int32_t type, int32_t x, int32_t y, int32_t direction) {
  if (type < 1 || type >= kBulletTypeCount) return;
  for (Bullet& b : Bullets) {
    if (b.status & kBulletLive) continue;
    const BulletTypeInfo& t = BulletTypeTable[type];
    // Wipes what the slot's last bullet left behind. This has to precede the assignments below,
    // and fields not set there keep their defaults.
    b = Bullet();
    b.type = type;
    b.status = kBulletLive;
    b.direction = static_cast<uint8_t>(direction);
    b.damage = t.damage;
    b.hits = t.hits;
    b.range = t.range;
    b.bits = t.bits;
    // The table is in pixels, but positions and boxes are kept in subpixels, so each size is
    // scaled once here.
    b.enemyHalfW = t.enemyHalfW * kSubpixelsPerPixel;
    b.enemyHalfH = t.enemyHalfH * kSubpixelsPerPixel;
    b.blockHalfW = t.blockHalfW * kSubpixelsPerPixel;
    b.blockHalfH = t.blockHalfH * kSubpixelsPerPixel;
    b.viewBox = {t.viewLeft * kSubpixelsPerPixel, t.viewTop * kSubpixelsPerPixel,
                 t.viewRight * kSubpixelsPerPixel, t.viewBottom * kSubpixelsPerPixel};
    b.x = x;
    b.y = y;
    return;
  }
}

void ActBullets() {
  for (Bullet& b : LiveSlots(Bullets, kBulletLive)) {
    // A bullet with no hits left is freed before its routine runs, so it neither moves nor acts
    // again.
    if (b.hits < 1) {
      b.status = 0;
      continue;
    }
    RunBulletRoutine(b);
  }
}

void DrawBullets(int32_t camera_x, int32_t camera_y) {
  // Camera and bullet are each cut to whole pixels before subtracting. A bullet at 1.5 pixels with
  // the camera at 0.75 lands on 1 - 0 = 1, whereas cutting the difference of 0.75 would give 0.
  const int32_t cam_x = camera_x / kSubpixelsPerPixel;
  const int32_t cam_y = camera_y / kSubpixelsPerPixel;
  for (const Bullet& b : LiveSlots(Bullets, kBulletLive)) {
    if (b.type < 1 || b.type >= kBulletTypeCount) continue;
    const Rect& r = b.spriteRect;
    // An empty or inverted picture rectangle means there is nothing to draw this frame.
    if (r.right <= r.left || r.bottom <= r.top) continue;
    // The view box is given for a bullet flying left; the other directions turn it.
    int32_t x, y;
    // Type 34 has view box 8, 8, 24, 8. Flying left it is drawn from 8 pixels left of its
    // position, flying right from 24 left, flying up from 8 above and flying down from 24 above,
    // so the long side stays behind the bullet.
    switch (b.direction) {
      case DirLeft:
        x = b.x - b.viewBox.left;
        y = b.y - b.viewBox.top;
        break;
      case DirUp:
        x = b.x - b.viewBox.top;
        y = b.y - b.viewBox.left;
        break;
      case DirRight:
        x = b.x - b.viewBox.right;
        y = b.y - b.viewBox.top;
        break;
      case DirDown:
        x = b.x - b.viewBox.top;
        y = b.y - b.viewBox.right;
        break;
      default:
        // Goes on to the next bullet, as x and y have no value for any other direction.
        continue;
    }
    BlitRect(ScreenClipRect, x / kSubpixelsPerPixel - cam_x, y / kSubpixelsPerPixel - cam_y, r,
             SurfBullet);
  }
}

// Only the status is cleared; the remaining fields stay until SpawnBullet wipes the slot.
void ClearBullets() {
  for (Bullet& b : Bullets) b.status = 0;
}

void ResetBullets() {
  for (Bullet& b : Bullets) b = Bullet();
  WaveShotCounter = 0;
  RocketShotCounter = 0;
}

// Groups types in threes by integer division: 13 to 15 give 5, the missile, and 16 to 18 give 6,
// its blast. Code 8 takes in 22 to 24, so the slash and a character's strike count along with the
// bubble spine. Renumbering the types would break this grouping.
int CountBulletsOfWeapon(int32_t code) {
  int n = 0;
  for (const Bullet& b : LiveSlots(Bullets, kBulletLive)) {
    if ((b.type + 2) / 3 == code) ++n;
  }
  return n;
}

int CountBulletsOfType(int32_t type) {
  int n = 0;
  for (const Bullet& b : Bullets) {
    if ((b.status & kBulletLive) && b.type == type) ++n;
  }
  return n;
}

bool AnyHeavyBulletAlive() {
  for (const Bullet& b : Bullets) {
    if (!(b.status & kBulletLive)) continue;
    const int32_t t = b.type;
    // Covers missiles and their blasts (13-18), the slash (23), then blade, heavy missiles and
    // heavy blasts (25-33). Type 24, a character's strike, is left out between them.
    if ((t >= 13 && t <= 18) || t == 23 || (t >= 25 && t <= 33)) return true;
  }
  return false;
}

// Counts by the live bit alone, so a bullet whose hits have run out is included until ActBullets
// frees it.
int CountLiveBullets() {
  int n = 0;
  for (const Bullet& b : Bullets) n += (b.status & kBulletLive) ? 1 : 0;
  return n;
}
