// The Crown's patrol (the Prowl sheet): the grey-plated grunts on foot and on wings, the
// armoured thrower, the ambusher and the hovering leaper, and the fallen grunt they all become.
// Some stages load the patrol's sheet first and others second, so each draws from the slot its
// stage gives it.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/angle.h"
#include "npc/idioms.h"
#include "npc/routines.h"
#include "npc/routines_030_059.h"
#include "npc/routines_150_180.h"
#include "world/camera.h"

namespace {

constexpr const char* kPatrolSheet = "Prowl";
// Below this life a grunt gives up and falls (its large life only measures the damage taken).
constexpr int32_t kGruntGivesUp = 985;

Rect ByFacing(const Npc& n, Rect (*left)(int), Rect (*right)(int), int frame) {
  return n.direction == DirLeft ? left(frame) : right(frame);
}

bool PlayerHidden() { return (GamePlayer.status & StatusHidden) != 0; }

// A shot of `type` from (x, y) at the player, `speed` times the unit speed, its aim spread by up
// to `spread` either way.
void ShootAtPlayer(int32_t type, int32_t x, int32_t y, int32_t speed, int32_t spread) {
  const int32_t a = AngleOf(x - GamePlayer.x, y - GamePlayer.y) + RandomRange(-spread, spread);
  SpawnNpc(type, x, y, AngleCos(a) * speed, AngleSin(a) * speed, DirLeft, nullptr,
           kSpawnedNpcFirstSlot);
}

// A grunt whose life has fallen to the threshold becomes the fallen grunt from the next frame.
bool GiveUpWhenBeaten(Npc& n) {
  if (n.life > kGruntGivesUp) return false;
  n.type = NpcDefeatedGrunt;
  n.state = 0;
  return true;
}

void StartFlutter(Npc& n) {
  const int32_t a = RandomRange(0, 255);
  n.vx = AngleCos(a);
  n.targetX = n.x + AngleCos(a + 64) * 8;
  const int32_t b = RandomRange(0, 255);
  n.vy = AngleSin(b);
  n.targetY = n.y + AngleSin(b + 64) * 8;
}

enum LeaperFrame {
  kLeaperStand = 0,
  kLeaperShoot = 1,
  kLeaperLanded = 2,
  kLeaperLeap = 3,
  kLeaperFlap = 4
};

}  // namespace

// Three shots and a leap, as the leaping shooter; at the top of the leap, while its life is
// above 60, it hovers flapping near that height (a wing-beat sound each beat) for up to 100
// frames, then drops on the player dealing 10 while above him. Landing: sounds 26 and 25 and a
// quake. Gravity 51.
void ActHoveringLeaper(Npc& n) {
  switch (n.state) {
    case 0:
      UseHomeSheet(n, kPatrolSheet);
      n.state = 1;
      [[fallthrough]];
    case 1:
      n.animFrame = kLeaperStand;
      if (++n.stateTimer >= 13) {
        n.state = 2;
        n.stateTimer = 0;
        n.counter1 = 3;
        n.animFrame = kLeaperShoot;
      }
      break;
    case 2:
      n.animFrame = kLeaperShoot;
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
        n.animFrame = kLeaperLeap;
        n.state = 4;
      }
      break;
    case 4:  // rising
      if (n.hitFlags & (HitLeftWall | HitRightWall)) n.vx = 0;
      n.contactDamage = n.y + Pixels(16) < GamePlayer.y ? 5 : 0;
      if (n.vy >= 0) {
        if (n.life > 60) {
          n.state = 6;
          n.stateTimer = 0;
          n.targetY = n.y;
          n.vy = 0;
          n.animFrame = kLeaperFlap;
          n.animTimer = 0;
        } else {
          n.state = 7;
        }
      }
      break;
    case 6: {  // hovering
      FacePlayer(n);
      n.vx = Clamp(n.vx + (n.x < GamePlayer.x ? 16 : -16), 512);
      PullTowardsHeight(n, 16, 256);
      n.contactDamage = 0;
      const int32_t frame = n.animFrame;
      Animate(n, 4, kLeaperFlap, kLeaperFlap + 1);
      if (frame != n.animFrame && n.animFrame == kLeaperFlap) {
        PlaySoundEffect(SoundWingBeat, SoundPlayOnce);
      }
      if (++n.stateTimer >= 100 || PlayerWithin(n, 8, 8, 0, 240)) {
        n.state = 7;
        n.vx /= 2;
        n.animFrame = kLeaperLeap;
      }
      break;
    }
    case 7:  // dropping
      n.contactDamage = n.y + Pixels(16) < GamePlayer.y ? 10 : 0;
      if ((n.hitFlags & HitFloor) && n.vy >= 0) {
        n.animFrame = kLeaperLanded;
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        PlaySoundEffect(SoundLeap, SoundPlayOnce);
        StartQuake(30);
        n.contactDamage = 0;
        n.vx = 0;
        n.state = 5;
        n.stateTimer = 0;
      }
      break;
    case 5:
      n.vx = 0;
      if (++n.stateTimer >= 4) {
        n.state = 1;
        n.stateTimer = 0;
      }
      break;
    default:
      break;
  }
  if (n.state != 6) ApplyGravity(n, 51);
  MoveByVelocity(n);
  if (n.state != 6) FacePlayer(n);
  n.spriteRect = ByFacing(n, layout::prowl::LeaperLeft, layout::prowl::LeaperRight, n.animFrame);
}

