// The thrown blade: spinning at levels 1 and 2, and at level 3 sticking into the first thing it
// hits and slashing round it (the slashes are bullets of type 23).
#include "audio/sound.h"
#include "common/random.h"
#include "content/layout.h"
#include "projectiles/bullet_routines.h"
#include "projectiles/caret.h"

namespace lb = layout::bullet;

namespace {

constexpr int32_t kSlashType = 23;

}  // namespace

void ActSlash(Bullet& b) {
  // It starts up and behind and sweeps forward and down.
  if (FirstBulletFrame(b)) {
    b.y -= 0x1800;
    b.x += b.direction == DirLeft ? 0x2000 : -0x2000;
  }
  b.x += b.direction == DirLeft ? -0x400 : 0x400;
  b.y += 0x400;
  if (++b.animTimer > 2) {
    b.animTimer = 0;
    if (++b.animFrame > 4) {
      FreeBullet(b);
      return;
    }
  }
  b.damage = b.animFrame == 1 ? 2 : 1;
  b.spriteRect = b.direction == DirLeft ? lb::SlashLeft(b.animFrame) : lb::SlashRight(b.animFrame);
}

void ActBlade(Bullet& b) {
  if (ExpireByRange(b)) return;
  // Thrown from behind the player, it meets walls only once it is past him.
  if (b.age == 3) b.bits &= ~BulletIgnoreMap;
  if (b.type == 25 && b.age % 5 == 1) PlaySoundEffect(SoundSwish, SoundPlayOnce);
  if (b.type == 26 && b.age % 7 == 1) PlaySoundEffect(SoundBladeStrike, SoundPlayOnce);
  if (FirstBulletFrame(b)) {
    SetSpeedAlong(b, 0x800);
  } else {
    MoveBullet(b);
  }
  if (++b.animTimer > 1) {
    b.animTimer = 0;
    if (++b.animFrame > 3) b.animFrame = 0;
  }
  const bool left = b.direction == DirLeft;
  if (b.type == 25) {
    b.spriteRect = left ? lb::Blade1Left(b.animFrame) : lb::Blade1Right(b.animFrame);
  } else {
    b.spriteRect = left ? lb::Blade2Left(b.animFrame) : lb::Blade2Right(b.animFrame);
  }
}

void ActStickingBlade(Bullet& b) {
  if (b.state == 0) {
    b.vx = 0;
    b.vy = 0;
    b.state = 1;
  }
  if (b.state == 1) {
    SetSpeedAlong(b, 0x800);
    if (b.hits != 100) {
      // Stuck in what it hit: it harms nothing more, its slashes do.
      b.state = 2;
      b.animFrame = 1;
      b.damage = -1;
      b.stateTimer = 0;
    }
    if (++b.stateTimer % 4 == 1) {
      PlaySoundEffect(SoundBladeStrike, SoundPlayOnce);
      ++b.age;
      SpawnBullet(kSlashType, b.x, b.y, b.age % 2 == 0 ? DirRight : DirLeft);
    }
    if (++b.age >= 5) b.bits &= ~BulletIgnoreMap;
    if (b.age > b.range) {
      FreeBullet(b);
      SpawnCaret(b.x, b.y, CaretShotFlash, DirLeft);
      return;
    }
  } else {
    b.vx = 0;
    b.vy = 0;
    ++b.stateTimer;
    if (RandomRange(-1, 1) == 0) {
      PlaySoundEffect(SoundBladeStrike, SoundPlayOnce);
      const int32_t s = RandomRange(-64, 64);
      const int32_t r = RandomRange(-64, 64);
      const int32_t direction = RandomRange(0, 1) % 2 == 1 ? DirLeft : DirRight;
      SpawnBullet(kSlashType, b.x + r * 0x200, b.y + s * 0x200, direction);
    }
    if (b.stateTimer > 50) {
      FreeBullet(b);
      return;
    }
  }
  MoveBullet(b);

  static constexpr Rect kFlying[4] = {lb::Blade3Left, lb::Blade3Up, lb::Blade3Right,
                                      lb::Blade3Down};
  static constexpr Rect kStuck[4] = {lb::Blade3StuckLeft, lb::Blade3StuckLeft, lb::Blade3StuckRight,
                                     lb::Blade3StuckRight};
  const int d = b.direction & 3;
  b.spriteRect = b.animFrame == 1 ? kStuck[d] : kFlying[d];
  if (b.stateTimer % 2 == 1) b.spriteRect.right = 0;  // it blinks
}
