// Effects of the symbols sheet: the barrier (13), the twinkle (32), the fire (38), speech
// bubbles (105, 106), lightning (146), wind streaks (199), countdown digits (207), drips and
// their sources (244, 245), debris (270), shards (257), dust puffs (287), the beacon (300),
// the surprise mark (327), the blinker (329), sweat (334) and the smoker (357).
#include "audio/sound.h"
#include "content/layout.h"
#include "graphics/flash.h"
#include "npc/idioms.h"
#include "npc/routines_000_029.h"
#include "npc/routines_030_059.h"
#include "npc/routines_090_119.h"
#include "npc/routines_120_149.h"
#include "npc/routines_181_210.h"
#include "npc/routines_241_270.h"
#include "npc/routines_271_300.h"
#include "npc/routines_301_330.h"
#include "npc/routines_331_360.h"
#include "npc/sym_common.h"
#include "projectiles/caret.h"

namespace {

// A caret of rising dust within 8 px across of the point 8 px below the character, every 8
// frames from the first.
void RiseDustEvery8(Npc& n) {
  if (n.counter1++ % 8 == 0) {
    SpawnCaret(n.x + RandomRange(-8, 8) * kPx, n.y + Pixels(8), CaretDust, DirUp);
  }
}

}  // namespace

// A force field: four frames of 2 ticks; its row makes it solid and stops bullets.
void ActBarrier(Npc& n) {
  Animate(n, 2, 0, 3);
  n.spriteRect = layout::npcsym::Barrier(n.animFrame);
}

// Two frames of 3 ticks.
void ActTwinkle(Npc& n) {
  Animate(n, 3, 0, 1);
  n.spriteRect = layout::npcsym::Twinkle(n.animFrame);
}

// A flame of four frames (3 ticks each); put out (state 10) it puffs eight smoke and lies as
// still embers.
void ActFire(Npc& n) {
  constexpr int32_t kEmbers = 4;
  switch (n.state) {
    case 10:
      n.state = 11;
      PuffSmoke(n, 8);
      n.animFrame = kEmbers;
      break;
    case 11:
      n.animFrame = kEmbers;
      break;
    default:
      Animate(n, 3, 0, 3);
      break;
  }
  n.spriteRect = layout::npcsym::Fire(n.animFrame);
}

// Rises 1 px a frame for its first 5 frames, gone after 30.
void ActSpeechBubble(Npc& n) {
  if (++n.counter1 > 30) {
    n.status = 0;
    return;
  }
  if (n.counter1 <= 5) n.y -= Pixels(1);
  n.spriteRect = layout::npcsym::SpeechBubble;
}

// Puts up one speech bubble 8 px above itself (from slot 384) on its first frame.
void ActSpeechBubbleEmitter(Npc& n) {
  if (n.state != 0) return;
  n.state = 1;
  SpawnNpc(NpcSpeechBubble, n.x, n.y - Pixels(8), 0, 0, DirLeft, nullptr, 384);
}

// A strike from above: facing right it flashes the screen as it is made; after 10 frames the
// thunder (sound 101) and the strike, five frames of 2 ticks dealing 10 on the third; then
// eight puffs within 8 px and it is gone.
void ActLightning(Npc& n) {
  // Frames 0-4 of the strike show thin, forked, full, forked, thin.
  constexpr int kPicture[5] = {0, 1, 2, 1, 0};
  switch (n.state) {
    case 0:
      n.state = 1;
      if (n.direction == DirRight) StartFlash(n.x, n.y, FlashBlink);
      [[fallthrough]];
    case 1:
      n.spriteRect = kNoPicture;
      if (++n.stateTimer > 10) {
        n.state = 2;
        n.animFrame = 0;
        n.animTimer = 0;
        PlaySoundEffect(SoundSpellFlash, SoundPlayOnce);
      }
      return;
    case 2:
      if (++n.animTimer > 1) {
        n.animTimer = 0;
        ++n.animFrame;
      }
      if (n.animFrame > 4) {
        SmokeWithin(n.x, n.y, 8, 8);
        n.status = 0;
        return;
      }
      n.contactDamage = n.animFrame == 2 ? 10 : 0;
      n.spriteRect = layout::npcsym::Lightning(kPicture[n.animFrame]);
      return;
    default:
      return;
  }
}

