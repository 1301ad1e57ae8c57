// The sorceress, a mini-boss of fire, with her serpents and bats and their trails; and the
// patrolling core's small fire serpents, which sway the same way on a smaller path.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_endgame_shared.h"
#include "npc/routines.h"
#include "npc/routines_241_270.h"
#include "npc/routines_271_300.h"

namespace {

using namespace layout::witch;

enum : int32_t {
  kSorcFlickerIn = 1,
  kSorcDrop = 2,
  kSorcFalling = 3,
  kSorcCycle = 10,
  kSorcFacing = 11,
  kSorcCasting = 12,
  kSorcFadeOut = 20,
  kSorcFadeIn = 21,
  kSorcBats = 30,
  kSorcRaising = 31,
  kSorcDefeat = 500,
};
enum : int32_t { kSorcStand, kSorcCast, kSorcDown };
constexpr int32_t kSorcFrames = 3;
constexpr int32_t kSerpentSecond = 1024;  // a direction of 1024 or more: the second serpent

// ---- Serpents ----

struct Sway {
  int32_t across;  // the multiplier of the angle's cosine, grown to over the first frames
  int32_t down;    // the multiplier of its sine
  int32_t step;    // angle per frame
  bool grows;      // the multipliers grow from 0 over the first 64 frames
  int32_t trail;   // the type of its trail
};
constexpr int32_t kSerpentSpeed = 1024;

// Travels along its facing, its path swaying on a circle round the point that travels; a trail
// puff every frame; it leaves the map as a death marker. False once it is gone.
bool Slither(Npc& n, const Sway& sway) {
  if (n.state == 0) {
    n.state = 1;
    n.counter1 = 0;
    if (n.direction >= kSerpentSecond) {
      n.direction -= kSerpentSecond;
      n.counter1 = 128;
    }
    n.counter2 = 0;
    n.targetX = n.x;
    n.targetY = n.y;
  }
  n.targetX += FacingSign(n) * kSerpentSpeed;
  n.counter1 = (n.counter1 + sway.step) & 0xFF;
  int32_t across = sway.across, down = sway.down;
  if (sway.grows) {
    if (n.counter2 < 64) ++n.counter2;
    across = sway.across * n.counter2 / 64;
    down = sway.down * n.counter2 / 64;
  }
  n.x = n.targetX + AngleCos(n.counter1) * across;
  n.y = n.targetY + AngleSin(n.counter1) * down;
  SpawnNpc(sway.trail, n.x, n.y, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
  if (OutsideMap(n)) {
    ReplaceWithDeathMarker(&n);
    return false;
  }
  Animate(n, 4, 0, 1);
  return true;
}

}  // namespace

// Keeps the shared target point on herself, or on the spot she is moving to. She flickers in
// for 50 frames and drops (gravity 128), shootable and harmful (3); facing the player, after 80
// frames (sooner after 20 damage) she sends two fire serpents (sound 25); every third cycle she
// raises a ring of sixteen bats instead (sound 101). Between cycles she fades out (sound 29) to a
// random spot (tiles 5-35 across, 5-7 down) and fades in there. State 500 is her defeat.
void ActSorceressMiniBoss(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kSorcFlickerIn;
      n.stateTimer = 0;
      ClearTrait(n, TraitShootable);
      n.contactDamage = 0;
      [[fallthrough]];
    case kSorcFlickerIn:
    case kSorcFadeIn:
      n.animFrame = kSorcStand;
      if (++n.stateTimer < (n.state == kSorcFlickerIn ? 50 : 30)) break;
      n.state = kSorcDrop;
      [[fallthrough]];
    case kSorcDrop:
      n.state = kSorcFalling;
      n.stateTimer = 0;
      SetTrait(n, TraitShootable);
      n.contactDamage = 3;
      [[fallthrough]];
    case kSorcFalling:
      // Last frame's map pass, once it has run after her first fall.
      if (++n.stateTimer > 1 && (n.hitFlags & HitFloor)) n.state = kSorcCycle;
      break;
    case kSorcCycle:
      n.stateTimer = 0;
      n.counter2 = n.life;
      n.state = ++n.counter1 % 3 == 0 ? kSorcBats : kSorcFacing;
      [[fallthrough]];
    case kSorcFacing:
    case kSorcBats:
      FacePlayer(n);
      n.animFrame = kSorcStand;
      if (n.state == kSorcBats) {
        n.state = kSorcRaising;
        n.stateTimer = 0;
        n.animFrame = kSorcCast;
        for (int32_t i = 0; i < 16; ++i) {
          SpawnChild(NpcSorceressBat, n.x, n.y, AngleCos(i * 16) * 2, AngleSin(i * 16) * 2, DirLeft,
                     &n, kSpawnedNpcFirstSlot);
        }
        PlaySoundEffect(SoundSpellFlash, SoundPlayOnce);
      } else if (++n.stateTimer > 80 || n.life < n.counter2 - 20) {
        n.state = kSorcCasting;
        n.stateTimer = 0;
        n.animFrame = kSorcCast;
        const int32_t x = n.x + FacingSign(n) * Pixels(8);
        SpawnChild(NpcFireSerpent, x, n.y - Pixels(4), 0, 0, n.direction, &n, kSpawnedNpcFirstSlot);
        SpawnChild(NpcFireSerpent, x, n.y - Pixels(4), 0, 0, n.direction + kSerpentSecond, &n,
                   kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundLeap, SoundPlayOnce);
      }
      break;
    case kSorcCasting:
    case kSorcRaising:
      if (++n.stateTimer >= (n.state == kSorcCasting ? 30 : 40)) {
        n.state = kSorcFadeOut;
        n.stateTimer = 0;
        PlaySoundEffect(SoundConfirm, SoundPlayOnce);
        ClearTrait(n, TraitShootable);
        n.contactDamage = 0;
        n.targetX = Tiles(RandomRange(5, 35));
        n.targetY = Tiles(RandomRange(5, 7));
      }
      break;
    case kSorcFadeOut:
      n.animFrame = kSorcStand;
      if (++n.stateTimer >= 30) {
        n.x = n.targetX;
        n.y = n.targetY;
        n.vx = 0;
        n.vy = 0;
        n.state = kSorcFadeIn;
        n.stateTimer = 0;
        PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      }
      break;
    case kSorcDefeat:
      ClearTrait(n, TraitShootable);
      n.contactDamage = 0;
      n.animFrame = kSorcDown;
      break;
    default:
      break;
  }
  const bool flickering =
      n.state == kSorcFlickerIn || n.state == kSorcFadeOut || n.state == kSorcFadeIn;
  if (!flickering) {
    n.vy += 128;
    if (n.vy > kSpeedCap) n.vy = kSpeedCap;
    MoveByVelocity(n);
  }
  if (n.state == kSorcFadeOut) {
    SharedTargetPoint = {n.targetX, n.targetY};
  } else {
    SharedTargetPoint = {n.x, n.y};
  }
  n.spriteRect = ByFacing(n, SorceressLeft, SorceressRight, n.animFrame, kSorcFrames);
  if (flickering && n.stateTimer % 2 == 0) n.spriteRect = kNoPicture;
}

