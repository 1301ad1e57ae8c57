// The final guardian of the Final Hollow: a floating mask of marrow bone with an eye of its own,
// its scripted fight and its defeat.
#include "audio/sound.h"
#include "content/layout.h"
#include "graphics/flash.h"
#include "npc/act_endgame_shared.h"
#include "npc/routines_331_360.h"
#include "world/camera.h"

namespace {

using namespace layout::ember;

enum : int32_t {
  kGuardianIdle = 1,
  kGuardianStart = 10,
  kGuardianWaiting = 11,
  kGuardianChoose = 20,
  kGuardianDashPause = 30,
  kGuardianDashing = 31,
  kGuardianVerticalPause = 40,
  kGuardianVertical = 41,
  kGuardianFlight = 50,
  kGuardianFlying = 51,
  kGuardianCalling = 52,
  kGuardianSweep = 53,
  kGuardianDefeat = 1000,
  kGuardianTrembling = 1001,
  kGuardianFlash = 1002,
  kGuardianRising = 1003,
  kGuardianGone = 1005,
};
enum : int32_t { kGuardianIdleFrame, kGuardianCharge, kGuardianSlam, kGuardianCast };
constexpr int32_t kGuardianFrames = 4;
constexpr int32_t kGuardianTouch = 5;
constexpr int32_t kGuardianSpeed = 2048;
constexpr int32_t kSweepStep = 32;  // pixels between the callers of its sweeping row

// Where the eye sits on the mask: its socket, 4 px above the centre.
constexpr int32_t kEyeRise = 4;
enum : int32_t { kEyeClosed = 1, kEyeOpening = 2 };

int32_t SlotOf(const Npc& n) { return static_cast<int32_t>(&n - Npcs); }

void Strike(Npc& n, int32_t edge_y) {
  StartBigQuake(30);
  SpawnSmoke(n.x, edge_y, n.viewBox.back, 8);
  for (int32_t dir : {DirLeft, DirRight}) {
    SpawnOwnSheetChild(n, NpcShockwaveRunner, n.x + (dir == DirLeft ? -1 : 1) * Pixels(12), edge_y,
                       0, 0, dir, kSpawnedNpcFirstSlot);
  }
}

void Caller(int32_t x, int32_t y, Npc& maker) {
  SpawnOwnSheetChild(maker, NpcLightningCaller, x, y, 0, 0, DirLeft, kSpawnedNpcFirstSlot);
}

}  // namespace

