// The Dunefield's sand creatures (the Dune sheet): the floor sweeper and the two burrowing
// jaws that lurk under the sand.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/routines_000_029.h"
#include "npc/routines_030_059.h"
#include "npc/routines_211_240.h"

namespace {

// The jaws' ways: what differs between the two kinds.
struct JawsPlan {
  int32_t delay;   // frames between noticing the player and the snap
  int32_t window;  // px either side of it the player must stand
  int32_t damage;  // dealt on the third frame of the snap
  Rect (*picture)(int);
};

enum JawsState {
  kJawsLurking = 1,
  kJawsWaiting = 10,  // noticed the player, the snap still to come
  kJawsSnapping = 20,
  kJawsBlock = 30,
  kJawsSinking = 40,
  kJawsBuried = 50,
};

constexpr int32_t kJawsGlide = 1024;
constexpr int32_t kJawsSinkSpeed = Pixels(2);
constexpr int32_t kJawsSinkDepth = 32;  // px
constexpr int32_t kJawsBuriedFrames = 100;

bool PlayerStandsOver(const Npc& n, int32_t window) {
  return (GamePlayer.hitFlags & HitFloor) && PlayerWithin(n, window, window, 16, 16);
}

// Unseen under the sand, it glides under the player's x at up to 1024 a frame; when he stands
// over it (within its window), it snaps up out of the sand after its delay with a grinding roar:
// three frames rising, the third dealing its damage, then it stays as a solid block that shots
// can hurt. Hurt, it sinks 32 px back down, lies buried 100 frames and lurks again.
void ActJaws(Npc& n, const JawsPlan& p) {
  switch (n.state) {
    case 0:
      n.targetY = n.y;
      n.state = kJawsLurking;
      [[fallthrough]];
    case kJawsLurking: {
      const int32_t dx = GamePlayer.x - n.x;
      n.x += dx > kJawsGlide ? kJawsGlide : dx < -kJawsGlide ? -kJawsGlide : dx;
      if (PlayerStandsOver(n, p.window)) {
        n.state = kJawsWaiting;
        n.stateTimer = 0;
      }
      if (n.state != kJawsWaiting || p.delay > 0) break;
      [[fallthrough]];
    }
    case kJawsWaiting:
      if (++n.stateTimer >= p.delay) {
        n.state = kJawsSnapping;
        n.stateTimer = 0;
        PlaySoundEffect(SoundMawOpening, SoundPlayOnce);
      } else {
        break;
      }
      [[fallthrough]];
    case kJawsSnapping:  // rising out of the sand over three frames
      n.animFrame = n.stateTimer;
      n.contactDamage = n.stateTimer == 2 ? p.damage : 0;
      if (++n.stateTimer > 2) {
        n.state = kJawsBlock;
        n.traits |= TraitSolidHard | TraitShootable;
      }
      break;
    case kJawsBlock:
      n.animFrame = 3;
      n.contactDamage = 0;
      if (n.shake != 0) {
        n.state = kJawsSinking;
        n.stateTimer = 0;
        n.traits &= static_cast<uint16_t>(~(TraitSolidHard | TraitShootable));
      }
      break;
    case kJawsSinking:
      n.y += kJawsSinkSpeed;
      if (n.y >= n.targetY + Pixels(kJawsSinkDepth)) {
        n.state = kJawsBuried;
        n.stateTimer = 0;
      }
      break;
    case kJawsBuried:
      if (++n.stateTimer >= kJawsBuriedFrames) {
        n.y = n.targetY;
        n.state = kJawsLurking;
      }
      break;
    default:
      break;
  }
  if (n.state == kJawsLurking || n.state == kJawsWaiting || n.state == kJawsBuried) {
    n.spriteRect = kNoPicture;
  } else {
    n.spriteRect = p.picture(n.animFrame > 3 ? 3 : n.animFrame);
  }
}

}  // namespace

// Starts at the player's x and races back and forth past him (64 a frame, cap 1535), turning 96
// px beyond him or at a wall.
void ActFloorSweeper(Npc& n) {
  if (n.state == 0) {
    n.x = GamePlayer.x;
    n.state = 1;
  }
  const bool past =
      n.direction == DirLeft ? n.x < GamePlayer.x - Pixels(96) : n.x > GamePlayer.x + Pixels(96);
  if (past || FacingWall(n)) TurnAround(n);
  n.vx = Clamp(n.vx + FacingSign(n) * 64, kSpeedCap);
  Fall(n, 64);
  Animate(n, 2, 0, 1);
  n.spriteRect = n.direction == DirLeft ? layout::dune::SweeperLeft(n.animFrame)
                                        : layout::dune::SweeperRight(n.animFrame);
}

// Snaps at once, 8 px either side, dealing 10.
void ActBurrowingJaws(Npc& n) { ActJaws(n, {0, 8, 10, layout::dune::Jaws}); }

// Waits 10 frames before it snaps, 12 px either side, dealing 15.
void ActBurrowingJaws2(Npc& n) { ActJaws(n, {10, 12, 15, layout::dune::Jaws2}); }
