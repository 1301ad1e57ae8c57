// Nanny's puppies and the Dune Depot's friendly beast (the Pup sheet): the one that runs off, the
// sleeper, the barker, the tail-waggers, and the one that rides on the courier's head.
#include "audio/sound.h"
#include "content/layout.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "npc/idioms.h"
#include "npc/routines_120_149.h"
#include "npc/routines_271_300.h"
#include "projectiles/caret.h"

namespace {

constexpr int32_t kPupGravity = 64;
enum PupFrame { kPupSit = 0, kPupBlink = 1, kPupMove = 2 };

Rect ByFacing(const Npc& n, Rect (*left)(int), Rect (*right)(int), int frame) {
  return n.direction == DirLeft ? left(frame) : right(frame);
}

// Sits blinking; while the player is within 64 px across (32 above, 16 below) it wags its tail,
// frames 2-4 in a loop; `faces` turns it to a player within 96 px.
void ActWagger(Npc& n, bool faces, Rect (*left)(int), Rect (*right)(int)) {
  if (n.state == 0) {
    n.state = 1;
    n.animFrame = kPupSit;
  }
  const bool near = PlayerWithin(n, 64, 64, 32, 16);
  if (n.state == 1 || n.state == 2) {
    IdleAndBlink(n, 1, kPupSit, kPupBlink);
    if (faces && PlayerNear(n, 96, 32)) FacePlayer(n);
    if (near && n.state == 1) {
      n.state = 3;
      n.animFrame = kPupMove;
      n.animTimer = 0;
    }
  } else if (n.state == 3) {
    Animate(n, 4, kPupMove, kPupMove + 2);
    if (faces && PlayerNear(n, 96, 32)) FacePlayer(n);
    if (!near) {
      n.state = 1;
      n.animFrame = kPupSit;
    }
  }
  n.vx = 0;
  Fall(n, kPupGravity);
  n.spriteRect = ByFacing(n, left, right, n.animFrame);
}

enum BarkState { kBarkIdle = 1, kBarking = 3, kBarkQuiet = 10, kBarkThrice = 100 };
constexpr int32_t kBarkTicks = 4;
constexpr int32_t kBarkRest = 20;     // frames between barks at a player close by
constexpr int32_t kThricePause = 40;  // frames after each three barks in state 100

// One bark: frames 2, 3, 4 of 4 ticks each, the sound on frame 3; true when it is over.
bool Bark(Npc& n) {
  if (++n.animTimer >= kBarkTicks) {
    n.animTimer = 0;
    if (++n.animFrame == kPupMove + 1) PlaySoundEffect(SoundBark, SoundPlayOnce);
  }
  if (n.animFrame > kPupMove + 2) {
    n.animFrame = kPupSit;
    return true;
  }
  return false;
}

void StartBark(Npc& n) {
  n.animFrame = kPupMove;
  n.animTimer = 0;
}

}  // namespace

// Sits blinking and turns to the player within 96 px; when he comes within 32 px it runs off
// (accelerating 64 a frame, cap 1024), bouncing off walls at half speed, until he is 64 px away.
// It can be caught (inspected) only while the player holds the inspect key.
void ActPuppy(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      [[fallthrough]];
    case 1:
    case 2:
      n.vx = 0;
      IdleAndBlink(n, 1, kPupSit, kPupBlink);
      if (PlayerNear(n, 96, 32)) FacePlayer(n);
      if (PlayerNear(n, 32, 32)) {
        FacePlayer(n);
        TurnAround(n);  // away from him
        n.state = 3;
        n.animFrame = kPupMove;
        n.animTimer = 0;
      }
      break;
    case 3:
      if (FacingWall(n)) {
        TurnAround(n);
        n.vx = -n.vx / 2;
      }
      n.vx = Clamp(n.vx + FacingSign(n) * 64, 1024);
      Animate(n, 3, kPupMove, kPupMove + 1);
      if (!PlayerNear(n, 64, 64)) {
        n.state = 1;
        n.vx = 0;
        n.animFrame = kPupSit;
      }
      break;
    default:
      break;
  }
  if (KeyHeld & KeyDown) {
    n.traits |= TraitInteractive;
  } else {
    n.traits &= static_cast<uint16_t>(~TraitInteractive);
  }
  Fall(n, kPupGravity);
  n.spriteRect = ByFacing(n, layout::pup::PuppyLeft, layout::pup::PuppyRight, n.animFrame);
}

