// Straight and wavy shots: the wave shot, the beam, the machine gun, the pierce shot, the charge
// shot and its trail, and the invisible strikes of characters and stars.
#include "common/random.h"
#include "content/layout.h"
#include "projectiles/bullet_routines.h"

namespace lb = layout::bullet;

namespace {

constexpr int32_t kFlameTrailType = 129;
constexpr int32_t kTrailSparkType = 127;
constexpr int32_t kTrailSpark2Type = 128;
constexpr int32_t kSmokeType = 4;

// The speed across the direction of travel.
int32_t& CrossSpeed(Bullet& b) { return TravelsHorizontally(b) ? b.vy : b.vx; }

// The beam pictures of level 1-3, by axis.
Rect BeamPicture(int32_t level, bool horizontal) {
  switch (level) {
    case 1:
      return horizontal ? lb::Beam1H : lb::Beam1V;
    case 2:
      return horizontal ? lb::Beam2H : lb::Beam2V;
    default:
      return horizontal ? lb::Beam3H : lb::Beam3V;
  }
}

// Beams 4 and 5 and charge shots 37 and 38 hit in a band narrower than their picture.
void NarrowEnemyBox(Bullet& b, int32_t half) {
  if (TravelsHorizontally(b)) {
    b.enemyHalfH = half;
  } else {
    b.enemyHalfW = half;
  }
}

}  // namespace

void ActWaveShot(Bullet& b) {
  if (ExpireByRange(b)) return;
  if (FirstBulletFrame(b)) {
    b.animFrame = RandomRange(0, 2);
    SetSpeedAlong(b, 0x600);
  } else {
    MoveBullet(b);
  }
  if (++b.animFrame > 3) b.animFrame = 0;
  // One of the four frames is empty, so the shot flickers.
  static constexpr Rect kLeft[4] = {lb::Wave1Empty, lb::Wave1(2), lb::Wave1(1), lb::Wave1(0)};
  static constexpr Rect kOther[4] = {lb::Wave1(0), lb::Wave1(1), lb::Wave1(2), lb::Wave1Empty};
  b.spriteRect = (b.direction == DirLeft ? kLeft : kOther)[b.animFrame];
}

void ActWaveShotLarge(Bullet& b) {
  if (ExpireByRange(b)) return;
  if (FirstBulletFrame(b)) {
    SetSpeedAlong(b, 0x200);
    // Shots alternate the side their wave starts on.
    ++WaveShotCounter;
    CrossSpeed(b) = WaveShotCounter % 2 == 0 ? -0x400 : 0x400;
    b.animFrame = RandomRange(0, 2);
  } else {
    AddSpeedAlong(b, 0x80);
    if (b.age % 5 == 2) {
      int32_t& cross = CrossSpeed(b);
      cross = cross < 0 ? 0x400 : -0x400;
    }
    MoveBullet(b);
  }
  if (++b.animFrame > 2) b.animFrame = 0;
  b.spriteRect = lb::Wave(b.animFrame);
  SpawnFromBullet(kFlameTrailType, b.x, b.y, 0, -0x200,
                  b.type == 2 ? b.animFrame : b.animFrame + 3);
}

void ActBeam(Bullet& b) {
  if (ExpireByRange(b)) return;
  if (FirstBulletFrame(b)) {
    SetSpeedAlong(b, 0x1000);
    if (b.type == 4) NarrowEnemyBox(b, 0x400);
    if (b.type == 5) NarrowEnemyBox(b, 0x800);
  } else {
    MoveBullet(b);
  }
  b.spriteRect = BeamPicture(b.type - 3, TravelsHorizontally(b));
}

void ActMachineGun(Bullet& b) {
  if (ExpireByRange(b)) return;
  if (FirstBulletFrame(b)) {
    SetSpeedAlong(b, 0x1000);
    CrossSpeed(b) = RandomRange(-0xAA, 0xAA);
    return;  // no picture yet
  }
  MoveBullet(b);
  const int d = b.direction & 3;
  switch (b.type) {
    case 10:
      b.spriteRect = lb::Gun1(d);
      break;
    case 11:
      b.spriteRect = lb::Gun2(d);
      SpawnFromBullet(kTrailSparkType, b.x, b.y, 0, 0, TravelsHorizontally(b) ? 0 : 1);
      break;
    default:
      b.spriteRect = lb::Gun3(d);
      SpawnFromBullet(kTrailSpark2Type, b.x, b.y, 0, 0, b.direction);
      break;
  }
}

