// The cutscene characters of the cast sheet, driven by their scripts' states: Wick the tinker
// (217), Pip who leaps (228), the Sage (256), Bram arriving by teleporter (280), Quill the
// clerk (298), Ada at her table (304), the pair of the marrow's memory (326) and the farmer
// (358). A state a routine does not name holds the picture it has.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/cast_shared.h"
#include "npc/routines.h"
#include "npc/routines_211_240.h"
#include "npc/routines_241_270.h"
#include "npc/routines_271_300.h"
#include "npc/routines_301_330.h"
#include "npc/routines_331_360.h"

namespace {

using namespace layout::npcregu;

// Wick's cells.
enum : int32_t {
  kTinkerStand = 0,
  kTinkerBlink = 1,
  kTinkerArmsUp = 2,
  kTinkerThrown = 3,
  kTinkerCowering = 4,
  kTinkerSitting = 5,
  kTinkerStep = 6,
};
constexpr int32_t kTinkerWalkFrames = 32;

// Pip's cells.
enum : int32_t { kLeaperBounce = 0, kLeaperCrouch = 2, kLeaperLeap = 3 };

// The Sage's cells.
enum : int32_t { kSageLaugh = 2, kSagePointing = 4, kSageArmsRaised = 5 };
constexpr int32_t kSageSlowTicks = 8;
constexpr int32_t kSageFastTicks = 2;

// Bram's cells.
enum : int32_t { kBramFalling = 2 };
constexpr int32_t kTeleportInFrames = 64;

// Quill's cells.
enum : int32_t { kClerkGesture = 1, kClerkStep = 2, kClerkBow = 4 };
constexpr int32_t kClerkGestureTicks = 8;
constexpr int32_t kClerkGestures = 8;

// The pair's cells (see layout.txt); cell 7, startled, is the frame their surprise mark
// watches for.
enum : int32_t {
  kPairStand = 0,
  kPairBlink = 1,
  kPairCrouch = 2,
  kPairFalling = 3,
  kPairSitting = 4,
  kPairSittingBlink = 5,
  kPairGettingUp = 6,
  kPairStartled = 7,
};
constexpr int32_t kPairFlickerFrames = 50;
constexpr int32_t kPairPauseFrames = 30;
constexpr int32_t kPairMarkAfter = 50;
constexpr int32_t kPairStartledFrames = 48;
constexpr int32_t kPairGetUpFrames = 10;

// A gesture of `ticks` frames out and `ticks` back, `count` times; true once done. stateTimer
// counts the frames.
bool Gesture(Npc& n, int32_t gesture_cell, int32_t rest_cell, int32_t ticks, int32_t count) {
  const int32_t t = n.stateTimer++;
  if (t >= ticks * 2 * count) {
    n.animFrame = rest_cell;
    return true;
  }
  n.animFrame = (t / ticks) % 2 == 0 ? gesture_cell : rest_cell;
  return false;
}

// The pair blink on a timer, the one facing left every 160 frames, the other every 200, for
// 8 frames, so the two never blink together for long. counter1 counts the frames.
int32_t PairTimedBlink(Npc& n, int32_t open, int32_t shut) {
  const int32_t period = n.direction == DirLeft ? 160 : 200;
  return ++n.counter1 % period >= period - 8 ? shut : open;
}

}  // namespace

// Wick the tinker: stands and blinks; state 10 throws up his arms; state 20 is thrown (vx 512,
// vy -1024) and lands cowering, trembling a pixel each way; state 30 cowers still; state 40
// hops and sits; state 50 walks right at 512 for 32 frames and stands. Gravity 64.
void ActScriptedNpc4(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      n.animFrame = kTinkerStand;
      [[fallthrough]];
    case 1:
    case 2:
      n.vx = 0;
      IdleAndBlink(n, 1, kTinkerStand, kTinkerBlink);
      break;
    case 10:
      n.vx = 0;
      n.animFrame = kTinkerArmsUp;
      break;
    case 20:
      n.state = 21;
      n.vx = 512;
      n.vy = -1024;
      n.animFrame = kTinkerThrown;
      break;
    case 21:
      if (n.hitFlags & HitFloor) {
        n.state = 22;
        n.vx = 0;
        n.stateTimer = 0;
        n.animFrame = kTinkerCowering;
      }
      break;
    case 22:
      n.x += ++n.stateTimer % 2 == 1 ? Pixels(1) : -Pixels(1);
      break;
    case 30:
      n.vx = 0;
      n.animFrame = kTinkerCowering;
      break;
    case 40:
      n.state = 41;
      n.vx = 0;
      n.vy = -512;
      n.animFrame = kTinkerThrown;
      break;
    case 41:
      if (n.hitFlags & HitFloor) {
        n.state = 42;
        n.animFrame = kTinkerSitting;
      }
      break;
    case 50:
      n.state = 51;
      n.direction = DirRight;
      n.stateTimer = 0;
      n.animTimer = 0;
      n.animFrame = kTinkerStep;
      [[fallthrough]];
    case 51:
      n.vx = 512;
      Animate(n, 4, kTinkerStep, kTinkerStep + 1);
      if (++n.stateTimer > kTinkerWalkFrames) {
        n.state = 1;
        n.vx = 0;
        n.animFrame = kTinkerStand;
      }
      break;
    default:
      break;
  }
  Fall(n, 64);
  n.spriteRect = CellFacing({TinkerSceneLeft, TinkerSceneRight}, n, n.animFrame);
}

