// What the final boss brings into the Seal Chamber in its later forms: the orbs that circle it,
// the overlays of its body and eyes, the platforms that orbit it, the spikes that rise from the
// floor, and the flying archers. Each follows its parent, boss part 0; one whose parent is gone
// ends as its line says, and one placed on its own keeps to the spot it was placed on.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_endgame_shared.h"
#include "npc/routines_331_360.h"

namespace {

using namespace layout::seer;

// The parent's state, and whether there is one to follow: a placed character (no parent)
// follows its own spot; false once a parent it had is gone.
struct Follow {
  bool present;
  int32_t x, y, state;
};
Follow Parent(const Npc& n) {
  if (n.parent == nullptr) return {true, n.targetX, n.targetY, 0};
  if (!ParentAlive(n)) return {false, 0, 0, 0};
  return {true, n.parent->x, n.parent->y, n.parent->state};
}

// An offset from a centre along a 1024-step angle: the sine and cosine of a quarter of it, times
// the radius, a quarter of a pixel to a unit.
int32_t OrbitX(int32_t angle, int32_t radius) { return AngleCos(angle / 4) * radius / 4; }
int32_t OrbitY(int32_t angle, int32_t radius) { return AngleSin(angle / 4) * radius / 4; }

// ---- Orbs ----

enum : int32_t { kOrbGrowing = 1, kOrbSettling = 2, kOrbCircling = 3, kOrbEnd = 10 };
enum : int32_t { kOrbPlain, kOrbLit, kOrbBurnt };
constexpr int32_t kBossLastForm = 400;
constexpr int32_t kBossDefeat = 1000;

// ---- Platforms ----

enum : int32_t { kPlatformCircling = 1, kPlatformFalling = 2 };

// ---- The archer ----

enum : int32_t { kArcherEntering = 1, kArcherAiming = 10, kArcherShot = 20, kArcherLeaving = 30 };
enum : int32_t { kArcherFlyA, kArcherFlyB, kArcherShoot };

}  // namespace

// Circles its parent (its start angle its direction's low byte, in 512ths of a turn), the
// radius growing from 192 to 320 and settling at 304 (quarter pixels); 14 to the touch. In the
// parent's states 311-401 it is shootable with life 1000, and bursts below 900 (32 puffs, sound
// 71, no longer shootable), going dark; in the last form (from 400) it turns twice as fast. When
// the parent reaches state 1000 it flies outwards and is gone.
void ActGuardianOrb(Npc& n) {
  if (n.state == 0) {
    n.state = kOrbGrowing;
    n.targetX = n.x;
    n.targetY = n.y;
    n.counter1 = (n.direction & 0xFF) * 2 * 2;  // 512ths of a turn, held in 1024ths
    n.counter2 = 192;
    n.animFrame = kOrbPlain;
  }
  const Follow p = Parent(n);
  if (!p.present) {
    PuffSmoke(n, 3);
    n.status = 0;
    return;
  }
  if (p.state >= kBossDefeat && n.state != kOrbEnd) {
    n.state = kOrbEnd;
    n.stateTimer = 0;
    ClearTrait(n, TraitShootable);
    n.contactDamage = 0;
  }
  switch (n.state) {
    case kOrbGrowing:
      n.counter2 += 4;
      if (n.counter2 >= 320) n.state = kOrbSettling;
      break;
    case kOrbSettling:
      if (--n.counter2 <= 304) n.state = kOrbCircling;
      break;
    case kOrbEnd:
      n.counter2 += 16;
      if (++n.stateTimer > 30) {
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  // Open to the player's shots while its parent circles the room.
  if (n.animFrame != kOrbBurnt && n.state != kOrbEnd) {
    const bool open = p.state >= 311 && p.state <= 401;
    if (open && !(n.traits & TraitShootable)) {
      SetTrait(n, TraitShootable);
      n.life = 1000;
      n.animFrame = kOrbLit;
    } else if (!open && (n.traits & TraitShootable)) {
      ClearTrait(n, TraitShootable);
      n.animFrame = kOrbPlain;
    }
    if ((n.traits & TraitShootable) && n.life < 900) {
      SpawnSmoke(n.x, n.y, Pixels(16), 32);
      PlaySoundEffect(SoundEnemyDefeated, SoundPlayOnce);
      ClearTrait(n, TraitShootable);
      n.contactDamage = 0;
      n.animFrame = kOrbBurnt;
    }
  }
  n.counter1 = (n.counter1 + (p.state >= kBossLastForm ? 4 : 2)) & 1023;
  n.x = p.x + OrbitX(n.counter1, n.counter2);
  n.y = p.y + OrbitY(n.counter1, n.counter2);
  n.spriteRect = Frame(Orb, n.animFrame, 3);
  if (n.state == kOrbEnd && n.stateTimer % 2 == 1) n.spriteRect = kNoPicture;
}

// Stays on its parent, flickering, and is gone after 100 frames.
void ActParentOverlay(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.targetX = n.x;
    n.targetY = n.y;
  }
  const Follow p = Parent(n);
  if (!p.present || ++n.stateTimer > 100) {
    n.status = 0;
    return;
  }
  n.x = p.x;
  n.y = p.y;
  n.spriteRect = Frame(Overlay, (n.stateTimer / 2) % 2, 2);
}

// Stays 24 px to its parent's side (left facing left, right facing right) and 36 px above it,
// flickering, and is gone after 100 frames.
void ActParentOverlay2(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.targetX = n.x - FacingSign(n) * Pixels(24);
    n.targetY = n.y + Pixels(36);
  }
  const Follow p = Parent(n);
  if (!p.present || ++n.stateTimer > 100) {
    n.status = 0;
    return;
  }
  n.x = p.x + FacingSign(n) * Pixels(24);
  n.y = p.y - Pixels(36);
  n.spriteRect = Frame(SideOverlay, (n.stateTimer / 2) % 2, 2);
}

