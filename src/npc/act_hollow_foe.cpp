// The final foe: the great beast of the Final Hollow's hidden row, with its cycle of attacks
// and its defeat.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_endgame_shared.h"
#include "npc/routines.h"
#include "npc/routines_241_270.h"
#include "player/contact.h"
#include "world/camera.h"

namespace {

using namespace layout::ember;

enum : int32_t {
  kFoeArriving = 1,
  kFoeResting = 10,
  kFoeJump = 20,
  kFoeJumpWalk = 21,
  kFoeJumpAir = 22,
  kFoeDash = 30,
  kFoeDashCrouch = 31,
  kFoeDashing = 32,
  kFoeBats = 40,
  kFoeBatVolley = 41,
  kFoeLeap = 50,
  kFoeLeapCrouch = 51,
  kFoeLeapRising = 52,
  kFoeLeapDiving = 53,
  kFoeTeleport = 60,
  kFoeFadingOut = 61,
  kFoeFadingIn = 62,
  kFoeDropping = 63,
  kFoeStamp = 70,
  kFoeStampCrouch = 71,
  kFoeStampPause = 72,
  kFoeDefeat = 500,
  kFoeSinking = 510,
  kFoeGone = 520,
};
enum : int32_t { kFoeStand, kFoeWalk, kFoeCrouch, kFoeAir, kFoeDashFrame, kFoeRoar, kFoeDown };
constexpr int32_t kFoeFrames = 7;
constexpr int32_t kFoeTouch = 5;

// The ten attacks of its cycle, in order.
constexpr int32_t kCycle[10] = {kFoeJump, kFoeDash, kFoeBats,     kFoeJump, kFoeLeap,
                                kFoeDash, kFoeBats, kFoeTeleport, kFoeJump, kFoeLeap};

bool PlayerOnGroundNear(const Npc& n) {
  return (GamePlayer.hitFlags & HitFloor) != 0 && PlayerNear(n, 48, 32);
}

// Lands (last frame's map pass, once it has been in the air a frame): quake and thud.
bool Landed(Npc& n, int32_t quake) {
  if (++n.stateTimer <= 1 || !(n.hitFlags & HitFloor)) return false;
  n.vx = 0;
  StartQuake(quake);
  PlaySoundEffect(SoundThud, SoundPlayOnce);
  return true;
}

void Debris(const Npc& n, int32_t vx, int32_t vy) {
  SpawnNpc(NpcDebrisParticle, n.x + Pixels(RandomRange(-16, 16)), n.y + n.hitBox.bottom, vx, vy,
           DirDown, nullptr, kSpawnedNpcFirstSlot);
}

void Rest(Npc& n) {
  n.state = kFoeResting;
  n.stateTimer = 0;
  n.contactDamage = kFoeTouch;
  ClearTrait(n, TraitHurtsMovingSide);
}

}  // namespace