// The depot's beast: wags at a player close by and turns to him within 96 px.
void ActFriendlyBeast(Npc& n) {
  ActWagger(n, true, layout::pup::BeastLeft, layout::pup::BeastRight);
}

// Asleep: a snore rises from it every 100 frames.
void ActSleeper3(Npc& n) {
  if (++n.counter1 >= 100) {
    n.counter1 = 0;
    SpawnCaret(n.x + FacingSign(n) * Pixels(4), n.y - Pixels(8), CaretSnore, 0);
  }
  n.spriteRect = n.direction == DirLeft ? layout::pup::SleeperLeft : layout::pup::SleeperRight;
}

// Faces the player and sits blinking; while he is within 64 px across and 16 px up or down it
// barks, a bark every 20 frames. State 10 sits without barking; state 100 barks three times in a
// row, pauses 40 frames and barks again. Gravity 64.
void ActBarker(Npc& n) {
  FacePlayer(n);
  switch (n.state) {
    case 0:
      n.state = kBarkIdle;
      n.animFrame = kPupSit;
      [[fallthrough]];
    case kBarkIdle:
    case kBarkIdle + 1:
      IdleAndBlink(n, kBarkIdle, kPupSit, kPupBlink);
      if (n.counter1 > 0) --n.counter1;
      if (n.state == kBarkIdle && n.counter1 == 0 && PlayerWithin(n, 64, 64, 16, 16)) {
        n.state = kBarking;
        StartBark(n);
      }
      break;
    case kBarking:
      if (Bark(n)) {
        n.state = kBarkIdle;
        n.counter1 = kBarkRest;
      }
      break;
    case kBarkQuiet:
      n.state = kBarkQuiet + 1;
      n.animFrame = kPupSit;
      [[fallthrough]];
    case kBarkQuiet + 1:
    case kBarkQuiet + 2:
      IdleAndBlink(n, kBarkQuiet + 1, kPupSit, kPupBlink);
      break;
    case kBarkThrice:
      n.state = kBarkThrice + 1;
      n.counter2 = 0;
      StartBark(n);
      [[fallthrough]];
    case kBarkThrice + 1:
      if (Bark(n)) {
        if (++n.counter2 < 3) {
          StartBark(n);
        } else {
          n.state = kBarkThrice + 2;
          n.stateTimer = 0;
        }
      }
      break;
    case kBarkThrice + 2:
      n.animFrame = kPupSit;
      if (++n.stateTimer >= kThricePause) n.state = kBarkThrice;
      break;
    default:
      break;
  }
  Fall(n, kPupGravity);
  n.spriteRect = ByFacing(n, layout::pup::BarkerLeft, layout::pup::BarkerRight, n.animFrame);
}

// Rides on the courier's head: 10 px above and 4 px behind him, facing his way, bobbing 1 px
// with his steps; it blinks now and then and cannot be inspected.
void ActCarriedCompanion(Npc& n) {
  if (n.state == 0) n.state = 1;
  IdleAndBlink(n, 1, kPupSit, kPupBlink);
  n.traits &= static_cast<uint16_t>(~TraitInteractive);
  n.direction = GamePlayer.direction == DirLeft ? DirLeft : DirRight;
  n.x = GamePlayer.x - FacingSign(n) * Pixels(4);
  n.y = GamePlayer.y - Pixels(10);
  const int32_t step = GamePlayer.animFrame;
  if (step == 2 || step == 4 || step == 7 || step == 9) n.y += Pixels(1);
  n.vx = n.vy = 0;
  n.spriteRect = ByFacing(n, layout::pup::CarriedLeft, layout::pup::CarriedRight, n.animFrame);
}

// Sits blinking; wags at a player close by.
void ActPuppy2(Npc& n) { ActWagger(n, false, layout::pup::WaggerLeft, layout::pup::WaggerRight); }