void ActStrike(Bullet& b) {
  if (ExpireByRange(b)) return;
  if (++b.stateTimer > 2) FreeBullet(b);
}

void ActPierceShot(Bullet& b) {
  if (ExpireByRange(b)) return;
  const bool level1 = b.type == 34 || b.type == 43;
  if (FirstBulletFrame(b)) {
    b.age = 0;
    SetSpeedAlong(b, b.type == 36 ? 0x1000 / 3 : 0x1000);
  } else {
    MoveBullet(b);
  }
  if (level1 && b.age % 4 == 1) {
    // A puff of smoke drifting on along the shot's line.
    const int32_t across = RandomRange(-0x200, 0x200);
    int32_t vx = 0, vy = 0;
    switch (b.direction) {
      case DirLeft:
        vx = -0x200;
        vy = across;
        break;
      case DirUp:
        vy = -0x200;
        vx = across;
        break;
      case DirRight:
        vx = 0x200;
        vy = across;
        break;
      default:
        vy = 0x200;
        vx = across;
        break;
    }
    SpawnFromBullet(kSmokeType, b.x, b.y, vx, vy, DirRight);
  }
  if (++b.animFrame > 1) b.animFrame = 0;
  // Two frames per direction; by level, the rows of level 1 moved right or down.
  using Frames = Rect (*)(int);
  static constexpr Frames kPictures[3][4] = {
      {lb::Pierce1Left, lb::Pierce1Up, lb::Pierce1Right, lb::Pierce1Down},
      {lb::Pierce2Left, lb::Pierce2Up, lb::Pierce2Right, lb::Pierce2Down},
      {lb::Pierce3Left, lb::Pierce3Up, lb::Pierce3Right, lb::Pierce3Down}};
  const int level = level1 ? 0 : b.type - 34;
  b.spriteRect = kPictures[level][b.direction & 3](b.animFrame);
}

void ActChargeShot(Bullet& b) {
  // Its damage is what is left of its hits: each target it passes through weakens it.
  if (b.damage != 0 && b.hits != 100) b.damage = 0;
  if (ExpireByRange(b)) return;
  if (FirstBulletFrame(b)) {
    SetSpeedAlong(b, 0x1000);
    if (b.type == 37) NarrowEnemyBox(b, 0x400);
    if (b.type == 38) NarrowEnemyBox(b, 0x800);
  } else {
    MoveBullet(b);
  }
  b.spriteRect = BeamPicture(b.type - 36, TravelsHorizontally(b));
  b.damage = b.hits;
  SpawnBullet(b.type + 3, b.x, b.y, b.direction);  // its trail: 40-42
}

void ActChargeTrail(Bullet& b) {
  if (ExpireByRange(b)) return;
  if (b.age > 20) b.animFrame = b.age - 20;
  if (b.animFrame > 2) {
    FreeBullet(b);
    return;
  }
  if (b.hits != 100) b.damage = 0;  // a trail piece hurts once
  const int f = b.animFrame;
  const bool horizontal = TravelsHorizontally(b);
  switch (b.type) {
    case 40:
      b.spriteRect = horizontal ? lb::Trail1H(f) : lb::Trail1V(f);
      break;
    case 41:
      b.spriteRect = horizontal ? lb::Trail2H(f) : lb::Trail2V(f);
      break;
    default:
      b.spriteRect = lb::Trail3(f);
      break;
  }
}

void ActScreenStrike(Bullet& b) {
  if (ExpireByRange(b)) return;
  b.damage = 10000;
  b.enemyHalfW = 0xC8000;
  b.enemyHalfH = 0xC8000;
}

void ActStarTouch(Bullet& b) { ExpireByRange(b); }
