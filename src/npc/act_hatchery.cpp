// The Hatchery's creatures (the Hatch1 and Hatch2 sheets): the leaping shooter, the bred hoppers
// that jump and hover (and the big one that only jumps), the chasing bat, the eye door, the
// watcher and the guard.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/angle.h"
#include "npc/idioms.h"
#include "npc/routines_000_029.h"
#include "npc/routines_030_059.h"
#include "npc/routines_060_089.h"
#include "npc/routines_120_149.h"
#include "npc/routines_241_270.h"
#include "player/contact.h"
#include "world/camera.h"

namespace {

Rect ByFacing(const Npc& n, Rect (*left)(int), Rect (*right)(int), int frame) {
  return n.direction == DirLeft ? left(frame) : right(frame);
}

// A shot from (x, y) at the player, `speed` times the unit speed, its aim spread by up to
// `spread` either way.
void ShootAtPlayer(int32_t type, int32_t x, int32_t y, int32_t speed, int32_t spread) {
  const int32_t a = AngleOf(x - GamePlayer.x, y - GamePlayer.y) + RandomRange(-spread, spread);
  SpawnNpc(type, x, y, AngleCos(a) * speed, AngleSin(a) * speed, DirLeft, nullptr,
           kSpawnedNpcFirstSlot);
}

// ---- The hoppers ----

// The frames of a hopper's pictures: sitting, looking, crouching, in the air; the fliers add
// two wing beats and the drop.
enum HopperFrame { kSit = 0, kLook = 1, kCrouch = 2, kJump = 3, kHover = 4, kDrop = 6 };

struct HopperPlan {
  int32_t look_across, look_up_down;            // it looks at a player inside this box
  int32_t near_across, near_above, near_below;  // and crouches to jump when he comes this near
  int32_t jump_vy, jump_across;
  int32_t jump_sound;
  int32_t gravity;
  // The fliers: hover frames (0 for a hopper that only jumps), the buzz, the drop's damage and
  // the landing; a shot while hovering every `shot_every` frames (0: none).
  int32_t hover_frames;
  int32_t buzz_sound;
  int32_t drop_damage;
  int32_t landing_sound;
  bool landing_quakes;
  int32_t shot_every;
};

constexpr HopperPlan kBigHopper = {144, 80, 96, 80, 96,           -kSpeedCap, 512, SoundHop,
                                   85,  0,  0,  0,  SoundLanding, false,      0};
constexpr HopperPlan kFlyingHopper = {
    112, 80,        128,  128, 48, -kSpeedCap, 256, SoundJumpBuzz, 64, 100, SoundSmallBuzz,
    12,  SoundThud, true, 0};
constexpr HopperPlan kSmallFlyingHopper = {
    112, 80,           128,   128, 48, -1228, 256, SoundHop, 64, 100, SoundHoverWings,
    3,   SoundLanding, false, 0};
constexpr HopperPlan kShootingFlyingHopper = {
    112, 80, 96, 96, 32, -1228, 256, SoundHop, 64, 60, SoundHoverWings, 3, SoundLanding, false, 30};

// Sits facing the player and looks at him when he is in view; when he comes near, or it is
// hurt, it crouches 8 frames and jumps along its facing. A hopper lands back on its seat (state
// 1); a flier hovers at the top of its jump (state 4), drifting towards the player at the height
// it reached, until it is over him or its hover time is up, and then drops on him (state 5)
// with its drop damage, which the landing takes back.
void ActHopperKind(Npc& n, const HopperPlan& p, Rect (*left)(int), Rect (*right)(int)) {
  switch (n.state) {
    case 0:
      n.y += Pixels(3);
      n.state = 1;
      n.counter2 = n.contactDamage;  // what it deals when it is not dropping
      [[fallthrough]];
    case 1:
      FacePlayer(n);
      if (n.stateTimer > 7 && PlayerNear(n, p.look_across, p.look_up_down)) {
        n.animFrame = kLook;
      } else {
        if (n.stateTimer < 8) ++n.stateTimer;
        n.animFrame = kSit;
      }
      if (n.shake != 0 || (n.stateTimer >= 8 && PlayerWithin(n, p.near_across, p.near_across,
                                                             p.near_above, p.near_below))) {
        n.state = 2;
        n.animFrame = kCrouch;
        n.stateTimer = 0;
      }
      break;
    case 2:
      if (++n.stateTimer >= 9) {
        n.state = 3;
        n.animFrame = kJump;
        Hop(n, p.jump_vy, p.jump_across);
        PlaySoundEffect(p.jump_sound, SoundPlayOnce);
      }
      break;
    case 3:  // in the air
      if (p.hover_frames > 0 && n.vy >= 0) {
        n.state = 4;
        n.stateTimer = 0;
        n.targetY = n.y;
        n.vy = 0;
        n.animFrame = kHover;
        n.animTimer = 0;
      } else if (p.hover_frames == 0 && (n.hitFlags & HitFloor) && n.vy >= 0) {
        n.vx = 0;
        n.stateTimer = 0;
        n.animFrame = kSit;
        n.state = 1;
        PlaySoundEffect(p.landing_sound, SoundPlayOnce);
      }
      break;
    case 4: {  // hovering
      FacePlayer(n);
      n.vx = Clamp(n.vx + (n.x < GamePlayer.x ? 32 : -32), 512);
      PullTowardsHeight(n, 16, 256);
      if (n.stateTimer % 4 == 0) PlaySoundEffect(p.buzz_sound, SoundPlayOnce);
      if (p.shot_every > 0 && n.stateTimer % p.shot_every == p.shot_every - 1) {
        ShootAtPlayer(NpcEnemyShot4, n.x, n.y, 3, 6);
        PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
      }
      Animate(n, 2, kHover, kHover + 1);
      const bool over_player = PlayerWithin(n, 8, 8, 0, 240);
      if (++n.stateTimer >= p.hover_frames || over_player) {
        n.state = 5;
        n.vx /= 2;
        n.animFrame = kDrop;
        n.contactDamage = p.drop_damage;
      }
      break;
    }
    case 5:  // dropping
      if (n.hitFlags & HitFloor && n.vy >= 0) {
        n.vx = 0;
        n.contactDamage = n.counter2;
        n.stateTimer = 0;
        n.animFrame = kSit;
        n.state = 1;
        PlaySoundEffect(p.landing_sound, SoundPlayOnce);
        if (p.landing_quakes) StartQuake(30);
      }
      break;
    default:
      break;
  }
  if (n.state != 4) ApplyGravity(n, p.gravity);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, left, right, n.animFrame);
}