// Travels along its facing, swaying on a circle whose radius grows to 128 px across and 64 px
// up and down, trailing fire every frame; the second of a pair (direction 1024 or more) sways a
// half turn apart. It leaves the map as a death marker.
void ActFireSerpent(Npc& n) {
  if (!Slither(n, {128, 64, 3, true, NpcFireTrail})) return;
  n.spriteRect = ByFacing(n, SerpentLeft, SerpentRight, n.animFrame, 2);
}

// Three frames of flame, 4 ticks each, and gone.
void ActFireTrail(Npc& n) {
  if (AnimateOnceThenVanish(n, 3, 4)) n.spriteRect = Frame(Trail, n.animFrame, 3);
}

// Flies with its given speed, turning back from walls and thrown back at 512 from floor and
// ceiling, trailing fire every fourth frame; after 250 frames it leaves a death marker.
void ActSorceressBat(Npc& n) {
  if (++n.counter1 > 250) {
    ReplaceWithDeathMarker(&n);
    return;
  }
  if (((n.hitFlags & HitLeftWall) && n.vx < 0) || ((n.hitFlags & HitRightWall) && n.vx > 0)) {
    n.vx = -n.vx;
  }
  if (n.hitFlags & HitFloor) n.vy = -512;
  if (n.hitFlags & HitCeiling) n.vy = 512;
  MoveByVelocity(n);
  if (n.counter1 % 4 == 0) {
    SpawnNpc(NpcFireTrail, n.x, n.y, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
  }
  n.direction = n.vx < 0 ? DirLeft : DirRight;
  Animate(n, 3, 0, 1);
  n.spriteRect = ByFacing(n, BatLeft, BatRight, n.animFrame, 2);
}

// Like the fire serpent with a small fixed sway (4 px across, 6 px up and down) turning 24 a
// frame, trailing small flames.
void ActSmallFireSerpent(Npc& n) {
  if (!Slither(n, {4, 6, 24, false, NpcSmallFireTrail})) return;
  n.spriteRect =
      ByFacing(n, layout::core2::SerpentLeft, layout::core2::SerpentRight, n.animFrame, 2);
}

// Three frames of flame, 1 tick each, and gone.
void ActSmallFireTrail(Npc& n) {
  if (AnimateOnceThenVanish(n, 3, 1)) n.spriteRect = Frame(layout::core2::Trail, n.animFrame, 3);
}
