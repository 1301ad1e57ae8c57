// Behaviour routines of types 0 to 29.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_cast.h"
#include "npc/angle.h"
#include "npc/idioms.h"
#include "npc/routines_000_029.h"

namespace {

constexpr int32_t kFixtureGravity = 64;
constexpr int kCrystalFrames = 6;

Rect CrystalPicture(int32_t exp, int32_t frame) {
  if (exp >= 20) return layout::npcsym::CrystalLarge(frame);
  if (exp >= 5) return layout::npcsym::CrystalMedium(frame);
  return layout::npcsym::CrystalSmall(frame);
}

}  // namespace

// Inert: the cell at the sheet's origin; created facing right it sits one tile lower.
void ActPlaceholder(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    if (n.direction == DirRight) n.y += Tiles(1);
  }
  n.spriteRect = {0, 0, 16, 16};
}

// Drifts left on wind stages; elsewhere it is thrown out, bounces and settles. Collected by
// the player's contact pass; after 400 frames it blinks, after 500 it goes.
void ActExpCrystal(Npc& n) {
  if (OnWindStage()) {
    if (!DriftOnWind(n, 128)) return;
  } else {
    if (n.state == 0) {
      n.state = 1;
      n.animFrame = RandomRange(0, 4);
      n.vx = RandomRange(-512, 512);
      n.vy = RandomRange(-1024, 0);
      n.direction = RandomRange(0, 1) == 1 ? DirLeft : DirRight;
    }
    n.vy += (n.hitFlags & HitWater) ? 21 : 42;
    if ((n.hitFlags & HitLeftWall) && n.vx < 0) n.vx = -n.vx;
    if ((n.hitFlags & HitRightWall) && n.vx > 0) n.vx = -n.vx;
    if ((n.hitFlags & HitCeiling) && n.vy < 0) n.vy = -n.vy;
    if (n.hitFlags & HitFloor) {
      n.vy = -640;
      n.vx = n.vx * 2 / 3;
    }
    // Pinned against a wall or the floor, it is lifted out from the fourth frame on.
    if (n.hitFlags & (HitLeftWall | HitRightWall | HitFloor)) {
      PlaySoundEffect(SoundBounce, SoundPlayOnce);
      if (++n.counter2 > 3) n.y -= Pixels(1);
    } else {
      n.counter2 = 0;
    }
    ClampSpeed(n, kSpeedCap, kSpeedCap);
  }
  MoveByVelocity(n);

  // Six frames of 3 ticks, forwards facing left and backwards facing right.
  const bool forwards = n.direction == DirLeft;
  if (++n.animTimer > 2) {
    n.animTimer = 0;
    n.animFrame += forwards ? 1 : -1;
    if (n.animFrame >= kCrystalFrames) n.animFrame = 0;
    if (n.animFrame < 0) n.animFrame = kCrystalFrames - 1;
  }
  if (n.animFrame < 0 || n.animFrame >= kCrystalFrames) n.animFrame = 0;

  ++n.counter1;
  const int32_t last_frame = forwards ? kCrystalFrames - 1 : 0;
  if (n.counter1 > 500 && n.animFrame == last_frame && n.animTimer == 2) {
    n.status = 0;
    return;
  }
  n.spriteRect = CrystalPicture(n.exp, n.animFrame);
  if (n.counter1 > 400 && (n.counter1 / 2) % 2 == 1) n.spriteRect = kNoPicture;
}

// Holds a dying character's place (and its damage number) for 100 frames, invisibly.
void ActDeathMarker(Npc& n) {
  if (++n.counter1 > 100) n.status = 0;
}

// A puff that flies out at a random angle and slows, or (direction 2) keeps the speed it was
// given; direction 1 shows the rising pictures.
void ActSmoke(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    if (n.direction == 0 || n.direction == 1) {
      const int32_t a = RandomRange(0, 255);
      n.vx = AngleCos(a) * RandomRange(512, 1535) / 512;
      n.vy = AngleSin(a) * RandomRange(512, 1535) / 512;
    }
    n.animFrame = RandomRange(0, 4);
    n.animTimer = RandomRange(0, 3);
  } else {
    n.vx = n.vx * 20 / 21;
    n.vy = n.vy * 20 / 21;
    MoveByVelocity(n);
  }
  if (++n.animTimer > 4) {
    n.animTimer = 0;
    ++n.animFrame;
  }
  if (n.animFrame > 7) {
    n.status = 0;
    return;
  }
  if (n.animFrame == 0) {
    n.spriteRect = layout::npcsym::SmokeDot;
  } else if (n.direction == 1) {
    n.spriteRect = n.animFrame == 1 ? layout::npcsym::RisingSmokeFirst
                                    : layout::npcsym::RisingSmoke(n.animFrame - 2);
  } else {
    n.spriteRect = layout::npcsym::Smoke(n.animFrame);
  }
}

