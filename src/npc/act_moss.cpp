// Behaviour routines of the Mosslands' creatures (sheet Moss): the ambush moth (whose routine
// the Rampart's ambush flier shares), the stalk-eye, the spitting pod, the puffball, the two
// jellyfish, the spore of the channel's spore shell, the bubble frog and its bubbles.
#include "audio/sound.h"
#include "common/random.h"
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/mid_common.h"
#include "npc/routines_000_029.h"
#include "npc/routines_030_059.h"
#include "npc/routines_060_089.h"
#include "npc/routines_090_119.h"
#include "npc/routines_150_180.h"
#include "npc/routines_181_210.h"
#include "npc/routines_211_240.h"
#include "projectiles/caret.h"
#include "script/flags.h"

// Hidden and harmless (state 1) until the player's centre is within 16 px across; then it
// appears 128 px behind him (away from his facing) at its own start height, shootable with
// contact damage 2, and flies at him: acceleration 16 across (cap 767) while it bobs round its
// start height (pull 16, the cap by plan, setting off downwards at the cap), at half speed
// while it shakes.
void ActAmbushFlierOf(Npc& n, const AmbushFlierPlan& plan) {
  switch (n.state) {
    case 0:
      n.targetX = n.x;
      n.targetY = n.y;
      n.state = 1;
      [[fallthrough]];
    case 1:
      n.contactDamage = 0;
      n.traits &= static_cast<uint16_t>(~TraitShootable);
      if (GamePlayer.x <= n.x - Pixels(16) || GamePlayer.x >= n.x + Pixels(16)) {
        n.spriteRect = kNoPicture;
        return;
      }
      n.state = 2;
      n.x = GamePlayer.x + (GamePlayer.direction == DirLeft ? Pixels(128) : -Pixels(128));
      n.y = n.targetY;
      n.vx = 0;
      n.vy = plan.bob_cap;  // it comes in swaying down
      n.contactDamage = 2;
      n.traits |= TraitShootable;
      break;
    default:
      break;
  }
  FacePlayer(n);
  n.vx += FacingSign(n) * 16;
  n.vx = Clamp(n.vx, 767);
  PullTowardsHeight(n, 16, plan.bob_cap);
  MoveHalfWhileShaking(n);
  Animate(n, 2, 0, 1);
  n.spriteRect = ByFacing(n, plan.left, plan.right, n.animFrame);
}

void ActAmbushFlier(Npc& n) {
  ActAmbushFlierOf(n, {256, layout::moss::AmbushFlierLeft, layout::moss::AmbushFlierRight});
}

// Opens its eye while the player is within 48 px across, 48 px above and 16 px below.
void ActWatcher(Npc& n) {
  n.animFrame = PlayerWithin(n, 48, 48, 48, 16) ? 1 : 0;
  n.spriteRect = ByFacing(n, layout::moss::WatcherLeft, layout::moss::WatcherRight, n.animFrame);
}

// Stands. Every hit (its life falls below what it remembers) it spits a wave (type 103) ahead
// of itself, showing its spitting frame for 8 frames. Below 90 life it dies in place: sound
// 71, eight smoke puffs, its experience dropped and its flag set; no longer shootable or
// harmful, it withers through three frames of 6 ticks and is gone.
void ActStationaryShooter(Npc& n) {
  enum : int32_t { kStanding = 1, kWithering = 10 };
  if (n.state == 0) {
    n.state = kStanding;
    n.counter2 = n.life;
  }
  if (n.state == kStanding) {
    if (n.life < n.counter2) {
      n.counter2 = n.life;
      SpawnNpc(NpcEnemyWaveShot, n.x + FacingSign(n) * Pixels(8), n.y, 0, 0, n.direction, nullptr,
               kSpawnedNpcFirstSlot);
      n.stateTimer = 8;
    }
    n.animFrame = n.stateTimer > 0 ? 1 : 0;
    if (n.stateTimer > 0) --n.stateTimer;
    if (n.life < 90) {
      n.state = kWithering;
      n.stateTimer = 0;
      n.animFrame = 2;
      n.contactDamage = 0;
      n.traits &= static_cast<uint16_t>(~TraitShootable);
      PlaySoundEffect(SoundEnemyDefeated, SoundPlayOnce);
      SpawnSmoke(n.x, n.y, n.viewBox.back, 8);
      SpawnExpDrop(n.x, n.y, n.exp);
      n.exp = 0;
      SetFlag(n.flagId);
    }
  } else if (n.state == kWithering) {
    if (++n.stateTimer >= 6) {
      n.stateTimer = 0;
      if (++n.animFrame > 4) {
        n.status = 0;
        return;
      }
    }
  }
  n.spriteRect = ByFacing(n, layout::moss::ShooterLeft, layout::moss::ShooterRight, n.animFrame);
}

