// The Scarlet Sanctum's knights and machines: the wall shooter that leaps out of hiding, the
// crusher that rams from its alcove, the stone brute, the throwing knight, the armoured knight
// and its energy shots.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_endgame_shared.h"
#include "npc/routines_211_240.h"
#include "npc/routines_241_270.h"
#include "npc/routines_271_300.h"
#include "script/flags.h"
#include "world/camera.h"

namespace {

using namespace layout::crypt;

// ---- The wall shooter ----

enum : int32_t {
  kShooterLurking = 1,
  kShooterJump = 10,
  kShooterIdle = 20,
  kShooterCharging = 30,
  kShooterFiring = 40,
};
enum : int32_t { kShooterIdleA, kShooterIdleB, kShooterChargeA, kShooterChargeB, kShooterFire };
constexpr int32_t kShooterFrames = 5;
constexpr int32_t kShooterLeap = 240;       // pixels between its hiding place and its post
constexpr int32_t kShooterJumpFrames = 30;  // 8 px a frame

// Follows the player's height while he is within 240 px of its post, else drifts back to the
// post (acceleration 25, cap 1024); thrown back at 512 from floor and ceiling; half speed while
// shaking.
void FollowHeight(Npc& n) {
  const int32_t band = Pixels(kShooterLeap);
  const int32_t d = GamePlayer.y - n.targetY;
  const int32_t goal = d > -band && d < band ? GamePlayer.y : n.targetY;
  n.vy += goal > n.y ? 25 : -25;
  n.vy = Clamp(n.vy, 1024);
  if (n.hitFlags & HitFloor) n.vy = -512;
  if (n.hitFlags & HitCeiling) n.vy = 512;
  n.y += n.shake != 0 ? n.vy / 2 : n.vy;
}

// ---- The crusher ----

enum : int32_t {
  kCrusherWaiting = 1,
  kCrusherRam = 10,
  kCrusherRamming = 11,
  kCrusherResting = 20,
  kCrusherBacking = 30
};
constexpr int32_t kCrusherFrames = 2;

// ---- The stone brute ----

enum : int32_t {
  kBruteWaiting = 1,
  kBruteWalking = 10,
  kBruteCrouching = 20,
  kBruteLeaping = 30,
  kBruteThrowing = 40,
};
enum : int32_t { kBruteStand, kBruteStep, kBruteCrouch, kBruteAir, kBruteThrow };
constexpr int32_t kBruteFrames = 5;

// ---- The knights ----

enum : int32_t {
  kThrowerIdle = 1,
  kThrowerCrouching = 10,
  kThrowerLeaping = 20,
  kThrowerResting = 30
};
enum : int32_t { kThrowerStand, kThrowerCrouch, kThrowerLeap, kThrowerThrow };
constexpr int32_t kThrowerFrames = 4;

enum : int32_t {
  kKnightIdle = 1,
  kKnightFight = 10,
  kKnightShooting = 11,
  kKnightLeaping = 20,
  kKnightLanded = 30,
  kKnightDefeat = 50,
  kKnightFalling = 51,
};
enum : int32_t { kKnightStand, kKnightShoot, kKnightCrouch, kKnightLeap, kKnightDefeated };
constexpr int32_t kKnightFrames = 5;
// The knight fights until this much of its life is gone: 1000 at the start, 50 to lose.
constexpr int32_t kKnightDefeatLife = 950;

bool ShotFrame(int32_t t) { return t == 29 || t == 39 || t == 49; }

void KnightShot(const Npc& n, int32_t rise) {
  const int32_t y = n.y - Pixels(rise);
  SpawnAimedShot(NpcEnergyShot2, n.x, y, AngleToPlayerFrom(n.x, y), 4);
}

}  // namespace

