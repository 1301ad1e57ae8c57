// Behaviour routines of the Crown's skies (sheet Copter, the stage's second sheet on the
// Ledges and the Fall): the scrolling strip, the drifting bats and their source, the
// helicopter and its rotors, the flying platform and the smoke-trail mover (also called by the
// patrolling core, drawn then from its sheet at the same rectangles), the clouds and their
// source, the flying mount. (The rider, which the Rampart's mount brings too, is in
// act_moon.cpp.)
#include "common/random.h"
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/mid_common.h"
#include "npc/routines_181_210.h"
#include "npc/routines_241_270.h"
#include "npc/routines_271_300.h"
#include "npc/routines_331_360.h"

namespace {

constexpr bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
static_assert(SameRect(layout::copter::Rider, layout::moon::Rider),
              "the rider is drawn from the same rectangle on the Copter and Moon sheets");
static_assert(SameRect(layout::copter::FlyingPlatform, layout::core2::FlyingPlatform) &&
                  SameRect(layout::copter::SmokeTrail(0), layout::core2::SmokeTrail(0)) &&
                  SameRect(layout::copter::SmokeTrail(1), layout::core2::SmokeTrail(1)),
              "the flying platform and the smoke-trail mover are drawn from the same rectangles "
              "on the Copter and Core2 sheets");

// The clouds by size class: the speed of a rising one and of a drifting one, its picture.
struct CloudClass {
  int32_t rise;
  int32_t drift;
  Rect picture;
};
constexpr CloudClass kClouds[4] = {
    {4096, 1024, layout::copter::Cloud0},
    {2048, 512, layout::copter::Cloud1},
    {1024, 256, layout::copter::Cloud2},
    {512, 128, layout::copter::Cloud3},
};
// The cloud source's first slot by class: the far, small clouds are drawn first.
constexpr int32_t kCloudSlots[4] = {384, 128, 64, 0};

}  // namespace

// Moves left 6 px a frame and jumps 346 px right whenever it reaches x 304 px, so a band of
// strips streams past for ever; its picture by its facing.
void ActScrollingStrip(Npc& n) {
  n.x -= Pixels(6);
  if (n.x <= Pixels(304)) n.x += Pixels(346);
  n.spriteRect = n.direction == DirLeft ? layout::copter::StripLeft : layout::copter::StripRight;
}

