// Enemy shots of the symbols sheet: the straight shots of many enemies (11, 84, 108, 148, 156,
// 178, 202, 209), the bouncing shot (33), the waves (103, 198), the bolt (123), the leftward
// shot (179), the drifter (218) and the energy shot (273). They hurt by their row's contact
// damage; those that meet the map end where they touch it.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/routines_000_029.h"
#include "npc/routines_030_059.h"
#include "npc/routines_060_089.h"
#include "npc/routines_090_119.h"
#include "npc/routines_120_149.h"
#include "npc/routines_150_180.h"
#include "npc/routines_181_210.h"
#include "npc/routines_211_240.h"
#include "npc/routines_271_300.h"
#include "npc/sym_common.h"
#include "projectiles/caret.h"

namespace {

// What a straight shot does when its lifetime is over.
enum class ShotEnd { Vanish, DeathMarker };

struct StraightShot {
  int32_t lifetime;  // frames it flies; it ends on the next
  ShotEnd end;
  Rect (*picture)(int);
  int32_t frames;  // animation frames of `ticks` ticks
  int32_t ticks;
  bool slow_in_water;  // half speed while in water
};

// Any contact the last map pass found (walls, ceiling, floor, slopes; water is not one).
bool MetTheMap(const Npc& n) { return (n.hitFlags & 0xFF) != 0; }

// Gone with a puff where it touched something.
void BurstOnContact(Npc& n) {
  SpawnCaret(n.x, n.y, CaretPuff, DirLeft);
  n.status = 0;
}

void EndShot(Npc& n, ShotEnd end) {
  if (end == ShotEnd::DeathMarker) {
    ReplaceWithDeathMarker(&n);
  } else {
    n.status = 0;
  }
}

// Flies by the velocity it was given; bursts on the map, ends after its lifetime.
void FlyStraight(Npc& n, const StraightShot& s) {
  if (MetTheMap(n)) {
    BurstOnContact(n);
    return;
  }
  if (++n.counter1 > s.lifetime) {
    EndShot(n, s.end);
    return;
  }
  if (s.slow_in_water && (n.hitFlags & HitWater)) {
    n.x += n.vx / 2;
    n.y += n.vy / 2;
  } else {
    MoveByVelocity(n);
  }
  Animate(n, s.ticks, 0, s.frames - 1);
  n.spriteRect = s.picture(n.animFrame);
}

constexpr StraightShot kEnemyShot = {150, ShotEnd::Vanish, layout::npcsym::EnemyShot, 2, 2, false};
constexpr StraightShot kEnemyShotLong = {300,  ShotEnd::Vanish, layout::npcsym::EnemyShotLong, 4, 2,
                                         false};
constexpr StraightShot kEnemyShot3 = {300,  ShotEnd::Vanish, layout::npcsym::EnemyShot3, 3, 2,
                                      false};
constexpr StraightShot kEnemyShot4 = {300,  ShotEnd::Vanish, layout::npcsym::EnemyShot4, 2, 2,
                                      false};
constexpr StraightShot kEnemyShot5 = {300,  ShotEnd::Vanish, layout::npcsym::EnemyShot5, 3, 2,
                                      false};
constexpr StraightShot kEnemyShot6 = {150, ShotEnd::DeathMarker, layout::npcsym::EnemyShot6, 2, 2,
                                      true};
constexpr StraightShot kEnemyShot7 = {300,  ShotEnd::Vanish, layout::npcsym::EnemyShot7, 4, 2,
                                      false};
constexpr StraightShot kFireball = {300, ShotEnd::Vanish, layout::npcsym::Fireball, 3, 2, false};

// A wave gathering speed along its facing (or rightward): sound 46 on its first frame and
// every fourth after; 100 frames long. It passes through the map.
void FlyAsWave(Npc& n, int32_t accelerate_from, int32_t push) {
  ++n.counter1;
  if (n.counter1 > 100) {
    n.status = 0;
    return;
  }
  if (n.counter1 > accelerate_from) n.vx += push;
  if (n.counter1 % 4 == 1) PlaySoundEffect(SoundRattle, SoundPlayOnce);
  MoveByVelocity(n);
  Animate(n, 2, 0, 2);
  n.spriteRect = layout::npcsym::Wave(n.animFrame);
}

}  // namespace

