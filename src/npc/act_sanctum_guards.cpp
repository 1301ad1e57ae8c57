// The Scarlet Sanctum's guards: the winged flier and the ghosts launched to become fliers, the
// club-swinging hurler, the archer and its arrows, the bomber and its bombs, and the fallen
// forms they all end in. A guard is given a life of about 1000 and falls over once a few hits
// bring it to its threshold (996 for most, 992 for the archer, 936 for the bomber).
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_endgame_shared.h"
#include "npc/routines_301_330.h"
#include "npc/routines_331_360.h"

namespace {

using namespace layout::crypt;

// Turns a guard into its fallen form once its life reaches `threshold`; true when it did (the
// fallen routine runs from the next frame).
bool FallAt(Npc& n, int32_t threshold, int32_t fallen_type) {
  if (!LifeAtOrBelow(n, threshold)) return false;
  n.type = fallen_type;
  n.state = 0;
  return true;
}

// ---- The flier ----

enum : int32_t { kFlierSleeping = 1, kFlierWake = 10, kFlierFlying = 11 };
constexpr int32_t kFlierFrames = 3;  // folded, wings up, wings down

// The flier's flight at the player: acceleration 16 on each axis, cap 1535, thrown back at 512
// from whatever it meets.
void FlyAtPlayer(Npc& n) {
  n.vx += GamePlayer.x < n.x ? -16 : 16;
  n.vy += GamePlayer.y < n.y ? -16 : 16;
  if (n.hitFlags & HitLeftWall) n.vx = 512;
  if (n.hitFlags & HitRightWall) n.vx = -512;
  if (n.hitFlags & HitCeiling) n.vy = 512;
  if (n.hitFlags & HitFloor) n.vy = -512;
  ClampSpeed(n, kSpeedCap, kSpeedCap);
  MoveByVelocity(n);
}

// ---- The fallen ----

enum : int32_t { kFallenFlying = 1, kFallenSkidding = 2 };
constexpr int32_t kFallenFrames = 3;  // knocked back, skidding, lying

struct FallenPlan {
  int32_t sound;
  int32_t drift;
  bool was_solid;  // a solid guard stops being solid as it falls
  Rect (*left)(int);
  Rect (*right)(int);
};

// Knocked back (vy -512, `drift` away from the player), harmless and out of the bullets' way;
// it lands, skids (speed x 8/9) and after 50 frames on the ground asks for its death (drops,
// flag). Gravity 32.
void ActFallen(Npc& n, const FallenPlan& plan) {
  switch (n.state) {
    case 0:
      n.state = kFallenFlying;
      ClearTrait(n, TraitShootable | TraitIgnoreMap | TraitBlocksBullets);
      if (plan.was_solid) ClearTrait(n, TraitSolidSoft | TraitSolidHard);
      n.contactDamage = 0;
      FacePlayer(n);
      n.vy = -512;
      n.vx = -FacingSign(n) * plan.drift;
      n.stateTimer = 0;
      n.animFrame = 0;
      PlaySoundEffect(plan.sound, SoundPlayOnce);
      break;
    case kFallenFlying:
      // Last frame's map pass: the floor once it has left it.
      if (++n.stateTimer > 1 && (n.hitFlags & HitFloor)) {
        n.state = kFallenSkidding;
        n.stateTimer = 0;
        n.animFrame = 1;
      }
      break;
    case kFallenSkidding:
      n.vx = n.vx * 8 / 9;
      if (++n.stateTimer > 8) n.animFrame = 2;
      if (n.stateTimer >= 50) n.status |= NpcDeathPending;
      break;
    default:
      break;
  }
  ApplyGravity(n, 32);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, plan.left, plan.right, n.animFrame, kFallenFrames);
}

// ---- The hurler ----