// Hides 240 px below its post (above, placed facing right); when the player comes within 8 px
// of the post's height it leaps there and fights: 200 frames idle, 50 charging, 50 spitting
// fish rightwards (one every 5 frames, vx 256-1536, sound 21), following the player's height.
void ActWallShooter(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kShooterLurking;
      n.targetY = n.y + (n.direction == DirLeft ? -1 : 1) * Pixels(kShooterLeap);
      SetTrait(n, TraitIgnoreMap);
      ClearTrait(n, TraitShootable);
      [[fallthrough]];
    case kShooterLurking: {
      const int32_t d = GamePlayer.y - n.targetY;
      if (d > -Pixels(8) && d < Pixels(8)) {
        n.state = kShooterJump;
        n.stateTimer = 0;
      }
      n.spriteRect = kNoPicture;
      return;
    }
    case kShooterJump:
      n.y += (n.targetY > n.y ? 1 : -1) * Pixels(kShooterLeap) / kShooterJumpFrames;
      n.animFrame = kShooterIdleB;
      if (++n.stateTimer >= kShooterJumpFrames) {
        n.y = n.targetY;
        n.vy = 0;
        n.state = kShooterIdle;
        n.stateTimer = 0;
        SetTrait(n, TraitShootable);
        ClearTrait(n, TraitIgnoreMap);
      }
      break;
    case kShooterIdle:
      n.animFrame = (n.stateTimer / 8) % 2 == 0 ? kShooterIdleA : kShooterIdleB;
      FollowHeight(n);
      if (++n.stateTimer >= 200) {
        n.state = kShooterCharging;
        n.stateTimer = 0;
      }
      break;
    case kShooterCharging:
      n.animFrame = (n.stateTimer / 2) % 2 == 0 ? kShooterChargeA : kShooterChargeB;
      FollowHeight(n);
      if (++n.stateTimer >= 50) {
        n.state = kShooterFiring;
        n.stateTimer = 0;
      }
      break;
    case kShooterFiring:
      n.animFrame = kShooterFire;
      FollowHeight(n);
      if (n.stateTimer % 5 == 0) {
        SpawnNpc(NpcFishShot, n.x, n.y, RandomRange(256, 1536), RandomRange(-512, 512), DirRight,
                 nullptr, kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundBubble, SoundPlayOnce);
      }
      if (++n.stateTimer >= 50) {
        n.state = kShooterIdle;
        n.stateTimer = 0;
      }
      break;
    default:
      break;
  }
  if (n.state >= kShooterIdle) FacePlayer(n);
  n.spriteRect = ByFacing(n, WallShooterLeft, WallShooterRight, n.animFrame, kShooterFrames);
}

// Waits until the player is within 192 px ahead (and within 24 px of its height); then rams 6
// px a frame for 8 frames with a touch of 127, throwing smoke (sound 12), rests 50 frames and
// backs off 4 px a frame for 11 frames to its alcove. With the player ahead of it its back
// extent is 16 px.
void ActCrusher(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kCrusherWaiting;
      n.targetX = n.x;
      [[fallthrough]];
    case kCrusherWaiting:
      n.animFrame = 0;
      if (n.direction == DirLeft ? PlayerWithin(n, 192, 0, 24, 24)
                                 : PlayerWithin(n, 0, 192, 24, 24)) {
        n.state = kCrusherRam;
      }
      break;
    case kCrusherRam:
      n.state = kCrusherRamming;
      n.stateTimer = 0;
      n.contactDamage = 127;
      n.animFrame = 1;
      PlaySoundEffect(SoundCrash, SoundPlayOnce);
      [[fallthrough]];
    case kCrusherRamming:
      n.x += FacingSign(n) * Pixels(6);
      SpawnNpc(NpcSmoke, n.x + FacingSign(n) * Pixels(8), n.y + Pixels(RandomRange(-12, 12)), 0, 0,
               DirLeft, nullptr, kSpawnedNpcFirstSlot);
      if (++n.stateTimer >= 8) {
        n.state = kCrusherResting;
        n.stateTimer = 0;
        n.contactDamage = 0;
      }
      break;
    case kCrusherResting:
      if (++n.stateTimer >= 50) {
        n.state = kCrusherBacking;
        n.stateTimer = 0;
        n.animFrame = 0;
      }
      break;
    case kCrusherBacking:
      n.x -= FacingSign(n) * Pixels(4);
      if (++n.stateTimer >= 11) {
        // Back in its alcove: the last 4 px of the 48 it rammed.
        n.x = n.targetX;
        n.state = kCrusherWaiting;
      }
      break;
    default:
      break;
  }
  const bool ahead = FacingSign(n) * (GamePlayer.x - n.x) > 0;
  n.hitBox.back = Pixels(ahead ? 16 : 8);
  n.spriteRect = ByFacing(n, CrusherLeft, CrusherRight, n.animFrame, kCrusherFrames);
}

