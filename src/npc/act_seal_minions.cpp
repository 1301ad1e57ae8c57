// The Seer's minions in the final fight: the caster, who summons hoppers and fliers, the
// raider, who dashes and charges, and the creatures the caster summons. Both minions fight only
// while the boss (boss part 0) lives, and give up when it is gone or their own life runs low.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_endgame_shared.h"
#include "npc/routines.h"
#include "npc/routines_271_300.h"

namespace {

using namespace layout::seer;

enum : int32_t {
  kMinionIdle = 1,
  kMinionStart = 10,
  kCasterFlying = 11,
  kCasterSummoning = 20,
  kRaiderFlickering = 11,
  kRaiderChoose = 20,
  kRaiderDash = 30,
  kRaiderDashing = 31,
  kRaiderPausing = 32,
  kRaiderCharge = 40,
  kRaiderCharging = 41,
  kRaiderKnocked = 45,
  kMinionGiveUp = 100,
  kMinionFallen = 101,
};
enum : int32_t { kMinionIdleFrame, kMinionFly, kMinionCast, kMinionDown };
constexpr int32_t kMinionFrames = 4;
// The value the raider leaves in the shared target point's x to ask the caster to attack.
constexpr int32_t kAskCaster = 10;

bool BossAlive() { return (Boss[0].status & NpcAlive) != 0; }

void Fallen(Npc& n) {
  if (n.state == kMinionGiveUp) {
    n.state = kMinionFallen;
    n.stateTimer = 0;
    ClearTrait(n, TraitShootable | TraitIgnoreMap);
    n.contactDamage = 0;
    n.vx = 0;
    ++DefeatedMinionCount;
  }
  n.animFrame = kMinionDown;
  ApplyGravity(n, 64);
  MoveByVelocity(n);
}

// What both minions do before their own states: they idle until the boss fights, give up
// (falling, harmless, one more fallen minion) when it is gone or their life falls below
// `least`, and lie where they fell. True when this frame was one of those.
bool MinionCommon(Npc& n, int32_t least) {
  if (n.state >= kMinionStart && n.state < kMinionGiveUp && (!BossAlive() || n.life < least)) {
    n.state = kMinionGiveUp;
  }
  switch (n.state) {
    case 0:
      n.state = kMinionIdle;
      [[fallthrough]];
    case kMinionIdle:
      n.animFrame = kMinionIdleFrame;
      if (BossAlive()) n.state = kMinionStart;
      return true;
    case kMinionGiveUp:
    case kMinionFallen:
      Fallen(n);
      return true;
    default:
      return false;
  }
}

// The caster's summons: a hopper when the player is low in the chamber (below 160 px), else a
// flier, at a point of a circle round it.
void Summon(Npc& n, int32_t index) {
  const int32_t type = GamePlayer.y > Pixels(160) ? NpcSummonedHopper : NpcSummonedFlier;
  const int32_t a = index * 256 / 6;
  SpawnOwnSheetChild(n, type, n.x + AngleCos(a) * 24, n.y + AngleSin(a) * 24, 0, 0,
                     GamePlayer.x < n.x ? DirLeft : DirRight, kSpawnedNpcFirstSlot);
  PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
}

// ---- The summoned ----

enum : int32_t { kSummonedGrowing = 1, kSummonedActive = 10 };
constexpr int32_t kGrowFrames = 4;  // of 4 ticks: 16 frames
enum : int32_t { kHopperHop = 10, kHopperAir = 11, kHopperRest = 12, kHopperLeaving = 20 };

// Appears growing over 16 frames; true once grown, with its shootability and touch.
bool Grown(Npc& n, Rect (*grow)(int)) {
  if (n.state == 0) {
    n.state = kSummonedGrowing;
    n.stateTimer = 0;
    ClearTrait(n, TraitShootable);
    n.contactDamage = 0;
  }
  if (n.state != kSummonedGrowing) return true;
  n.spriteRect = Frame(grow, n.stateTimer / 4, kGrowFrames);
  if (++n.stateTimer < 16) return false;
  n.state = kSummonedActive;
  n.stateTimer = 0;
  SetTrait(n, TraitShootable);
  n.contactDamage = 2;
  return false;
}

}  // namespace