enum : int32_t {
  kHurlerWaiting = 1,
  kHurlerPace = 10,
  kHurlerPacing = 11,
  kHurlerRun = 20,
  kHurlerRunning = 21,
  kHurlerJump = 30,
  kHurlerRising = 31,
  kHurlerStriking = 32,
  kHurlerLanded = 33,
};
enum : int32_t { kHurlerStand, kHurlerStepA, kHurlerStepB, kHurlerAir, kHurlerStrike };
constexpr int32_t kHurlerFrames = 5;
constexpr int32_t kHurlerTouch = 2;  // its touch when not striking

void StepFrames(Npc& n, int32_t ticks) {
  if (++n.animTimer >= ticks) {
    n.animTimer = 0;
    n.animFrame = n.animFrame == kHurlerStepA ? kHurlerStepB : kHurlerStepA;
  }
  if (n.animFrame != kHurlerStepA && n.animFrame != kHurlerStepB) n.animFrame = kHurlerStepA;
}

// ---- The archer ----

enum : int32_t {
  kArcherWaiting = 1,
  kArcherAim = 10,
  kArcherAiming = 11,
  kArcherDrawing = 20,
  kArcherResting = 30,
  kArcherWatching = 31,
};
enum : int32_t { kArcherStand, kArcherAimLevel, kArcherDrawLevel, kArcherAimUp, kArcherDrawUp };
constexpr int32_t kArcherFrames = 5;
constexpr int32_t kArrowSpeed = 1536;
// 1536 along the diagonal: the unit vector's 362/512 on each axis.
constexpr int32_t kArrowDiagonal = kArrowSpeed * 362 / 512;

// ---- The arrow ----

enum : int32_t { kArrowFlying = 1, kArrowFalling = 2, kArrowStuck = 3, kArrowFading = 4 };
constexpr int32_t kArrowDirections = 8;

// The nearest of the eight pictures (right, then clockwise by eighths) to the flight's angle.
int32_t ArrowFrameFor(int32_t vx, int32_t vy) {
  if (vx == 0 && vy == 0) return 0;
  return ((AngleOf(-vx, -vy) + 16) / 32) % kArrowDirections;
}

// ---- The bomber and its bomb ----

enum : int32_t { kBomberWatching = 1, kBomberLift = 10, kBomberLifting = 11, kBomberResting = 12 };
enum : int32_t { kBomberStand, kBomberLiftFrame, kBomberThrowFrame };
constexpr int32_t kBomberFrames = 3;
enum : int32_t { kBombHeld = 1, kBombThrown = 2 };

// ---- The launched ghosts ----

enum : int32_t { kGhostFlying = 1 };
constexpr int32_t kGhostSpeed = 1536;

void LaunchAlongDirection(Npc& n, int32_t speed) {
  n.vx = n.direction == DirLeft ? -speed : n.direction == DirRight ? speed : 0;
  n.vy = n.direction == DirUp ? -speed : n.direction == DirDown ? speed : 0;
}

// True when a ghost flying along its direction is level with the player's line (within 32 px
// across that line: his height for one flying sideways, his x for one flying up or down).
bool OnPlayersLine(const Npc& n) {
  const bool sideways = n.direction == DirLeft || n.direction == DirRight;
  const int32_t d = sideways ? n.y - GamePlayer.y : n.x - GamePlayer.x;
  return d > -Pixels(32) && d < Pixels(32);
}

bool MetTheMap(const Npc& n) {
  return (n.hitFlags & (HitLeftWall | HitCeiling | HitRightWall | HitFloor)) != 0;
}

// Two streaking frames of 2 ticks, the row of its direction (0-3).
Rect GhostPicture(Npc& n) {
  Animate(n, 2, 0, 1);
  const int32_t dir = n.direction >= DirLeft && n.direction <= DirDown ? n.direction : DirLeft;
  return Ghost(dir * 2 + n.animFrame);
}

// ---- The second ghost launcher's flier ----

enum : int32_t { kGhost2Flying = 1, kGhost2Chasing = 10, kGhost2Hunting = 11 };

}  // namespace