// Arrives from the shared target point and keeps it on itself. Rests 30 frames facing the
// player between attacks, ten in a cycle: a walking jump (quake), a charging dash (10, hurting
// only on the side it moves to), a volley of bats every 3 frames, a high leap that dives on the
// player, a teleport above him (fading out and in, sound 29) and a drop; with the player near
// it on the ground it stamps instead: 5, the camera shaken and the player thrown back among 100
// debris particles. It sheds debris while it moves. States 500-520 are its defeat: bats gone,
// it sinks trembling in debris for 352 frames. Gravity 64.
void ActFinalFoe(Npc& n) {
  const bool active = n.state < kFoeDefeat;
  switch (n.state) {
    case 0:
      if (SharedTargetPoint.x != 0 || SharedTargetPoint.y != 0) {
        n.x = SharedTargetPoint.x;
        n.y = SharedTargetPoint.y;
      }
      n.state = kFoeArriving;
      n.stateTimer = 0;
      n.contactDamage = kFoeTouch;
      n.animFrame = kFoeAir;
      break;
    case kFoeArriving:
      if (Landed(n, 20)) Rest(n);
      break;
    case kFoeResting:
      FacePlayer(n);
      n.vx = 0;
      n.animFrame = kFoeStand;
      if (++n.stateTimer >= 30) {
        n.stateTimer = 0;
        if (PlayerOnGroundNear(n)) {
          n.state = kFoeStamp;
        } else {
          n.state = kCycle[n.counter1];
          n.counter1 = (n.counter1 + 1) % 10;
        }
      }
      break;

    case kFoeJump:
      n.state = kFoeJumpWalk;
      [[fallthrough]];
    case kFoeJumpWalk:
      FacePlayer(n);
      n.vx = FacingSign(n) * 512;
      n.animFrame = (n.stateTimer / 6) % 2 == 0 ? kFoeWalk : kFoeStand;
      if (++n.stateTimer >= 20) {
        n.state = kFoeJumpAir;
        n.stateTimer = 0;
        n.vy = -1024;
        n.vx = FacingSign(n) * 768;
        n.animFrame = kFoeAir;
      }
      break;
    case kFoeJumpAir:
      if (Landed(n, 20)) Rest(n);
      break;

    case kFoeDash:
      n.state = kFoeDashCrouch;
      n.animFrame = kFoeCrouch;
      [[fallthrough]];
    case kFoeDashCrouch:
      FacePlayer(n);
      if (++n.stateTimer >= 10) {
        n.state = kFoeDashing;
        n.stateTimer = 0;
        n.contactDamage = 10;
        SetTrait(n, TraitHurtsMovingSide);
        n.animFrame = kFoeDashFrame;
        PlaySoundEffect(SoundSwish, SoundPlayOnce);
      }
      break;
    case kFoeDashing:
      n.vx = FacingSign(n) * 1536;
      if (FacingWall(n) || ++n.stateTimer >= 40) Rest(n);
      break;

    case kFoeBats:
      n.state = kFoeBatVolley;
      n.animFrame = kFoeRoar;
      [[fallthrough]];
    case kFoeBatVolley:
      if (n.stateTimer % 3 == 0) {
        const int32_t x = n.x + FacingSign(n) * Pixels(16), y = n.y - Pixels(8);
        const int32_t a = AngleToPlayerFrom(x, y) + RandomRange(-16, 16);
        SpawnNpc(NpcFoeBat, x, y, AngleCos(a) * 3, AngleSin(a) * 3, n.direction, nullptr,
                 kSpawnedNpcFirstSlot);
      }
      if (++n.stateTimer >= 30) Rest(n);
      break;

    case kFoeLeap:
      n.state = kFoeLeapCrouch;
      n.animFrame = kFoeCrouch;
      [[fallthrough]];
    case kFoeLeapCrouch:
      FacePlayer(n);
      if (++n.stateTimer >= 10) {
        n.state = kFoeLeapRising;
        n.stateTimer = 0;
        n.vy = -2048;
        n.vx = Clamp((GamePlayer.x - n.x) / 32, 1024);
        n.animFrame = kFoeAir;
        PlaySoundEffect(SoundLeap, SoundPlayOnce);
      }
      break;
    case kFoeLeapRising:
      if (n.vy >= 0) {
        // Over the player: it dives straight down on him.
        n.state = kFoeLeapDiving;
        n.stateTimer = 0;
        n.vx = 0;
        n.vy = kSpeedCap;
      }
      break;
    case kFoeLeapDiving:
      if (Landed(n, 30)) Rest(n);
      break;

    case kFoeTeleport:
      n.state = kFoeFadingOut;
      ClearTrait(n, TraitShootable);
      n.contactDamage = 0;
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      [[fallthrough]];
    case kFoeFadingOut:
      if (++n.stateTimer >= 30) {
        n.state = kFoeFadingIn;
        n.stateTimer = 0;
        n.x = GamePlayer.x;
        n.y = GamePlayer.y - Pixels(128);
        if (n.y < Pixels(16)) n.y = Pixels(16);
        n.vx = 0;
        n.vy = 0;
        PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      }
      break;
    case kFoeFadingIn:
      if (++n.stateTimer >= 30) {
        n.state = kFoeDropping;
        n.stateTimer = 0;
        SetTrait(n, TraitShootable);
        n.contactDamage = kFoeTouch;
        n.animFrame = kFoeAir;
      }
      break;
    case kFoeDropping:
      if (Landed(n, 20)) Rest(n);
      break;

    case kFoeStamp:
      n.state = kFoeStampCrouch;
      n.animFrame = kFoeCrouch;
      [[fallthrough]];
    case kFoeStampCrouch:
      if (++n.stateTimer >= 10) {
        n.state = kFoeStampPause;
        n.stateTimer = 0;
        n.animFrame = kFoeStand;
        StartQuake(30);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        if (PlayerOnGroundNear(n)) {
          DamagePlayer(5);
          const int32_t away = GamePlayer.x < n.x ? -1 : 1;
          GamePlayer.vx = away * 1024;
          GamePlayer.vy = -512;
        }
        for (int i = 0; i < 100; ++i) Debris(n, RandomRange(-1024, 1024), RandomRange(-1536, -256));
      }
      break;
    case kFoeStampPause:
      if (++n.stateTimer >= 20) Rest(n);
      break;

    case kFoeDefeat:
      n.state = kFoeSinking;
      n.stateTimer = 0;
      n.targetX = n.x;
      n.vx = 0;
      n.vy = 0;
      ClearTrait(n, TraitShootable | TraitHurtsMovingSide);
      SetTrait(n, TraitIgnoreMap);  // it sinks into the ground
      n.contactDamage = 0;
      n.animFrame = kFoeDown;
      DeleteNpcsByType(NpcFoeBat, true);
      [[fallthrough]];
    case kFoeSinking:
      ++n.stateTimer;
      Tremble(n, n.targetX);
      n.y += 64;
      if (n.stateTimer % 4 == 0) Debris(n, RandomRange(-256, 256), RandomRange(-768, -256));
      if (n.stateTimer >= 352) n.state = kFoeGone;
      break;
    case kFoeGone:
      n.status = 0;
      return;
    default:
      break;
  }
  if (active) {
    const bool fading = n.state == kFoeFadingOut || n.state == kFoeFadingIn;
    if (!fading) {
      ApplyGravity(n, 64);
      MoveByVelocity(n);
      if (n.vx != 0 && (n.stateTimer % 4) == 0) Debris(n, 0, -256);
    }
    SharedTargetPoint = {n.x, n.y};
    n.spriteRect = ByFacing(n, FoeLeft, FoeRight, n.animFrame, kFoeFrames);
    if (fading && n.stateTimer % 2 == 0) n.spriteRect = kNoPicture;
  } else {
    n.spriteRect = ByFacing(n, FoeLeft, FoeRight, n.animFrame, kFoeFrames);
  }
}
