// The Final Hollow's fire: the homing flame, the fire-shooting bat and its flame bolts, the
// fire breather, and the final foe's bats.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_endgame_shared.h"
#include "npc/routines.h"
#include "npc/routines_150_180.h"
#include "npc/routines_181_210.h"
#include "npc/routines_241_270.h"
#include "projectiles/caret.h"
#include "script/flags.h"

namespace {

using namespace layout::ember;

constexpr int32_t kFlameCap = 1536;

enum : int32_t { kBatHovering = 1, kBatResting = 2 };

enum : int32_t {
  kBreatherSleeping = 1,
  kBreatherGlare = 10,
  kBreatherBreathing = 20,
  kBreatherResting = 30,
  kBreatherDead = 100,
};
enum : int32_t { kSleepA, kSleepB, kGlareA, kGlareB, kBreathe, kDead };
constexpr int32_t kBreatherFrames = 6;
constexpr int32_t kBreatherDeathLife = 950;

}  // namespace

// Flies out along its facing (512-1024, vy 0 to -1024), gaining 32 a frame along its facing and,
// for 50 frames, homing on the player's height (exhaust every 3 frames); against a wall ahead:
// sound 44, three smoke puffs, a death marker. Speeds capped at 1536.
void ActFlame(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.vx = FacingSign(n) * RandomRange(512, 1024);
    n.vy = RandomRange(-1024, 0);
  }
  if (FacingWall(n)) {
    PlaySoundEffect(SoundMissileBlast, SoundPlayOnce);
    PuffSmoke(n, 3);
    ReplaceWithDeathMarker(&n);
    return;
  }
  n.vx += FacingSign(n) * 32;
  if (n.counter1 < 50) {
    ++n.counter1;
    n.vy += GamePlayer.y < n.y ? -32 : 32;
    if (n.counter1 % 3 == 0) SpawnCaret(n.x, n.y, CaretExhaust, DirUp);
  }
  n.vx = Clamp(n.vx, kFlameCap);
  n.vy = Clamp(n.vy, kFlameCap);
  MoveByVelocity(n);
  if (OutsideMap(n)) {
    n.status = 0;
    return;
  }
  Animate(n, 2, 0, 1);
  n.spriteRect = ByFacing(n, FlameLeft, FlameRight, n.animFrame, 2);
}

// Hovers round its home height (pull 32/16, cap 512) facing the player; after 20 frames of him
// within 160 px ahead and 80 px up or down it fires a flame bolt along its facing, names its
// place as the companion's target, and rests 100 frames.
void ActFireShooterBat(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kBatHovering;
      n.targetY = n.y;
      n.stateTimer = 0;
      [[fallthrough]];
    case kBatHovering: {
      FacePlayer(n);
      const bool ahead = n.direction == DirLeft ? PlayerWithin(n, 160, 0, 80, 80)
                                                : PlayerWithin(n, 0, 160, 80, 80);
      n.stateTimer = ahead ? n.stateTimer + 1 : 0;
      if (n.stateTimer > 20) {
        SpawnNpc(NpcFlameBolt, n.x + FacingSign(n) * Pixels(8), n.y, 0, 0, n.direction, nullptr,
                 kSpawnedNpcFirstSlot);
        CompanionTargetPoint = {n.x, n.y, RandomRange(80, 100)};
        n.state = kBatResting;
        n.stateTimer = 0;
      }
      break;
    }
    case kBatResting:
      if (++n.stateTimer >= 100) {
        n.state = kBatHovering;
        n.stateTimer = 0;
      }
      break;
    default:
      break;
  }
  PullTowards(n.vy, n.y, n.targetY, 32, 16, 512);
  MoveByVelocity(n);
  Animate(n, 3, 0, 1);
  n.spriteRect = ByFacing(n, BatLeft, BatRight, n.animFrame, 2);
}

