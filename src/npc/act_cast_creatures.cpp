// The creatures that live among the people: the hamlet's tame hopper and the shroomlings.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_cast.h"
#include "npc/idioms.h"

namespace {

using namespace layout::npcregu;

// The shroomlings' states: idle (and its blink), walking, hopping when hurt.
enum : int32_t {
  kIdle = 1,
  kBlinking = 2,
  kWalkStart = 3,
  kWalking = 4,
  kHopStart = 10,
  kHopping = 11
};

// Idles and blinks, turns round at random and now and then walks for 50 frames at 256, turning
// at walls; hurt, it hops (vy -512, `hop_away` 256 away from the player) and goes back to idling
// when it lands. Gravity 64.
void ActShroomling(Npc& n, Rect (*left)(int), Rect (*right)(int), bool hop_away) {
  if (n.state == 0) {
    n.state = kIdle;
    n.animFrame = 0;
  }
  if (n.shake != 0 && n.state < kHopStart) n.state = kHopStart;
  switch (n.state) {
    case kIdle:
    case kBlinking:
      n.vx = 0;
      if (IdleAndBlink(n, kIdle, 0, 1)) {
        if (RandomRange(0, 150) == 1) {
          TurnAround(n);
        } else if (RandomRange(0, 150) == 2) {
          n.state = kWalkStart;
        }
      }
      break;
    case kWalkStart:
      n.state = kWalking;
      n.stateTimer = 0;
      n.animFrame = 2;
      n.animTimer = 0;
      [[fallthrough]];
    case kWalking:
      WalkAndTurn(n, 256);
      Animate(n, 4, 2, 3);
      if (++n.stateTimer >= 50) {
        n.state = kIdle;
        n.animFrame = 0;
      }
      break;
    case kHopStart:
      n.vy = -512;
      n.vx = 0;
      if (hop_away) {
        n.direction = GamePlayer.x < n.x ? DirRight : DirLeft;
        n.vx = FacingSign(n) * 256;
      }
      n.animFrame = 4;
      n.state = kHopping;
      break;
    case kHopping:
      if (n.hitFlags & HitFloor) {
        n.vx = 0;
        n.state = kIdle;
        n.animFrame = 0;
      }
      break;
    default:
      n.animFrame = 0;
      break;
  }
  Fall(n, 64);
  n.spriteRect = CastCell(n, left, right, n.animFrame);
}

}  // namespace

void ActHopperLike(Npc& n, int32_t notice_after, int32_t trigger_across, Rect (*left)(int),
                   Rect (*right)(int), bool quiet_when_hidden) {
  const bool heard = !quiet_when_hidden || (GamePlayer.status & StatusHidden) == 0;
  switch (n.state) {
    case 0:
      n.y += Pixels(3);
      n.state = 1;
      [[fallthrough]];
    case 1: {
      const bool noticing = n.counter1 >= notice_after;
      if (!noticing) ++n.counter1;
      if (noticing) FacePlayer(n);
      if (noticing && n.stateTimer > 7 && PlayerNear(n, 112, 80)) {
        n.animFrame = 1;
      } else {
        if (n.stateTimer < 8) ++n.stateTimer;
        n.animFrame = 0;
      }
      if (n.shake != 0 || (noticing && n.stateTimer >= 8 &&
                           PlayerWithin(n, trigger_across, trigger_across, 80, 48))) {
        n.state = 2;
        n.animFrame = 0;
        n.stateTimer = 0;
      }
      break;
    }
    case 2:
      if (++n.stateTimer >= 9) {
        n.state = 3;
        n.animFrame = 2;
        Hop(n, -kSpeedCap, 256);
        if (heard) PlaySoundEffect(SoundHop, SoundPlayOnce);
      }
      break;
    case 3:
      if (n.hitFlags & HitFloor) {
        n.vx = 0;
        n.stateTimer = 0;
        n.animFrame = 0;
        n.state = 1;
        if (heard) PlaySoundEffect(SoundLanding, SoundPlayOnce);
      }
      break;
    default:
      break;
  }
  Fall(n, 64);
  if (n.animFrame < 0 || n.animFrame > 2) n.animFrame = 0;
  n.spriteRect = CastCell(n, left, right, n.animFrame);
}

// The hamlet's tame hopper: a hopper that takes 100 frames to notice the player, and then leaps
// when he comes within 64 px across.
void ActSlowHopper(Npc& n) { ActHopperLike(n, 100, 64, TameHopperLeft, TameHopperRight); }

void ActWanderer(Npc& n) { ActShroomling(n, ShroomLeft, ShroomRight, false); }

void ActWanderer2(Npc& n) { ActShroomling(n, BigShroomLeft, BigShroomRight, true); }