// Idles until the boss fights; then flies about the boss's x and the player's height
// (acceleration 32/16, cap 512). After 150 frames, once it has taken 20 damage or the raider
// has asked, it summons six creatures round itself, one every 6 frames (sound 39): hoppers when
// the player is below 160 px, else fliers. Once any minion has fallen it summons one every 24
// frames instead (every 10 with the directional booster). It gives up (state 100: it falls,
// harmless, one more fallen minion) when the boss is gone or its life is below 400.
void ActMinionCaster(Npc& n) {
  if (MinionCommon(n, 400)) {
    n.spriteRect = ByFacing(n, CasterLeft, CasterRight, n.animFrame, kMinionFrames);
    return;
  }
  switch (n.state) {
    case kMinionStart:
      n.state = kCasterFlying;
      n.stateTimer = 0;
      n.counter2 = n.life;
      [[fallthrough]];
    case kCasterFlying: {
      FacePlayer(n);
      n.animFrame = kMinionFly;
      PullTowards(n.vx, n.x, Boss[0].x, 32, 16, 512);
      PullTowards(n.vy, n.y, GamePlayer.y, 32, 16, 512);
      MoveByVelocity(n);
      ++n.stateTimer;
      if (DefeatedMinionCount > 0) {
        const int32_t every = (GamePlayer.equipment & EquipDirectionalBooster) ? 10 : 24;
        if (n.stateTimer >= every) {
          Summon(n, RandomRange(0, 5));
          n.stateTimer = 0;
        }
      } else if (n.stateTimer > 150 &&
                 (n.life < n.counter2 - 20 || SharedTargetPoint.x == kAskCaster)) {
        if (SharedTargetPoint.x == kAskCaster) SharedTargetPoint.x = 0;
        n.state = kCasterSummoning;
        n.stateTimer = 0;
        n.counter1 = 0;
      }
      break;
    }
    case kCasterSummoning:
      n.animFrame = kMinionCast;
      if (n.stateTimer++ % 6 == 0) Summon(n, n.counter1++);
      if (n.counter1 >= 6) {
        n.state = kCasterFlying;
        n.stateTimer = 0;
        n.counter2 = n.life;
      }
      break;
    default:
      break;
  }
  n.spriteRect = ByFacing(n, CasterLeft, CasterRight, n.animFrame, kMinionFrames);
}

