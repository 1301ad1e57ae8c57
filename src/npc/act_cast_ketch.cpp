// Ketch, the young burrower who goes with the courier, and his brother: the companion of the
// cutscenes, the companion that fights beside the player, and the brother's cutscene and fight.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_cast.h"
#include "npc/idioms.h"
#include "npc/routines.h"
#include "script/flags.h"

namespace {

using namespace layout::npcregu;

// Ketch's and his brother's cells (the brother has no cells 5 to 9 of Ketch's; his own 5 is
// knocked back and 6 lying).
enum : int32_t {
  kStand = 0,
  kBlink = 1,
  kWalkA = 2,
  kWalkB = 3,
  kInAir = 4,
  kLookUp = 5,
  kArmsUp = 6,
  kKnocked = 7,
  kCollapsed = 8,
  kSitting = 9,
  kBrotherKnocked = 5,
  kBrotherLying = 6,
};

// A walk or run of four steps, `ticks` each: a step on each foot with a stand between.
int32_t StepCell(Npc& n, int32_t ticks) {
  constexpr int32_t kSteps[4] = {kWalkA, kStand, kWalkB, kStand};
  Animate(n, ticks, 0, 3);
  return kSteps[n.animFrame];
}

// The event of the character the cutscene companion rides on.
constexpr int32_t kMountEvent = 501;

}  // namespace

// Ketch in the cutscenes. States: 1 idles with random blinks; 3 walks at 512; 5 arms raised and
// 6 looking up (poses); 7 collapses; 10 is knocked back (sound 50) and lies collapsed where he
// lands; 13 finds the character with event 501 and rides on it (14) until it is gone; 15 sends
// off two shards (type 257) and then holds the shared target point 24 px left of and 8 px above
// himself (16), or 8 px above himself (17); 20 runs at 1024 and stops once past the player; 30
// runs at 1024. Gravity 64 (not while riding), speed cap 1024.
void ActScriptedCompanion(Npc& n) {
  int32_t cell = kStand;
  bool riding = false;
  switch (n.state) {
    case 0:
      n.state = 1;
      n.animFrame = 0;
      [[fallthrough]];
    case 1:
    case 2:
      n.vx = 0;
      IdleAndBlink(n, 1, kStand, kBlink);
      cell = n.state == 2 ? kBlink : kStand;
      break;
    case 3:
    case 20:
    case 30:
      ++n.state;
      n.animFrame = 0;
      n.animTimer = 0;
      [[fallthrough]];
    case 4:
    case 21:
    case 31: {
      const bool running = n.state != 4;
      n.vx = FacingSign(n) * (running ? 1024 : 512);
      cell = StepCell(n, running ? 2 : 4);
      const bool passed = n.direction == DirLeft ? n.x < GamePlayer.x : n.x > GamePlayer.x;
      if (n.state == 21 && passed) {
        n.state = 1;
        n.vx = 0;
        cell = kStand;
      }
      break;
    }
    case 5:
    case 6:
      n.vx = 0;
      cell = n.state == 5 ? kArmsUp : kLookUp;
      break;
    case 7:
      n.vx = 0;
      cell = kCollapsed;
      break;
    case 10:
      PlaySoundEffect(SoundCollapse, SoundPlayOnce);
      n.vy = -512;
      n.vx = -FacingSign(n) * 512;
      n.state = 11;
      cell = kKnocked;
      break;
    case 11:
      cell = kKnocked;
      if (Landed(n)) {
        n.vx = 0;
        n.state = 12;
        cell = kCollapsed;
      }
      break;
    case 12:
      n.vx = 0;
      cell = kCollapsed;
      break;
    case 13: {
      Npc* mount = FindNpcByEvent(kMountEvent);
      cell = kStand;
      if (mount == nullptr || mount == &n) break;
      SetParent(n, mount);
      n.state = 14;
      [[fallthrough]];
    }
    case 14:
      if (!ParentAlive(n)) {
        n.state = 1;
        SetParent(n, nullptr);
        cell = kStand;
        break;
      }
      riding = true;
      n.x = n.parent->x;
      n.y = n.parent->y - n.parent->hitBox.top - n.hitBox.bottom;
      n.vx = 0;
      n.vy = 0;
      cell = kSitting;
      break;
    case 15:
      for (int i = 0; i < 2; ++i) {
        SpawnChild(NpcShardSwarm, n.x, n.y, 0, 0, DirLeft, &n, kSpawnedNpcFirstSlot);
      }
      n.state = 16;
      [[fallthrough]];
    case 16:
    case 17:
      n.vx = 0;
      cell = kArmsUp;
      break;
    default:
      n.vx = 0;
      break;
  }
  if (!riding) {
    ApplyGravity(n, 64);
    n.vx = Clamp(n.vx, 1024);
    MoveByVelocity(n);
  }
  if (n.state == 16 || n.state == 17) {
    SharedTargetPoint.x = n.state == 16 ? n.x - Pixels(24) : n.x;
    SharedTargetPoint.y = n.y - Pixels(8);
  }
  n.spriteRect = CastCell(n, KetchLeft, KetchRight, cell);
}