// Pip: 8 px higher at first; bounces on the spot (a slow two-frame loop) facing the player;
// state 10 crouches 10 frames, leaps (vy -1536, 512 along the facing), lands and rests
// crouched 10 frames. Gravity 64.
void ActScriptedJumper(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      n.y -= Pixels(8);
      [[fallthrough]];
    case 1:
      n.vx = 0;
      FacePlayer(n);
      Animate(n, kSlowLoopTicks, kLeaperBounce, kLeaperBounce + 1);
      break;
    case 10:
      n.state = 11;
      n.stateTimer = 0;
      n.vx = 0;
      n.animFrame = kLeaperCrouch;
      [[fallthrough]];
    case 11:
      if (++n.stateTimer > 10) {
        n.state = 12;
        n.animFrame = kLeaperLeap;
        Hop(n, -1536, 512);
      }
      break;
    case 12:
      if (n.hitFlags & HitFloor) {
        n.state = 13;
        n.stateTimer = 0;
        n.vx = 0;
        n.animFrame = kLeaperCrouch;
      }
      break;
    case 13:
      if (++n.stateTimer > 10) {
        n.state = 1;
        n.animTimer = 0;
        n.animFrame = kLeaperBounce;
      }
      break;
    default:
      break;
  }
  Fall(n, 64);
  n.spriteRect = CellFacing({LeaperLeft, LeaperRight}, n, n.animFrame);
}

// The Sage: clears the shared target point when he appears (his shards wait for one); stands
// and blinks; state 10 laughs slowly, state 20 quickly; state 30 points; state 40 raises his
// arms and lets two shards go, one from each hand.
void ActScriptedScientist(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      SharedTargetPoint.x = 0;
      n.animFrame = 0;
      [[fallthrough]];
    case 1:
    case 2:
      IdleAndBlink(n, 1, 0, 1);
      break;
    case 10:
      Animate(n, kSageSlowTicks, kSageLaugh, kSageLaugh + 1);
      break;
    case 20:
      Animate(n, kSageFastTicks, kSageLaugh, kSageLaugh + 1);
      break;
    case 30:
      n.animFrame = kSagePointing;
      break;
    case 40:
      n.state = 41;
      n.animFrame = kSageArmsRaised;
      SpawnNpc(NpcShardSwarm, n.x - Pixels(8), n.y - Pixels(12), 0, 0, DirLeft, nullptr,
               kSpawnedNpcFirstSlot);
      SpawnNpc(NpcShardSwarm, n.x + Pixels(8), n.y - Pixels(12), 0, 0, DirRight, nullptr,
               kSpawnedNpcFirstSlot);
      break;
    default:
      break;
  }
  n.spriteRect = CellFacing({SageSceneLeft, SageSceneRight}, n, n.animFrame);
}

// Bram comes through the teleporter: 6 px higher, he flickers in for 64 frames (the teleport
// sound as he starts), then falls and lands with a thud, and stands blinking. Gravity 32 once
// he falls.
void ActTeleportInNpc2(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      n.y -= Pixels(6);
      n.stateTimer = 0;
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      [[fallthrough]];
    case 1:
      n.animFrame = 0;
      if (++n.stateTimer >= kTeleportInFrames) {
        n.state = 2;
        n.animFrame = kBramFalling;
      }
      break;
    case 2:
      Fall(n, 32);
      if (n.hitFlags & HitFloor) {
        n.state = 3;
        n.animFrame = 0;
        PlaySoundEffect(SoundLanding, SoundPlayOnce);
      }
      break;
    default:
      IdleAndBlink(n, 3, 0, 1);
      Fall(n, 32);
      break;
  }
  n.spriteRect = CellFacing({BramLeft, BramRight}, n, n.animFrame);
  if (n.state == 1 && n.stateTimer % 2 == 1) n.spriteRect = kNoPicture;
}