// Active within 320 x 240 px of the player. Waits for him within 112 px behind or 48 px ahead
// (48 px up or down), or for a hit; walks at him at 512 until within 64 px or at a wall,
// crouches 10 frames and leaps (vy -1535, 512, sound 108); lands with quake 20 and sound 26,
// pauses 30 frames and throws shots (type 11, 5x unit speed, sound 12) every 4 frames from
// frame 30 to 83. Gravity 51.
void ActStompingBrute(Npc& n) {
  if (!PlayerInRange(n)) {
    n.spriteRect = ByFacing(n, BruteLeft, BruteRight, n.animFrame, kBruteFrames);
    return;
  }
  switch (n.state) {
    case 0:
      n.state = kBruteWaiting;
      [[fallthrough]];
    case kBruteWaiting: {
      n.vx = 0;
      n.animFrame = kBruteStand;
      const bool near = n.direction == DirLeft ? PlayerWithin(n, 48, 112, 48, 48)
                                               : PlayerWithin(n, 112, 48, 48, 48);
      if (near || n.shake != 0) {
        n.state = kBruteWalking;
        n.animTimer = 0;
      }
      break;
    }
    case kBruteWalking:
      FacePlayer(n);
      n.vx = FacingSign(n) * 512;
      if (++n.animTimer >= 8) {
        n.animTimer = 0;
        n.animFrame = n.animFrame == kBruteStep ? kBruteStand : kBruteStep;
      }
      if (PlayerNear(n, 64, 240) || FacingWall(n)) {
        n.state = kBruteCrouching;
        n.stateTimer = 0;
        n.vx = 0;
        n.animFrame = kBruteCrouch;
      }
      break;
    case kBruteCrouching:
      if (++n.stateTimer >= 10) {
        FacePlayer(n);
        n.state = kBruteLeaping;
        n.stateTimer = 0;
        n.vy = -kSpeedCap;
        n.vx = FacingSign(n) * 512;
        n.animFrame = kBruteAir;
        PlaySoundEffect(SoundJumpBuzz, SoundPlayOnce);
      }
      break;
    case kBruteLeaping:
      if (++n.stateTimer > 1 && (n.hitFlags & HitFloor)) {
        n.state = kBruteThrowing;
        n.stateTimer = 0;
        n.vx = 0;
        n.animFrame = kBruteStand;
        StartQuake(20);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
      }
      break;
    case kBruteThrowing:
      ++n.stateTimer;
      if (n.stateTimer >= 30 && n.stateTimer <= 83) {
        FacePlayer(n);
        n.animFrame = kBruteThrow;
        if ((n.stateTimer - 30) % 4 == 0) {
          const int32_t x = n.x + FacingSign(n) * Pixels(10), y = n.y - Pixels(6);
          SpawnAimedShot(NpcEnemyShot, x, y, AngleToPlayerFrom(x, y), 5);
          PlaySoundEffect(SoundCrash, SoundPlayOnce);
        }
      }
      if (n.stateTimer > 83) {
        n.state = kBruteWaiting;
        n.animFrame = kBruteStand;
      }
      break;
    default:
      break;
  }
  ApplyGravity(n, 51);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, BruteLeft, BruteRight, n.animFrame, kBruteFrames);
}

// Faces the player; hurt, it crouches 10 frames and leaps (vy -1536) back towards its home x,
// throwing an energy shot (type 273, 4x unit speed) at the player at the top of the leap; it
// lands and rests 10 frames. Gravity 85.
void ActThrowingKnight(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kThrowerIdle;
      n.targetX = n.x;
      [[fallthrough]];
    case kThrowerIdle:
      FacePlayer(n);
      n.vx = 0;
      n.animFrame = kThrowerStand;
      if (n.shake != 0) {
        n.state = kThrowerCrouching;
        n.stateTimer = 0;
        n.animFrame = kThrowerCrouch;
      }
      break;
    case kThrowerCrouching:
      if (++n.stateTimer >= 10) {
        n.state = kThrowerLeaping;
        n.stateTimer = 0;
        n.counter1 = 0;
        n.vy = -1536;
        // Back to its home x over the leap's 36 frames.
        n.vx = (n.targetX - n.x) / 36;
        n.animFrame = kThrowerLeap;
      }
      break;
    case kThrowerLeaping:
      FacePlayer(n);
      if (n.counter1 == 0 && n.vy >= 0) {
        n.counter1 = 1;
        n.animFrame = kThrowerThrow;
        SpawnAimedShot(NpcEnergyShot, n.x, n.y, AngleToPlayerFrom(n.x, n.y), 4);
      }
      if (++n.stateTimer > 1 && (n.hitFlags & HitFloor)) {
        n.state = kThrowerResting;
        n.stateTimer = 0;
        n.vx = 0;
        n.animFrame = kThrowerCrouch;
      }
      break;
    case kThrowerResting:
      if (++n.stateTimer >= 10) n.state = kThrowerIdle;
      break;
    default:
      break;
  }
  ApplyGravity(n, 85);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, ThrowerLeft, ThrowerRight, n.animFrame, kThrowerFrames);
}