// Asleep until the player is 272-288 px ahead of it; then it flies at him, shootable and
// harmful (5). It falls over at life 996.
void ActFlier(Npc& n) {
  if (FallAt(n, 996, NpcDefeatedSoldier)) return;
  switch (n.state) {
    case 0:
      n.state = kFlierSleeping;
      [[fallthrough]];
    case kFlierSleeping: {
      n.animFrame = 0;
      const int32_t ahead = FacingSign(n) * (GamePlayer.x - n.x);
      if (ahead > Pixels(272) && ahead < Pixels(288)) n.state = kFlierWake;
      break;
    }
    case kFlierWake:
      // Also where a ghost launcher's ghost lands when it turns into a flier.
      n.state = kFlierFlying;
      SetTrait(n, TraitShootable);
      ClearTrait(n, TraitIgnoreMap);
      n.contactDamage = 5;
      n.animFrame = 1;
      [[fallthrough]];
    case kFlierFlying:
      FacePlayer(n);
      FlyAtPlayer(n);
      Animate(n, 2, 1, 2);
      break;
    default:
      break;
  }
  n.spriteRect = ByFacing(n, FlierLeft, FlierRight, n.animFrame, kFlierFrames);
}

// Waits for the player within 128 px across (128 above, 16 below) or a hit; paces 30 frames,
// runs at him (1024) for 50; within 40 px it jumps (vy -768, half speed) and strikes from the
// top of the jump (9), landing with 3 for 30 frames. Falls over at life 996. Gravity 32.
void ActHurler(Npc& n) {
  if (FallAt(n, 996, NpcDefeatedSoldier)) return;
  switch (n.state) {
    case 0:
      n.y += Pixels(3);
      n.state = kHurlerWaiting;
      n.contactDamage = kHurlerTouch;
      [[fallthrough]];
    case kHurlerWaiting:
      n.vx = 0;
      n.animFrame = kHurlerStand;
      if (n.shake != 0 || PlayerWithin(n, 128, 128, 128, 16)) n.state = kHurlerPace;
      break;
    case kHurlerPace:
      n.state = kHurlerPacing;
      n.stateTimer = 0;
      [[fallthrough]];
    case kHurlerPacing:
      FacePlayer(n);
      n.vx = FacingSign(n) * 256;
      StepFrames(n, 6);
      if (++n.stateTimer >= 30) n.state = kHurlerRun;
      break;
    case kHurlerRun:
      n.state = kHurlerRunning;
      n.stateTimer = 0;
      FacePlayer(n);
      [[fallthrough]];
    case kHurlerRunning:
      n.vx = FacingSign(n) * 1024;
      StepFrames(n, 3);
      if (PlayerNear(n, 40, 40)) {
        n.state = kHurlerJump;
      } else if (++n.stateTimer >= 50) {
        n.state = kHurlerWaiting;
      }
      break;
    case kHurlerJump:
      n.state = kHurlerRising;
      n.vy = -768;
      n.vx /= 2;
      n.animFrame = kHurlerAir;
      PlaySoundEffect(SoundHop, SoundPlayOnce);
      break;
    case kHurlerRising:
      if (n.vy >= 0) {
        n.state = kHurlerStriking;
        n.contactDamage = 9;
        n.animFrame = kHurlerStrike;
      }
      break;
    case kHurlerStriking:
      if (n.hitFlags & HitFloor) {
        n.state = kHurlerLanded;
        n.stateTimer = 0;
        n.vx = 0;
        n.contactDamage = 3;
      }
      break;
    case kHurlerLanded:
      if (++n.stateTimer >= 30) {
        n.contactDamage = kHurlerTouch;
        n.state = kHurlerWaiting;
      }
      break;
    default:
      break;
  }
  ApplyGravity(n, 32);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, HurlerLeft, HurlerRight, n.animFrame, kHurlerFrames);
}

