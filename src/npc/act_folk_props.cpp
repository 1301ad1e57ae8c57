// The props of the people places, drawn from the stage sheet Folk: fixed pictures (some moved
// from their tile on their first frame, some chosen by facing), animated props and the sky-cart.
#include "audio/sound.h"
#include "common/random.h"
#include "content/layout.h"
#include "npc/act_cast.h"
#include "npc/act_folk.h"
#include "npc/idioms.h"
#include "projectiles/caret.h"

namespace {

using namespace layout::folk;

// On the first frame only, moves the prop by (dx, dy) subpixels from where it was placed.
void MoveOnce(Npc& n, int32_t dx, int32_t dy) {
  if (n.state != 0) return;
  n.state = 1;
  n.x += dx;
  n.y += dy;
}

// Cell 0 of a pair facing left, cell 1 facing right.
Rect ByFacing(const Npc& n, Rect (*pair)(int)) { return pair(n.direction == DirRight ? 1 : 0); }

}  // namespace

void ActStaticPicture(Npc& n) { n.spriteRect = Painting; }

void ActStaticByFacing(Npc& n) { n.spriteRect = ByFacing(n, BedTable); }

// Two frames of 2 ticks.
void ActTwoFrameProp(Npc& n) {
  Animate(n, 2, 0, 1);
  n.spriteRect = HearthFire(n.animFrame);
}

void ActRaisedFixture(Npc& n) {
  MoveOnce(n, 0, -Tiles(1));
  n.spriteRect = Clock;
}

// The cell of the sheet's top row numbered by its event; an event past the row shows nothing.
void ActEventTile(Npc& n) {
  const bool on_row = n.eventId >= 0 && n.eventId < kEventTileCount;
  n.spriteRect = on_row ? EventTile(n.eventId) : kNoPicture;
}

void ActStaticByFacing2(Npc& n) { n.spriteRect = ByFacing(n, Cupboard); }

void ActLoweredFixture(Npc& n) {
  MoveOnce(n, 0, Tiles(1));
  n.spriteRect = PotPlant;
}

void ActLoweredFixture2(Npc& n) {
  MoveOnce(n, 0, Tiles(1));
  n.spriteRect = Firewood;
}

// Three frames of 4 ticks.
void ActThreeFrameProp(Npc& n) {
  Animate(n, 4, 0, 2);
  n.spriteRect = Candle(n.animFrame);
}

// Four frames of 1 tick, 8 px below where it was placed.
void ActFourFrameProp2(Npc& n) {
  MoveOnce(n, 0, Pixels(8));
  Animate(n, 1, 0, 3);
  n.spriteRect = SpinningWheel(n.animFrame);
}

void ActStaticByFacing3(Npc& n) { n.spriteRect = ByFacing(n, Lamp); }

void ActStaticByFacing4(Npc& n) { n.spriteRect = ByFacing(n, Seat); }

// The sky-cart. States: 1 parked; 10 raised on its legs; 20 revs, trembling a pixel for 30
// frames; 30 drives off to the left, from -2048 slowing by 32 a frame, for 200 frames; 40 flies
// off to the left at 4096 from 48 px higher and is gone after 600 frames. From state 20 on it
// puffs exhaust (sound 34, caret 7) behind it every 4 frames.
void ActVehicle(Npc& n) {
  int32_t cell = 0;
  switch (n.state) {
    case 0:
      n.state = 1;
      n.targetX = n.x;
      break;
    case 10:
    case 11:
      n.state = 11;
      cell = 1;
      break;
    case 20:
      n.state = 21;
      n.stateTimer = 0;
      n.targetX = n.x;
      [[fallthrough]];
    case 21:
      Tremble(n, n.targetX, n.stateTimer);
      if (++n.stateTimer >= 30) {
        n.x = n.targetX;
        n.state = 22;
      }
      break;
    case 30:
      n.state = 31;
      n.stateTimer = 0;
      n.vx = -2048;
      [[fallthrough]];
    case 31:
      n.x += n.vx;
      n.vx = n.vx + 32 > 0 ? 0 : n.vx + 32;
      if (++n.stateTimer >= 200) n.state = 32;
      break;
    case 40:
      n.state = 41;
      n.stateTimer = 0;
      n.y -= Pixels(48);
      n.vx = -4096;
      [[fallthrough]];
    case 41:
      cell = 1;
      n.x += n.vx;
      if (++n.stateTimer >= 600) {
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  if (n.state >= 20 && ++n.counter1 % 4 == 0) {
    PlaySoundEffect(SoundSwish, SoundPlayOnce);
    SpawnCaret(n.x + Pixels(20), n.y + Pixels(8), CaretExhaust, DirRight);
  }
  n.spriteRect = SkyCart(cell);
}

void ActShiftedFixture(Npc& n) {
  MoveOnce(n, Pixels(24), 0);
  n.spriteRect = LongTable;
}

void ActLoweredFixture3(Npc& n) {
  MoveOnce(n, 0, Pixels(4));
  n.spriteRect = Cauldron;
}

void ActStaticByFacing5(Npc& n) { n.spriteRect = ByFacing(n, Store); }

void ActRaisedFixture2(Npc& n) {
  MoveOnce(n, 0, -Pixels(8));
  n.spriteRect = JarShelf;
}

void ActRaisedFixture3(Npc& n) {
  MoveOnce(n, 0, -Tiles(1));
  n.spriteRect = ByFacing(n, Window);
}

void ActShiftedFixture2(Npc& n) {
  MoveOnce(n, -Pixels(16), -Pixels(16));
  n.spriteRect = ByFacing(n, OvenBookcase);
}

void ActLoweredFixture4(Npc& n) {
  MoveOnce(n, 0, Tiles(1));
  n.spriteRect = ByFacing(n, Hatch);
}

// Facing left: the bench, 8 px right and one tile down. Facing right: the market stall, its
// view box widened to 24 px either side.
void ActFixture(Npc& n) {
  if (n.state == 0) {
    if (n.direction == DirLeft) {
      MoveOnce(n, Pixels(8), Tiles(1));
    } else {
      MoveOnce(n, 0, 0);
      n.viewBox.front = Pixels(24);
      n.viewBox.back = Pixels(24);
    }
  }
  n.spriteRect = n.direction == DirLeft ? Bench : Stall;
}

// Shut it is a hard-solid gate; placed facing right it stands open and lets the player by.
void ActFixture2(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    if (n.direction == DirRight) n.traits &= static_cast<uint16_t>(~TraitSolidHard);
  }
  n.spriteRect = ByFacing(n, Gate);
}

// Two frames of 7 ticks from a random place in the loop, one tile above where it was placed.
void ActSwayingProp(Npc& n) {
  if (n.state == 0) {
    MoveOnce(n, 0, -Tiles(1));
    n.animFrame = RandomRange(0, 1);
    n.animTimer = RandomRange(0, 6);
  }
  Animate(n, 7, 0, 1);
  n.spriteRect = Herbs(n.animFrame);
}

// Facing left 8 px right of its tile; facing right one tile lower.
void ActFixture3(Npc& n) {
  if (n.direction == DirLeft) {
    MoveOnce(n, Pixels(8), 0);
  } else {
    MoveOnce(n, 0, Tiles(1));
  }
  n.spriteRect = Counter;
}

// 8 px left of and above its tile; the stand is empty while the player wears the star charm.
void ActEquipmentPicture(Npc& n) {
  MoveOnce(n, -Pixels(8), -Pixels(8));
  n.spriteRect = StarStand((GamePlayer.equipment & EquipStars) ? 1 : 0);
}
