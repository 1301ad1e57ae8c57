// Fixtures of the symbols sheet: the dropped item (14), the computer (20), the raised sign
// (43), the terminal (85), the hidden pick-up (125), the breakable machine (190), the
// experience capsule (253) and the time bomb (322). What inspecting them does is their
// script's business; these routines animate them and carry out the changes their lines give.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/routines_000_029.h"
#include "npc/routines_030_059.h"
#include "npc/routines_060_089.h"
#include "npc/routines_120_149.h"
#include "npc/routines_181_210.h"
#include "npc/routines_241_270.h"
#include "npc/routines_301_330.h"
#include "npc/sym_common.h"
#include "world/camera.h"
#include "world/map.h"

namespace {

// The tile whose square holds the position (tile n spans 8 px either side of n * 16 px); -1
// left of or above the map, where a tile change does nothing.
int TileAt(int32_t position) {
  const int32_t from_edge = position + Pixels(8);
  return from_edge < 0 ? -1 : from_edge / kTile;
}

}  // namespace

// Something lying on the floor to be picked up by inspecting it: it falls (gravity 64) and,
// created facing right, hops in out of smoke.
void ActDroppedItem(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    HopIn(n);
  }
  Fall(n, 64);
  n.spriteRect = layout::npcsym::DroppedItem;
}

// A computer on its desk: facing right its screen loops three pictures of 4 ticks; facing left
// it shows the still picture.
void ActComputer(Npc& n) {
  if (n.direction == DirRight) {
    Animate(n, 4, 1, 3);
  } else {
    n.animFrame = 0;
  }
  n.spriteRect = layout::npcsym::Computer(n.animFrame);
}

// A sign hung one tile above its place; its picture by facing.
void ActRaisedSign(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.y -= Tiles(1);
  }
  n.spriteRect = layout::npcsym::RaisedSign(n.direction == DirRight ? 1 : 0);
}

// Dark until the player stands at it (within 8 px across, 16 px above, 8 px below); then it
// lights up with sound 43 and its screen flickers between two pictures.
void ActTerminal(Npc& n) {
  if (n.state == 0) n.state = 1;
  if (n.state == 1) {
    n.animFrame = 0;
    if (PlayerWithin(n, 8, 8, 16, 8)) {
      n.state = 2;
      PlaySoundEffect(SoundMechanism, SoundPlayOnce);
    }
  }
  if (n.state == 2) n.animFrame = RandomRange(1, 2);
  n.spriteRect = layout::npcsym::Terminal(n.animFrame);
}

// An invisible block holding a pick-up: shot below 990 life it bursts (eight puffs, sound 70)
// into a heart (facing left) or ammunition (facing right) that never expires.
void ActHiddenPickup(Npc& n) {
  if (n.life >= 990) return;
  PuffSmoke(n, 8);
  PlaySoundEffect(SoundHeavyStrike, SoundPlayOnce);
  const int32_t pickup = n.direction == DirRight ? NpcAmmoPickup : NpcHeartPickup;
  // Placed facing right, a pick-up neither flashes nor expires.
  SpawnNpc(pickup, n.x, n.y, 0, 0, DirRight, nullptr, kSpawnedNpcFirstSlot);
  n.status = 0;
}

// A machine its script breaks: state 10 bursts it (sound 72, eight puffs flung to the left)
// and it is gone; state 20 sets it running, two frames of 4 ticks.
void ActBreakableMachine(Npc& n) {
  if (n.state == 10) {
    PlaySoundEffect(SoundBigEnemyDefeated, SoundPlayOnce);
    for (int i = 0; i < 8; ++i) {
      SpawnNpc(NpcSmoke, n.x + RandomRange(-8, 8) * kPx, n.y + RandomRange(-8, 8) * kPx,
               -RandomRange(512, 1535), RandomRange(-512, 512), DirRight, nullptr,
               kSpawnedNpcFirstSlot);
    }
    n.status = 0;
    return;
  }
  if (n.state == 20 || n.state == 21) {
    n.state = 21;
    Animate(n, 4, 0, 1);
  } else {
    n.animFrame = 0;
  }
  n.spriteRect = layout::npcsym::Machine(n.animFrame);
}

// A capsule of experience: two frames of 4 ticks; shot down to 100 life it releases as much
// experience as its flag number, with eight puffs and sound 25, and is gone.
void ActExperienceCapsule(Npc& n) {
  if (n.life <= 100) {
    SpawnExpDrop(n.x, n.y, n.flagId);
    PuffSmoke(n, 8);
    PlaySoundEffect(SoundLeap, SoundPlayOnce);
    n.status = 0;
    return;
  }
  Animate(n, 4, 0, 1);
  n.spriteRect = layout::npcsym::Capsule(n.animFrame);
}

// A bomb sitting between two tiles (side by side facing left, one above the other facing
// right). Shot below 969 life it arms (sound 22), no longer shootable and stopping bullets,
// counts down 4, 3, 2, 1 in digits 50 frames apart and at 200 explodes: a 24 px box dealing
// 12, sound 26, 40 puffs, quake 10, the two tiles it sits between cleared, and its death
// requested. It flickers while it shakes.
void ActTimeBomb(Npc& n) {
  enum : int32_t { kWaiting = 1, kArmed = 2, kExploded = 3 };
  switch (n.state) {
    case 0:
      n.state = kWaiting;
      if (n.direction == DirRight) {
        n.y += Pixels(8);
      } else {
        n.x += Pixels(8);
      }
      [[fallthrough]];
    case kWaiting:
      n.animFrame = 0;
      if (n.life >= 969) break;
      n.state = kArmed;
      n.stateTimer = 0;
      n.animFrame = 1;
      n.traits = static_cast<uint16_t>((n.traits | TraitBlocksBullets) & ~TraitShootable);
      PlaySoundEffect(SoundCountdownTick, SoundPlayOnce);
      [[fallthrough]];
    case kArmed:
      if (n.stateTimer < 200) {
        if (n.stateTimer % 50 == 0) {
          SpawnNpc(NpcCountdownDigit, n.x - Pixels(4), n.y - Pixels(16), 0, 0,
                   4 - n.stateTimer / 50, nullptr, kSpawnedNpcFirstSlot);
        }
        ++n.stateTimer;
        break;
      }
      n.state = kExploded;
      n.hitBox = {Pixels(24), Pixels(24), Pixels(24), Pixels(24)};
      n.contactDamage = 12;
      PlaySoundEffect(SoundThud, SoundPlayOnce);
      SmokeWithin(n.x, n.y, 24, 40);
      StartQuake(10);
      {
        const int32_t half = Pixels(8);
        const bool upright = n.direction == DirRight;
        const int32_t ax = upright ? n.x : n.x - half, ay = upright ? n.y - half : n.y;
        const int32_t bx = upright ? n.x : n.x + half, by = upright ? n.y + half : n.y;
        ChangeTile(TileAt(ax), TileAt(ay), 0);
        ChangeTile(TileAt(bx), TileAt(by), 0);
      }
      n.status |= NpcDeathPending;
      break;
    default:
      break;
  }
  n.spriteRect = layout::npcsym::TimeBomb(n.animFrame);
  if (n.shake != 0 && (n.shake / 2) % 2 == 1) n.spriteRect = kNoPicture;
}