// Flies along its facing at 512 a frame, three frames of fire; against a wall it puffs out and
// leaves a death marker.
void ActFlameBolt(Npc& n) {
  if (n.hitFlags & (HitLeftWall | HitRightWall)) {
    SpawnCaret(n.x, n.y, CaretPuff, 0);
    ReplaceWithDeathMarker(&n);
    return;
  }
  n.vx = FacingSign(n) * 512;
  MoveByVelocity(n);
  if (OutsideMap(n)) {
    n.status = 0;
    return;
  }
  Animate(n, 2, 0, 2);
  n.spriteRect = ByFacing(n, BoltLeft, BoltRight, n.animFrame, 3);
}

// Sleeps (two frames, slowly) until the player is within 112 px across (64 px up or down); then
// glares at him, flickering, for 30 frames and breathes fire where he stood: a fireball (type
// 202, 3x unit speed, aim +-6) from 14 px in front every 8 frames for 40 frames, with sound 33
// unless he is hidden; it rests 100-200 frames. Below life 950 it dies where it lies: sound 72,
// eight smoke puffs, its experience, and it is harmless.
void ActFireBreather(Npc& n) {
  if (n.state < kBreatherDead && n.life < kBreatherDeathLife) {
    n.state = kBreatherDead;
    ClearTrait(n, TraitShootable);
    n.contactDamage = 0;
    PlaySoundEffect(SoundBigEnemyDefeated, SoundPlayOnce);
    SpawnSmoke(n.x, n.y, n.viewBox.back, 8);
    SpawnExpDrop(n.x, n.y, n.exp);
    SetFlag(n.flagId);
  }
  switch (n.state) {
    case 0:
      n.state = kBreatherSleeping;
      [[fallthrough]];
    case kBreatherSleeping:
      n.animFrame = (n.animTimer++ / 40) % 2 == 0 ? kSleepA : kSleepB;
      if (PlayerNear(n, 112, 64)) {
        n.state = kBreatherGlare;
        n.stateTimer = 0;
      }
      break;
    case kBreatherGlare:
      FacePlayer(n);
      n.animFrame = n.stateTimer % 2 == 0 ? kGlareA : kGlareB;
      if (++n.stateTimer >= 30) {
        n.state = kBreatherBreathing;
        n.stateTimer = 0;
        n.targetX = GamePlayer.x;
        n.targetY = GamePlayer.y;
      }
      break;
    case kBreatherBreathing:
      n.animFrame = kBreathe;
      if (n.stateTimer % 8 == 0) {
        const int32_t x = n.x + FacingSign(n) * Pixels(14);
        const int32_t a = AngleOf(x - n.targetX, n.y - n.targetY) + RandomRange(-6, 6);
        SpawnAimedShot(NpcEnemyFireball, x, n.y, a, 3);
        if (!(GamePlayer.status & StatusHidden)) PlaySoundEffect(SoundFireBreath, SoundPlayOnce);
      }
      if (++n.stateTimer >= 40) {
        n.state = kBreatherResting;
        n.stateTimer = 0;
        n.counter1 = RandomRange(100, 200);
      }
      break;
    case kBreatherResting:
      n.animFrame = kSleepA;
      if (++n.stateTimer >= n.counter1) n.state = kBreatherSleeping;
      break;
    case kBreatherDead:
      n.animFrame = kDead;
      break;
    default:
      break;
  }
  n.spriteRect = ByFacing(n, BreatherLeft, BreatherRight, n.animFrame, kBreatherFrames);
}

// Flies with its given speed, turning back from walls and bouncing off floor and ceiling at the
// speed it came with; three frames of wing beats.
void ActFoeBat(Npc& n) {
  if (n.vy != 0) n.vy2 = n.vy < 0 ? -n.vy : n.vy;
  if (((n.hitFlags & HitLeftWall) && n.vx < 0) || ((n.hitFlags & HitRightWall) && n.vx > 0)) {
    n.vx = -n.vx;
  }
  if (n.hitFlags & HitFloor) n.vy = -n.vy2;
  if (n.hitFlags & HitCeiling) n.vy = n.vy2;
  MoveByVelocity(n);
  if (OutsideMap(n)) {
    n.status = 0;
    return;
  }
  n.direction = n.vx < 0 ? DirLeft : DirRight;
  Animate(n, 3, 0, 2);
  n.spriteRect = ByFacing(n, FoeBatLeft, FoeBatRight, n.animFrame, 3);
}
