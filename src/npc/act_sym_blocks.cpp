// Moving blocks and platforms of the symbols sheet: the lift (25), the presses (114, 246),
// the sliding blocks (124, 184, 185, 186), the sliding door (138), the push blocks (149, 157),
// the falling spike (204) and the falling block (205). A block moves by setting its velocity
// and adding it, so that the contact pass carries a player standing on it.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/routines_000_029.h"
#include "npc/routines_120_149.h"
#include "npc/routines_150_180.h"
#include "npc/routines_181_210.h"
#include "npc/routines_241_270.h"
#include "npc/sym_common.h"
#include "player/contact.h"
#include "projectiles/bullet.h"
#include "world/camera.h"

namespace {

// The bullet a falling block leaves where it lands: a blast that breaks what it meets.
constexpr int32_t kLandingBlastBullet = 24;

// ---- The lift ----

struct LiftLeg {
  int32_t vy;
  int32_t frames;
};
// Wait 150, up 64 px, wait, up 64 px, wait, down 64 px, wait, down 64 px, at 1 px a frame.
constexpr LiftLeg kLiftCycle[] = {{0, 150}, {-512, 64}, {0, 150}, {-512, 64},
                                  {0, 150}, {512, 64},  {0, 150}, {512, 64}};
constexpr int32_t kLiftLegs = static_cast<int32_t>(sizeof kLiftCycle / sizeof kLiftCycle[0]);

// ---- The presses ----

// Where a press waits for the player.
using PressTrigger = bool (*)(const Npc& n);

// Sits until its trigger; then drops (gravity as given, not solid) dealing 127 while above the
// player; landing after more than 4 frames of fall it throws four puffs with sound 26 and quake
// 10; landed it is hard-solid and harmless again.
void ActPressWith(Npc& n, PressTrigger triggered, int32_t gravity) {
  enum : int32_t { kWaiting = 1, kFalling = 2, kLanded = 3 };
  switch (n.state) {
    case 0:
      n.state = kWaiting;
      [[fallthrough]];
    case kWaiting:
      n.animFrame = 0;
      if (triggered(n)) {
        n.state = kFalling;
        n.stateTimer = 0;
        n.animFrame = 1;
        n.traits &= static_cast<uint16_t>(~TraitSolidHard);
      }
      break;
    case kFalling:
      if (n.hitFlags & HitFloor) {
        if (n.stateTimer > 4) {
          PuffSmoke(n, 4);
          PlaySoundEffect(SoundThud, SoundPlayOnce);
          StartQuake(10);
        }
        n.state = kLanded;
        n.animFrame = 2;
        n.contactDamage = 0;
        n.traits |= TraitSolidHard;
        break;
      }
      ++n.stateTimer;
      ApplyGravity(n, gravity);
      n.contactDamage = n.y < GamePlayer.y ? 127 : 0;
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  n.spriteRect = layout::npcsym::Press(n.animFrame);
}

// The player anywhere below, within 8 px across.
bool PlayerBelow(const Npc& n) {
  const int32_t dx = GamePlayer.x - n.x;
  return dx > -Pixels(8) && dx < Pixels(8) && GamePlayer.y > n.y;
}

// The player 8 to 128 px below, within 8 px across.
bool PlayerJustBelow(const Npc& n) { return PlayerWithin(n, 8, 8, -8, 128); }

// ---- Sliding blocks ----

// One frame of a slide along the direction at 128 a frame, with quake 20 and sound 26 on its
// first frame and every 8th after when `rumbles`.
void Slide(Npc& n, bool rumbles) {
  StepAlong(n.direction, 128, &n.vx, &n.vy);
  if (rumbles && n.stateTimer % 8 == 0) {
    StartQuake(20);
    PlaySoundEffect(SoundThud, SoundPlayOnce);
  }
  ++n.stateTimer;
}

// Placed with its top-left on its tile: a 32x32 block centred half a tile right and down.
void OffsetHalfATile(Npc& n) {
  n.x += Pixels(8);
  n.y += Pixels(8);
}

// ---- Push blocks ----

// How far the player must stand from a push block before it slides at him.
constexpr int32_t kPushNear = 25;
constexpr int32_t kPushFar = 400;

// Position and speed along the block's axis, and the player's across it.
int32_t& Along(Npc& n, bool vertical) { return vertical ? n.y : n.x; }
int32_t& SpeedAlong(Npc& n, bool vertical) { return vertical ? n.vy : n.vx; }

// Waits until the player is on an open side of it (nothing solid there), 25-400 px along its
// axis and level with it across; then slides that way (acceleration 32, cap 512, sound 107
// every 10 frames) until the map stops it: quake 10, sound 26, four puffs at the side it hit,
// and it waits again. A player pinned between its leading side and the map takes 100.
void ActPushBlockAlong(Npc& n, bool vertical) {
  enum : int32_t { kWaiting = 1, kSliding = 2 };
  const int32_t half = Pixels(16);
  if (n.state == 0) {
    OffsetHalfATile(n);
    n.state = kWaiting;
  }
  const uint32_t wall_before = vertical ? HitCeiling : HitLeftWall;
  const uint32_t wall_after = vertical ? HitFloor : HitRightWall;
  const int32_t player_along = vertical ? GamePlayer.y : GamePlayer.x;
  const int32_t player_across = vertical ? GamePlayer.x : GamePlayer.y;
  const int32_t across = vertical ? n.x : n.y;
  const int32_t distance = player_along - Along(n, vertical);
  const bool level = player_across > across - half && player_across < across + half;
  switch (n.state) {
    case kWaiting:
      SpeedAlong(n, vertical) = 0;
      if (!level) break;
      if (distance < -Pixels(kPushNear) && distance > -Pixels(kPushFar) &&
          !(n.hitFlags & wall_before)) {
        n.direction = vertical ? DirUp : DirLeft;
      } else if (distance > Pixels(kPushNear) && distance < Pixels(kPushFar) &&
                 !(n.hitFlags & wall_after)) {
        n.direction = vertical ? DirDown : DirRight;
      } else {
        break;
      }
      n.state = kSliding;
      n.stateTimer = 0;
      break;
    case kSliding: {
      const bool forwards = n.direction == DirRight || n.direction == DirDown;
      const uint32_t ahead = forwards ? wall_after : wall_before;
      if (n.hitFlags & ahead) {
        SpeedAlong(n, vertical) = 0;
        StartQuake(10);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        const int32_t side = forwards ? half : -half;
        for (int i = 0; i < 4; ++i) {
          const int32_t spread = RandomRange(-16, 16) * kPx;
          const int32_t x = vertical ? n.x + spread : n.x + side;
          const int32_t y = vertical ? n.y + side : n.y + spread;
          SpawnNpc(NpcSmoke, x, y, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
        }
        n.state = kWaiting;
        break;
      }
      int32_t& speed = SpeedAlong(n, vertical);
      speed = Clamp(speed + (forwards ? 32 : -32), 512);
      if (n.stateTimer++ % 10 == 0) PlaySoundEffect(SoundStoneSliding, SoundPlayOnce);
      // Pinned: the player against its leading side with the map on his other side.
      const int32_t player_half =
          vertical ? (forwards ? GamePlayer.hitBox.top : GamePlayer.hitBox.bottom)
                   : GamePlayer.hitBox.back;
      const int32_t reach = half + player_half + Pixels(2);
      const bool against =
          forwards ? distance > 0 && distance < reach : distance < 0 && distance > -reach;
      const uint32_t far_side =
          vertical ? (forwards ? HitFloor : HitCeiling) : (forwards ? HitRightWall : HitLeftWall);
      if (level && against && (GamePlayer.hitFlags & far_side)) DamagePlayer(100);
      break;
    }
    default:
      break;
  }
  MoveByVelocity(n);
}

// ---- Falling spikes and blocks ----

constexpr int32_t kFallCap = 3072;

// The player passing below, within 12 px across.
bool PlayerPassingBelow(const Npc& n) {
  const int32_t dx = GamePlayer.x - n.x;
  return dx > -Pixels(12) && dx < Pixels(12) && GamePlayer.y > n.y;
}

// Hangs until the player passes below; shakes 30 frames (1 px, every other pair of frames);
// then drops. False while it still hangs or shakes.
bool HangShakeAndDrop(Npc& n, int32_t falling_state) {
  if (n.state == 0) {
    n.state = 1;
    n.targetX = n.x;
  }
  if (n.state == 1) {
    if (!PlayerPassingBelow(n)) return false;
    n.state = 2;
    n.stateTimer = 0;
  }
  if (n.state == 2) {
    if (++n.stateTimer > 30) {
      n.x = n.targetX;
      n.state = falling_state;
      n.stateTimer = 0;
    } else {
      n.x = n.targetX + ((n.stateTimer / 2) % 2) * kPx;
      return false;
    }
  }
  return true;
}

void FallFast(Npc& n) {
  n.vy += 32;
  if (n.vy > kFallCap) n.vy = kFallCap;
}

}  // namespace

// A platform on a fixed cycle: 150 frames at rest, 64 px up, rest, 64 up, rest, 64 down,
// rest, 64 down.
void ActLift(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.counter1 = 0;
    n.stateTimer = 0;
  }
  if (n.counter1 < 0 || n.counter1 >= kLiftLegs) n.counter1 = 0;
  const LiftLeg& leg = kLiftCycle[n.counter1];
  n.vx = 0;
  n.vy = leg.vy;
  MoveByVelocity(n);
  if (++n.stateTimer >= leg.frames) {
    n.stateTimer = 0;
    n.counter1 = (n.counter1 + 1) % kLiftLegs;
  }
  n.spriteRect = layout::npcsym::Lift;
}

// Drops on a player anywhere below it within 8 px across; gravity 32.
void ActPress(Npc& n) { ActPressWith(n, PlayerBelow, 32); }

// Drops on a player 8-128 px below it within 8 px across; gravity 128.
void ActPress2(Npc& n) { ActPressWith(n, PlayerJustBelow, 128); }

// A 32x32 block its script slides (state 10: 128 a frame along its direction, through the map,
// quake 20 and sound 26 every 8 frames).
void ActSlidingBlock(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    OffsetHalfATile(n);
  }
  if (n.state == 10) {
    n.state = 11;
    n.stateTimer = 0;
  }
  if (n.state == 11) {
    Slide(n, true);
  } else {
    n.vx = n.vy = 0;
  }
  MoveByVelocity(n);
  n.spriteRect = layout::npcsym::SlidingBlock;
}

