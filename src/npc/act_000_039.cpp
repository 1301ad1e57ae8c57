// Behaviour routines of types 0 to 39.
#include "audio/sound.h"
#include "common/random.h"
#include "content/layout.h"
#include "npc/angle.h"
#include "npc/routines.h"
#include "player/player.h"

namespace {

constexpr int32_t kPx = kSubpixelsPerPixel;
constexpr int32_t kSpeedCap = 0x5FF;
constexpr Rect kNoPicture = {0, 0, 0, 0};

int32_t Clamp(int32_t v, int32_t limit) { return v > limit ? limit : v < -limit ? -limit : v; }

// Sound of a crystal striking a wall or the floor.
constexpr int kCrystalBounceSound = 45;
constexpr int kCrystalFrames = 6;

Rect CrystalPicture(int32_t exp, int32_t frame) {
  if (exp >= 20) return layout::npcsym::CrystalLarge(frame);
  if (exp >= 5) return layout::npcsym::CrystalMedium(frame);
  return layout::npcsym::CrystalSmall(frame);
}

}  // namespace

// Drifts left on wind stages; elsewhere it is thrown out, bounces and settles. Collected by
// the player's contact pass; after 400 frames it blinks, after 500 it goes.
void ActExpCrystal(Npc& n) {
  if (OnWindStage()) {
    if (n.state == 0) {
      n.state = 1;
      n.vy = RandomRange(-128, 128);
      n.vx = RandomRange(127, 256);
    }
    n.vx -= 8;
    if (n.x < 80 * kPx) {
      n.status = 0;
      return;
    }
    if (n.hitFlags & HitLeftWall) n.vx = 256;
    if (n.hitFlags & HitCeiling) n.vy = 64;
    if (n.hitFlags & HitFloor) n.vy = -64;
  } else {
    if (n.state == 0) {
      n.state = 1;
      n.animFrame = RandomRange(0, 4);
      n.vx = RandomRange(-512, 512);
      n.vy = RandomRange(-1024, 0);
      n.direction = RandomRange(0, 1) == 1 ? DirLeft : DirRight;
    }
    n.vy += (n.hitFlags & HitWater) ? 21 : 42;
    if ((n.hitFlags & HitLeftWall) && n.vx < 0) n.vx = -n.vx;
    if ((n.hitFlags & HitRightWall) && n.vx > 0) n.vx = -n.vx;
    if ((n.hitFlags & HitCeiling) && n.vy < 0) n.vy = -n.vy;
    if (n.hitFlags & HitFloor) {
      n.vy = -640;
      n.vx = n.vx * 2 / 3;
    }
    // Pinned against a wall or the floor, it is lifted out from the fourth frame on.
    if (n.hitFlags & (HitLeftWall | HitRightWall | HitFloor)) {
      PlaySoundEffect(kCrystalBounceSound, SoundPlayOnce);
      if (++n.counter2 > 3) n.y -= kPx;
    } else {
      n.counter2 = 0;
    }
    n.vx = Clamp(n.vx, kSpeedCap);
    n.vy = Clamp(n.vy, kSpeedCap);
  }
  MoveByVelocity(n);

  // Six frames of 3 ticks, forwards facing left and backwards facing right.
  const bool forwards = n.direction == DirLeft;
  if (++n.animTimer > 2) {
    n.animTimer = 0;
    n.animFrame += forwards ? 1 : -1;
    if (n.animFrame >= kCrystalFrames) n.animFrame = 0;
    if (n.animFrame < 0) n.animFrame = kCrystalFrames - 1;
  }
  if (n.animFrame < 0 || n.animFrame >= kCrystalFrames) n.animFrame = 0;

  ++n.counter1;
  const int32_t last_frame = forwards ? kCrystalFrames - 1 : 0;
  if (n.counter1 > 500 && n.animFrame == last_frame && n.animTimer == 2) {
    n.status = 0;
    return;
  }
  n.spriteRect = CrystalPicture(n.exp, n.animFrame);
  if (n.counter1 > 400 && (n.counter1 / 2) % 2 == 1) n.spriteRect = kNoPicture;
}

// Holds a dying character's place (and its damage number) for 100 frames, invisibly.
void ActDeathMarker(Npc& n) {
  if (++n.counter1 > 100) n.status = 0;
}

// A puff that flies out at a random angle and slows, or (direction 2) keeps the speed it was
// given; direction 1 shows the rising pictures.
void ActSmoke(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    if (n.direction == 0 || n.direction == 1) {
      const int32_t a = RandomRange(0, 255);
      n.vx = AngleCos(a) * RandomRange(512, 1535) / 512;
      n.vy = AngleSin(a) * RandomRange(512, 1535) / 512;
    }
    n.animFrame = RandomRange(0, 4);
    n.animTimer = RandomRange(0, 3);
  } else {
    n.vx = n.vx * 20 / 21;
    n.vy = n.vy * 20 / 21;
    MoveByVelocity(n);
  }
  if (++n.animTimer > 4) {
    n.animTimer = 0;
    ++n.animFrame;
  }
  if (n.animFrame > 7) {
    n.status = 0;
    return;
  }
  if (n.animFrame == 0) {
    n.spriteRect = layout::npcsym::SmokeDot;
  } else if (n.direction == 1) {
    n.spriteRect = n.animFrame == 1 ? layout::npcsym::RisingSmokeFirst
                                    : layout::npcsym::RisingSmoke(n.animFrame - 2);
  } else {
    n.spriteRect = layout::npcsym::Smoke(n.animFrame);
  }
}

// Sits and watches the player; when he comes close, or when it is hurt, it crouches and leaps.
void ActHopper(Npc& n) {
  constexpr int kJumpSound = 30;
  constexpr int kLandSound = 23;
  switch (n.state) {
    case 0:
      n.y += 3 * kPx;
      n.state = 1;
      [[fallthrough]];
    case 1:
      FacePlayer(n);
      if (n.stateTimer > 7 && PlayerWithin(n, 112, 112, 80, 80)) {
        n.animFrame = 1;
      } else {
        if (n.stateTimer < 8) ++n.stateTimer;
        n.animFrame = 0;
      }
      if (n.shake != 0) {
        n.state = 2;
        n.animFrame = 0;
        n.stateTimer = 0;
      }
      if (n.state == 1 && n.stateTimer >= 8 && PlayerWithin(n, 48, 48, 80, 48)) {
        n.state = 2;
        n.animFrame = 0;
        n.stateTimer = 0;
      }
      break;
    case 2:
      if (++n.stateTimer >= 9) {
        n.state = 3;
        n.animFrame = 2;
        n.vy = -0x5FF;
        PlaySoundEffect(kJumpSound, SoundPlayOnce);
        n.vx = n.direction == DirLeft ? -256 : 256;
      }
      break;
    case 3:
      if (n.hitFlags & HitFloor) {
        n.vx = 0;
        n.stateTimer = 0;
        n.animFrame = 0;
        n.state = 1;
        PlaySoundEffect(kLandSound, SoundPlayOnce);
      }
      break;
    default:
      break;
  }
  ApplyGravity(n, 64);
  MoveByVelocity(n);
  if (n.animFrame < 0 || n.animFrame > 2) n.animFrame = 0;
  n.spriteRect = n.direction == DirLeft ? layout::npcregu::HopperLeft(n.animFrame)
                                        : layout::npcregu::HopperRight(n.animFrame);
}
