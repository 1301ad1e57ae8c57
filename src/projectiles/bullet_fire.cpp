// Shots that feel the map: the bouncing fireball, the bubbles and the spines a held bubble
// leaves when it bursts.
#include "audio/sound.h"
#include "common/random.h"
#include "content/layout.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "player/player.h"
#include "projectiles/bullet_routines.h"
#include "projectiles/caret.h"

namespace lb = layout::bullet;

namespace {

constexpr int32_t kFlameTrailType = 129;
constexpr int32_t kSpineType = 22;

// Wall contact on the side the bullet travels towards.
bool MeetsWallAhead(const Bullet& b) {
  switch (b.direction) {
    case DirLeft:
      return (b.hitFlags & BulletHitLeft) != 0;
    case DirUp:
      return (b.hitFlags & BulletHitCeiling) != 0;
    case DirRight:
      return (b.hitFlags & BulletHitRight) != 0;
    case DirDown:
      return (b.hitFlags & BulletHitFloor) != 0;
    default:
      return false;
  }
}

// The bubble frames: four, one every 4 frames, holding on the last.
void AnimateBubble(Bullet& b) {
  if (++b.animTimer > 3) {
    b.animTimer = 0;
    if (b.animFrame < 3) ++b.animFrame;
  }
}

void Pop(Bullet& b) {
  FreeBullet(b);
  SpawnCaret(b.x, b.y, CaretBubblePop, DirLeft);
}

void Fizzle(Bullet& b) {
  FreeBullet(b);
  SpawnCaret(b.x, b.y, CaretPuff, DirLeft);
}

}  // namespace

void ActFireball(Bullet& b) {
  if (ExpireByRange(b)) return;
  const uint32_t hit = b.hitFlags;
  // Squeezed between floor and ceiling, or between two walls.
  if (((hit & BulletHitCeiling) && (hit & BulletHitFloor)) ||
      ((hit & BulletHitLeft) && (hit & BulletHitRight))) {
    FreeBullet(b);
    SpawnCaret(b.x, b.y, CaretPuff, DirLeft);
    PlaySoundEffect(SoundShotFizzle, SoundPlayOnce);
    return;
  }
  if (b.direction == DirLeft && (hit & BulletHitLeft)) b.direction = DirRight;
  if (b.direction == DirRight && (hit & BulletHitRight)) b.direction = DirLeft;

  const Player& p = GamePlayer;
  if (FirstBulletFrame(b)) {
    switch (b.direction) {
      case DirLeft:
        b.vx = -0x400;
        break;
      case DirRight:
        b.vx = 0x400;
        break;
      case DirUp:
        b.vx = p.vx + (p.direction == DirLeft ? -0x80 : 0x80);
        b.vy = -0x5FF;
        break;
      case DirDown:
        b.vx = p.vx;
        b.vy = 0x5FF;
        break;
      default:
        break;
    }
    // Thrown up or down it rolls on the way the player was moving.
    if (b.direction == DirUp || b.direction == DirDown) {
      b.direction = p.vx < 0 ? DirLeft : DirRight;
    }
  } else {
    if (hit & BulletHitFloor) {
      b.vy = -0x400;
    } else if (hit & BulletHitLeft) {
      b.vx = 0x400;
    } else if (hit & BulletHitRight) {
      b.vx = -0x400;
    }
    b.vy += 0x55;
    if (b.vy > 0x3FF) b.vy = 0x3FF;
    MoveBullet(b);
    if (hit & (BulletHitLeft | BulletHitRight | BulletHitFloor)) {
      PlaySoundEffect(SoundSwish, SoundPlayOnce);
    }
  }

  if (b.type == 7) {
    if (++b.animFrame > 3) b.animFrame = 0;
    b.spriteRect =
        b.direction == DirLeft ? lb::FireballLeft(b.animFrame) : lb::FireballRight(b.animFrame);
    return;
  }
  if (++b.animFrame > 2) b.animFrame = 0;
  // The larger fireballs spin the other way unless rolling left.
  b.spriteRect = lb::FireballLarge(b.direction == DirLeft ? b.animFrame : 2 - b.animFrame);
  SpawnFromBullet(kFlameTrailType, b.x, b.y, 0, -0x200,
                  b.type == 8 ? b.animFrame : b.animFrame + 3);
}

