// Stone that flies and falls: the blocks flying through the storm and their source, the blocks
// and rocks that fall (the sanctum's, the warden's and the Final Hollow's), and the lightning
// pillar the press calls down.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_endgame_shared.h"
#include "npc/routines_271_300.h"
#include "npc/routines_301_330.h"
#include "npc/routines_331_360.h"
#include "projectiles/caret.h"
#include "world/camera.h"

namespace {

// ---- Falling stone ----

enum : int32_t { kFadingIn = 1, kFalling = 10, kBounced = 20 };
constexpr int32_t kFallCap = 1792;
constexpr int32_t kCollideBelow = 128;  // pixels below its start before it meets the map

struct FallPlan {
  int32_t landing_sound;
  int32_t landing_puffs;
  bool puffs_below;           // the landing's puffs under it rather than round it
  bool smokes_while_falling;  // a puff every other frame
};

// Falls (gravity 64, cap 1792) dealing 10 while above the player, meeting the map once 128 px
// below where it started; on landing it bounces (vy -512, quake 10, the plan's sound and puffs)
// and falls out of the map through everything. False once it is gone.
bool FallThenBounce(Npc& n, const FallPlan& plan) {
  if (n.state == kFalling) {
    if (!(n.traits & TraitIgnoreMap) && (n.hitFlags & HitFloor)) {
      n.state = kBounced;
      n.vy = -512;
      SetTrait(n, TraitIgnoreMap);
      PlaySoundEffect(plan.landing_sound, SoundPlayOnce);
      StartQuake(10);
      for (int32_t i = 0; i < plan.landing_puffs; ++i) {
        const int32_t dx = Pixels(RandomRange(-12, 12));
        const int32_t dy = plan.puffs_below ? n.hitBox.bottom : Pixels(RandomRange(-12, 12));
        SpawnNpc(NpcSmoke, n.x + dx, n.y + dy, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
      }
    } else if (n.y > n.targetY + Pixels(kCollideBelow)) {
      ClearTrait(n, TraitIgnoreMap);
    }
    if (plan.smokes_while_falling && n.stateTimer % 2 == 0) {
      SpawnNpc(NpcSmoke, n.x, n.y - n.hitBox.top, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
    }
  }
  ++n.stateTimer;
  n.vy += 64;
  if (n.vy > kFallCap) n.vy = kFallCap;
  MoveByVelocity(n);
  n.contactDamage = n.y < GamePlayer.y ? 10 : 0;
  if (BelowMap(n)) {
    n.status = 0;
    return false;
  }
  return true;
}

// The start every falling stone shares: it remembers its height and meets no map yet.
void StartFalling(Npc& n) {
  n.targetY = n.y;
  n.stateTimer = 0;
  SetTrait(n, TraitIgnoreMap);
}

void UseBoxes(Npc& n, int32_t half) {
  n.hitBox = {Pixels(half), Pixels(half), Pixels(half), Pixels(half)};
  n.viewBox = n.hitBox;
}

// ---- Flying blocks ----

constexpr int32_t kFlyTop = 8;  // pixels: the height band it rebounds in
constexpr int32_t kFlyBottom = 232;

// ---- The lightning pillar ----

enum : int32_t { kPillarFlicker = 1, kPillarStrike = 2 };
constexpr int32_t kPillarStrikeFrames = 7;

}  // namespace

// Flies across the storm (256-512 twice over along its facing, a random vy); one in ten is a big
// block with 16 px boxes. It rebounds between 8 px from the top of the map and 232 px, with two
// dust carets each time, and leaves the map as a death marker.
void ActFlyingBlock(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.counter1 = RandomRange(0, 9) == 0 ? 1 : 0;
    UseBoxes(n, n.counter1 == 1 ? 16 : 8);
    n.vx = FacingSign(n) * RandomRange(256, 512) * 2;
    n.vy = RandomRange(-512, 512);
  }
  if ((n.y < Pixels(kFlyTop) && n.vy < 0) || (n.y > Pixels(kFlyBottom) && n.vy > 0)) {
    n.vy = -n.vy;
    SpawnCaret(n.x, n.y, CaretDust, 0);
    SpawnCaret(n.x, n.y, CaretDust, 0);
  }
  MoveByVelocity(n);
  if (OutsideMap(n)) {
    ReplaceWithDeathMarker(&n);
    return;
  }
  n.spriteRect = n.counter1 == 1 ? layout::crypt::FlyingBlockBig : layout::crypt::FlyingBlockSmall;
}

// Invisible: every 0-200 frames (at random) it sends a flying block out along its facing, within
// 32 px of its height.
void ActFlyingBlockSource(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.counter1 = RandomRange(0, 200);
  }
  if (--n.counter1 <= 0) {
    const int32_t dy = Pixels(RandomRange(-32, 32));
    SpawnNpc(NpcFlyingBlock, n.x, n.y + dy, 0, 0, n.direction, nullptr, kSpawnedNpcFirstSlot);
    n.counter1 = RandomRange(0, 200);
  }
  n.spriteRect = kNoPicture;
}

