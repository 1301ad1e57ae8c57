// Rockets of the missile launcher (13-15) and the heavy launcher (28-30), and the blasts they
// burst into (16-18 and 31-33).
#include "audio/sound.h"
#include "common/random.h"
#include "content/layout.h"
#include "npc/npc.h"
#include "player/player.h"
#include "projectiles/bullet_routines.h"
#include "projectiles/caret.h"

namespace lb = layout::bullet;

namespace {

// Meant for rocket types: the blasts 31-33 would pass this test too, so ActBlast makes its own.
bool IsHeavy(const Bullet& b) { return b.type >= 28; }

// A wall or slope in the way of its travel.
bool MeetsWallAhead(const Bullet& b) {
  const uint32_t h = b.hitFlags;
  switch (b.direction) {
    case DirLeft:
      return (h & (BulletHitLeft | BulletHitFloorSlopeLeft | BulletHitCeilingSlopeUp)) != 0;
    case DirRight:
      return (h & (BulletHitRight | BulletHitFloorSlopeRight | BulletHitCeilingSlopeDown)) != 0;
    case DirUp:
      // The map pass sets the ceiling or floor bit together with each slope bit, so vertical
      // travel needs no slope bits here.
      return (h & BulletHitCeiling) != 0;
    case DirDown:
      return (h & BulletHitFloor) != 0;
    default:
      return false;
  }
}

int32_t Clamp(int32_t v, int32_t limit) { return v > limit ? limit : v < -limit ? -limit : v; }

// Level-3 rockets take turns at three accelerations, so a volley spreads out.
int32_t Level3Acceleration(bool heavy) {
  // Raised before use: from zero, light rockets get 0x40, then 0x33, then 0x80. Both launchers
  // share the counter, so changing weapon carries the cycle on.
  const uint32_t count = ++RocketShotCounter;
  static constexpr int32_t kLight[3] = {0x80, 0x40, 0x33};
  static constexpr int32_t kHeavy[3] = {0x200, 0x100, 0xAA};
  return (heavy ? kHeavy : kLight)[count % 3];
}

// The exhaust puffs 0x1000 behind the rocket, pointing back.
void SpawnExhaust(const Bullet& b) {
  switch (b.direction) {
    case DirLeft:
      SpawnCaret(b.x + 0x1000, b.y, CaretExhaust, DirRight);
      break;
    case DirUp:
      SpawnCaret(b.x, b.y + 0x1000, CaretExhaust, DirDown);
      break;
    case DirRight:
      SpawnCaret(b.x - 0x1000, b.y, CaretExhaust, DirLeft);
      break;
    case DirDown:
      SpawnCaret(b.x, b.y - 0x1000, CaretExhaust, DirUp);
      break;
    default:
      break;
  }
}

Rect RocketPicture(const Bullet& b) {
  const int d = b.direction & 3;
  switch (b.type) {
    case 13:
      return lb::Missile1(d);
    case 14:
      return lb::Missile2(d);
    case 15:
      return lb::Missile3(d);
    case 29:
      return lb::HeavyMissile2(d);
    default:  // 28 and 30
      return lb::HeavyMissile(d);
  }
}

}  // namespace

void ActRocket(Bullet& b) {
  if (ExpireByRange(b)) return;
  const bool heavy = IsHeavy(b);
  const int32_t level = heavy ? b.type - 27 : b.type - 12;
  // Having touched anything, or reaching a wall, it bursts; the rest of the frame still runs.
  if (b.hits != 10 || MeetsWallAhead(b)) {
    // The hit passes take one from hits at each contact, so 9 already means a burst. The blast is
    // spawned while the rocket still holds its slot; were the slot freed first, the blast could
    // land in it and the code below would steer it as a rocket. Light level 2 gives type 17, heavy
    // level 3 type 33.
    SpawnBullet(heavy ? level + 30 : level + 15, b.x, b.y, DirLeft);
    FreeBullet(b);
  }
  const bool horizontal = TravelsHorizontally(b);
  if (FirstBulletFrame(b)) {
    if (horizontal) {
      b.targetY = b.y;
    } else {
      b.targetX = b.x;
    }
    if (heavy) {
      if (horizontal) {
        // Heavy rockets are lengthened along their travel; the half-size across it stays as the
        // table gave it.
        b.enemyHalfW = 0x1000;
        b.blockHalfW = 0x1000;
      } else {
        b.enemyHalfH = 0x1000;
        b.blockHalfH = 0x1000;
      }
    }
    if (level == 3) {
      const Player& p = GamePlayer;
      if (horizontal) {
        // The sideways kick points away from the player: a rocket below him starts downwards, one
        // above or level with him upwards.
        b.vy = p.y < b.y ? 0x100 : -0x100;
        b.vx = RandomRange(-0x200, 0x200);
      } else {
        b.vx = p.x < b.x ? 0x100 : -0x100;
        b.vy = RandomRange(-0x200, 0x200);
      }
      b.animFrame = Level3Acceleration(heavy);
    } else {
      b.animFrame = heavy ? 0x200 : 0x80;
    }
  }
  AddSpeedAlong(b, b.animFrame);
  if (level == 3) {
    // Back towards the line it was launched on.
    const int32_t steer = heavy ? 0x40 : 0x20;
    if (horizontal) {
      // The pull is constant and undamped, so the rocket weaves across its line. A light one
      // kicked at 0x100 loses 0x20 a frame and turns back after 8 steered frames.
      if (b.y < b.targetY) {
        b.vy += steer;
      } else if (b.y > b.targetY) {
        b.vy -= steer;
      }
    } else {
      if (b.x < b.targetX) {
        b.vx += steer;
      } else if (b.x > b.targetX) {
        b.vx -= steer;
      }
    }
  }
  // The limit holds for each axis separately and is applied before the move. At 0x80 a frame, a
  // light rocket starting from rest reaches 0xA00 in 20 frames.
  const int32_t limit = heavy ? 0x1400 : 0xA00;
  b.vx = Clamp(b.vx, limit);
  b.vy = Clamp(b.vy, limit);
  MoveBullet(b);
  if (++b.counter2 > 2) {
    b.counter2 = 0;
    SpawnExhaust(b);
  }
  b.spriteRect = RocketPicture(b);
}

void ActBlast(Bullet& b) {
  const bool heavy = b.type >= 31;
  const int32_t level = heavy ? b.type - 30 : b.type - 15;  // 1-3
  if (FirstBulletFrame(b)) {
    static constexpr int32_t kLight[3] = {10, 15, 5};
    static constexpr int32_t kHeavy[3] = {10, 14, 6};
    // The timer runs down through zero, so 10 gives up to 11 frames, with smoke at 9, 6, 3 and 0.
    b.stateTimer = (heavy ? kHeavy : kLight)[level - 1];
    PlaySoundEffect(SoundMissileBlast, SoundPlayOnce);
  }
  if (b.stateTimer % 3 == 0) {
    static constexpr int32_t kSpread[3] = {16, 32, 40};
    const int32_t n = kSpread[level - 1];
    const int32_t s = RandomRange(-n, n);
    const int32_t r = RandomRange(-n, n);
    SpawnRisingSmoke(b.x + r * 0x200, b.y + s * 0x200, b.enemyHalfW, 2);
  }
  // This countdown ends the blast; the table's range is not consulted here.
  if (--b.stateTimer < 0) FreeBullet(b);
}