void ActSmallBubble(Bullet& b) {
  if (b.hitFlags & 0x2FF) {
    Fizzle(b);
    return;
  }
  if (FirstBulletFrame(b)) SetSpeedAlong(b, 0x600);
  AddSpeedAlong(b, -0x2A);  // it slows, and may drift back
  MoveBullet(b);
  if (++b.stateTimer > 40) {
    Pop(b);
    return;
  }
  AnimateBubble(b);
  b.spriteRect = lb::Bubble1(b.animFrame);
}

void ActBubble(Bullet& b) {
  if (MeetsWallAhead(b)) {
    Fizzle(b);
    return;
  }
  if (FirstBulletFrame(b)) {
    SetSpeedAlong(b, 0x600);
    const int32_t across = RandomRange(-0x100, 0x100);
    if (TravelsHorizontally(b)) {
      b.vy = across;
    } else {
      b.vx = across;
    }
  }
  AddSpeedAlong(b, -0x10);
  MoveBullet(b);
  if (++b.stateTimer > 60) {
    Pop(b);
    return;
  }
  AnimateBubble(b);
  b.spriteRect = lb::Bubble2(b.animFrame);
}

// It lives by the shoot key and its own time (100 frames), not by the table's range.
void ActHeldBubble(Bullet& b) {
  const Player& p = GamePlayer;
  if (++b.stateTimer > 100 || !(KeyHeld & KeyShot)) {
    FreeBullet(b);
    SpawnCaret(b.x, b.y, CaretPuff, DirLeft);
    PlaySoundEffect(SoundZap, SoundPlayOnce);
    const int32_t aim = p.lookUp ? DirUp : p.lookDown ? DirDown : p.direction;
    SpawnBullet(kSpineType, b.x, b.y, aim);
    return;
  }
  if (FirstBulletFrame(b)) {
    int32_t along;
    switch (b.direction) {
      case DirRight:
        along = RandomRange(0x200, 0x400);
        break;
      case DirDown:
        along = RandomRange(0x80, 0x100);
        break;
      default:  // left and up
        along = RandomRange(-0x400, -0x200);
        break;
    }
    const int32_t across = RandomRange(-4, 4) * 0x200 / 2;
    if (TravelsHorizontally(b)) {
      b.vx = along;
      b.vy = across;
    } else {
      b.vy = along;
      b.vx = across;
    }
  }
  // Drawn to the player; it bounces off what it meets.
  b.vx += b.x < p.x ? 0x20 : -0x20;
  b.vy += b.y < p.y ? 0x20 : -0x20;
  if (b.vx < 0 && (b.hitFlags & BulletHitLeft)) b.vx = 0x400;
  if (b.vy < 0 && (b.hitFlags & BulletHitCeiling)) b.vy = 0x400;
  if (b.vx > 0 && (b.hitFlags & BulletHitRight)) b.vx = -0x400;
  if (b.vy > 0 && (b.hitFlags & BulletHitFloor)) b.vy = -0x400;
  MoveBullet(b);
  AnimateBubble(b);
  b.spriteRect = lb::Bubble3(b.animFrame);
}

void ActSpine(Bullet& b) {
  if (ExpireByRange(b)) return;
  if (b.hitFlags & BulletHitFloor) {
    FreeBullet(b);
    SpawnCaret(b.x, b.y, CaretShotFlash, DirLeft);
    return;
  }
  if (FirstBulletFrame(b)) {
    SetSpeedAlong(b, RandomRange(10, 16) * 0x200 / 2);
  } else {
    MoveBullet(b);
  }
  if (++b.animTimer > 1) {
    b.animTimer = 0;
    b.animFrame = b.animFrame == 0 ? 1 : 0;
  }
  b.spriteRect = TravelsHorizontally(b) ? lb::SpineH(b.animFrame) : lb::SpineV(b.animFrame);
}