void ActEnemyShot(Npc& n) { FlyStraight(n, kEnemyShot); }
void ActEnemyShotLong(Npc& n) { FlyStraight(n, kEnemyShotLong); }
void ActEnemyShot3(Npc& n) { FlyStraight(n, kEnemyShot3); }
void ActEnemyShot4(Npc& n) { FlyStraight(n, kEnemyShot4); }
void ActEnemyShot5(Npc& n) { FlyStraight(n, kEnemyShot5); }
// Like the plain shot, but half as fast in water, and it ends as a death marker.
void ActEnemyShot6(Npc& n) { FlyStraight(n, kEnemyShot6); }
void ActEnemyShot7(Npc& n) { FlyStraight(n, kEnemyShot7); }
void ActEnemyFireball(Npc& n) { FlyStraight(n, kFireball); }

// Hops along the floor: gravity 42, thrown back up at -1024 whenever it lands; a wall or its
// 250 frames end it.
void ActBouncingShot(Npc& n) {
  if (n.hitFlags & (HitLeftWall | HitRightWall)) {
    BurstOnContact(n);
    return;
  }
  if (++n.counter1 > 250) {
    n.status = 0;
    return;
  }
  ApplyGravity(n, 42);
  if (n.hitFlags & HitFloor) n.vy = -1024;
  MoveByVelocity(n);
  Animate(n, 2, 0, 1);
  n.spriteRect = layout::npcsym::BouncingShot(n.animFrame);
}

// Gathers speed along its facing by 32 a frame.
void ActEnemyWaveShot(Npc& n) { FlyAsWave(n, 0, FacingSign(n) * 32); }

// Drifts as thrown for 20 frames, then gathers speed to the right by 32 a frame.
void ActDelayedWave(Npc& n) { FlyAsWave(n, 20, 32); }

// A bolt at 4096 along its direction (0-3) with a small sideways drift, flashing as it leaves;
// it ends against the first surface ahead of it, or once it has left the map.
void ActBolt(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    SpawnCaret(n.x, n.y, CaretShotFlash, DirLeft);
    PlaySoundEffect(SoundPistolShot, SoundPlayOnce);
    const int32_t drift = RandomRange(-128, 128);
    switch (n.direction) {
      case DirUp:
        n.vx = drift;
        n.vy = -4096;
        break;
      case DirRight:
        n.vx = 4096;
        n.vy = drift;
        break;
      case DirDown:
        n.vx = drift;
        n.vy = 4096;
        break;
      default:
        n.vx = -4096;
        n.vy = drift;
        break;
    }
  }
  uint32_t ahead = HitLeftWall;
  if (n.direction == DirUp) ahead = HitCeiling;
  if (n.direction == DirRight) ahead = HitRightWall;
  if (n.direction == DirDown) ahead = HitFloor;
  if (n.hitFlags & ahead) {
    SpawnCaret(n.x, n.y, CaretPuff, DirRight);
    PlaySoundEffect(SoundShotFizzle, SoundPlayOnce);
    n.status = 0;
    return;
  }
  MoveByVelocity(n);
  if (LeftTheMap(n)) {
    n.status = 0;
    return;
  }
  Animate(n, 1, 0, 1);
  const bool upright = n.direction == DirUp || n.direction == DirDown;
  n.spriteRect = upright ? layout::npcsym::BoltV(n.animFrame) : layout::npcsym::BoltH(n.animFrame);
}

// Speeds up leftwards by 32 a frame to 1024, level; bursts on the map, and after 300 frames
// ends as a death marker.
void ActLeftwardShot(Npc& n) {
  if (MetTheMap(n)) {
    BurstOnContact(n);
    return;
  }
  if (++n.counter1 > 300) {
    ReplaceWithDeathMarker(&n);
    return;
  }
  n.vx -= 32;
  if (n.vx < -1024) n.vx = -1024;
  n.vy = 0;
  MoveByVelocity(n);
  Animate(n, 2, 0, 1);
  n.spriteRect = layout::npcsym::LeftwardShot(n.animFrame);
}

// A big slow shot: moves by its velocity through everything for 200 frames.
void ActDrifter(Npc& n) {
  if (++n.counter1 > 200) {
    n.status = 0;
    return;
  }
  MoveByVelocity(n);
  Animate(n, 3, 0, 1);
  n.spriteRect = layout::npcsym::Drifter(n.animFrame);
}

// Flies straight buzzing (sound 110 every 5 frames); on the map it breaks into three puffs and
// leaves a death marker; one that leaves the map is gone.
void ActEnergyShot(Npc& n) {
  if (MetTheMap(n)) {
    PuffSmoke(n, 3);
    ReplaceWithDeathMarker(&n);
    return;
  }
  if (n.counter1++ % 5 == 0) PlaySoundEffect(SoundSmallBuzz, SoundPlayOnce);
  MoveByVelocity(n);
  if (LeftTheMap(n)) {
    n.status = 0;
    return;
  }
  Animate(n, 2, 0, 1);
  n.spriteRect = layout::npcsym::EnergyShot(n.animFrame);
}