// Bobs round its home height (pull 8, cap 256), setting off downwards; a hurt picture while it
// shakes.
void ActBobber(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.targetY = n.y;
    n.vy = 256;
  }
  PullTowardsHeight(n, 8, 256);
  MoveByVelocity(n);
  Animate(n, 8, 0, 1);
  const int32_t frame = n.shake != 0 ? 2 : n.animFrame;
  n.spriteRect = ByFacing(n, layout::moss::BobberLeft, layout::moss::BobberRight, frame);
}

// Dormant (no movement) until hurt; then it drifts, shootable and no longer stopping bullets:
// 40 frames of sinking from rest, a 3-frame pulse, a rise at -341 for 20 frames, over and over
// (so it sinks slowly to the floor and bounces off it). It keeps
// a wall's turn for 50 frames and otherwise faces the player, pushing 8 a frame along its
// facing (cap 256); gravity 16 (cap 768 down) and a bounce of -1024 off the floor. Shaking for
// more than 12 frames in a row it tumbles, not shootable and stopping bullets, until the shake
// stops.
void ActJellyfish(Npc& n) {
  enum : int32_t { kDormant = 1, kSinking = 10, kPulsing = 11, kRising = 12, kTumbling = 20 };
  const int32_t was = n.state;
  switch (n.state) {
    case 0:
      n.state = kDormant;
      [[fallthrough]];
    case kDormant:
      n.animFrame = 0;
      if (n.shake == 0) break;
      n.traits = static_cast<uint16_t>((n.traits | TraitShootable) & ~TraitBlocksBullets);
      n.state = kSinking;
      n.stateTimer = 0;
      break;
    case kSinking:
      n.animFrame = 1;
      if (n.vx2 != 0) {
        n.vx2 = 0;
        n.vy = 0;
      }
      if (++n.stateTimer >= 40) {
        n.state = kPulsing;
        n.stateTimer = 0;
      }
      break;
    case kPulsing:
      n.animFrame = 2;
      if (++n.stateTimer >= 3) {
        n.state = kRising;
        n.stateTimer = 0;
      }
      break;
    case kRising:
      n.animFrame = 3;
      n.vy = -341;
      if (++n.stateTimer >= 20) {
        n.state = kSinking;
        n.stateTimer = 0;
        n.vx2 = 1;  // the next sinking starts from rest, so it sinks more than it rises
      }
      break;
    case kTumbling:
      n.animFrame = 4 + (n.counter2 / 2) % 2;
      if (n.shake == 0) {
        n.traits = static_cast<uint16_t>((n.traits | TraitShootable) & ~TraitBlocksBullets);
        n.state = kSinking;
        n.stateTimer = 0;
      }
      break;
    default:
      break;
  }
  if (n.state == kDormant) {
    n.spriteRect =
        ByFacing(n, layout::moss::JellyfishLeft, layout::moss::JellyfishRight, n.animFrame);
    return;
  }
  // Shaking frames in a row.
  n.counter2 = n.shake != 0 ? n.counter2 + 1 : 0;
  if (n.counter2 > 12 && n.state != kTumbling) {
    n.state = kTumbling;
    n.traits = static_cast<uint16_t>((n.traits | TraitBlocksBullets) & ~TraitShootable);
  }
  if (n.counter1 > 0) {
    --n.counter1;
  } else if (TurnAtWall(n)) {
    n.counter1 = 50;
    n.vx = 0;
  } else {
    FacePlayer(n);
  }
  n.vx = Clamp(n.vx + FacingSign(n) * 8, 256);
  if (was != kRising) n.vy += 16;
  if (n.hitFlags & HitFloor) n.vy = -1024;
  if (n.vy > 768) n.vy = 768;
  MoveByVelocity(n);
  n.spriteRect =
      ByFacing(n, layout::moss::JellyfishLeft, layout::moss::JellyfishRight, n.animFrame);
}

