// The Seal Chamber's warden, a jumping giant with a scripted fight, its illusory double, and
// what its landings throw out: shockwave runners and their bouncing sparks; and the lightning
// callers that mark where lightning will strike.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_endgame_shared.h"
#include "npc/routines_301_330.h"
#include "npc/routines_331_360.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "world/camera.h"

namespace {

using namespace layout::warden;

enum : int32_t {
  kWardenIdle = 1,
  kWardenBlink = 2,
  kWardenFight = 100,
  kWardenCrouching = 101,
  kWardenHopping = 102,
  kWardenRamming = 120,
  kWardenRunning = 130,
  kWardenRising = 131,
  kWardenDropping = 132,
};
enum : int32_t {
  kWardenStand,
  kWardenBlinkFrame,
  kWardenCrouch,
  kWardenAir,
  kWardenRam,
  kWardenUp
};
constexpr int32_t kWardenFrames = 6;
constexpr int32_t kWardenGravity = 128;
constexpr int32_t kHopsBeforeRam = 5;
constexpr int32_t kHopsBeforeLeap = 13;

void FallWithGravity(Npc& n, int32_t gravity) {
  n.vy += gravity;
  if (n.vy > kSpeedCap) n.vy = kSpeedCap;
}

// A shower of rocks from above the warden, across the chamber.
void RockShower(const Npc& n) {
  for (int i = 0; i < 8; ++i) {
    SpawnNpc(NpcFallingRock, n.x + Pixels(RandomRange(-160, 160)), n.y - Pixels(160), 0, 0, DirLeft,
             nullptr, kSpawnedNpcFirstSlot);
  }
}

void HopAtRandom(Npc& n) {
  n.vy = -2048;
  n.vx = RandomRange(-1024, 1024);
}

// Landed: last frame's map pass found the floor, after at least a frame in the air.
bool Landed(Npc& n) { return ++n.stateTimer > 1 && (n.hitFlags & HitFloor) != 0; }

enum : int32_t { kDoubleFalling = 1, kDoubleCrouching = 10, kDoubleHopping = 11 };

enum : int32_t { kSparkRolling = 1 };

}  // namespace

// Stands and blinks, turning to the player within 32 px. From state 100 (shootable, 1 to the
// touch) it hops about at random (vy -2048, up to 1024 across, gravity 128); after five hops it
// rams sideways into a wall (10, not shootable, stopping bullets) with quake 16 and a shower of
// rocks; after thirteen it runs under the player and jumps straight up to the ceiling (10) with
// quake 16 and more rocks. Its other states end the fight: it stands, harmless.
void ActJumpingBoss(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kWardenIdle;
      [[fallthrough]];
    case kWardenIdle:
    case kWardenBlink:
      if (IdleAndBlink(n, kWardenIdle, kWardenStand, kWardenBlinkFrame) && PlayerNear(n, 32, 64)) {
        FacePlayer(n);
      }
      n.vx = 0;
      break;
    case kWardenFight:
      n.state = kWardenCrouching;
      n.stateTimer = 0;
      n.counter1 = 0;
      n.counter2 = 0;
      SetTrait(n, TraitShootable);
      n.contactDamage = 1;
      [[fallthrough]];
    case kWardenCrouching:
      FacePlayer(n);
      n.vx = 0;
      n.animFrame = kWardenCrouch;
      if (++n.stateTimer >= 10) {
        n.state = kWardenHopping;
        n.stateTimer = 0;
        HopAtRandom(n);
        ++n.counter1;
        ++n.counter2;
        n.animFrame = kWardenAir;
      }
      break;
    case kWardenHopping:
      if (Landed(n)) {
        n.vx = 0;
        n.stateTimer = 0;
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        if (n.counter2 >= kHopsBeforeLeap) {
          n.state = kWardenRunning;
        } else if (n.counter1 >= kHopsBeforeRam) {
          n.state = kWardenRamming;
          FacePlayer(n);
          ClearTrait(n, TraitShootable);
          SetTrait(n, TraitBlocksBullets);
          n.contactDamage = 10;
        } else {
          n.state = kWardenCrouching;
        }
      }
      break;
    case kWardenRamming:
      n.animFrame = kWardenRam;
      n.vx = FacingSign(n) * 1536;
      if (FacingWall(n) || ++n.stateTimer > 200) {
        StartQuake(16);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        RockShower(n);
        n.vx = 0;
        n.counter1 = 0;
        ClearTrait(n, TraitBlocksBullets);
        SetTrait(n, TraitShootable);
        n.contactDamage = 1;
        n.state = kWardenCrouching;
        n.stateTimer = 0;
      }
      break;
    case kWardenRunning: {
      FacePlayer(n);
      n.animFrame = (n.stateTimer++ / 4) % 2 == 0 ? kWardenStand : kWardenCrouch;
      n.vx = FacingSign(n) * 1024;
      const int32_t dx = GamePlayer.x - n.x;
      if ((dx > -Pixels(8) && dx < Pixels(8)) || FacingWall(n) || n.stateTimer > 300) {
        n.state = kWardenRising;
        n.stateTimer = 0;
        n.vx = 0;
        n.contactDamage = 10;
        n.animFrame = kWardenUp;
      }
      break;
    }
    case kWardenRising:
      // Straight up at full speed until the ceiling stops it.
      n.vy = -2048;
      if (++n.stateTimer > 1 && (n.hitFlags & HitCeiling)) {
        StartQuake(16);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        RockShower(n);
        n.vy = 0;
        n.state = kWardenDropping;
        n.stateTimer = 0;
        n.animFrame = kWardenAir;
      }
      MoveByVelocity(n);
      n.spriteRect = ByFacing(n, WardenLeft, WardenRight, n.animFrame, kWardenFrames);
      return;
    case kWardenDropping:
      if (Landed(n)) {
        n.contactDamage = 1;
        n.counter1 = 0;
        n.counter2 = 0;
        n.state = kWardenCrouching;
        n.stateTimer = 0;
      }
      break;
    default:
      // The fight is over.
      ClearTrait(n, TraitShootable | TraitBlocksBullets);
      n.contactDamage = 0;
      n.vx = 0;
      n.animFrame = kWardenStand;
      break;
  }
  FallWithGravity(n, kWardenGravity);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, WardenLeft, WardenRight, n.animFrame, kWardenFrames);
}

