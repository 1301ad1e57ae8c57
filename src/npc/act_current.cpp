// Behaviour routines of the Main Channel's creatures (sheet Current): the homing fish (also
// thrown by the rolling machine, drawn then from its sheet), the floating shell, the spore
// shell, the dart fish of the channel's flier, the fish shot, the shoal fish and their source.
#include "audio/sound.h"
#include "common/random.h"
#include "content/layout.h"
#include "npc/angle.h"
#include "npc/idioms.h"
#include "npc/mid_common.h"
#include "npc/routines.h"
#include "npc/routines_150_180.h"
#include "npc/routines_181_210.h"
#include "npc/routines_211_240.h"
#include "npc/routines_301_330.h"
#include "npc/routines_331_360.h"
#include "projectiles/caret.h"

namespace {

static_assert(layout::current::HomingFish(0).left == layout::roller::HomingFish(0).left &&
                  layout::current::HomingFish(0).top == layout::roller::HomingFish(0).top &&
                  layout::current::kHomingFishCount == layout::roller::kHomingFishCount,
              "the homing fish is drawn from the same rectangles on the Current and Roller sheets");
static_assert(layout::current::Spore(0).left == layout::moss::Spore(0).left &&
                  layout::current::Spore(0).top == layout::moss::Spore(0).top &&
                  layout::current::kSporeCount == layout::moss::kSporeCount,
              "the spore shell's spore is drawn from the same rectangles as on the Moss sheet");

// Steers along its heading (counter1, an 8-bit angle) at twice the unit speed, turning it by 1
// a frame towards the player; a trail of exhaust (caret 7, direction 4) every 3 frames; its
// picture is the heading's nearest of eight.
void SwimHoming(Npc& n) {
  const int32_t towards = AngleOf(n.x - GamePlayer.x, n.y - GamePlayer.y);
  const int32_t turn = static_cast<int8_t>(static_cast<uint8_t>(towards - n.counter1));
  if (turn > 0) n.counter1 = (n.counter1 + 1) & 0xFF;
  if (turn < 0) n.counter1 = (n.counter1 - 1) & 0xFF;
  n.vx = AngleCos(n.counter1) * 2;
  n.vy = AngleSin(n.counter1) * 2;
  MoveByVelocity(n);
  if (++n.counter2 >= 3) {
    n.counter2 = 0;
    SpawnCaret(n.x, n.y, CaretExhaust, 4);
  }
  n.spriteRect = layout::current::HomingFish(((n.counter1 + 16) & 0xFF) / 32);
}

}  // namespace

// Created heading by its direction (0: 160, 1: 224, 2: 32, 3: 96); drawn from the rolling
// machine's sheet in its arena.
void ActHomingFish(Npc& n) {
  if (n.state == 0) {
    constexpr int32_t kHeadings[4] = {160, 224, 32, 96};
    n.state = 1;
    n.counter1 = kHeadings[n.direction & 3];
    n.surface = StageSheetOf("Current", "Roller", n.surface);
  }
  SwimHoming(n);
}

// The same fish, its start heading its direction itself.
void ActHomingFish2(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.counter1 = n.direction & 0xFF;
  }
  SwimHoming(n);
}

// Floats up (facing left) or down (facing right), accelerating by 32 to 1535. When its life
// falls below 90 it lets go of its drops (its death without a marker) and floats on as an
// empty shell, harmless and no longer shootable.
void ActShellCreature(Npc& n) {
  if (n.state == 0) n.state = 1;
  if (n.state == 1 && n.life < 90) {
    KillNpc(&n, false);
    if (!(n.status & NpcAlive)) return;
    n.state = 2;
    n.exp = 0;
    n.contactDamage = 0;
    n.traits &= static_cast<uint16_t>(~TraitShootable);
  }
  n.vy = Clamp(n.vy + (n.direction == DirLeft ? -32 : 32), kSpeedCap);
  MoveByVelocity(n);
  if (n.state == 2) {
    n.animFrame = 2;
  } else {
    Animate(n, 8, 0, 1);
  }
  n.spriteRect = layout::current::ShellCreature(n.animFrame);
}