// Sits and watches the player; when he comes close, or when it is hurt, it crouches and leaps.
void ActHopper(Npc& n) {
  ActHopperLike(n, 0, 48, layout::npcregu::HopperLeft, layout::npcregu::HopperRight);
}

// A closed chest: sparkles now and then (frames 1 and 2 of 3 ticks, after a 1-in-31 draw
// each idle frame) and falls. Opening it is its event's business.
void ActChestClosed(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      HopIn(n);
      [[fallthrough]];
    case 1:
      n.animFrame = 0;
      if (RandomRange(0, 30) == 10) {
        n.state = 2;
        n.animFrame = 1;
        n.animTimer = 0;
      }
      break;
    case 2:
      if (++n.animTimer > 2) {
        n.animTimer = 0;
        if (++n.animFrame > 2) {
          n.animFrame = 0;
          n.state = 1;
        }
      }
      break;
    default:
      break;
  }
  Fall(n, kFixtureGravity);
  if (n.animFrame < 0 || n.animFrame > 2) n.animFrame = 0;
  n.spriteRect = layout::npcsym::ChestClosed(n.animFrame);
}

// A save point: turns through eight frames of 3 ticks and falls. One hopping in cannot be
// inspected until it has landed (state 2 waits for the floor).
void ActSavePoint(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    if (HopIn(n)) {
      n.traits &= static_cast<uint16_t>(~TraitInteractive);
      n.state = 2;
    }
  } else if (n.state == 2 && (n.hitFlags & HitFloor)) {
    n.traits |= TraitInteractive;
    n.state = 1;
  }
  Fall(n, kFixtureGravity);
  if (++n.animTimer > 2) {
    n.animTimer = 0;
    ++n.animFrame;
  }
  if (n.animFrame < 0 || n.animFrame > 7) n.animFrame = 0;
  n.spriteRect = layout::npcsym::SavePoint(n.animFrame);
}

// A life refill station: spells of 16-64 frames, drawn at random, of lying idle (10 in 31),
// blinking lit every other frame (15 in 31) or shining lit (6 in 31); it falls.
void ActRefillStation(Npc& n) {
  enum : int32_t { kChoose = 1, kIdle = 2, kBlinking = 3, kShining = 4 };
  if (n.state == 0 || n.state == kChoose) {
    const int32_t r = RandomRange(0, 30);
    n.state = r < 10 ? kIdle : r < 25 ? kBlinking : kShining;
    n.stateTimer = RandomRange(16, 64);
  }
  switch (n.state) {
    case kBlinking:
      n.animFrame = n.stateTimer % 2;
      break;
    case kShining:
      n.animFrame = 1;
      break;
    default:
      n.animFrame = 0;
      break;
  }
  if (--n.stateTimer <= 0) n.state = kChoose;
  Fall(n, kFixtureGravity);
  n.spriteRect = layout::npcsym::Refill(n.animFrame);
}

// A door: closed, drawn by facing. Its event sets state 1 as it opens: four puffs of smoke,
// then back to rest.
void ActDoor(Npc& n) {
  if (n.state == 1) {
    PuffSmoke(n, 4);
    n.state = 0;
  }
  n.spriteRect = layout::npcsym::Door(n.direction == DirRight ? 1 : 0);
}

// An opened chest: only a picture; created facing right it sits one tile lower.
void ActChestOpen(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    if (n.direction == DirRight) n.y += Tiles(1);
  }
  n.spriteRect = layout::npcsym::ChestOpen;
}

// A teleporter booth: still at rest (state 0); while it sends or receives (state 1, set by
// its event) its doorway flickers between dark and lit, a frame each.
void ActTeleporter(Npc& n) {
  if (n.state == 1) {
    n.animFrame = n.animFrame == 0 ? 1 : 0;
  } else {
    n.animFrame = 0;
  }
  n.spriteRect = layout::npcsym::Teleporter(n.animFrame);
}

// The light over a teleporter's doorway: eight frames, one a tick, round and round.
void ActTeleportLight(Npc& n) {
  if (++n.animFrame > 7) n.animFrame = 0;
  n.spriteRect = layout::npcsym::TeleporterLight(n.animFrame);
}