// The bats' flutter round a home point near where they start (as the diving bat's).
void StartFlutter(Npc& n) {
  const int32_t a = RandomRange(0, 255);
  n.vx = AngleCos(a);
  n.targetX = n.x + AngleCos(a + 64) * 8;
  const int32_t b = RandomRange(0, 255);
  n.vy = AngleSin(b);
  n.targetY = n.y + AngleSin(b + 64) * 8;
}

// ---- The guard ----

constexpr int32_t kGuardWalk = 256;
constexpr int32_t kGuardLunge = 1024;
enum GuardFrame {
  kGuardIdle = 0,
  kGuardStep = 1,
  kGuardReady = 3,
  kGuardStrike = 4,
  kGuardRecover = 5
};

void GuardAtRest(Npc& n) {
  n.traits &= static_cast<uint16_t>(~TraitShootable);
  n.contactDamage = 0;
  n.hitBox.front = n.counter2;
}

}  // namespace

// Waits 13 frames, fires three shots at the player 17 frames apart, then leaps at him; it hurts
// (5) only while it is more than 16 px above him, and its landing shakes the ground.
void ActLeapingShooter(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      [[fallthrough]];
    case 1:
      if (++n.stateTimer >= 13) {
        n.state = 2;
        n.stateTimer = 0;
        n.counter1 = 3;
        n.animFrame = 1;
      }
      break;
    case 2:
      if (++n.stateTimer > 16) {
        n.stateTimer = 0;
        const int32_t a =
            (AngleOf(n.x - GamePlayer.x, n.y - GamePlayer.y + Pixels(4)) + RandomRange(-16, 16)) &
            0xFF;
        SpawnNpc(NpcEnemyShot, n.x, n.y + Pixels(4), AngleCos(a), AngleSin(a), DirLeft, nullptr,
                 kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
        if (--n.counter1 <= 0) {
          n.state = 3;
          n.stateTimer = 0;
        }
      }
      break;
    case 3:
      if (++n.stateTimer >= 4) {
        n.vx = (GamePlayer.x - n.x) / 100;
        n.vy = -1536;
        n.animFrame = 3;
        n.state = 4;
      }
      break;
    case 4:
      if (n.hitFlags & (HitLeftWall | HitRightWall)) n.vx = 0;
      n.contactDamage = n.y + Pixels(16) < GamePlayer.y ? 5 : 0;
      if (n.hitFlags & HitFloor) {
        n.animFrame = 2;
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        StartQuake(30);
        n.contactDamage = 0;
        n.state = 5;
        n.stateTimer = 0;
      }
      break;
    case 5:
      n.vx = 0;
      if (++n.stateTimer >= 4) {
        n.state = 1;
        n.stateTimer = 0;
        n.animFrame = 0;
      }
      break;
    default:
      break;
  }
  ApplyGravity(n, 32);
  MoveByVelocity(n);
  FacePlayer(n);
  n.spriteRect =
      ByFacing(n, layout::hatch1::ShooterLeft, layout::hatch1::ShooterRight, n.animFrame);
}