// Watches the water in front of it (160 px ahead, 80 px up and down). After more than 10 frames
// of the player there it opens and fires a volley: two spores (type 177, sound 39) 10 frames
// apart, each attack putting the companion's target on it; after every third volley it rests
// 90 frames. Below 940 life it lets go of its drops and lies empty and harmless.
void ActShellShooter(Npc& n) {
  enum : int32_t { kWatching = 1, kFiring = 2, kResting = 3, kEmpty = 10 };
  if (n.state == 0) n.state = kWatching;
  if (n.state < kEmpty && n.life < 940) {
    KillNpc(&n, false);
    if (!(n.status & NpcAlive)) return;
    n.state = kEmpty;
    n.exp = 0;
    n.contactDamage = 0;
    n.traits &= static_cast<uint16_t>(~TraitShootable);
  }
  switch (n.state) {
    case kWatching: {
      n.animFrame = 0;
      const bool seen = n.direction == DirLeft ? PlayerWithin(n, 160, 0, 80, 80)
                                               : PlayerWithin(n, 0, 160, 80, 80);
      n.counter1 = seen ? n.counter1 + 1 : 0;
      if (n.counter1 <= 10) break;
      n.state = kFiring;
      n.stateTimer = 0;
      n.counter1 = 0;
      [[fallthrough]];
    }
    case kFiring:
      n.animFrame = 1;
      if (n.stateTimer == 0 || n.stateTimer == 10) {
        SpawnNpc(NpcSpore, n.x, n.y, 0, 0, n.direction, nullptr, kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
        CompanionTargetPoint = {n.x, n.y, RandomRange(80, 100)};
      }
      if (++n.stateTimer >= 20) {
        n.stateTimer = 0;
        n.state = ++n.counter2 % 3 == 0 ? kResting : kWatching;
      }
      break;
    case kResting:
      n.animFrame = 0;
      if (++n.stateTimer >= 90) {
        n.state = kWatching;
        n.stateTimer = 0;
      }
      break;
    case kEmpty:
      n.animFrame = 2;
      break;
    default:
      break;
  }
  n.spriteRect = ByFacing(n, layout::current::ShellShooterLeft, layout::current::ShellShooterRight,
                          n.animFrame);
}

// Shoots right at 2048 with a random vy (-512..512), slowing by 12 a frame; it bounces between
// floor and ceiling at 512. Harmless while it flies right, it deals 3 once it comes back, and
// dies silently with its drops when it reaches x 48 px.
void ActDartFish(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.vx = 2048;
    n.vy = RandomRange(-512, 512);
    n.contactDamage = 0;
  }
  n.vx -= 12;
  if (n.vx < 0) n.contactDamage = 3;
  if (n.hitFlags & HitFloor) n.vy = -512;
  if (n.hitFlags & HitCeiling) n.vy = 512;
  MoveByVelocity(n);
  if (n.x < Pixels(48)) n.status |= NpcDeathPending;
  n.direction = n.vx < 0 ? DirLeft : DirRight;
  Animate(n, 3, 0, 1);
  n.spriteRect =
      ByFacing(n, layout::current::DartFishLeft, layout::current::DartFishRight, n.animFrame);
}

// Slows by 25 a frame (its speed falls through zero and it comes back, capped at 1535); it
// passes through the map until it moves left, and then any contact with it ends it: four smoke
// puffs, sound 28. It is gone once well beyond the map's sides.
void ActFishShot(Npc& n) {
  if (n.state == 0) n.state = 1;
  if (!(n.traits & TraitIgnoreMap) &&
      (n.hitFlags & (HitLeftWall | HitCeiling | HitRightWall | HitFloor))) {
    PuffSmoke(n, 4);
    PlaySoundEffect(SoundShotFizzle, SoundPlayOnce);
    n.status = 0;
    return;
  }
  n.vx = Clamp(n.vx - 25, kSpeedCap);
  if (n.vx < 0) n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
  MoveByVelocity(n);
  if (BeyondMapSides(n, 16)) {
    n.status = 0;
    return;
  }
  Animate(n, 2, 0, 1);
  n.spriteRect = layout::current::FishShot(n.animFrame);
}

// Swims in spurts: waits 3-20 frames, darts along its facing (vx 1536) for 10-50 frames, glides
// with a random vy (-256..256) for 40-50 frames, over again, both speeds slowing by 16 a frame
// throughout. It is gone once well beyond the map's sides.
void ActFish(Npc& n) {
  enum : int32_t { kWaiting = 1, kDarting = 2, kGliding = 3 };
  if (n.state == 0) {
    n.state = kWaiting;
    n.stateTimer = RandomRange(3, 20);
  }
  if (--n.stateTimer <= 0) {
    switch (n.state) {
      case kWaiting:
        n.state = kDarting;
        n.stateTimer = RandomRange(10, 50);
        n.vx = FacingSign(n) * 1536;
        break;
      case kDarting:
        n.state = kGliding;
        n.stateTimer = RandomRange(40, 50);
        n.vy = RandomRange(-256, 256);
        break;
      default:
        n.state = kWaiting;
        n.stateTimer = RandomRange(3, 20);
        break;
    }
  }
  auto slow = [](int32_t v) { return v > 16 ? v - 16 : v < -16 ? v + 16 : 0; };
  n.vx = slow(n.vx);
  n.vy = slow(n.vy);
  MoveByVelocity(n);
  if (BeyondMapSides(n, 16)) {
    n.status = 0;
    return;
  }
  Animate(n, n.state == kDarting ? 2 : 6, 0, 1);
  n.spriteRect = ByFacing(n, layout::current::FishLeft, layout::current::FishRight, n.animFrame);
}

// Invisible. In state 0 it removes itself whenever the player is blinking from a hurt; state 10
// (a script's) sends a shoal: a fish (type 335, its own facing) every 4 frames somewhere within
// 104 px below it, searching the array from slot 0.
void ActFishSource(Npc& n) {
  n.spriteRect = kNoPicture;
  switch (n.state) {
    case 0:
      if (GamePlayer.hurtTimer != 0) n.status = 0;
      break;
    case 10:
      n.state = 11;
      n.stateTimer = 0;
      [[fallthrough]];
    case 11:
      if (n.stateTimer++ % 4 == 0) {
        SpawnNpc(NpcFish, n.x, n.y + RandomRange(0, 104) * kPx, 0, 0, n.direction, nullptr, 0);
      }
      break;
    default:
      break;
  }
}