// Keeps watch along its facing: with the player within 320 px ahead and 160 px up or down it
// aims 10 frames (level when he is within 224 px and at most 8 px above it, else up), draws 30
// and shoots an arrow at 1536; then rests 0-100 frames and up to 150 more while the player
// stays within 352 x 240 px. Falls over at life 992.
void ActArcher(Npc& n) {
  if (FallAt(n, 992, NpcDefeatedSoldier)) return;
  switch (n.state) {
    case 0:
      n.state = kArcherWaiting;
      [[fallthrough]];
    case kArcherWaiting: {
      n.animFrame = kArcherStand;
      const int32_t ahead = FacingSign(n) * (GamePlayer.x - n.x);
      const int32_t dy = GamePlayer.y - n.y;
      if (ahead > 0 && ahead < Pixels(320) && dy > -Pixels(160) && dy < Pixels(160)) {
        n.state = kArcherAim;
      }
      break;
    }
    case kArcherAim: {
      n.state = kArcherAiming;
      n.stateTimer = 0;
      const int32_t ahead = FacingSign(n) * (GamePlayer.x - n.x);
      const bool level = ahead < Pixels(224) && GamePlayer.y >= n.y - Pixels(8);
      n.counter1 = level ? 0 : 1;
      n.animFrame = level ? kArcherAimLevel : kArcherAimUp;
      [[fallthrough]];
    }
    case kArcherAiming:
      if (++n.stateTimer >= 10) {
        n.state = kArcherDrawing;
        n.stateTimer = 0;
        n.animFrame = n.counter1 == 0 ? kArcherDrawLevel : kArcherDrawUp;
      }
      break;
    case kArcherDrawing:
      if (++n.stateTimer >= 30) {
        const bool level = n.counter1 == 0;
        const int32_t vx = FacingSign(n) * (level ? kArrowSpeed : kArrowDiagonal);
        const int32_t vy = level ? 0 : -kArrowDiagonal;
        SpawnNpc(NpcArrow, n.x + FacingSign(n) * Pixels(8), n.y - Pixels(2), vx, vy, n.direction,
                 nullptr, kSpawnedNpcFirstSlot);
        n.state = kArcherResting;
        n.stateTimer = 0;
        n.counter2 = RandomRange(0, 100);
        n.animFrame = level ? kArcherAimLevel : kArcherAimUp;
      }
      break;
    case kArcherResting:
      if (++n.stateTimer >= n.counter2) {
        n.state = kArcherWatching;
        n.stateTimer = 0;
        n.animFrame = kArcherStand;
      }
      break;
    case kArcherWatching:
      if (!PlayerNear(n, 352, 240)) {
        n.state = kArcherWaiting;
      } else if (++n.stateTimer >= 150) {
        n.state = kArcherAim;
      }
      break;
    default:
      break;
  }
  n.spriteRect = ByFacing(n, ArcherLeft, ArcherRight, n.animFrame, kArcherFrames);
}