// Ketch's brother in the cutscenes. States: 1 idles with blinks, turning to a player within
// 16 px; 3 runs at 1024, turning at walls; 6 hops for joy, small hops again and again (7 waits,
// 8 is in the air, 9 lands); 10 is knocked back (sound 50), then lies still where he lands and
// can be talked to. Gravity 64, speed cap 1024.
void ActScriptedRunner(Npc& n) {
  int32_t cell = kStand;
  switch (n.state) {
    case 0:
      n.state = 1;
      [[fallthrough]];
    case 1:
    case 2:
      n.vx = 0;
      if (IdleAndBlink(n, 1, kStand, kBlink) && PlayerNear(n, 16, 16)) FacePlayer(n);
      cell = n.state == 2 ? kBlink : kStand;
      break;
    case 3:
      n.state = 4;
      n.animFrame = 0;
      n.animTimer = 0;
      [[fallthrough]];
    case 4:
      WalkAndTurn(n, 1024);
      cell = StepCell(n, 2);
      break;
    case 6:
      n.state = 7;
      n.stateTimer = 0;
      [[fallthrough]];
    case 7:
      n.vx = 0;
      if (++n.stateTimer > 8) {
        n.vy = -512;
        n.state = 8;
        cell = kInAir;
      }
      break;
    case 8:
      cell = kInAir;
      if (Landed(n)) {
        n.state = 9;
        n.stateTimer = 0;
        cell = kStand;
      }
      break;
    case 9:
      if (++n.stateTimer > 4) {
        n.state = 7;
        n.stateTimer = 0;
      }
      break;
    case 10:
      PlaySoundEffect(SoundCollapse, SoundPlayOnce);
      n.vy = -512;
      n.vx = -FacingSign(n) * 512;
      n.state = 11;
      cell = kBrotherKnocked;
      break;
    case 11:
      cell = kBrotherKnocked;
      if (Landed(n)) {
        n.state = 12;
        n.vx = 0;
        n.traits |= TraitInteractive;
        cell = kBrotherLying;
      }
      break;
    case 12:
      n.vx = 0;
      cell = kBrotherLying;
      break;
    default:
      n.vx = 0;
      break;
  }
  ApplyGravity(n, 64);
  n.vx = Clamp(n.vx, 1024);
  MoveByVelocity(n);
  n.spriteRect = CastCell(n, BrotherLeft, BrotherRight, cell);
}

// Ketch's brother, marrow-sick. Idles with blinks, turning to a player within 32 px; state 10
// starts the fight: life 1000, a run at the player (acceleration 64) for 0 to 50 frames, then a
// hop (vy -512) that makes him shootable and harmful (2). Any damage (life below 1000) knocks him
// down (vy -512), harmless and not shootable, for 300 to 400 frames; then he gets up and fights
// on. Gravity 32, speed cap 511.
void ActBrawler(Npc& n) {
  enum : int32_t { kFight = 10, kRun = 11, kHop = 12, kDown = 20 };
  constexpr int32_t kFightLife = 1000;
  int32_t cell = kStand;
  if ((n.state == kRun || n.state == kHop) && n.life < kFightLife) {
    n.vy = -512;
    n.traits &= static_cast<uint16_t>(~TraitShootable);
    n.contactDamage = 0;
    n.state = kDown;
    n.stateTimer = 0;
    n.counter1 = RandomRange(300, 400);
  }
  switch (n.state) {
    case 0:
      n.state = 1;
      [[fallthrough]];
    case 1:
    case 2:
      n.vx = 0;
      if (IdleAndBlink(n, 1, kStand, kBlink) && PlayerNear(n, 32, 32)) FacePlayer(n);
      cell = n.state == 2 ? kBlink : kStand;
      break;
    case kFight:
      n.life = kFightLife;
      n.state = kRun;
      n.stateTimer = 0;
      n.counter1 = RandomRange(0, 50);
      [[fallthrough]];
    case kRun:
      FacePlayer(n);
      n.vx += FacingSign(n) * 64;
      cell = StepCell(n, 2);
      if (++n.stateTimer > n.counter1) {
        n.vy = -512;
        n.contactDamage = 2;
        n.traits |= TraitShootable;
        n.state = kHop;
        cell = kInAir;
      }
      break;
    case kHop:
      cell = kInAir;
      if (Landed(n)) {
        n.state = kRun;
        n.stateTimer = 0;
        n.counter1 = RandomRange(0, 50);
      }
      break;
    case kDown:
      cell = kBrotherKnocked;
      if (n.hitFlags & HitFloor) {
        n.vx = 0;
        cell = kBrotherLying;
      }
      if (++n.stateTimer > n.counter1) {
        n.life = kFightLife;
        n.state = kRun;
        n.stateTimer = 0;
        n.counter1 = RandomRange(0, 50);
      }
      break;
    default:
      n.vx = 0;
      break;
  }
  ApplyGravity(n, 32);
  n.vx = Clamp(n.vx, 511);
  MoveByVelocity(n);
  n.spriteRect = CastCell(n, BrotherLeft, BrotherRight, cell);
}