// Faces the player; hurt, it fights: energy shots (type 277, 4x unit speed) at frames 29, 39
// and 49, a pause, then a leap (vy -1535, 256 towards the player) with three more shots from
// 10 px higher at the leap's frames 29, 39 and 49, landing with quake 10 and sound 26. Once 50
// of its 1000 life are gone, or its script sets state 50, it is defeated: harmless, it hops
// and on landing shakes the ground (10), bursts in eight smoke puffs with sound 72, leaves its
// 19 experience and is gone. Gravity 32.
void ActArmouredKnight(Npc& n) {
  if (n.state >= kKnightFight && n.state < kKnightDefeat && LifeAtOrBelow(n, kKnightDefeatLife)) {
    n.state = kKnightDefeat;
  }
  switch (n.state) {
    case 0:
      n.state = kKnightIdle;
      [[fallthrough]];
    case kKnightIdle:
      FacePlayer(n);
      n.animFrame = kKnightStand;
      if (n.shake != 0) n.state = kKnightFight;
      break;
    case kKnightFight:
      n.state = kKnightShooting;
      n.stateTimer = 0;
      SetTrait(n, TraitShootable);
      [[fallthrough]];
    case kKnightShooting:
      FacePlayer(n);
      ++n.stateTimer;
      n.animFrame = n.stateTimer >= 25 && n.stateTimer < 55 ? kKnightShoot : kKnightStand;
      if (ShotFrame(n.stateTimer)) KnightShot(n, 0);
      if (n.stateTimer >= 80) {
        n.state = kKnightLeaping;
        n.stateTimer = 0;
        n.vy = -kSpeedCap;
        n.vx = (GamePlayer.x < n.x ? -1 : 1) * 256;
        n.animFrame = kKnightLeap;
      }
      break;
    case kKnightLeaping:
      ++n.stateTimer;
      if (ShotFrame(n.stateTimer)) KnightShot(n, 10);
      if (n.stateTimer > 1 && (n.hitFlags & HitFloor)) {
        n.state = kKnightLanded;
        n.stateTimer = 0;
        n.vx = 0;
        n.animFrame = kKnightCrouch;
        StartQuake(10);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
      }
      break;
    case kKnightLanded:
      if (++n.stateTimer >= 30) n.state = kKnightFight;
      break;
    case kKnightDefeat:
      n.state = kKnightFalling;
      n.stateTimer = 0;
      ClearTrait(n, TraitShootable);
      n.contactDamage = 0;
      n.vx = 0;
      n.vy = -512;
      n.animFrame = kKnightDefeated;
      break;
    case kKnightFalling:
      if (++n.stateTimer > 1 && (n.hitFlags & HitFloor)) {
        StartQuake(10);
        PlaySoundEffect(SoundBigEnemyDefeated, SoundPlayOnce);
        SpawnSmoke(n.x, n.y, n.viewBox.back, 8);
        SpawnExpDrop(n.x, n.y, n.exp);
        SetFlag(n.flagId);
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  ApplyGravity(n, 32);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, KnightLeft, KnightRight, n.animFrame, kKnightFrames);
}

// Flies straight, buzzing (sound 110) every 5 frames; whatever it meets, it bursts in three
// smoke puffs and leaves a death marker.
void ActEnergyShot2(Npc& n) {
  if (n.hitFlags & (HitLeftWall | HitCeiling | HitRightWall | HitFloor)) {
    PuffSmoke(n, 3);
    ReplaceWithDeathMarker(&n);
    return;
  }
  if (n.stateTimer++ % 5 == 0) PlaySoundEffect(SoundSmallBuzz, SoundPlayOnce);
  MoveByVelocity(n);
  if (OutsideMap(n)) {
    n.status = 0;
    return;
  }
  Animate(n, 2, 0, 1);
  n.spriteRect = Frame(EnergyShot, n.animFrame, 2);
}