// A streak of wind flying along its direction at a speed drawn once from 1024-2048; five
// frames of 7 ticks, then gone.
void ActWindStreak(Npc& n) {
  const bool upright = n.direction == DirUp || n.direction == DirDown;
  if (n.state == 0) {
    StepAlong(n.direction, RandomRange(1024, 2048), &n.vx, &n.vy);
    // The row's view box fits the streak lying across; an upright one is 8 x 16.
    if (upright) n.viewBox = {Pixels(4), Pixels(8), Pixels(4), Pixels(8)};
  }
  if (!AnimateOnceThenVanish(n, 5, 7)) return;
  MoveByVelocity(n);
  n.spriteRect =
      upright ? layout::npcsym::WindStreakV(n.animFrame) : layout::npcsym::WindStreakH(n.animFrame);
}

// The digit of its direction (0-9): made with sound 43, it drifts right 1 px a frame for 8
// frames, stays 30 more and goes.
void ActCountdownDigit(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    PlaySoundEffect(SoundMechanism, SoundPlayOnce);
  }
  if (++n.counter1 > 38) {
    n.status = 0;
    return;
  }
  if (n.counter1 <= 8) n.x += Pixels(1);
  const int32_t digit = n.direction >= 0 && n.direction <= 9 ? n.direction : 0;
  n.spriteRect = layout::npcsym::Digit(digit);
}

// A drip falling with gravity 64: on the map (or, after its first 10 frames, in water) it
// splashes, three sparks 4 px lower, with sound 21 when the player is within 256 px across and
// 160 px up or down; one that falls out of the map is gone.
void ActDrip(Npc& n) {
  ++n.counter1;
  if ((n.hitFlags & 0xFF) != 0 || (n.counter1 > 10 && (n.hitFlags & HitWater))) {
    for (int i = 0; i < 3; ++i) SpawnCaret(n.x, n.y + Pixels(4), CaretSpark, DirRight);
    if (PlayerNear(n, 256, 160)) PlaySoundEffect(SoundBubble, SoundPlayOnce);
    n.status = 0;
    return;
  }
  Fall(n, 64);
  if (BelowMap(n)) {
    n.status = 0;
    return;
  }
  n.spriteRect = layout::npcsym::Drip;
}

// A drop gathering under a ceiling. It waits its event number in frames, then over and over:
// swells through four frames of 11 ticks shaking 1 px, lets a drip fall from its tip, and waits
// its flag number in frames.
void ActDripSource(Npc& n) {
  enum : int32_t { kFirstWait = 1, kSwelling = 2, kWaiting = 3 };
  switch (n.state) {
    case 0:
      n.state = kFirstWait;
      n.targetX = n.x;
      [[fallthrough]];
    case kFirstWait:
      n.animFrame = 0;
      if (++n.stateTimer > n.eventId) {
        n.state = kSwelling;
        n.stateTimer = 0;
        n.animTimer = 0;
      }
      break;
    case kSwelling:
      n.x = n.targetX + ((n.animTimer / 2) % 2) * kPx;
      if (++n.animTimer > 10) {
        n.animTimer = 0;
        if (++n.animFrame > 3) {
          n.animFrame = 0;
          n.x = n.targetX;
          SpawnNpc(NpcDrip, n.x, n.y - Pixels(4), 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
          n.state = kWaiting;
          n.stateTimer = 0;
        }
      }
      break;
    case kWaiting:
      if (++n.stateTimer > n.flagId) {
        n.state = kSwelling;
        n.animTimer = 0;
      }
      break;
    default:
      break;
  }
  n.spriteRect = layout::npcsym::DripSource(n.animFrame);
}

// Debris. Directions 1 and 3 rise (-64) or fall (64) for up to 50 frames, gone on touching the
// map. Direction 2 swarms round its parent through the map: a random start, then on each axis
// pull 512/b towards the parent, the speed capped at 8b, b drawn once from 128-256 (so each
// particle keeps its own orbit, 5-20 px out); it goes with its parent.
void ActDebrisParticle(Npc& n) {
  if (n.direction == DirRight) {
    if (n.state == 0) {
      n.state = 1;
      n.traits |= TraitIgnoreMap;
      n.vx = RandomRange(-1024, 1024);
      n.vy = RandomRange(-1024, 1024);
      n.counter1 = RandomRange(128, 256);
      n.animFrame = RandomRange(0, 2);
    }
    if (!ParentAlive(n)) {
      n.status = 0;
      return;
    }
    const int32_t b = n.counter1;
    PullTowards(n.vx, n.x, n.parent->x, 512, b, 8 * b);
    PullTowards(n.vy, n.y, n.parent->y, 512, b, 8 * b);
  } else {
    if (n.state == 0) {
      n.state = 1;
      n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
      n.animFrame = RandomRange(0, 2);
    } else if ((n.hitFlags & 0xFF) != 0) {
      n.status = 0;
      return;
    }
    if (++n.stateTimer > 50) {
      n.status = 0;
      return;
    }
    n.vy += n.direction == DirUp ? -64 : 64;
    n.vy = Clamp(n.vy, kSpeedCap);
  }
  MoveByVelocity(n);
  n.spriteRect = layout::npcsym::Debris(n.animFrame);
}

// A shard that waits for the shared target point to be set (its x non-zero) and then homes on
// it, 85 a frame on each axis up to 1024; drawn reversed while it moves against its facing.
void ActShardSwarm(Npc& n) {
  if (n.state == 0) {
    if (SharedTargetPoint.x == 0) {
      n.spriteRect =
          n.direction == DirRight ? layout::npcsym::ShardRight : layout::npcsym::ShardLeft;
      return;
    }
    n.state = 1;
  }
  n.vx += n.x < SharedTargetPoint.x ? 85 : -85;
  n.vy += n.y < SharedTargetPoint.y ? 85 : -85;
  ClampSpeed(n, 1024, 1024);
  MoveByVelocity(n);
  const bool against = n.direction == DirRight ? n.vx < 0 : n.vx > 0;
  const bool looks_right = (n.direction == DirRight) != against;
  n.spriteRect = looks_right ? layout::npcsym::ShardRight : layout::npcsym::ShardLeft;
}

// A puff of dust kicked sideways so that it drifts up to 4 px (friction 20/21 a frame); seven
// frames of 2 ticks.
void ActDustPuff(Npc& n) {
  if (n.state == 0) n.vx = RandomRange(-Pixels(4), Pixels(4)) / 20;
  if (!AnimateOnceThenVanish(n, 7, 2)) return;
  n.vx = n.vx * 20 / 21;
  n.vy = n.vy * 20 / 21;
  MoveByVelocity(n);
  n.spriteRect = layout::npcsym::DustPuff(n.animFrame);
}

// A lamp post 6 px lower than its tile, putting up rising dust every 8 frames.
void ActBeacon(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.y += Pixels(6);
  }
  RiseDustEvery8(n);
  n.spriteRect = layout::npcsym::Beacon;
}