// Flies with its velocity for 10 frames (meeting the map from its third), then at three
// quarters of it falls (gravity 32), turning over; whatever it meets, it sticks there for 30
// frames and blinks out over 30 more.
void ActArrow(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kArrowFlying;
      n.stateTimer = 0;
      SetTrait(n, TraitIgnoreMap);
      n.animFrame = ArrowFrameFor(n.vx, n.vy);
      [[fallthrough]];
    case kArrowFlying:
    case kArrowFalling:
      if (!(n.traits & TraitIgnoreMap) && MetTheMap(n)) {
        n.state = kArrowStuck;
        n.stateTimer = 0;
        n.vx = 0;
        n.vy = 0;
        n.contactDamage = 0;
        break;
      }
      ++n.stateTimer;
      if (n.stateTimer == 3) ClearTrait(n, TraitIgnoreMap);
      if (n.state == kArrowFlying) {
        if (n.stateTimer >= 10) {
          n.state = kArrowFalling;
          n.vx = n.vx * 3 / 4;
          n.vy = n.vy * 3 / 4;
        }
        n.animFrame = ArrowFrameFor(n.vx, n.vy);
      } else {
        ApplyGravity(n, 32);
        // Turning over: an eighth of a turn every 3 frames, the way its flight leans.
        if (n.stateTimer % 3 == 0) {
          n.animFrame = (n.animFrame + (n.vx < 0 ? kArrowDirections - 1 : 1)) % kArrowDirections;
        }
      }
      MoveByVelocity(n);
      if (OutsideMap(n)) {
        n.status = 0;
        return;
      }
      break;
    case kArrowStuck:
      if (++n.stateTimer >= 30) {
        n.state = kArrowFading;
        n.stateTimer = 0;
      }
      break;
    case kArrowFading:
      if (++n.stateTimer >= 30) {
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  n.spriteRect = Frame(Arrow, n.animFrame, kArrowDirections);
  if (n.state == kArrowFading && (n.stateTimer / 2) % 2 == 1) n.spriteRect = kNoPicture;
}

// A fallen guard (flier, hurler, archer): knocked back 256 with sound 50.
void ActDefeatedSoldier(Npc& n) {
  ActFallen(n, {SoundCollapse, 256, false, FallenLeft, FallenRight});
}

// Faces the player; after 50 frames of him within 320 x 160 px it lifts a bomb for 50 frames
// and throws it (sound 39), then rests 20. Falls over at life 936. Gravity 85.
void ActBomber(Npc& n) {
  if (FallAt(n, 936, NpcDefeatedBomber)) return;
  switch (n.state) {
    case 0:
      n.y += Pixels(3);
      n.state = kBomberWatching;
      n.stateTimer = 0;
      [[fallthrough]];
    case kBomberWatching:
      FacePlayer(n);
      n.animFrame = kBomberStand;
      n.stateTimer = PlayerNear(n, 320, 160) ? n.stateTimer + 1 : 0;
      if (n.stateTimer > 50) n.state = kBomberLift;
      break;
    case kBomberLift:
      n.state = kBomberLifting;
      n.stateTimer = 0;
      n.animFrame = kBomberLiftFrame;
      SpawnChild(NpcBomb, n.x, n.y - Pixels(16), 0, 0, n.direction, &n, kSpawnedNpcFirstSlot);
      [[fallthrough]];
    case kBomberLifting:
      FacePlayer(n);
      if (++n.stateTimer >= 50) {
        n.state = kBomberResting;
        n.stateTimer = 0;
        n.animFrame = kBomberThrowFrame;
        PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
      }
      break;
    case kBomberResting:
      if (++n.stateTimer >= 20) {
        n.state = kBomberWatching;
        n.stateTimer = 0;
      }
      break;
    default:
      break;
  }
  ApplyGravity(n, 85);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, BomberLeft, BomberRight, n.animFrame, kBomberFrames);
}

// A fallen bomber: knocked back only 64, with sound 54, and no longer solid.
void ActDefeatedBomber(Npc& n) {
  ActFallen(n, {SoundArmourStruck, 64, true, FallenBomberLeft, FallenBomberRight});
}