// Hidden at its post until the player comes within 16 px across of it; then it appears 256 px to
// one side (harmful, shootable) and chases him (16 a frame, cap 767) bobbing 16 px above him.
// Every 150 frames, while he is within 160 px, it fires up to 8 shots 8 frames apart. Once he is
// 400 px away it goes back into hiding at its post.
void ActAmbushShooter(Npc& n) {
  switch (n.state) {
    case 0:
      UseHomeSheet(n, kPatrolSheet);
      n.targetX = n.x;
      n.targetY = n.y;
      n.counter2 = n.contactDamage;
      n.state = 1;
      [[fallthrough]];
    case 1:  // hidden
      n.contactDamage = 0;
      n.traits &= static_cast<uint16_t>(~TraitShootable);
      if (PlayerWithin(n, 16, 16, 240, 240)) {
        n.x = n.targetX + (RandomRange(0, 1) == 0 ? -1 : 1) * Pixels(256);
        n.contactDamage = n.counter2;
        n.traits |= TraitShootable;
        n.state = 10;
        n.stateTimer = 0;
        PuffSmoke(n, 4);
      }
      break;
    case 10:    // chasing
    case 11: {  // chasing and firing: vx2 frames into the volley, counter1 shots so far
      FacePlayer(n);
      ++n.stateTimer;
      const int32_t bob = AngleSin(n.stateTimer * 4) * 16;
      n.vx = Clamp(n.vx + (n.x < GamePlayer.x ? 16 : -16), 767);
      n.vy = Clamp(n.vy + (n.y < GamePlayer.y - Pixels(16) + bob ? 16 : -16), 767);
      if (n.state == 10 && n.stateTimer % 150 == 0 && PlayerNear(n, 160, 160)) {
        n.state = 11;
        n.counter1 = 0;
        n.vx2 = 0;
      }
      if (n.state == 11 && n.vx2++ % 8 == 0) {
        if (n.counter1 < 8 && PlayerNear(n, 160, 160)) {
          ShootAtPlayer(NpcEnemyShotLong, n.x, n.y, 2, 6);
          PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
          ++n.counter1;
        } else {
          n.state = 10;
        }
      }
      if (!PlayerNear(n, 400, 400)) {  // back into hiding
        n.state = 1;
        n.contactDamage = 0;
        n.traits &= static_cast<uint16_t>(~TraitShootable);
      }
      break;
    }
    default:
      break;
  }
  if (n.state == 1) {
    n.x = n.targetX;
    n.y = n.targetY;
    n.vx = n.vy = 0;
    n.spriteRect = kNoPicture;
    return;
  }
  MoveByVelocity(n);
  const int frame = n.state == 11 ? 2 : (n.stateTimer / 4) % 2;
  n.spriteRect = ByFacing(n, layout::prowl::AmbusherLeft, layout::prowl::AmbusherRight, frame);
}