namespace {

// Ketch the ally's states.
enum : int32_t { kAllyAttach = 0, kAllyFollow = 10, kAllyToPlayer = 20, kAllyResting = 40 };

// How far off a point "far above or below" lies.
constexpr int32_t kFarAway = Tiles(64);

// Frees the guns and the bubble an earlier attachment gave this ally, then gives it its gun
// (type 181, or 182 once flag 563 is set) and its bubble (type 183).
void AttachKit(Npc& n) {
  for (Npc& c : Npcs) {
    if ((c.status & NpcAlive) && c.parent == &n && ParentAlive(c) &&
        (c.type == NpcCompanionGun || c.type == NpcCompanionGun2 || c.type == NpcCompanionBubble)) {
      c.status = 0;
    }
  }
  const int32_t gun = GetFlag(563) ? NpcCompanionGun2 : NpcCompanionGun;
  SpawnChild(gun, n.x, n.y, 0, 0, n.direction, &n, kSpawnedNpcFirstSlot);
  SpawnChild(NpcCompanionBubble, n.x, n.y, 0, 0, n.direction, &n, kSpawnedNpcFirstSlot);
}

}  // namespace

// Ketch fighting beside the courier. He runs (acceleration 32, cap 768) to a target: a point far
// above or below the player while he is more than 160 px from the player's height, the
// companion target point while an enemy has lately set it (he counts its timer down), else the
// player; within 16 px of it he slows to a stop. He jumps (vy -1536, sound 15) after 10 frames
// pressed against a wall, or at random as the target timer reaches 60. While the timer runs
// counter2 counts the frames (his gun fires as it becomes 10); targetX and targetY hold his
// target, and he looks up at one well above him. State 20, or the end of state 40's 1000 frames,
// puts him at the player with his gun and bubble (state 0 gives them where he stands). Gravity 51
// near the player or in the air, else 16.
void ActCompanionFighter(Npc& n) {
  int32_t cell = kStand;
  // The frame he takes up his kit he stands; he follows from the next.
  const bool follows = n.state == kAllyFollow;
  switch (n.state) {
    case kAllyToPlayer:
      n.x = GamePlayer.x;
      n.y = GamePlayer.y;
      n.vx = 0;
      n.vy = 0;
      [[fallthrough]];
    case kAllyAttach:
      AttachKit(n);
      n.state = kAllyFollow;
      n.counter1 = 0;
      n.counter2 = 0;
      break;
    case kAllyResting:
      n.state = kAllyResting + 1;
      n.stateTimer = 0;
      [[fallthrough]];
    case kAllyResting + 1:
      n.vx = 0;
      cell = kCollapsed;
      if (++n.stateTimer >= 1000) n.state = kAllyToPlayer;
      break;
    default:
      break;
  }
  if (follows) {
    // The target.
    int32_t tx = GamePlayer.x, ty = GamePlayer.y;
    const bool enemy = CompanionTargetPoint.timer > 0;
    if (enemy) --CompanionTargetPoint.timer;
    const int32_t rise = n.y - GamePlayer.y;
    if (rise < -Pixels(160) || rise > Pixels(160)) {
      ty = rise < 0 ? GamePlayer.y + kFarAway : GamePlayer.y - kFarAway;
      n.counter2 = 0;
    } else if (enemy) {
      tx = CompanionTargetPoint.x;
      ty = CompanionTargetPoint.y;
      ++n.counter2;
    } else {
      n.counter2 = 0;
    }
    n.targetX = tx;
    n.targetY = ty;
    // Running to it.
    const int32_t dx = tx - n.x;
    if (dx < -Pixels(16) || dx > Pixels(16)) {
      n.direction = dx < 0 ? DirLeft : DirRight;
      n.vx += FacingSign(n) * 32;
    } else if (n.vx > 0) {
      n.vx = n.vx > 32 ? n.vx - 32 : 0;
    } else if (n.vx < 0) {
      n.vx = n.vx < -32 ? n.vx + 32 : 0;
    }
    n.vx = Clamp(n.vx, 768);
    // Jumping.
    if (OnGround(n)) {
      n.counter1 = FacingWall(n) && (dx < -Pixels(16) || dx > Pixels(16)) ? n.counter1 + 1 : 0;
      const bool random_jump = CompanionTargetPoint.timer == 60 && RandomRange(0, 2) == 0;
      if (n.counter1 >= 10 || random_jump) {
        n.vy = -1536;
        n.counter1 = 0;
        PlaySoundEffect(SoundJump, SoundPlayOnce);
      }
    }
    // The picture.
    if (!OnGround(n) || n.vy < 0) {
      cell = kInAir;
    } else if (ty < n.y - Pixels(32) && dx > -Pixels(48) && dx < Pixels(48)) {
      cell = kLookUp;
    } else if (n.vx != 0) {
      cell = StepCell(n, 3);
    }
  }
  const bool airborne = !OnGround(n) || n.vy < 0;
  ApplyGravity(n, airborne || PlayerInRange(n) ? 51 : 16);
  MoveByVelocity(n);
  n.spriteRect = CastCell(n, KetchLeft, KetchRight, cell);
}