// Held over its bomber's head until the bomber shows its throw, then thrown (vy -1024, 1024
// along the bomber's facing, gravity 42, meeting the map after 3 frames); it bursts where it
// lands (sound 12, three puffs). A bomb whose bomber fell over, or is gone, vanishes in smoke.
void ActBomb(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kBombHeld;
      SetTrait(n, TraitIgnoreMap);
      [[fallthrough]];
    case kBombHeld: {
      if (!ParentAlive(n) || n.parent->type != NpcBomber) {
        PuffSmoke(n, 3);
        n.status = 0;
        return;
      }
      const Npc& bomber = *n.parent;
      n.x = bomber.x;
      n.y = bomber.y - Pixels(16);
      n.direction = bomber.direction;
      if (bomber.animFrame == kBomberThrowFrame) {
        n.state = kBombThrown;
        n.stateTimer = 0;
        n.vy = -1024;
        n.vx = FacingSign(bomber) * 1024;
      }
      break;
    }
    case kBombThrown:
      if (!(n.traits & TraitIgnoreMap) && (n.hitFlags & HitFloor)) {
        PlaySoundEffect(SoundCrash, SoundPlayOnce);
        PuffSmoke(n, 3);
        n.status = 0;
        return;
      }
      if (++n.stateTimer == 3) ClearTrait(n, TraitIgnoreMap);
      ApplyGravity(n, 42);
      MoveByVelocity(n);
      if (OutsideMap(n)) {
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  Animate(n, 4, 0, 1);
  n.spriteRect = Frame(Bomb, n.animFrame, 2);
}

// Shot along its direction (0-3) at 1536, meeting the map after 15 frames; when it meets
// something, or from its 20th frame passes within 32 px of the player's line, it becomes a
// flier, awake, shootable and harmful (5).
void ActGhostLauncher(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kGhostFlying;
      n.stateTimer = 0;
      SetTrait(n, TraitIgnoreMap);
      LaunchAlongDirection(n, kGhostSpeed);
      [[fallthrough]];
    case kGhostFlying:
      ++n.stateTimer;
      if ((!(n.traits & TraitIgnoreMap) && MetTheMap(n)) ||
          (n.stateTimer > 20 && OnPlayersLine(n))) {
        n.type = NpcFlier;
        n.state = kFlierWake;
        FacePlayer(n);
        n.spriteRect = ByFacing(n, FlierLeft, FlierRight, 1, kFlierFrames);
        return;
      }
      if (n.stateTimer >= 15) ClearTrait(n, TraitIgnoreMap);
      MoveByVelocity(n);
      if (OutsideMap(n)) {
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  n.spriteRect = GhostPicture(n);
}

// Like the ghost launcher, but meeting the map from its 7th frame and flying a fixed 16
// frames; then a shootable flier (5) that chases the player, keeping 24 px below and then 24 px
// above him in turn (acceleration 16, cap 1535), changing sides each time it reaches the height.
void ActGhostLauncher2(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kGhost2Flying;
      n.stateTimer = 0;
      SetTrait(n, TraitIgnoreMap);
      LaunchAlongDirection(n, kGhostSpeed);
      [[fallthrough]];
    case kGhost2Flying:
      ++n.stateTimer;
      if (n.stateTimer >= 7) ClearTrait(n, TraitIgnoreMap);
      if (n.stateTimer > 16) {
        n.state = kGhost2Chasing;
        break;
      }
      MoveByVelocity(n);
      break;
    case kGhost2Chasing:
      n.state = kGhost2Hunting;
      SetTrait(n, TraitShootable);
      n.contactDamage = 5;
      n.counter1 = 1;  // 1: keeps below the player, -1: above
      [[fallthrough]];
    case kGhost2Hunting: {
      const int32_t height = GamePlayer.y + n.counter1 * Pixels(24);
      n.vx += GamePlayer.x < n.x ? -16 : 16;
      n.vy += height < n.y ? -16 : 16;
      ClampSpeed(n, kSpeedCap, kSpeedCap);
      const int32_t before = n.y - height;
      MoveByVelocity(n);
      const int32_t after = n.y - height;
      if ((before < 0) != (after < 0)) n.counter1 = -n.counter1;
      FacePlayer(n);
      break;
    }
    default:
      break;
  }
  if (OutsideMap(n)) {
    n.status = 0;
    return;
  }
  if (n.state < kGhost2Chasing) {
    Animate(n, 2, 0, 1);
    n.spriteRect = Frame(layout::seer::Ghost, n.animFrame, 2);
  } else {
    Animate(n, 2, 0, 1);
    n.spriteRect =
        ByFacing(n, layout::seer::GhostFlierLeft, layout::seer::GhostFlierRight, n.animFrame, 2);
  }
}
