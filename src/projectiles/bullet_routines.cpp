// The routine table of the bullet types and the steps the routines share.
#include "projectiles/bullet_routines.h"

#include <iterator>

#include "npc/npc.h"
#include "projectiles/caret.h"

namespace {

// Indexed directly by b.type, so an entry's position decides which types it serves. The assert
// below checks the number of entries, not their order: two swapped entries still compile.
constexpr BulletRoutine kRoutines[] = {
    nullptr,           // 0
    ActWaveShot,       // 1
    ActWaveShotLarge,  // 2
    ActWaveShotLarge,  // 3
    ActBeam,           // 4
    ActBeam,           // 5
    ActBeam,           // 6
    ActFireball,       // 7
    ActFireball,       // 8
    ActFireball,       // 9
    ActMachineGun,     // 10
    ActMachineGun,     // 11
    ActMachineGun,     // 12
    ActRocket,         // 13
    ActRocket,         // 14
    ActRocket,         // 15
    ActBlast,          // 16
    ActBlast,          // 17
    ActBlast,          // 18
    ActSmallBubble,    // 19
    ActBubble,         // 20
    ActHeldBubble,     // 21
    ActSpine,          // 22
    ActSlash,          // 23
    ActStrike,         // 24
    ActBlade,          // 25
    ActBlade,          // 26
    ActStickingBlade,  // 27
    ActRocket,         // 28
    ActRocket,         // 29
    ActRocket,         // 30
    ActBlast,          // 31
    ActBlast,          // 32
    ActBlast,          // 33
    ActPierceShot,     // 34
    ActPierceShot,     // 35
    ActPierceShot,     // 36
    ActChargeShot,     // 37
    ActChargeShot,     // 38
    ActChargeShot,     // 39
    ActChargeTrail,    // 40
    ActChargeTrail,    // 41
    ActChargeTrail,    // 42
    ActPierceShot,     // 43
    ActScreenStrike,   // 44
    ActStarTouch,      // 45
};

// One routine for each type 0-45, in type order.
static_assert(std::size(kRoutines) == kBulletTypeCount,
              "the bullet routine table needs one entry per type");

}  // namespace

void RunBulletRoutine(Bullet& b) {
  // Tested before the table read, so a negative or too large type cannot index outside kRoutines.
  if (b.type < 1 || b.type >= kBulletTypeCount) return;
  const BulletRoutine routine = kRoutines[b.type];
  if (routine != nullptr) routine(b);
}

bool ExpireByRange(Bullet& b) {
  // The age goes up before the test: with a range of 5, calls 1 to 5 return false and the sixth
  // frees the bullet. A caller has to return on true, since the slot is already free.
  if (++b.age <= b.range) return false;
  b.status = 0;
  SpawnCaret(b.x, b.y, CaretShotFlash, DirLeft);
  return true;
}

void SetSpeedAlong(Bullet& b, int32_t speed) {
  // Both axes are cleared first, so an unknown direction leaves the bullet still. A speed across
  // the path has to be set after this call, as ActMachineGun does.
  b.vx = 0;
  b.vy = 0;
  switch (b.direction) {
    case DirLeft:
      b.vx = -speed;
      break;
    case DirUp:
      b.vy = -speed;
      break;
    case DirRight:
      b.vx = speed;
      break;
    case DirDown:
      b.vy = speed;
      break;
    default:
      break;
  }
}

// The speed across is left alone, which lets ActWaveShotLarge speed up while it weaves. Nothing
// stops at zero: a large enough negative amount reverses the bullet.
void AddSpeedAlong(Bullet& b, int32_t amount) {
  switch (b.direction) {
    case DirLeft:
      b.vx -= amount;
      break;
    case DirUp:
      b.vy -= amount;
      break;
    case DirRight:
      b.vx += amount;
      break;
    case DirDown:
      b.vy += amount;
      break;
    default:
      break;
  }
}

void MoveBullet(Bullet& b) {
  b.x += b.vx;
  b.y += b.vy;
}

bool FirstBulletFrame(Bullet& b) {
  // The routines in bullet_shots.cpp that use this call MoveBullet just when it returns false, so
  // a new shot spends its first frame where it was spawned.
  if (b.state != 0) return false;
  b.state = 1;
  return true;
}

void SpawnFromBullet(int32_t npc_type, int32_t x, int32_t y, int32_t vx, int32_t vy,
                     int32_t direction) {
  SpawnNpc(npc_type, x, y, vx, vy, direction, nullptr, kSpawnedNpcFirstSlot);
}