// Idles until the boss fights; flickers in over 50 frames, clearing away the shards (type 257);
// then in turn dashes past the player (3x unit speed towards a point 160 px beyond him, passing
// through the map while it heads for the map's centre) or charges straight at him (4 to the
// touch, a buzz, up to 50 frames); hurt while charging it is knocked back and lands. Whenever
// it has lost 50 life since it last told, it asks the caster to attack. It gives up like the
// caster, below life 500.
void ActMinionRaider(Npc& n) {
  if (MinionCommon(n, 500)) {
    n.spriteRect = ByFacing(n, RaiderLeft, RaiderRight, n.animFrame, kMinionFrames);
    return;
  }
  if (n.state >= kRaiderChoose && n.life <= n.counter2 - 50) {
    SharedTargetPoint.x = kAskCaster;
    n.counter2 = n.life;
  }
  switch (n.state) {
    case kMinionStart:
      n.state = kRaiderFlickering;
      n.stateTimer = 0;
      ClearTrait(n, TraitShootable);
      DeleteNpcsByType(NpcShardSwarm, false);
      [[fallthrough]];
    case kRaiderFlickering:
      n.animFrame = kMinionIdleFrame;
      if (++n.stateTimer >= 50) {
        n.state = kRaiderChoose;
        SetTrait(n, TraitShootable);
        n.counter2 = n.life;
      }
      break;
    case kRaiderChoose:
      n.counter1 ^= 1;
      n.stateTimer = 0;
      n.state = n.counter1 == 1 ? kRaiderDash : kRaiderCharge;
      break;
    case kRaiderDash: {
      const int32_t tx = GamePlayer.x + (n.x < GamePlayer.x ? 1 : -1) * Pixels(160);
      n.targetX = tx;
      n.targetY = GamePlayer.y;
      const int32_t a = AngleOf(n.x - tx, n.y - GamePlayer.y);
      n.vx = AngleCos(a) * 3;
      n.vy = AngleSin(a) * 3;
      n.state = kRaiderDashing;
      n.animFrame = kMinionFly;
      n.direction = n.vx < 0 ? DirLeft : DirRight;
      [[fallthrough]];
    }
    case kRaiderDashing: {
      const bool to_centre = (n.vx > 0) == (n.x < MapWidthSubpixels() / 2);
      if (to_centre) {
        SetTrait(n, TraitIgnoreMap);
      } else {
        ClearTrait(n, TraitIgnoreMap);
      }
      MoveByVelocity(n);
      const int32_t dx = n.x - n.targetX, dy = n.y - n.targetY;
      const bool there = dx > -Pixels(16) && dx < Pixels(16) && dy > -Pixels(16) && dy < Pixels(16);
      if (there || ++n.stateTimer >= 60) {
        n.state = kRaiderPausing;
        n.stateTimer = 0;
        ClearTrait(n, TraitIgnoreMap);
      }
      break;
    }
    case kRaiderPausing:
      FacePlayer(n);
      n.animFrame = kMinionIdleFrame;
      n.vx = n.vx * 7 / 8;
      n.vy = n.vy * 7 / 8;
      MoveByVelocity(n);
      if (++n.stateTimer >= 20) n.state = kRaiderChoose;
      break;
    case kRaiderCharge: {
      const int32_t a = AngleToPlayerFrom(n.x, n.y);
      n.vx = AngleCos(a) * 3;
      n.vy = AngleSin(a) * 3;
      n.contactDamage = 4;
      n.state = kRaiderCharging;
      n.stateTimer = 0;
      n.animFrame = kMinionCast;
      FacePlayer(n);
      PlaySoundEffect(SoundHoverWings, SoundPlayOnce);
      [[fallthrough]];
    }
    case kRaiderCharging:
      if (n.shake != 0) {
        n.state = kRaiderKnocked;
        n.stateTimer = 0;
        n.vx = -n.vx / 2;
        n.vy = -512;
        n.contactDamage = 0;
        break;
      }
      MoveByVelocity(n);
      if (++n.stateTimer >= 50) {
        n.contactDamage = 0;
        n.state = kRaiderPausing;
        n.stateTimer = 0;
      }
      break;
    case kRaiderKnocked:
      n.animFrame = kMinionDown;
      ApplyGravity(n, 64);
      MoveByVelocity(n);
      if (++n.stateTimer > 1 && (n.hitFlags & HitFloor)) {
        n.vx = 0;
        n.state = kRaiderChoose;
      }
      break;
    default:
      break;
  }
  n.spriteRect = ByFacing(n, RaiderLeft, RaiderRight, n.animFrame, kMinionFrames);
  if (n.state == kRaiderFlickering && n.stateTimer % 2 == 0) n.spriteRect = kNoPicture;
}

// Grows in over 16 frames, then (shootable, 2 to the touch) hops at the player five times (vy
// -1536, 512 across), resting 10 frames between, and then drops out of the map. Gravity 64.
void ActSummonedHopper(Npc& n) {
  if (!Grown(n, HopperGrow)) return;
  switch (n.state) {
    case kHopperHop:
      FacePlayer(n);
      Hop(n, -1536, 512);
      n.state = kHopperAir;
      n.stateTimer = 0;
      ++n.counter1;
      break;
    case kHopperAir:
      if (++n.stateTimer > 1 && (n.hitFlags & HitFloor)) {
        n.vx = 0;
        n.state = kHopperRest;
        n.stateTimer = 0;
      }
      break;
    case kHopperRest:
      if (++n.stateTimer >= 10) n.state = n.counter1 < 5 ? kHopperHop : kHopperLeaving;
      break;
    case kHopperLeaving:
      SetTrait(n, TraitIgnoreMap);
      if (BelowMap(n)) {
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  ApplyGravity(n, 64);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, HopperLeft, HopperRight, n.state == kHopperRest ? 0 : 1, 2);
}

// Grows in over 16 frames, then (shootable, 2 to the touch) flies along its facing
// (acceleration 16) bobbing round its start height (pull 64, cap 512); it is gone once it
// leaves the map.
void ActSummonedFlier(Npc& n) {
  if (n.state == 0) n.targetY = n.y;
  if (!Grown(n, FlierGrow)) return;
  n.vx = Clamp(n.vx + FacingSign(n) * 16, kSpeedCap);
  PullTowardsHeight(n, 64, 512);
  MoveByVelocity(n);
  if (OutsideMap(n)) {
    n.status = 0;
    return;
  }
  Animate(n, 3, 0, 1);
  n.spriteRect = ByFacing(n, FlierLeft, FlierRight, n.animFrame, 2);
}