// Patrols while the player is near (within 320 px across and 240 px up or down): stands blinking
// and turning, or wanders at 512 for 25-100 frames, jumping over a wall it bumps and turning
// back after 10 frames of bumping. Gives up, falling, once 15 of its life is gone.
void ActGrunt(Npc& n) {
  if (n.state == 0) {
    UseHomeSheet(n, kPatrolSheet);
    n.y += Pixels(3);
    n.state = 1;
    n.animFrame = 0;
  }
  if (GiveUpWhenBeaten(n)) return;
  if (PlayerInRange(n)) {
    switch (n.state) {
      case 1:
      case 2:
        n.vx = 0;
        if (IdleAndBlink(n, 1, 0, 1) && n.state == 1) {
          const int32_t r = RandomRange(0, 150);
          if (r == 1) {
            TurnAround(n);
          } else if (r == 2) {
            n.state = 3;
            n.counter1 = RandomRange(25, 100);
            n.counter2 = 0;
            n.direction = RandomRange(0, 1) == 0 ? DirLeft : DirRight;
            n.animFrame = 2;
            n.animTimer = 0;
          }
        }
        break;
      case 3: {  // wandering
        if (FacingWall(n)) {
          if (n.hitFlags & HitFloor) {
            n.vy = -kSpeedCap;
            n.vy2 = 1;  // in the air
            if (!PlayerHidden()) PlaySoundEffect(SoundHop, SoundPlayOnce);
          }
          if (++n.counter2 >= 10) {
            TurnAround(n);
            n.counter2 = 0;
          }
        }
        n.vx = FacingSign(n) * 512;
        Animate(n, 4, 2, 3);
        if (--n.counter1 <= 0) {
          n.state = 1;
          n.animFrame = 0;
          n.vx = 0;
        }
        break;
      }
      default:
        break;
    }
    if (n.vy2 != 0 && (n.hitFlags & HitFloor) && n.vy >= 0) {
      n.vy2 = 0;
      PlaySoundEffect(SoundLanding, SoundPlayOnce);
    }
    ApplyGravity(n, 64);
    MoveByVelocity(n);
  }
  const int frame = (n.hitFlags & HitFloor) || n.vy2 == 0 ? n.animFrame : 4;
  n.spriteRect = ByFacing(n, layout::prowl::GruntLeft, layout::prowl::GruntRight, frame);
}

// Any grunt beaten: knocked back (up 512, 256 away from the player) with a cry, harmless and no
// longer a target, it lands, skids to a stop (speed 8/9 a frame) and 50 frames after landing
// asks for its death, which releases its drops. Gravity 32.
void ActDefeatedGrunt(Npc& n) {
  switch (n.state) {
    case 0:
      UseHomeSheet(n, kPatrolSheet);
      FacePlayer(n);
      n.vy = -512;
      n.vx = -FacingSign(n) * 256;
      PlaySoundEffect(SoundKnockedFlying, SoundPlayOnce);
      n.contactDamage = 0;
      n.traits &= static_cast<uint16_t>(~(TraitShootable | TraitIgnoreMap));
      n.state = 1;
      n.animFrame = 0;
      break;
    case 1:
      if ((n.hitFlags & HitFloor) && n.vy >= 0) {
        n.state = 2;
        n.stateTimer = 0;
        n.animFrame = 1;
      }
      break;
    case 2:
      n.vx = n.vx * 8 / 9;
      if (++n.stateTimer == 10) n.animFrame = 2;
      if (n.stateTimer >= 50) n.status |= NpcDeathPending;
      break;
    default:
      break;
  }
  ApplyGravity(n, 32);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, layout::prowl::FallenLeft, layout::prowl::FallenRight, n.animFrame);
}