// The rune block: slides as the sliding block (state 10); state 20 throws four puffs from
// under it; its runes glow through four frames of 10 ticks.
void ActSlidingBlock2(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    OffsetHalfATile(n);
  }
  if (n.state == 10) {
    n.state = 11;
    n.stateTimer = 0;
  }
  if (n.state == 20) {
    n.state = 21;
    for (int i = 0; i < 4; ++i) {
      SpawnNpc(NpcSmoke, n.x + RandomRange(-16, 16) * kPx, n.y + Pixels(16), 0, 0, DirLeft, nullptr,
               kSpawnedNpcFirstSlot);
    }
  }
  if (n.state == 11) {
    Slide(n, true);
  } else {
    n.vx = n.vy = 0;
  }
  MoveByVelocity(n);
  Animate(n, 10, 0, 3);
  n.spriteRect = layout::npcsym::RuneBlock(n.animFrame);
}

// A gate 8 px lower than its tile: state 10 slides it 128 a frame along its direction through
// the map, state 20 lifts it 24 px at the same speed.
void ActSlidingBlock3(Npc& n) {
  constexpr int32_t kLiftFrames = Pixels(24) / 128;
  if (n.state == 0) {
    n.state = 1;
    n.y += Pixels(8);
  }
  if (n.state == 10 || n.state == 20) {
    ++n.state;
    n.stateTimer = 0;
  }
  n.vx = n.vy = 0;
  if (n.state == 11) {
    Slide(n, false);
  } else if (n.state == 21) {
    if (n.stateTimer++ < kLiftFrames) {
      n.vy = -128;
    } else {
      n.state = 22;
    }
  }
  MoveByVelocity(n);
  n.spriteRect = layout::npcsym::Gate;
}