// Goes silently once outside the map's sides. Otherwise, after a random 0-50 frames, it drifts
// along its facing at 256 while bobbing round its start height (pull 16, cap 768; it sets off
// downwards).
void ActDriftingBat(Npc& n) {
  if (BeyondMapSides(n, 0)) {
    n.status = 0;
    return;
  }
  switch (n.state) {
    case 0:
      n.targetY = n.y;
      n.stateTimer = RandomRange(0, 50);
      n.state = 1;
      [[fallthrough]];
    case 1:
      if (--n.stateTimer <= 0) {
        n.state = 2;
        n.vy = 768;
      }
      break;
    case 2:
      n.vx = FacingSign(n) * 256;
      PullTowardsHeight(n, 16, 768);
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  Animate(n, 3, 0, 1);
  n.spriteRect = ByFacing(n, layout::copter::BatLeft, layout::copter::BatRight, n.animFrame);
}

// Invisible: every 0-500 frames (drawn anew each time) it sends a drifting bat (type 242) in its
// own facing, within 32 px above or below its height.
void ActBatSource(Npc& n) {
  n.spriteRect = kNoPicture;
  if (n.state == 0) {
    n.state = 1;
    n.stateTimer = RandomRange(0, 500);
  }
  if (--n.stateTimer <= 0) {
    SpawnNpc(NpcDriftingBat, n.x, n.y + RandomRange(-32, 32) * kPx, 0, 0, n.direction, nullptr,
             kSpawnedNpcFirstSlot);
    n.stateTimer = RandomRange(0, 500);
  }
}

// The Crown's helicopter. It brings its two rotors (type 255: the main rotor, direction 0, and
// the tail rotor, direction 2) when it is made; state 20 starts them; state 30 lets out two
// passengers (types 223 and 40) and state 40 a third (type 93), at the cabin's door.
void ActHelicopter(Npc& n) {
  switch (n.state) {
    case 0:
      SpawnChild(NpcRotor, n.x, n.y, 0, 0, DirLeft, &n, kSpawnedNpcFirstSlot);
      SpawnChild(NpcRotor, n.x, n.y, 0, 0, DirRight, &n, kSpawnedNpcFirstSlot);
      n.state = 1;
      break;
    case 20:
      n.state = 21;
      break;
    case 30:
      SpawnNpc(NpcBystander3, n.x - Pixels(12), n.y + Pixels(12), 0, 0, n.direction, nullptr,
               kSpawnedNpcFirstSlot);
      SpawnNpc(NpcVillager, n.x + Pixels(4), n.y + Pixels(12), 0, 0, n.direction, nullptr,
               kSpawnedNpcFirstSlot);
      n.state = 31;
      break;
    case 40:
      SpawnNpc(NpcVillager4, n.x - Pixels(4), n.y + Pixels(12), 0, 0, n.direction, nullptr,
               kSpawnedNpcFirstSlot);
      n.state = 41;
      break;
    default:
      break;
  }
  n.spriteRect = layout::copter::Helicopter(n.direction == DirLeft ? 0 : 1);
}

// A rotor of its helicopter: the main rotor (direction 0) on the mast, the tail rotor (any other)
// at the end of the tail, which is on the side the helicopter faces away from. It spins, four
// frames of a tick, once the helicopter's state reaches 20; gone with its helicopter. One placed
// without a helicopter stands still where it was put.
void ActRotor(Npc& n) {
  const bool main = n.direction == DirLeft;
  if (n.state == 0) {
    n.state = 1;
    // The table's wide box is the main rotor's; the tail rotor is a 16 x 16 cell.
    if (!main) n.viewBox = {Pixels(8), Pixels(8), Pixels(8), Pixels(8)};
  }
  if (n.parent != nullptr) {
    if (!ParentAlive(n)) {
      n.status = 0;
      return;
    }
    const Npc& heli = *n.parent;
    if (main) {
      n.x = heli.x;
      n.y = heli.y - Pixels(26);
    } else {
      n.x = heli.x - FacingSign(heli) * Pixels(36);
      n.y = heli.y - Pixels(12);
    }
    if (heli.state >= 20 && ++n.animFrame > 3) n.animFrame = 0;
  }
  n.spriteRect =
      main ? layout::copter::MainRotor(n.animFrame) : layout::copter::TailRotor(n.animFrame);
}

// Flies left at 512, bobbing round its height (pull 16, cap 256; setting off downwards), and is
// gone 64 px beyond the map's left edge. While the player stands on it (above its centre by more
// than 4 px, within 24 px across) it sinks towards 144 px below its height; while he is beside
// it, pressing on a side, it is not solid for that frame so he is not caught on its edge.
void ActFlyingPlatform(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.targetY = n.y;
    n.vy = 256;
  }
  const int32_t dx = GamePlayer.x - n.x, dy = GamePlayer.y - n.y;
  const bool across = dx > -Pixels(24) && dx < Pixels(24);
  const bool riding =
      across && dy < -Pixels(4) && dy > -Pixels(32) && (GamePlayer.hitFlags & HitFloor) != 0;
  const bool beside = dx > -Pixels(32) && dx < Pixels(32) && dy >= -Pixels(4) && dy < Pixels(16);
  const int32_t height = n.targetY + (riding ? Pixels(144) : 0);
  if (n.y < height) {
    n.vy += 16;
  } else if (n.y > height) {
    n.vy -= 16;
  }
  n.vy = Clamp(n.vy, 256);
  n.vx = -512;
  if (beside) {
    n.traits &= static_cast<uint16_t>(~TraitSolidHard);
  } else {
    n.traits |= TraitSolidHard;
  }
  MoveByVelocity(n);
  if (n.x < Pixels(-8 - 64)) {
    n.status = 0;
    return;
  }
  n.spriteRect = layout::copter::FlyingPlatform;
}