// While the player is near: flutters round a home point facing him; every 70-150 frames it holds
// a throwing pose for 30 frames and throws a shot at him (3x, aim +-6). Gives up like a grunt.
void ActFlyingGrunt(Npc& n) {
  if (n.state == 0) {
    UseHomeSheet(n, kPatrolSheet);
    StartFlutter(n);
    n.counter1 = RandomRange(70, 150);
    n.state = 1;
  }
  if (GiveUpWhenBeaten(n)) return;
  if (PlayerInRange(n)) {
    FacePlayer(n);
    n.vx += n.x < n.targetX ? 16 : -16;
    n.vy += n.y < n.targetY ? 16 : -16;
    ClampSpeed(n, 512, 512);
    if (n.state == 1) {
      Animate(n, 2, 0, 1);
      if (--n.counter1 <= 0) {
        n.state = 2;
        n.stateTimer = 0;
        n.animFrame = 2;
      }
    } else if (n.state == 2 && ++n.stateTimer >= 30) {
      ShootAtPlayer(NpcEnemyShot5, n.x, n.y, 3, 6);
      if (!PlayerHidden()) PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
      n.state = 1;
      n.counter1 = RandomRange(70, 150);
      n.animFrame = 0;
    }
    MoveByVelocity(n);
  }
  n.spriteRect = ByFacing(n, layout::prowl::FlierLeft, layout::prowl::FlierRight, n.animFrame);
}

// While the player is near: waits at its post for him to come within 192 px across and 160 px up
// or down; then hops twice about its post (up 512, 512 towards it) and makes a high hop (up 1536)
// throwing a rock at him at its 29th and 39th frames, telling the companion where it is each
// time. Gives up like a grunt, in two puffs of smoke. Gravity 51.
void ActArmouredThrower(Npc& n) {
  if (n.state == 0) {
    UseHomeSheet(n, kPatrolSheet);
    n.targetX = n.x;
    n.state = 1;
  }
  if (n.life <= kGruntGivesUp) {
    PuffSmoke(n, 2);
    GiveUpWhenBeaten(n);
    return;
  }
  if (PlayerInRange(n)) {
    switch (n.state) {
      case 1:
        n.animFrame = 0;
        FacePlayer(n);
        if (PlayerNear(n, 192, 160)) {
          n.state = 10;
          n.stateTimer = 0;
          n.counter1 = 0;
        }
        break;
      case 10:  // on the ground between hops
        FacePlayer(n);
        n.vx = 0;
        n.animFrame = 0;
        if (++n.stateTimer >= 20 && (n.hitFlags & HitFloor)) {
          PlaySoundEffect(SoundHop, SoundPlayOnce);
          n.stateTimer = 0;
          n.animFrame = 1;
          if (n.counter1 < 2) {
            ++n.counter1;
            n.vy = -512;
            const int32_t to_post = n.targetX - n.x;
            n.vx = to_post > 0 ? 512 : to_post < 0 ? -512 : FacingSign(n) * 512;
            n.state = 11;
          } else {
            n.counter1 = 0;
            n.vy = -1536;
            n.state = 20;
          }
        }
        break;
      case 11:  // a small hop
        if ((n.hitFlags & HitFloor) && n.vy >= 0) {
          n.state = 10;
          n.stateTimer = 0;
        }
        break;
      case 20:  // the high hop and its two rocks
        FacePlayer(n);
        ++n.stateTimer;
        if (n.stateTimer == 29 || n.stateTimer == 39) {
          n.animFrame = 2;
          ShootAtPlayer(NpcBouncingRock, n.x, n.y, 3, 0);
          PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
          CompanionTargetPoint = {n.x, n.y, RandomRange(80, 100)};
        }
        if (n.stateTimer > 39 && (n.hitFlags & HitFloor) && n.vy >= 0) {
          n.state = 10;
          n.stateTimer = 0;
        }
        break;
      default:
        break;
    }
    ApplyGravity(n, 51);
    MoveByVelocity(n);
  }
  n.spriteRect = ByFacing(n, layout::prowl::ThrowerLeft, layout::prowl::ThrowerRight, n.animFrame);
}