// The rune block placed on its tile: state 10 slides it 128 a frame along its direction;
// runes glowing through four frames of 10 ticks.
void ActSlidingBlock4(Npc& n) {
  if (n.state == 0) n.state = 1;
  if (n.state == 10) {
    n.state = 11;
    n.stateTimer = 0;
  }
  if (n.state == 11) {
    Slide(n, false);
  } else {
    n.vx = n.vy = 0;
  }
  MoveByVelocity(n);
  Animate(n, 10, 0, 3);
  n.spriteRect = layout::npcsym::RuneBlock(n.animFrame);
}

// A door of one tile its script opens (state 10): it slides one tile aside by its facing (up
// for any other direction) over 104 frames, sound 26 every 8, and is gone.
void ActSlidingDoor(Npc& n) {
  constexpr int32_t kOpeningFrames = 104;
  if (n.state == 0) {
    n.state = 1;
    n.targetX = n.x;
    n.targetY = n.y;
  }
  if (n.state == 10) {
    n.state = 11;
    n.stateTimer = 0;
  }
  n.vx = n.vy = 0;
  if (n.state == 11) {
    if (n.stateTimer % 8 == 0) PlaySoundEffect(SoundThud, SoundPlayOnce);
    if (++n.stateTimer > kOpeningFrames) {
      n.status = 0;
      return;
    }
    const int32_t shift = Tiles(1) * n.stateTimer / kOpeningFrames;
    int32_t x = n.targetX, y = n.targetY;
    if (n.direction == DirLeft) {
      x -= shift;
    } else if (n.direction == DirRight) {
      x += shift;
    } else {
      y -= shift;
    }
    n.vx = x - n.x;
    n.vy = y - n.y;
  }
  MoveByVelocity(n);
  n.spriteRect = layout::npcsym::SlidingDoor;
}