// A falling block: big, or small (8 px boxes) when created facing right, and stopping bullets
// from the start; created facing up (1) it first fades in over 8 frames. It falls, dealing 10
// while above the player, bounces where it lands (sound 26, quake 10, smoke) and drops out of
// the map.
void ActFallingBlock2(Npc& n) {
  switch (n.state) {
    case 0:
      StartFalling(n);
      UseBoxes(n, n.direction == DirRight ? 8 : 16);
      if (n.direction == DirUp) {
        n.state = kFadingIn;
        ClearTrait(n, TraitBlocksBullets);
        n.contactDamage = 0;
        break;
      }
      SetTrait(n, TraitBlocksBullets);
      n.state = kFalling;
      [[fallthrough]];
    case kFalling:
    case kBounced:
      if (!FallThenBounce(n, {SoundThud, 4, false, false})) return;
      break;
    case kFadingIn:
      if (++n.stateTimer >= 8) {
        n.state = kFalling;
        n.stateTimer = 0;
        SetTrait(n, TraitBlocksBullets);
      }
      break;
    default:
      break;
  }
  n.spriteRect = n.direction == DirRight ? layout::crypt::BlockSmall : layout::crypt::BlockBig;
  // Fading in: seen on every other frame, then for good.
  if (n.state == kFadingIn && n.stateTimer % 2 == 0) n.spriteRect = kNoPicture;
}

// A falling rock: stops bullets; one of three pictures at random, turning through them as it
// falls; it deals 10 while above the player and bounces where it lands (sound 12, quake 10, two
// puffs under it), then drops out of the map.
void ActFallingRock(Npc& n) {
  if (n.state == 0) {
    StartFalling(n);
    n.state = kFalling;
    n.animFrame = RandomRange(0, 2);
  }
  if (!FallThenBounce(n, {SoundCrash, 2, true, false})) return;
  Animate(n, 4, 0, 2);
  n.spriteRect = Frame(layout::crypt::Rock, n.animFrame, 3);
}

// Like the falling block, with one of four pictures at random, a smoke puff every other frame
// while it falls and sound 12 where it lands.
void ActFallingBlock3(Npc& n) {
  if (n.state == 0) {
    StartFalling(n);
    n.state = kFalling;
    n.animFrame = RandomRange(0, 3);
    SetTrait(n, TraitBlocksBullets);
  }
  if (!FallThenBounce(n, {SoundCrash, 4, false, n.state == kFalling})) return;
  n.spriteRect = Frame(layout::ember::Block, n.animFrame, 4);
}

// Flickers where it will strike (sound 29) for 50 frames, then strikes: 10 to the touch, sound
// 101, three smoke puffs 84 px below where the bolt meets the ground, seven frames of 2 ticks,
// and it is gone.
void ActLightningPillar(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kPillarFlicker;
      n.stateTimer = 0;
      n.contactDamage = 0;
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      [[fallthrough]];
    case kPillarFlicker:
      n.spriteRect = n.stateTimer % 2 == 0 ? layout::crypt::Pillar(0) : kNoPicture;
      if (++n.stateTimer >= 50) {
        n.state = kPillarStrike;
        n.stateTimer = 0;
        n.animFrame = 0;
        n.animTimer = 0;
        n.contactDamage = 10;
        PlaySoundEffect(SoundSpellFlash, SoundPlayOnce);
        for (int i = 0; i < 3; ++i) {
          SpawnNpc(NpcSmoke, n.x + Pixels(RandomRange(-8, 8)), n.y + Pixels(84), 0, 0, DirLeft,
                   nullptr, kSpawnedNpcFirstSlot);
        }
      }
      return;
    case kPillarStrike:
      if (++n.animTimer >= 2) {
        n.animTimer = 0;
        if (++n.animFrame >= kPillarStrikeFrames) {
          n.status = 0;
          return;
        }
      }
      break;
    default:
      break;
  }
  n.spriteRect = Frame(layout::crypt::Pillar, n.animFrame + 1, kPillarStrikeFrames + 1);
}