// Moves left 8 px a frame, leaving a smoke puff each frame within 16 px behind it; two frames of
// 2 ticks; gone 32 px beyond the map's left edge.
void ActSmokeTrailMover(Npc& n) {
  n.x -= Pixels(8);
  SpawnNpc(NpcSmoke, n.x + RandomRange(0, 16) * kPx, n.y, 0, 0, DirLeft, nullptr,
           kSpawnedNpcFirstSlot);
  if (n.x < Pixels(-8 - 32)) {
    n.status = 0;
    return;
  }
  Animate(n, 2, 0, 1);
  n.spriteRect = layout::copter::SmokeTrail(n.animFrame);
}

// A cloud of size class 0-3 (its direction modulo 4; 0 the largest and nearest): directions
// 0-3 rise at 4096, 2048, 1024, 512; directions 4-7 drift left at 1024, 512, 256, 128. Its view
// box is its class's picture; it is gone once wholly above or left of the map.
void ActCloudLayer(Npc& n) {
  const CloudClass& c = kClouds[n.direction & 3];
  const bool rising = n.direction < 4;
  if (n.state == 0) {
    n.state = 1;
    const int32_t half_w = (c.picture.right - c.picture.left) / 2;
    const int32_t half_h = (c.picture.bottom - c.picture.top) / 2;
    n.viewBox = {Pixels(half_w), Pixels(half_h), Pixels(half_w), Pixels(half_h)};
    n.vx = rising ? 0 : -c.drift;
    n.vy = rising ? -c.rise : 0;
  }
  MoveByVelocity(n);
  if (n.y + n.viewBox.bottom < Pixels(-8) || n.x + n.viewBox.back < Pixels(-8)) {
    n.status = 0;
    return;
  }
  n.spriteRect = c.picture;
}

// Invisible: every 0-16 frames it makes a cloud (type 295) of a random class: facing left a
// rising one within 10 tiles either side of it, facing right a drifting one within 7 tiles above
// or below it; the far classes take the lower slots (384, 128, 64, 0 for classes 0-3) so they
// are drawn first.
void ActCloudSource(Npc& n) {
  n.spriteRect = kNoPicture;
  if (n.state == 0) {
    n.state = 1;
    n.stateTimer = RandomRange(0, 16);
  }
  if (--n.stateTimer > 0) return;
  n.stateTimer = RandomRange(0, 16);
  const int32_t cls = RandomRange(0, 3);
  if (n.direction == DirLeft) {
    SpawnNpc(NpcCloudLayer, n.x + RandomRange(-10, 10) * kTile, n.y, 0, 0, cls, nullptr,
             kCloudSlots[cls]);
  } else {
    SpawnNpc(NpcCloudLayer, n.x, n.y + RandomRange(-7, 7) * kTile, 0, 0, cls + 4, nullptr,
             kCloudSlots[cls]);
  }
}

// Hovers round a point 6 px left of and 16 px above where it was put (acceleration 8 on each
// axis, cap 512), carrying two parts of the player's picture (type 355, directions 3 and 2,
// from slot 170). State 20 flies off right: vx from -1024 growing by 16 a frame, vy from 512
// shrinking by 8, until it is past x 960 px, where it stops.
void ActFlyingMount(Npc& n) {
  switch (n.state) {
    case 0:
      n.targetX = n.x - Pixels(6);
      n.targetY = n.y - Pixels(16);
      SpawnChild(NpcAttachedPart, n.x, n.y, 0, 0, DirDown, &n, kPlacedNpcFirstSlot);
      SpawnChild(NpcAttachedPart, n.x, n.y, 0, 0, DirRight, &n, kPlacedNpcFirstSlot);
      n.state = 1;
      [[fallthrough]];
    case 1:
      SteerTowards(n.vx, n.x, n.targetX, 8, 512);
      SteerTowards(n.vy, n.y, n.targetY, 8, 512);
      break;
    case 20:
      n.state = 21;
      n.vx = -1024;
      n.vy = 512;
      [[fallthrough]];
    case 21:
      n.vx += 16;
      n.vy -= 8;
      if (n.x > Pixels(960)) {
        n.state = 22;
        n.vx = n.vy = 0;
      }
      break;
    default:
      n.vx = n.vy = 0;
      break;
  }
  MoveByVelocity(n);
  Animate(n, 4, 0, 1);
  n.spriteRect =
      ByFacing(n, layout::copter::FlyingMountLeft, layout::copter::FlyingMountRight, n.animFrame);
}