// A crushing block that slides across at the player (see ActPushBlockAlong).
void ActPushBlock(Npc& n) {
  ActPushBlockAlong(n, false);
  n.spriteRect = layout::npcsym::PushBlock;
}

// The same up and down.
void ActVerticalPushBlock(Npc& n) {
  ActPushBlockAlong(n, true);
  n.spriteRect = layout::npcsym::VerticalPushBlock;
}

// A spike under a ceiling: when the player passes below within 12 px across it shakes 30
// frames and falls (gravity 32, cap 3072); on the map it shatters: four puffs and, unless the
// player is hidden, sound 12.
void ActFallingSpike(Npc& n) {
  constexpr int32_t kFalling = 3;
  if (n.state == kFalling &&
      (n.hitFlags & (HitLeftWall | HitRightWall | HitFloor | HitCeiling)) != 0) {
    PuffSmoke(n, 4);
    if (!(GamePlayer.status & StatusHidden)) PlaySoundEffect(SoundCrash, SoundPlayOnce);
    n.status = 0;
    return;
  }
  if (HangShakeAndDrop(n, kFalling)) FallFast(n);
  MoveByVelocity(n);
  if (BelowMap(n)) {
    n.status = 0;
    return;
  }
  n.spriteRect = layout::npcsym::FallingSpike;
}

// A block 4 px lower than its tile, hanging and shaking as the spike does. Falling it is not
// solid and deals 127 while above the player; landing after 8 frames of fall it is hard-solid
// and harmless, breaks out smoke (sound 12), leaves a blast bullet where it lies and 4 frames
// later can be shot.
void ActFallingBlock(Npc& n) {
  enum : int32_t { kFalling = 3, kLanded = 4, kShootable = 5 };
  if (n.state == 0) {
    n.y += Pixels(4);
  }
  if (HangShakeAndDrop(n, kFalling)) {
    if (n.state == kFalling) {
      n.traits &= static_cast<uint16_t>(~TraitSolidHard);
      if ((n.hitFlags & HitFloor) && n.stateTimer > 8) {
        n.state = kLanded;
        n.stateTimer = 0;
        n.contactDamage = 0;
        n.traits |= TraitSolidHard;
        PuffSmoke(n, 4);
        PlaySoundEffect(SoundCrash, SoundPlayOnce);
        SpawnBullet(kLandingBlastBullet, n.x, n.y, DirLeft);
      } else {
        ++n.stateTimer;
        n.contactDamage = n.y < GamePlayer.y ? 127 : 0;
      }
    } else if (n.state == kLanded && ++n.stateTimer > 4) {
      n.state = kShootable;
      n.traits |= TraitShootable;
    }
    FallFast(n);
  }
  MoveByVelocity(n);
  if (BelowMap(n)) {
    n.status = 0;
    return;
  }
  n.spriteRect = layout::npcsym::FallingBlock;
}