// The bred hopper: jumps with a buzz (vy -1535), hovers at the player up to 100 frames buzzing
// every 4, then drops on him dealing 12; its landing shakes the ground.
void ActFlyingHopper(Npc& n) {
  ActHopperKind(n, kFlyingHopper, layout::hatch1::FlierLeft, layout::hatch1::FlierRight);
}

// The small bred hopper: a lower jump (vy -1228), a softer buzz, a drop of 3 and a quiet landing.
void ActSmallFlyingHopper(Npc& n) {
  ActHopperKind(n, kSmallFlyingHopper, layout::hatch1::SmallFlierLeft,
                layout::hatch1::SmallFlierRight);
}

// The loose hatchling: the small hopper's flight with a nearer trigger, hovering up to 60 frames
// and spitting a shot at the player every 30.
void ActShootingFlyingHopper(Npc& n) {
  ActHopperKind(n, kShootingFlyingHopper, layout::hatch2::SpitterLeft,
                layout::hatch2::SpitterRight);
}

// The big hatchling: a hopper that watches farther, jumps 512 across and falls heavier.
void ActBigHopper(Npc& n) {
  ActHopperKind(n, kBigHopper, layout::hatch2::BigHopperLeft, layout::hatch2::BigHopperRight);
}

// Flutters round a home point like the diving bat; once hurt it chases the player for good,
// keeping 48 px above him (acceleration 32, cap 1535), thrown back at 512 from the map.
void ActChasingBat(Npc& n) {
  switch (n.state) {
    case 0:
      StartFlutter(n);
      n.state = 1;
      [[fallthrough]];
    case 1:
      FacePlayer(n);
      n.vx += n.x < n.targetX ? 16 : -16;
      n.vy += n.y < n.targetY ? 16 : -16;
      ClampSpeed(n, 512, 512);
      if (n.shake != 0) {
        n.state = 2;
        n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
      }
      break;
    case 2:
      FacePlayer(n);
      n.vx += n.x < GamePlayer.x ? 32 : -32;
      n.vy += n.y < GamePlayer.y - Pixels(48) ? 32 : -32;
      if (n.hitFlags & HitLeftWall) n.vx = 512;
      if (n.hitFlags & HitRightWall) n.vx = -512;
      if (n.hitFlags & HitCeiling) n.vy = 512;
      if (n.hitFlags & HitFloor) n.vy = -512;
      ClampSpeed(n, kSpeedCap, kSpeedCap);
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  Animate(n, 2, 0, 2);
  n.spriteRect = ByFacing(n, layout::hatch1::ChaserLeft, layout::hatch1::ChaserRight, n.animFrame);
}

// A door with an eye: the eye opens (in two steps of 3 frames) while the player is within 64 px
// each way and closes again when he leaves; while it shakes from a hit it shows its hurt eye.
void ActEyeDoor(Npc& n) {
  const bool near = PlayerNear(n, 64, 64);
  switch (n.state) {
    case 0:
      n.state = 1;
      n.animFrame = 0;
      [[fallthrough]];
    case 1:  // shut
      if (near) {
        n.state = 2;
        n.animTimer = 0;
        n.animFrame = 1;
      }
      break;
    case 2:  // opening
      if (++n.animTimer >= 3) {
        n.animTimer = 0;
        if (++n.animFrame >= 2) {
          n.animFrame = 2;
          n.state = 3;
        }
      }
      break;
    case 3:  // open
      if (!near) {
        n.state = 4;
        n.animTimer = 0;
        n.animFrame = 1;
      }
      break;
    case 4:  // closing
      if (++n.animTimer >= 3) {
        n.animTimer = 0;
        if (--n.animFrame <= 0) {
          n.animFrame = 0;
          n.state = 1;
        }
      }
      break;
    default:
      break;
  }
  n.spriteRect = layout::hatch1::EyeDoor(n.shake != 0 ? 3 : n.animFrame);
}

// Looks up while the player is within 48 px across, 48 px above and 16 px below.
void ActWatcher2(Npc& n) {
  n.spriteRect = ByFacing(n, layout::hatch1::WatcherLeft, layout::hatch1::WatcherRight,
                          PlayerWithin(n, 48, 48, 48, 16) ? 1 : 0);
}

// Stands harmless, armoured against shots, until the player comes within 128 px across (48 px
// above, 32 px below) or it is hurt; then it walks at him at 256. Within 16 px it lunges
// (1024), reaching 18 px ahead and open to shots, stands ready 40 frames, strikes (10, for 2
// frames) and recovers 60 frames before walking again. Walls stop it.
void ActGuard(Npc& n) {
  switch (n.state) {
    case 0:
      n.y += Pixels(3);
      n.counter2 = n.hitBox.front;
      GuardAtRest(n);
      n.state = 1;
      [[fallthrough]];
    case 1:
      n.vx = 0;
      n.animFrame = kGuardIdle;
      if (PlayerWithin(n, 128, 128, 48, 32) || n.shake != 0) {
        n.state = 10;
        n.animTimer = 0;
      }
      break;
    case 10:  // walking at the player
      FacePlayer(n);
      n.vx = FacingSign(n) * kGuardWalk;
      if (FacingWall(n)) n.vx = 0;
      Animate(n, 6, kGuardStep, kGuardStep + 1);
      if (PlayerWithin(n, 16, 16, 24, 16)) {
        n.state = 20;
        n.stateTimer = 0;
        n.hitBox.front = Pixels(18);
        n.traits |= TraitShootable;
        n.vx = FacingSign(n) * kGuardLunge;
        n.animFrame = kGuardReady;
        PlaySoundEffect(SoundSwish, SoundPlayOnce);
      }
      break;
    case 20:  // the lunge, then ready for 40 frames
      n.vx -= FacingSign(n) * 64;
      if (n.vx * FacingSign(n) < 0) n.vx = 0;
      if (++n.stateTimer >= 40) {
        n.state = 30;
        n.stateTimer = 0;
        n.animFrame = kGuardStrike;
        n.contactDamage = 10;
        PlaySoundEffect(SoundBladeStrike, SoundPlayOnce);
      }
      break;
    case 30:  // the strike
      n.vx = 0;
      if (++n.stateTimer >= 2) {
        n.contactDamage = 0;
        n.state = 40;
        n.stateTimer = 0;
        n.animFrame = kGuardRecover;
      }
      break;
    case 40:  // recovering
      if (++n.stateTimer >= 60) {
        GuardAtRest(n);
        n.state = 10;
        n.animFrame = kGuardStep;
      }
      break;
    default:
      break;
  }
  if (n.state != 20 && FacingWall(n)) n.vx = 0;
  ApplyGravity(n, 32);
  ClampSpeed(n, kGuardLunge, kSpeedCap);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, layout::hatch1::GuardLeft, layout::hatch1::GuardRight, n.animFrame);
}
