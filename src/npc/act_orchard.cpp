// Behaviour routines of the Orchard's characters (sheet Orchard, the stage's second sheet): the
// orchard workers who pace about, the orchard mole, the statues of the Crown's rulers.
#include "common/random.h"
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/mid_common.h"
#include "npc/routines_211_240.h"
#include "npc/routines_271_300.h"
#include "npc/routines_331_360.h"
#include "script/flags.h"

namespace {

// How a pacing type differs: the odds of a blink and of a walk (1 in odds + 1 each frame), its
// speed, the longest walk and its walking cells. Its pictures' cells are standing, blinking,
// then the walk (animFrame 0, 1, 2...).
struct PacePlan {
  int32_t odds;
  int32_t speed;
  int32_t longest_walk;
  int32_t walk_cells;
};

enum : int32_t { kStanding = 1, kBlinking = 2, kWalking = 3 };

// Stands about; each frame a draw of 1 in odds + 1 blinks it for 8 frames, and another of the
// same odds sets it walking at its speed in a random direction for 1 to the longest walk's
// frames, turning at walls, its steps 4 ticks each. Gravity 32.
void ActPacerOf(Npc& n, const PacePlan& plan) {
  switch (n.state) {
    case 0:
      n.state = kStanding;
      [[fallthrough]];
    case kStanding:
      n.vx = 0;
      n.animFrame = 0;
      if (RandomRange(0, plan.odds) == 10) {
        n.state = kBlinking;
        n.stateTimer = 0;
        n.animFrame = 1;
        break;
      }
      if (RandomRange(0, plan.odds) != 10) break;
      n.state = kWalking;
      n.direction = RandomRange(0, 1) == 0 ? DirLeft : DirRight;
      n.stateTimer = RandomRange(1, plan.longest_walk);
      n.animFrame = 2;
      n.animTimer = 0;
      [[fallthrough]];
    case kWalking:
      WalkAndTurn(n, plan.speed);
      Animate(n, 4, 2, 2 + plan.walk_cells - 1);
      if (--n.stateTimer <= 0) {
        n.state = kStanding;
        n.vx = 0;
        n.animFrame = 0;
      }
      break;
    case kBlinking:
      n.vx = 0;
      if (++n.stateTimer >= 8) {
        n.state = kStanding;
        n.animFrame = 0;
      }
      break;
    default:
      n.vx = 0;
      break;
  }
  ApplyGravity(n, 32);
  MoveByVelocity(n);
}

}  // namespace

void ActPacer(Npc& n) {
  ActPacerOf(n, {60, 512, 32, 4});
  n.spriteRect = ByFacing(n, layout::orchard::PacerLeft, layout::orchard::PacerRight, n.animFrame);
}

void ActPacer2(Npc& n) {
  ActPacerOf(n, {60, 512, 32, 4});
  n.spriteRect =
      ByFacing(n, layout::orchard::Pacer2Left, layout::orchard::Pacer2Right, n.animFrame);
}

// Like the pacer at 256 with a two-step walk; which worker it is (its pictures) is given by its
// event number: 200, 210, or any other.
void ActPacer3(Npc& n) {
  ActPacerOf(n, {60, 256, 32, 2});
  const int32_t set = n.eventId == 200 ? 0 : n.eventId == 210 ? 1 : 2;
  n.spriteRect =
      ByFacing(n, layout::orchard::Pacer3Left, layout::orchard::Pacer3Right, set * 4 + n.animFrame);
}

// The mole: blinks (1 in 31) and scurries (1 in 31) at 1024 for up to 64 frames, turning at
// walls; its hit box reaches 5 px above its centre while it runs and 4 px at rest. Gravity 32.
void ActScurrier(Npc& n) {
  ActPacerOf(n, {30, 1024, 64, 2});
  n.hitBox.top = Pixels(n.state == kWalking ? 5 : 4);
  n.spriteRect =
      ByFacing(n, layout::orchard::ScurrierLeft, layout::orchard::ScurrierRight, n.animFrame);
}

// A statue of one of the Crown's rulers, moved 8 px right and 12 px down from where it was put:
// its picture is its direction divided by 10 (0-3 the statues, 4-7 the same broken). State 10
// shows it broken when its flag is set (or it is a broken one); otherwise the statue can be shot,
// and once its life is down to 900 it leaves a broken statue in its place (type 351, direction
// frame x 10 + 40) and asks for its death.
void ActStatue(Npc& n) {
  switch (n.state) {
    case 0:
      n.x += Pixels(8);
      n.y += Pixels(12);
      n.animFrame = n.direction / 10;
      if (n.animFrame < 0 || n.animFrame > 7) n.animFrame = 0;
      n.state = 1;
      break;
    case 10:
      if (GetFlag(n.flagId) || n.animFrame >= 4) {
        if (n.animFrame < 4) n.animFrame += 4;
        n.state = 11;
      } else {
        n.traits |= TraitShootable;
        n.state = 12;
      }
      break;
    case 12:
      if (n.life <= 900) {
        SpawnNpc(NpcStatue, n.x - Pixels(8), n.y - Pixels(12), 0, 0, n.animFrame * 10 + 40, nullptr,
                 kSpawnedNpcFirstSlot);
        n.traits &= static_cast<uint16_t>(~TraitShootable);
        n.status |= NpcDeathPending;
        n.state = 13;
      }
      break;
    default:
      break;
  }
  n.spriteRect = layout::orchard::Statue(n.animFrame);
}
