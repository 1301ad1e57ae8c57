// The Crown's outpost in the Dunefield (the Scout sheet): the winged mount and its rider, and
// the gunner who ducks the missiles.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/angle.h"
#include "npc/idioms.h"
#include "npc/routines_030_059.h"
#include "npc/routines_090_119.h"
#include "projectiles/bullet.h"

namespace {

Rect ByFacing(const Npc& n, Rect (*left)(int), Rect (*right)(int), int frame) {
  return n.direction == DirLeft ? left(frame) : right(frame);
}

// The first slot after the character's own, so a child made there moves after it each frame.
int32_t SlotAfter(const Npc& n) { return static_cast<int32_t>(&n - Npcs) + 1; }

enum MountState { kMountWaiting = 1, kMountChasing = 2 };
enum RiderState { kRiderRiding = 1, kRiderOnFoot = 20 };
enum RiderFrame { kRiderSeated = 0, kRiderFiring = 1, kRiderStanding = 2, kRiderHopping = 3 };

constexpr int32_t kRiderPairEvery = 80;  // frames from one pair of shots to the next
constexpr int32_t kRiderSecondShot = 8;  // frames between the two shots of a pair

enum GunnerState {
  kGunnerWaiting = 1,
  kGunnerWalking = 2,
  kGunnerFiring = 3,
  kGunnerCrouching = 10,
};
enum GunnerFrame {
  kGunnerStand = 0,
  kGunnerStep = 1,
  kGunnerFire = 3,
  kGunnerFireUp = 4,
  kGunnerCrouch = 5
};

}  // namespace

// Waits, wings beating, until the player is within 320 px each way; then brings out its rider
// and chases the player, keeping 32 px above him (16 a frame on each axis, cap 1024), thrown
// back at 256 by the map. While it shakes from a hit it sags and stops.
void ActRiderMount(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kMountWaiting;
      [[fallthrough]];
    case kMountWaiting:
      if (PlayerNear(n, 320, 320)) {
        n.state = kMountChasing;
        SpawnChild(NpcRiderGunner, n.x, n.y - Pixels(12), 0, 0, n.direction, &n, SlotAfter(n));
      }
      break;
    case kMountChasing:
      FacePlayer(n);
      if (n.shake != 0) {
        n.vx = 0;
        n.vy = 128;
        break;
      }
      n.vx += n.x < GamePlayer.x ? 16 : -16;
      n.vy += n.y < GamePlayer.y - Pixels(32) ? 16 : -16;
      if (n.hitFlags & HitLeftWall) n.vx = 256;
      if (n.hitFlags & HitRightWall) n.vx = -256;
      if (n.hitFlags & HitCeiling) n.vy = 256;
      if (n.hitFlags & HitFloor) n.vy = -256;
      ClampSpeed(n, 1024, 1024);
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  Animate(n, 3, 0, 1);
  n.spriteRect = ByFacing(n, layout::scout::MountLeft, layout::scout::MountRight,
                          n.shake != 0 ? 2 : n.animFrame);
}