// An illusion of the warden: it falls in, then hops about (vy -2048, up to 1024 across, gravity
// 128) facing the player. Bullets of the kinds it reflects (rockets, blasts, blades) make it
// stop bullets while any is alive; otherwise bullets hurt it. After 300 frames it is gone,
// leaving a death marker.
void ActJumpingBossDouble(Npc& n) {
  if (++n.counter1 > 300) {
    ReplaceWithDeathMarker(&n);
    return;
  }
  if (AnyHeavyBulletAlive()) {
    ClearTrait(n, TraitShootable);
    SetTrait(n, TraitBlocksBullets);
  } else {
    SetTrait(n, TraitShootable);
    ClearTrait(n, TraitBlocksBullets);
  }
  switch (n.state) {
    case 0:
      n.state = kDoubleFalling;
      n.stateTimer = 0;
      n.animFrame = 2;
      [[fallthrough]];
    case kDoubleFalling:
    case kDoubleHopping:
      if (Landed(n)) {
        n.state = kDoubleCrouching;
        n.stateTimer = 0;
        n.vx = 0;
      }
      break;
    case kDoubleCrouching:
      FacePlayer(n);
      n.animFrame = n.stateTimer < 5 ? 0 : 1;
      if (++n.stateTimer >= 10) {
        n.state = kDoubleHopping;
        n.stateTimer = 0;
        HopAtRandom(n);
        n.animFrame = 2;
      }
      break;
    default:
      break;
  }
  FallWithGravity(n, kWardenGravity);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, DoubleLeft, DoubleRight, n.animFrame, 3);
}

// Falls (gravity 64) with the speed it was given, hopping once (vy -512) where it first lands
// and going out with a puff where it lands again, rolling its four frames the way it moves.
void ActBouncingSpark(Npc& n) {
  if (n.state == 0) {
    n.state = kSparkRolling;
    n.stateTimer = 0;
  }
  if (++n.stateTimer > 1 && (n.hitFlags & HitFloor)) {
    if (n.counter1 == 0) {
      n.counter1 = 1;
      n.vy = -512;
    } else {
      SpawnCaret(n.x, n.y, CaretPuff, 0);
      n.status = 0;
      return;
    }
  }
  ApplyGravity(n, 64);
  MoveByVelocity(n);
  if (OutsideMap(n)) {
    n.status = 0;
    return;
  }
  if (n.vx != 0) n.direction = n.vx < 0 ? DirLeft : DirRight;
  if (++n.animTimer >= 2) {
    n.animTimer = 0;
    n.animFrame = (n.animFrame + (n.direction == DirLeft ? 3 : 1)) % 4;
  }
  n.spriteRect = Frame(Spark, n.animFrame, 4);
}

// Made with sound 44; runs along its facing at 1024, dropping a bouncing spark (4-16 x 64 along
// its facing, vy -1024) with sound 12 every 6 frames; it is gone at a wall.
void ActShockwaveRunner(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.stateTimer = 0;
    PlaySoundEffect(SoundMissileBlast, SoundPlayOnce);
  }
  if (FacingWall(n)) {
    n.status = 0;
    return;
  }
  n.vx = FacingSign(n) * 1024;
  if (n.stateTimer++ % 6 == 0) {
    SpawnOwnSheetChild(n, NpcBouncingSpark, n.x, n.y, FacingSign(n) * RandomRange(4, 16) * 64,
                       -1024, n.direction, kSpawnedNpcFirstSlot);
    PlaySoundEffect(SoundCrash, SoundPlayOnce);
  }
  MoveByVelocity(n);
  if (OutsideMap(n)) {
    n.status = 0;
    return;
  }
  Animate(n, 2, 0, 1);
  n.spriteRect = ByFacing(n, WaveLeft, WaveRight, n.animFrame, 2);
}

// Flickers at the player's height (sound 103) for 40 frames; made facing left, at its 20th frame
// it calls lightning (type 146) down where it was made.
void ActLightningCaller(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.stateTimer = 0;
    n.targetX = n.x;
    n.targetY = n.y;
    PlaySoundEffect(SoundChargingUp, SoundPlayOnce);
  }
  ++n.stateTimer;
  if (n.stateTimer == 20 && n.direction == DirLeft) {
    SpawnNpc(NpcLightning, n.targetX, n.targetY, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
  }
  if (n.stateTimer > 40) {
    n.status = 0;
    return;
  }
  n.y = GamePlayer.y;
  n.spriteRect = n.stateTimer % 2 == 0 ? kNoPicture : Frame(Caller, (n.stateTimer / 4) % 2, 2);
}