// Idles until its script starts it (state 10 waits 100 frames; its eye opens halfway); then a
// 5-step counter chooses its floating attacks: a 20-frame pause and a 2048 dash (10 to the
// touch) that ends at a wall with a big quake and sound 26; a pause and a leap to the ceiling or
// a drop to the floor (eight smoke puffs, two shockwave runners, a big quake), in turn; and on
// the fifth a flight towards the player's x, lightning callers at him every 40 frames, and a
// sweeping row of them after a screen flash. States 1000-1005 are its defeat: smoke, 150 frames
// trembling, a flash and sound 29, and it rises out of the hollow.
void ActFinalGuardian(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kGuardianIdle;
      n.contactDamage = kGuardianTouch;
      n.targetY = n.y;
      SpawnChild(NpcGuardianEye, n.x, n.y - Pixels(kEyeRise), 0, 0, DirLeft, &n, SlotOf(n) + 1);
      [[fallthrough]];
    case kGuardianIdle:
      n.animFrame = kGuardianIdleFrame;
      break;
    case kGuardianStart:
      n.state = kGuardianWaiting;
      n.stateTimer = 0;
      n.counter1 = 0;
      n.targetY = n.y;
      [[fallthrough]];
    case kGuardianWaiting:
      if (++n.stateTimer >= 100) n.state = kGuardianChoose;
      break;
    case kGuardianChoose: {
      const int32_t step = n.counter1++ % 5;
      n.stateTimer = 0;
      n.vx = 0;
      n.vy = 0;
      n.contactDamage = kGuardianTouch;
      FacePlayer(n);
      n.state = step == 4       ? kGuardianFlight
                : step % 2 == 0 ? kGuardianDashPause
                                : kGuardianVerticalPause;
      break;
    }
    case kGuardianDashPause:
      FacePlayer(n);
      n.animFrame = kGuardianCharge;
      if (++n.stateTimer >= 20) {
        n.state = kGuardianDashing;
        n.stateTimer = 0;
        n.contactDamage = 10;
      }
      break;
    case kGuardianDashing:
      n.vx = FacingSign(n) * kGuardianSpeed;
      if (FacingWall(n) || ++n.stateTimer > 200) {
        StartBigQuake(30);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        n.state = kGuardianChoose;
      }
      break;
    case kGuardianVerticalPause:
      n.animFrame = kGuardianSlam;
      if (++n.stateTimer >= 20) {
        n.state = kGuardianVertical;
        n.stateTimer = 0;
        n.counter2 ^= 1;  // leaps up and drops down in turn
        n.vy = n.counter2 == 1 ? -kGuardianSpeed : kGuardianSpeed;
      }
      break;
    case kGuardianVertical:
      n.vy = n.counter2 == 1 ? -kGuardianSpeed : kGuardianSpeed;
      if (++n.stateTimer > 1 && (n.hitFlags & (n.counter2 == 1 ? HitCeiling : HitFloor))) {
        Strike(n, n.counter2 == 1 ? n.y - n.hitBox.top : n.y + n.hitBox.bottom);
        n.state = kGuardianChoose;
      } else if (n.stateTimer > 200) {
        n.state = kGuardianChoose;
      }
      break;
    case kGuardianFlight:
      n.state = kGuardianFlying;
      n.stateTimer = 0;
      [[fallthrough]];
    case kGuardianFlying:
      n.animFrame = kGuardianCast;
      n.vx = Clamp(n.vx + (GamePlayer.x < n.x ? -32 : 32), 1024);
      PullTowardsHeight(n, 32, 512);
      if (++n.stateTimer >= 60) {
        n.state = kGuardianCalling;
        n.stateTimer = 0;
        n.vx = 0;
        n.vy = 0;
      }
      break;
    case kGuardianCalling:
      if (n.stateTimer % 40 == 0) Caller(GamePlayer.x, GamePlayer.y, n);
      if (++n.stateTimer >= 120) {
        n.state = kGuardianSweep;
        n.stateTimer = 0;
        n.counter2 = GamePlayer.y;  // the row's height
        StartFlash(n.x, n.y, FlashBlink);
      }
      break;
    case kGuardianSweep: {
      const int32_t x = Pixels(16 + (n.stateTimer / 4) * kSweepStep);
      if (n.stateTimer % 4 == 0) Caller(x, n.counter2, n);
      ++n.stateTimer;
      if (x + Pixels(kSweepStep) > MapWidthSubpixels()) {
        n.counter2 = 0;
        n.state = kGuardianChoose;
      }
      break;
    }
    case kGuardianDefeat:
      n.state = kGuardianTrembling;
      n.stateTimer = 0;
      n.targetX = n.x;
      n.vx = 0;
      n.vy = 0;
      n.contactDamage = 0;
      ClearTrait(n, TraitShootable);
      SpawnSmoke(n.x, n.y, n.viewBox.back, 16);
      [[fallthrough]];
    case kGuardianTrembling:
      n.animFrame = kGuardianCharge;
      ++n.stateTimer;
      Tremble(n, n.targetX);
      if (n.stateTimer % 8 == 0) SpawnSmoke(n.x, n.y, n.viewBox.back, 1);
      if (n.stateTimer >= 150) n.state = kGuardianFlash;
      break;
    case kGuardianFlash:
      n.x = n.targetX;
      StartFlash(n.x, n.y, FlashExplosion);
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      SetTrait(n, TraitIgnoreMap);
      n.state = kGuardianRising;
      [[fallthrough]];
    case kGuardianRising:
      n.vy = Clamp(n.vy - 16, 1536);
      if (n.y < -Pixels(64)) n.state = kGuardianGone;
      break;
    case kGuardianGone:
      n.status = 0;
      return;
    default:
      break;
  }
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, GuardianLeft, GuardianRight, n.animFrame, kGuardianFrames);
}

// Stays in its guardian's socket; it opens over 3 frames once the guardian has waited 50 frames
// of its start, and is gone when the guardian shows another face. Placed on its own it stays
// shut where it is.
void ActGuardianEye(Npc& n) {
  if (n.state == 0) {
    n.state = kEyeClosed;
    n.animFrame = 0;
  }
  if (n.parent != nullptr) {
    if (!ParentAlive(n) || n.parent->animFrame != kGuardianIdleFrame) {
      n.status = 0;
      return;
    }
    const Npc& guardian = *n.parent;
    n.x = guardian.x;
    n.y = guardian.y - Pixels(kEyeRise);
    if (n.state == kEyeClosed && guardian.state == kGuardianWaiting && guardian.stateTimer >= 50) {
      n.state = kEyeOpening;
    }
  }
  if (n.state == kEyeOpening && n.animFrame < 3) ++n.animFrame;
  n.spriteRect = Frame(Eye, n.animFrame, 4);
}