// Quill the clerk: 8 px higher, stands; state 10 gestures 8 times; state 20 walks right at
// 256; state 40 gestures 8 times and then bows.
void ActScriptedNpc5(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      n.y -= Pixels(8);
      [[fallthrough]];
    case 1:
      n.animFrame = 0;
      break;
    case 10:
    case 40:
      n.state += 1;
      n.stateTimer = 0;
      [[fallthrough]];
    case 11:
    case 41:
      if (Gesture(n, kClerkGesture, 0, kClerkGestureTicks, kClerkGestures)) {
        n.state = n.state == 11 ? 1 : 42;
      }
      break;
    case 42:
      n.animFrame = kClerkBow;
      break;
    case 20:
      n.state = 21;
      n.direction = DirRight;
      n.animFrame = kClerkStep;
      n.animTimer = 0;
      [[fallthrough]];
    case 21:
      n.x += 256;
      Animate(n, 8, kClerkStep, kClerkStep + 1);
      break;
    default:
      break;
  }
  if (n.state == 42) n.animFrame = kClerkBow;
  n.spriteRect = CellFacing({ClerkLeft, ClerkRight}, n, n.animFrame);
}

// Ada at her table: 10 px lower, sitting; state 10 looks up; state 20 knits (a slow two-frame
// loop).
void ActScriptedSitter(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      n.y += Pixels(10);
      [[fallthrough]];
    case 1:
      n.animFrame = 0;
      break;
    case 10:
      n.animFrame = 1;
      break;
    case 20:
      Animate(n, kSlowLoopTicks, 2, 3);
      break;
    default:
      break;
  }
  n.spriteRect = CellFacing({SitterLeft, SitterRight}, n, n.animFrame);
}

// The pair of the marrow's memory, 16 px right and 8 px up of their places: they stand
// blinking on their timers. State 10 flickers for 50 frames, crouches for a pause, drops
// (gravity 64) and sits where it lands; 50 frames later a surprise mark rises over them and
// they start up (their frame 7) for 48 frames, get up and stand blinking on their timers again.
void ActScriptedPair(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      n.x += Pixels(16);
      n.y -= Pixels(8);
      [[fallthrough]];
    case 1:
      n.animFrame = PairTimedBlink(n, kPairStand, kPairBlink);
      break;
    case 10:
      n.state = 11;
      n.stateTimer = 0;
      n.animFrame = kPairStand;
      [[fallthrough]];
    case 11:
      if (++n.stateTimer >= kPairFlickerFrames) {
        n.state = 12;
        n.stateTimer = 0;
        n.animFrame = kPairCrouch;
      }
      break;
    case 12:
      if (++n.stateTimer >= kPairPauseFrames) {
        n.state = 13;
        n.animFrame = kPairFalling;
      }
      break;
    case 13:
      Fall(n, 64);
      if (n.hitFlags & HitFloor) {
        n.state = 14;
        n.stateTimer = 0;
        n.counter1 = 0;
        n.animFrame = kPairSitting;
      }
      break;
    case 14:
      n.animFrame = PairTimedBlink(n, kPairSitting, kPairSittingBlink);
      if (++n.stateTimer >= kPairMarkAfter) {
        n.state = 15;
        n.stateTimer = 0;
        n.animFrame = kPairStartled;
        SpawnChild(NpcSurpriseMark, n.x, n.y - Pixels(16), 0, 0, DirLeft, &n, SlotOf(n));
      }
      break;
    case 15:
      if (++n.stateTimer >= kPairStartledFrames) {
        n.state = 16;
        n.stateTimer = 0;
        n.animFrame = kPairGettingUp;
      }
      break;
    case 16:
      if (++n.stateTimer >= kPairGetUpFrames) {
        n.state = 1;
        n.counter1 = 0;
        n.animFrame = kPairStand;
      }
      break;
    default:
      break;
  }
  n.spriteRect = n.direction == DirRight ? PairRight(n.animFrame) : PairLeft(n.animFrame);
  if (n.state == 11 && n.stateTimer % 2 == 1) n.spriteRect = kNoPicture;
}

// The farmer: hoes (frames 0 and 1, 7 ticks each) in state 0; from state 10 he wipes his brow
// (frames 3 and 4).
void ActTwoPoseFigure(Npc& n) {
  if (n.state >= 10) {
    Animate(n, 7, 3, 4);
  } else {
    Animate(n, 7, 0, 1);
  }
  const int32_t cell = n.animFrame >= 3 ? n.animFrame - 1 : n.animFrame;
  n.spriteRect = CellFacing({FarmerSceneLeft, FarmerSceneRight}, n, cell);
}