// Waits a random 0-50 frames, then sinks (gravity 32, cap 512 down) until it is below its home
// height and pulses: three frames of 4 ticks, the third throwing it up (vy -512) and back
// towards its home x (vx +-256). Half speed while it shakes.
void ActJellyfish2(Npc& n) {
  enum : int32_t { kWaiting = 1, kSinking = 2, kPulsing = 3 };
  switch (n.state) {
    case 0:
      n.targetX = n.x;
      n.targetY = n.y;
      n.stateTimer = RandomRange(0, 50);
      n.state = kWaiting;
      [[fallthrough]];
    case kWaiting:
      n.animFrame = 0;
      if (--n.stateTimer < 0) n.state = kSinking;
      n.spriteRect = layout::moss::Jellyfish2(0);
      return;
    case kSinking:
      n.animFrame = 0;
      if (n.y > n.targetY) {
        n.state = kPulsing;
        n.animFrame = 1;
        n.animTimer = 0;
      }
      break;
    case kPulsing:
      if (++n.animTimer >= 4) {
        n.animTimer = 0;
        if (++n.animFrame == 3) {
          n.vy = -512;
          n.vx = n.x < n.targetX ? 256 : -256;
        } else if (n.animFrame > 3) {
          n.animFrame = 0;
          n.state = kSinking;
        }
      }
      break;
    default:
      break;
  }
  n.vy += 32;
  if (n.vy > 512) n.vy = 512;
  n.vx = Clamp(n.vx, 256);
  MoveHalfWhileShaking(n);
  n.spriteRect = layout::moss::Jellyfish2(n.animFrame);
}

// Flies straight up or down at 1536 towards the player's height (set off by its first frame)
// until its centre is within 8 px of it; then buzzes round that point (acceleration 32 on each
// axis, cap 1024) while the point drifts 1 px a frame along its facing. It bursts (caret 3) on
// touching the map and after 300 frames.
void ActSpore(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      n.vx = 0;
      n.vy = GamePlayer.y < n.y ? -1536 : 1536;
      break;
    case 1:
      if (n.y > GamePlayer.y - Pixels(8) && n.y < GamePlayer.y + Pixels(8)) {
        n.state = 2;
        n.targetX = n.x;
        n.targetY = n.y;
        n.vy /= 4;
      }
      break;
    case 2:
      n.targetX += FacingSign(n) * Pixels(1);
      SteerTowards(n.vx, n.x, n.targetX, 32, 1024);
      SteerTowards(n.vy, n.y, n.targetY, 32, 1024);
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  Animate(n, 2, 0, 1);
  n.spriteRect = layout::moss::Spore(n.animFrame);
  if ((n.hitFlags & (HitLeftWall | HitCeiling | HitRightWall | HitFloor)) != 0 ||
      ++n.counter1 > 300) {
    SpawnCaret(n.x, n.y, CaretShotFlash, 0);
    n.status = 0;
  }
}

// Floats round its home height (pull 32/16, cap 256), facing the player. After the player has
// been within 128 px across, 160 px above and 32 px below it for 80 frames it opens up for 20
// frames, then spits a bubble (type 237: 1024 along its facing, -1024 up, sound 39) every 10
// frames for 60 frames, and floats again.
void ActBubbleSpitter(Npc& n) {
  enum : int32_t { kFloating = 1, kOpening = 2, kSpitting = 3 };
  switch (n.state) {
    case 0:
      n.targetY = n.y;
      n.state = kFloating;
      [[fallthrough]];
    case kFloating:
      Animate(n, 10, 0, 1);
      if (PlayerWithin(n, 128, 128, 160, 32)) {
        if (++n.counter1 >= 80) {
          n.state = kOpening;
          n.stateTimer = 0;
          n.counter1 = 0;
          n.animFrame = 2;
        }
      } else {
        n.counter1 = 0;
      }
      break;
    case kOpening:
      if (++n.stateTimer < 20) break;
      n.state = kSpitting;
      n.stateTimer = 0;
      n.animFrame = 3;
      [[fallthrough]];
    case kSpitting:
      if (n.stateTimer % 10 == 0) {
        SpawnNpc(NpcBubble, n.x + FacingSign(n) * Pixels(6), n.y - Pixels(2), FacingSign(n) * 1024,
                 -1024, n.direction, nullptr, kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
      }
      if (++n.stateTimer >= 60) {
        n.state = kFloating;
        n.animFrame = 0;
      }
      break;
    default:
      break;
  }
  FacePlayer(n);
  PullTowards(n.vy, n.y, n.targetY, 32, 16, 256);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, layout::moss::SpitterLeft, layout::moss::SpitterRight, n.animFrame);
}

// Falls with gravity 32; bursts into five sparks (caret 1) with sound 21 on touching the map,
// in water once it has flown 10 frames, or below the map.
void ActBubble(Npc& n) {
  ApplyGravity(n, 32);
  MoveByVelocity(n);
  Animate(n, 4, 0, 1);
  n.spriteRect = layout::moss::Bubble(n.animFrame);
  ++n.counter1;
  const bool touched = (n.hitFlags & (HitLeftWall | HitCeiling | HitRightWall | HitFloor)) != 0;
  if (touched || (n.counter1 > 10 && (n.hitFlags & HitWater)) || BelowMap(n)) {
    for (int i = 0; i < 5; ++i) SpawnCaret(n.x, n.y, CaretSpark, 0);
    PlaySoundEffect(SoundBubble, SoundPlayOnce);
    n.status = 0;
  }
}
