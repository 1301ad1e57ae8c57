// Behaviour routines of the Warren's creatures (sheet Warren): the wall circler and its
// fragments, the legged walker and its legs, the scrapper, the armoured crawler, the scripted
// boulder and the bouncing rock.
#include <cstdlib>

#include "audio/sound.h"
#include "common/random.h"
#include "content/layout.h"
#include "npc/angle.h"
#include "npc/idioms.h"
#include "npc/mid_common.h"
#include "npc/routines_030_059.h"
#include "npc/routines_060_089.h"
#include "npc/routines_120_149.h"
#include "npc/routines_150_180.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "script/flags.h"
#include "world/camera.h"

namespace {

// The wall circler's surfaces, in its counter1: what it holds (its layout's order).
enum CirclerSurface : int32_t { kHoldsFloor = 0, kHoldsLeftWall, kHoldsCeiling, kHoldsRightWall };

struct Step {
  int32_t dx, dy;
};
// Towards the surface held.
constexpr Step kPush[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
// Along the surface: clockwise (facing right) and anticlockwise (facing left).
constexpr Step kClockwise[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr Step kAnticlockwise[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
// The contact bit of each surface.
constexpr uint32_t kHoldBit[4] = {HitFloor, HitLeftWall, HitCeiling, HitRightWall};

// The contact bit of a block met moving along `s`.
uint32_t AheadBit(const Step& s) {
  if (s.dx > 0) return HitRightWall;
  if (s.dx < 0) return HitLeftWall;
  return s.dy > 0 ? HitFloor : HitCeiling;
}

}  // namespace

// Crawls round the edges of blocks: each frame it pushes 32 towards the surface it holds and
// 32 along it, clockwise facing right and anticlockwise facing left (speed cap 512 on each axis,
// half speed while it shakes). A block ahead becomes the surface it holds (an inner corner);
// losing the surface it held swings it round the outer corner onto the next face, once it has
// touched the surface it turned to. At 100 life or less it bursts into ten fragments (type 45)
// with eight smoke puffs and sound 25.
void ActWallCircler(Npc& n) {
  if (n.life <= 100) {
    for (int i = 0; i < 10; ++i) {
      SpawnNpc(NpcBouncingFragment, n.x, n.y, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
    }
    SpawnSmoke(n.x, n.y, n.viewBox.back, 8);
    PlaySoundEffect(SoundLeap, SoundPlayOnce);
    SetFlag(n.flagId);
    n.status = 0;
    return;
  }
  if (n.state == 0) {
    n.state = 1;
    n.counter1 = kHoldsFloor;
    n.counter2 = 0;  // 1 once it touches the surface it holds
  }
  const bool clockwise = n.direction != DirLeft;
  const Step* along = clockwise ? kClockwise : kAnticlockwise;
  int32_t held = n.counter1 & 3;
  if (n.hitFlags & AheadBit(along[held])) {
    held = (held + (clockwise ? 3 : 1)) & 3;
    n.counter2 = 1;
  } else if (n.hitFlags & kHoldBit[held]) {
    n.counter2 = 1;
  } else if (n.counter2 == 1) {
    held = (held + (clockwise ? 1 : 3)) & 3;
    n.counter2 = 0;
  }
  n.counter1 = held;
  n.vx = Clamp(n.vx + (kPush[held].dx + along[held].dx) * 32, 512);
  n.vy = Clamp(n.vy + (kPush[held].dy + along[held].dy) * 32, 512);
  MoveHalfWhileShaking(n);
  Animate(n, 4, 0, 1);
  const int32_t frame = held * 2 + n.animFrame;
  n.spriteRect = clockwise ? layout::warren::CirclerClockwise(frame)
                           : layout::warren::CirclerAnticlockwise(frame);
}

// Flies off at a random 256-512 on each axis (either way) and bounces off every surface: a
// contact turns the speed on that axis away from it. Speed cap 512, half speed while shaking.
void ActBouncingFragment(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.vx2 = RandomRange(256, 512) * (RandomRange(0, 1) == 0 ? -1 : 1);
    n.vy2 = RandomRange(256, 512) * (RandomRange(0, 1) == 0 ? -1 : 1);
  }
  // The map pass zeroes vy at floors and ceilings, so the flight is kept in vx2, vy2.
  if (n.hitFlags & HitLeftWall) n.vx2 = std::abs(n.vx2);
  if (n.hitFlags & HitRightWall) n.vx2 = -std::abs(n.vx2);
  if (n.hitFlags & HitCeiling) n.vy2 = std::abs(n.vy2);
  if (n.hitFlags & HitFloor) n.vy2 = -std::abs(n.vy2);
  n.vx = Clamp(n.vx2, 512);
  n.vy = Clamp(n.vy2, 512);
  MoveHalfWhileShaking(n);
  Animate(n, 3, 0, 1);
  n.spriteRect = layout::warren::Fragment(n.animFrame);
}

// A leg of a legged walker: stands 10 px from its walker's centre at its own angle offset
// (counter2) plus the walker's leg angle; while it touches the ground it pushes the walker on
// along its facing. With its walker gone it is a death marker with four smoke puffs.
void ActWalkerLeg(Npc& n) {
  if (!ParentAlive(n)) {
    PuffSmoke(n, 4);
    ReplaceWithDeathMarker(&n);
    return;
  }
  Npc& body = *n.parent;
  if (n.state == 0) n.state = 1;
  if (n.hitFlags & HitFloor) body.vx = Clamp(body.vx + FacingSign(body) * 64, 767);
  const int32_t a = n.counter2 + body.counter1;
  n.x = body.x + AngleCos(a) * 10;
  n.y = body.y + AngleSin(a) * 10;
  n.spriteRect = layout::warren::WalkerLeg;
}

// Rolls along on two legs (type 53, half a turn apart) whose angle it turns by 6 a frame in
// its facing; gravity 128, speed cap 767. Held still for 60 frames in a row it shakes for 50
// and dies: eight smoke puffs, sound 25, a death marker.
void ActLeggedWalker(Npc& n) {
  enum : int32_t { kRolling = 1, kDying = 2 };
  switch (n.state) {
    case 0:
      n.state = kRolling;
      for (int32_t offset : {0, 128}) {
        Npc* leg = SpawnChild(NpcWalkerLeg, n.x, n.y, 0, 0, n.direction, &n, kSpawnedNpcFirstSlot);
        if (leg != nullptr) leg->counter2 = offset;
      }
      n.vx2 = n.x;
      [[fallthrough]];
    case kRolling:
      n.counter1 = (n.counter1 + FacingSign(n) * 6) & 0xFF;
      n.counter2 = std::abs(n.x - n.vx2) < Pixels(1) / 8 ? n.counter2 + 1 : 0;
      n.vx2 = n.x;
      if (n.counter2 >= 60) {
        n.state = kDying;
        n.stateTimer = 0;
        n.targetX = n.x;
      }
      n.animFrame = 0;
      break;
    case kDying:
      n.animFrame = 1;
      n.vx = 0;
      n.x = n.targetX + (n.stateTimer % 2 == 0 ? Pixels(1) : -Pixels(1));
      if (++n.stateTimer >= 50) {
        SpawnSmoke(n.x, n.y, n.viewBox.back, 8);
        PlaySoundEffect(SoundLeap, SoundPlayOnce);
        SetFlag(n.flagId);
        ReplaceWithDeathMarker(&n);
        return;
      }
      break;
    default:
      break;
  }
  ApplyGravity(n, 128);
  n.vx = Clamp(n.vx, 767);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, layout::warren::WalkerLeft, layout::warren::WalkerRight, n.animFrame);
}

// Leaps in (vy -1024, 256 along its facing) through the map, meeting it from the top of the
// arc; lands and paces, accelerating 64 a frame along its facing (cap 1024), turning at walls
// and every 10 frames once 50 have passed since it came; shootable from its 35th frame. Hurt,
// it is thrown up (vy -1024), neither shootable nor harmful, and once it lands it lies still
// and can be talked to. Gravity 64, falls capped at 1024.
void ActScrapper(Npc& n) {
  enum : int32_t { kRising = 1, kFalling = 2, kPacing = 3, kThrown = 10, kLying = 12 };
  if (n.state < kThrown) {
    ++n.counter1;
    if (n.counter1 == 35) n.traits |= TraitShootable;
    if (n.shake != 0) {
      n.state = kThrown;
      n.vy = -1024;
      n.vx = 0;
      n.contactDamage = 0;
      n.traits &= static_cast<uint16_t>(~(TraitShootable | TraitIgnoreMap));
    }
  }
  switch (n.state) {
    case 0:
      n.traits |= TraitIgnoreMap;
      Hop(n, -1024, 256);
      n.state = kRising;
      n.animFrame = 3;
      break;
    case kRising:
      if (n.vy >= 0) {
        n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
        n.state = kFalling;
      }
      break;
    case kFalling:
      if (n.hitFlags & HitFloor) {
        n.state = kPacing;
        n.vx = 0;
        n.animFrame = 0;
      }
      break;
    case kPacing:
      // Each turn starts the pace again from a standstill.
      if (n.counter1 > 50 && (n.counter1 - 50) % 10 == 0) {
        TurnAround(n);
        n.vx = 0;
      } else if (TurnAtWall(n)) {
        n.vx = 0;
      }
      n.vx = Clamp(n.vx + FacingSign(n) * 64, 1024);
      Animate(n, 4, 1, 2);
      break;
    case kThrown:
      n.animFrame = 4;
      if ((n.hitFlags & HitFloor) && n.vy >= 0) {
        n.state = kLying;
        n.vx = 0;
        n.traits |= TraitInteractive;
      }
      break;
    case kLying:
      n.animFrame = 5;
      n.vx = 0;
      break;
    default:
      break;
  }
  n.vy += 64;
  if (n.vy > 1024) n.vy = 1024;
  MoveByVelocity(n);
  n.spriteRect =
      ByFacing(n, layout::warren::ScrapperLeft, layout::warren::ScrapperRight, n.animFrame);
}

// Shelled (stopping bullets, not shootable) until the player is within 320 px across, 160 px
// above and 64 px below; then it walks at 256, turning at walls, shootable. Whenever a missile
// blast (weapon code 6) is live it withdraws into its shell for 100 frames. Gravity 64.
void ActArmouredCrawler(Npc& n) {
  enum : int32_t { kWaiting = 1, kWalking = 2, kWithdrawn = 3 };
  constexpr int32_t kMissileBlasts = 6;
  auto shelled = [&n](bool in_shell) {
    n.traits = in_shell ? static_cast<uint16_t>((n.traits | TraitBlocksBullets) & ~TraitShootable)
                        : static_cast<uint16_t>((n.traits | TraitShootable) & ~TraitBlocksBullets);
    if (in_shell) {
      n.vx = 0;
      n.animFrame = 2;
    }
  };
  switch (n.state) {
    case 0:
      n.state = kWaiting;
      [[fallthrough]];
    case kWaiting:
      shelled(true);
      if (PlayerWithin(n, 320, 320, 160, 64)) {
        n.state = kWalking;
        FacePlayer(n);
      }
      break;
    case kWithdrawn:
      shelled(true);
      if (++n.stateTimer >= 100) n.state = kWalking;
      break;
    default:
      break;
  }
  if (n.state == kWalking) {
    if (CountBulletsOfWeapon(kMissileBlasts) > 0) {
      n.state = kWithdrawn;
      n.stateTimer = 0;
      shelled(true);
    } else {
      shelled(false);
      WalkAndTurn(n, 256);
      Animate(n, 6, 0, 1);
    }
  }
  ApplyGravity(n, 64);
  MoveByVelocity(n);
  n.spriteRect =
      ByFacing(n, layout::warren::ArmouredLeft, layout::warren::ArmouredRight, n.animFrame);
}

// A boulder the script moves: state 10 jitters it a pixel either side of where it stood,
// changing every 3 frames; state 20 throws it (vy -1024, 256 along its facing, sound 25), and
// it lands with sound 35 and quake 40. Gravity 16.
void ActScriptedBoulder(Npc& n) {
  switch (n.state) {
    case 10:
      n.state = 11;
      n.targetX = n.x;
      n.stateTimer = 0;
      [[fallthrough]];
    case 11:
      if (n.stateTimer % 3 == 0) {
        n.x = n.targetX + ((n.stateTimer / 3) % 2 == 0 ? Pixels(1) : -Pixels(1));
      }
      ++n.stateTimer;
      break;
    case 20:
      n.state = 21;
      Hop(n, -1024, 256);
      PlaySoundEffect(SoundLeap, SoundPlayOnce);
      break;
    case 21:
      if ((n.hitFlags & HitFloor) && n.vy >= 0) {
        n.state = 22;
        n.vx = 0;
        PlaySoundEffect(SoundBigExplosion, SoundPlayOnce);
        StartQuake(40);
      }
      break;
    default:
      break;
  }
  Fall(n, 16);
  n.spriteRect = layout::warren::Boulder;
}

// Flies straight (along its facing at 512 when it was given no speed); its first contact
// throws it back from that surface at 512 (sound 31), and then it falls with gravity 64; the
// next landing ends it with a puff (caret 2).
void ActBouncingRock(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      if (n.vx == 0 && n.vy == 0) n.vx = FacingSign(n) * 512;
      break;
    case 1:
      if (n.hitFlags & (HitLeftWall | HitRightWall | HitCeiling | HitFloor)) {
        if (n.hitFlags & HitLeftWall) n.vx = 512;
        if (n.hitFlags & HitRightWall) n.vx = -512;
        if (n.hitFlags & HitCeiling) n.vy = 512;
        if (n.hitFlags & HitFloor) n.vy = -512;
        PlaySoundEffect(SoundGlance, SoundPlayOnce);
        n.state = 2;
      }
      break;
    case 2:
      ApplyGravity(n, 64);
      if ((n.hitFlags & HitFloor) && n.vy >= 0) {
        SpawnCaret(n.x, n.y, CaretPuff, 0);
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  Animate(n, 3, 0, 1);
  n.spriteRect = layout::warren::Rock(n.animFrame);
}
