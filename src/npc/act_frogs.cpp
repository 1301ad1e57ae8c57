// The giant hopper's brood (the Toad sheet): frogs that sit and croak, and leap at the player.
// The giant hopper throws them in from above, facing either way.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/routines_090_119.h"
#include "world/map.h"

namespace {

// Created with this direction a frog falls in from above, facing a random side.
constexpr int32_t kFallInDirection = 4;

struct FrogPlan {
  int32_t leap_vy, leap_across;
  int32_t sound;
  Rect (*left)(int);
  Rect (*right)(int);
};

enum FrogState { kFrogFallingIn = 10, kFrogSitting = 1, kFrogCroaking = 2, kFrogLeaping = 3 };
enum FrogFrame { kFrogSit = 0, kFrogCroak = 1, kFrogJump = 2 };

// True while the character's centre lies in a tile solid to characters.
bool InsideSolid(const Npc& n) {
  return SolidToCharacters(
      GetTileAttribute((n.x + Tiles(1) / 2) / Tiles(1), (n.y + Tiles(1) / 2) / Tiles(1)));
}

// Sits, croaking now and then (about every 50 frames); a player within 160 px across and 64 px
// up or down makes it leap at him at a 1-in-51 chance each frame, a hurt at once. The leap
// rebounds from walls. One thrown in falls through the ceiling until it is in the open.
// Gravity 128.
void ActFrogKind(Npc& n, const FrogPlan& p) {
  switch (n.state) {
    case 0:
      if (n.direction == kFallInDirection) {
        n.direction = RandomRange(0, 1) == 0 ? DirLeft : DirRight;
        n.traits |= TraitIgnoreMap;
        n.state = kFrogFallingIn;
      } else {
        n.state = kFrogSitting;
      }
      break;
    case kFrogFallingIn:
      if (!InsideSolid(n)) {
        n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
        n.state = kFrogLeaping;  // in the air until it lands
      }
      break;
    case kFrogSitting:
    case kFrogCroaking: {
      n.vx = 0;
      if (n.shake != 0 || (PlayerNear(n, 160, 64) && RandomRange(0, 50) == 0)) {
        FacePlayer(n);
        Hop(n, p.leap_vy, p.leap_across);
        if (!(GamePlayer.status & StatusHidden)) PlaySoundEffect(p.sound, SoundPlayOnce);
        n.state = kFrogLeaping;
        n.animFrame = kFrogJump;
        break;
      }
      if (n.state == kFrogSitting) {
        n.animFrame = kFrogSit;
        if (RandomRange(0, 50) == 0) {
          n.state = kFrogCroaking;
          n.stateTimer = 0;
        }
      } else {
        ++n.stateTimer;
        n.animFrame = (n.stateTimer / 4) % 2 == 0 ? kFrogCroak : kFrogSit;
        if (n.stateTimer >= 16) {
          n.state = kFrogSitting;
          n.animFrame = kFrogSit;
        }
      }
      break;
    }
    case kFrogLeaping:
      n.animFrame = kFrogJump;
      if (((n.hitFlags & HitLeftWall) && n.vx < 0) || ((n.hitFlags & HitRightWall) && n.vx > 0)) {
        n.vx = -n.vx;
        TurnAround(n);
      }
      if ((n.hitFlags & HitFloor) && n.vy >= 0) {
        n.vx = 0;
        n.state = kFrogSitting;
        n.animFrame = kFrogSit;
      }
      break;
    default:
      break;
  }
  ApplyGravity(n, 128);
  MoveByVelocity(n);
  n.spriteRect = n.direction == DirRight ? p.right(n.animFrame) : p.left(n.animFrame);
}

}  // namespace

// Leaps high (vy -1535, 512 across).
void ActFrog(Npc& n) {
  ActFrogKind(n, {-kSpeedCap, 512, SoundHop, layout::toad::FrogLeft, layout::toad::FrogRight});
}

// Leaps low (vy -767, 256 across), with a softer call.
void ActSmallFrog(Npc& n) {
  ActFrogKind(n,
              {-767, 256, SoundGhost, layout::toad::SmallFrogLeft, layout::toad::SmallFrogRight});
}