// Rides its mount, facing the player; while he is within 128 px across and 96 px up or down it
// fires a pair of shots at him (8 frames apart) every 80 frames. When its mount has died it
// drops off and hops about on foot (up 1024) at 256 across; one created without a mount hops at
// 512.
void ActRiderGunner(Npc& n) {
  switch (n.state) {
    case 0:
      if (ParentAlive(n)) {
        n.state = kRiderRiding;
        n.counter2 = 256;
      } else {
        n.state = kRiderOnFoot;
        n.counter2 = 512;
        n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
      }
      break;
    case kRiderRiding:
      if (!ParentAlive(n)) {
        n.state = kRiderOnFoot;
        n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
        n.vx = n.vy = 0;
        break;
      }
      FacePlayer(n);
      n.x = n.parent->x;
      n.y = n.parent->y - Pixels(12);
      n.vx = n.vy = 0;
      n.animFrame = kRiderSeated;
      if (n.counter1 > 0) --n.counter1;
      if (n.counter1 == 0 && PlayerWithin(n, 128, 128, 96, 96)) n.counter1 = kRiderPairEvery;
      if (n.counter1 == kRiderPairEvery || n.counter1 == kRiderPairEvery - kRiderSecondShot) {
        const uint8_t a = AngleOf(n.x - GamePlayer.x, n.y - GamePlayer.y);
        SpawnNpc(NpcBouncingBone, n.x, n.y, AngleCos(a) * 2, AngleSin(a) * 2, n.direction, nullptr,
                 kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
      }
      if (n.counter1 > kRiderPairEvery - kRiderSecondShot - 4) n.animFrame = kRiderFiring;
      break;
    case kRiderOnFoot:
      if ((n.hitFlags & HitFloor) && n.vy >= 0) {
        FacePlayer(n);
        n.vy = -1024;
        n.vx = FacingSign(n) * n.counter2;
      }
      ApplyGravity(n, 64);
      MoveByVelocity(n);
      n.animFrame = (n.hitFlags & HitFloor) ? kRiderStanding : kRiderHopping;
      break;
    default:
      break;
  }
  n.spriteRect = ByFacing(n, layout::scout::RiderLeft, layout::scout::RiderRight, n.animFrame);
}

// Stands 50-100 frames, walks at the player 50-100 frames (speed cap 511), then stands and fires
// for 30 frames: a bolt every fourth frame, forward, or upwards when the player is behind it,
// each one nudging it 1 px back. While a missile's blast is live it crouches for 30 frames,
// stopping shots instead of taking them. Gravity 32.
void ActGunner(Npc& n) {
  if (n.state == 0) {
    n.y += Pixels(3);
    n.state = kGunnerWaiting;
    n.counter1 = RandomRange(50, 100);
  }
  if (n.state != kGunnerCrouching && CountBulletsOfWeapon(6) > 0) {
    n.state = kGunnerCrouching;
    n.stateTimer = 0;
    n.traits = static_cast<uint16_t>((n.traits & ~TraitShootable) | TraitBlocksBullets);
  }
  switch (n.state) {
    case kGunnerWaiting:
      n.vx = 0;
      n.animFrame = kGunnerStand;
      if (--n.counter1 <= 0) {
        n.state = kGunnerWalking;
        n.counter1 = RandomRange(50, 100);
        FacePlayer(n);
      }
      break;
    case kGunnerWalking:
      n.vx += FacingSign(n) * 32;
      Animate(n, 6, kGunnerStep, kGunnerStep + 1);
      if (--n.counter1 <= 0) {
        n.state = kGunnerFiring;
        n.stateTimer = 0;
        n.vx = 0;
      }
      break;
    case kGunnerFiring: {
      n.vx = 0;
      const bool behind = n.direction == DirLeft ? GamePlayer.x > n.x : GamePlayer.x < n.x;
      n.animFrame = behind ? kGunnerFireUp : kGunnerFire;
      if (n.stateTimer % 4 == 0) {
        if (behind) {
          SpawnNpc(NpcBolt, n.x, n.y - Pixels(8), 0, 0, DirUp, nullptr, kSpawnedNpcFirstSlot);
        } else {
          SpawnNpc(NpcBolt, n.x + FacingSign(n) * Pixels(8), n.y - Pixels(1), 0, 0, n.direction,
                   nullptr, kSpawnedNpcFirstSlot);
        }
        n.x -= FacingSign(n) * Pixels(1);
      }
      if (++n.stateTimer >= 30) {
        n.state = kGunnerWaiting;
        n.counter1 = RandomRange(50, 100);
      }
      break;
    }
    case kGunnerCrouching:
      n.vx = 0;
      n.animFrame = kGunnerCrouch;
      if (++n.stateTimer >= 30) {
        n.traits = static_cast<uint16_t>((n.traits & ~TraitBlocksBullets) | TraitShootable);
        n.state = kGunnerWaiting;
        n.counter1 = RandomRange(50, 100);
      }
      break;
    default:
      break;
  }
  ApplyGravity(n, 32);
  ClampSpeed(n, 511, kSpeedCap);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, layout::scout::GunnerLeft, layout::scout::GunnerRight, n.animFrame);
}