// A hard-solid platform circling its parent (its start angle its direction, in 256ths of a
// turn), the radius growing from 192 to 448 quarter pixels; it turns 1 step of 1024 a frame, 2
// in its parent's faster states; it lets the player through while he rises from below it; when
// the parent reaches state 1000 (or is gone) it falls out of the map.
void ActOrbitingPlatform(Npc& n) {
  if (n.state == 0) {
    n.state = kPlatformCircling;
    n.targetX = n.x;
    n.targetY = n.y;
    n.counter1 = (n.direction & 0xFF) * 4;
    n.counter2 = 192;
  }
  const Follow p = Parent(n);
  if (n.state == kPlatformCircling && (!p.present || p.state >= kBossDefeat)) {
    n.state = kPlatformFalling;
    n.vx = 0;
    n.vy = 0;
  }
  if (n.state == kPlatformFalling) {
    ClearTrait(n, TraitSolidHard);
    Fall(n, 64);
    if (BelowMap(n)) {
      n.status = 0;
      return;
    }
  } else {
    if (n.counter2 < 448) n.counter2 += 2;
    const bool fast = p.state == 422 || p.state == 424 || p.state == 426 || p.state == 428;
    n.counter1 = (n.counter1 + (fast ? 2 : 1)) & 1023;
    const int32_t x = p.x + OrbitX(n.counter1, n.counter2);
    const int32_t y = p.y + OrbitY(n.counter1, n.counter2);
    n.vx = x - n.x;  // what it moved this frame, for what stands on it
    n.vy = y - n.y;
    n.x = x;
    n.y = y;
    const bool player_rising_below = GamePlayer.vy < 0 && GamePlayer.y > n.y;
    if (player_rising_below) {
      ClearTrait(n, TraitSolidHard);
    } else {
      SetTrait(n, TraitSolidHard);
    }
  }
  n.spriteRect = Platform;
}

// Rises 1 px every 4 frames for 128 frames, flickering, then stands and deals 2.
void ActRisingSpike(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.stateTimer = 0;
    n.contactDamage = 0;
  }
  if (n.state == 1) {
    if (++n.stateTimer % 4 == 0) n.y -= kPx;
    if (n.stateTimer >= 128) {
      n.state = 2;
      n.contactDamage = 2;
    }
  }
  n.spriteRect = Spike;
  if (n.state == 1 && n.stateTimer % 2 == 1) n.spriteRect = kNoPicture;
}

// Enters towards a point 128 px in from where it appears (acceleration 42, cap 1024) and hovers
// there 0-300 frames, or until the player is within 112 px across and 16 px up or down; it
// flickers 30 frames and shoots an arrow (2048 along its facing, from slot 409), and 40 frames
// later flies off along its facing (acceleration 32), leaving the map as a death marker.
void ActFlyingArcher(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kArcherEntering;
      n.stateTimer = 0;
      n.targetX = n.x + FacingSign(n) * Pixels(128);
      n.targetY = n.y;
      n.counter1 = RandomRange(0, 300);
      [[fallthrough]];
    case kArcherEntering:
      if (++n.stateTimer >= n.counter1 || PlayerNear(n, 112, 16)) {
        n.state = kArcherAiming;
        n.stateTimer = 0;
      }
      break;
    case kArcherAiming:
      if (++n.stateTimer >= 30) {
        Npc* arrow = SpawnNpc(NpcArrow, n.x + FacingSign(n) * Pixels(8), n.y, FacingSign(n) * 2048,
                              0, n.direction, nullptr, 409);
        if (arrow != nullptr) arrow->surface = n.surface;
        n.state = kArcherShot;
        n.stateTimer = 0;
      }
      break;
    case kArcherShot:
      if (++n.stateTimer >= 40) n.state = kArcherLeaving;
      break;
    case kArcherLeaving:
      n.vx = Clamp(n.vx + FacingSign(n) * 32, 1024);
      n.vy = n.vy * 7 / 8;
      MoveByVelocity(n);
      if (OutsideMap(n)) {
        ReplaceWithDeathMarker(&n);
        return;
      }
      break;
    default:
      break;
  }
  if (n.state < kArcherLeaving) {
    n.vx += n.x < n.targetX ? 42 : -42;
    n.vy += n.y < n.targetY ? 42 : -42;
    ClampSpeed(n, 1024, 1024);
    MoveByVelocity(n);
  }
  int32_t frame = (n.animTimer++ / 3) % 2 == 0 ? kArcherFlyA : kArcherFlyB;
  if (n.state == kArcherAiming || n.state == kArcherShot) frame = kArcherShoot;
  n.spriteRect = ByFacing(n, ArcherLeft, ArcherRight, frame, 3);
  if (n.state == kArcherAiming && n.stateTimer % 2 == 1) n.spriteRect = kNoPicture;
}