// Rises 2 px a frame for 3 frames; when its parent shows frame 7 it jitters 1 px for 48
// frames; gone after 70.
void ActSurpriseMark(Npc& n) {
  enum : int32_t { kWatching = 1, kJittering = 2, kDone = 3 };
  if (n.state == 0) n.state = kWatching;
  if (++n.counter1 > 70) {
    n.status = 0;
    return;
  }
  if (n.counter1 <= 3) n.y -= Pixels(2);
  if (n.state == kWatching && ParentAlive(n) && n.parent->animFrame == 7) {
    n.state = kJittering;
    n.targetX = n.x;
    n.stateTimer = 0;
  }
  if (n.state == kJittering) {
    if (++n.stateTimer > 48) {
      n.state = kDone;
      n.x = n.targetX;
    } else {
      n.x = n.targetX + (n.stateTimer % 2) * kPx;
    }
  }
  n.spriteRect = layout::npcsym::SurpriseMark;
}

// Two pictures in turn, 2 frames each.
void ActBlinker(Npc& n) {
  Animate(n, 2, 0, 1);
  n.spriteRect = layout::npcsym::Blinker(n.animFrame);
}

// A bead of sweat: created facing right it goes beside the player's head, otherwise just up
// and right of its spot; two frames of 8 ticks for 64 frames.
void ActSweat(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    if (n.direction == DirRight) {
      n.x = GamePlayer.x + Pixels(8);
      n.y = GamePlayer.y - Pixels(8);
    } else {
      n.x += Pixels(8);
      n.y -= Pixels(8);
    }
  }
  if (++n.counter1 > 64) {
    n.status = 0;
    return;
  }
  Animate(n, 8, 0, 1);
  n.spriteRect = layout::npcsym::Sweat(n.animFrame);
}

// Smoulders, putting up rising dust every 8 frames; state 10 fades it out over 50 frames
// (sound 29), flickering, and it is gone.
void ActSmoker(Npc& n) {
  if (n.state == 10) {
    n.state = 11;
    n.stateTimer = 0;
    PlaySoundEffect(SoundConfirm, SoundPlayOnce);
  }
  RiseDustEvery8(n);
  n.spriteRect = layout::npcsym::Smoker;
  if (n.state == 11) {
    if (++n.stateTimer > 50) {
      n.status = 0;
      return;
    }
    if ((n.stateTimer / 2) % 2 == 1) n.spriteRect = kNoPicture;
  }
}
