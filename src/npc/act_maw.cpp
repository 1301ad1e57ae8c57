// What lives on the burrowing spitter's sheet (Maw): its bouncing spit, and the flying fish of
// the Isle's underside with the current that sends them (also the final boss's fish, drawn from
// the same places of its own sheet).
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/routines_030_059.h"
#include "npc/routines_331_360.h"
#include "projectiles/caret.h"
#include "world/map.h"

namespace {

constexpr int32_t kSpitGravity = 5;
constexpr int32_t kSpitLifetime = 750;

void EndWithPuff(Npc& n) {
  SpawnCaret(n.x, n.y, CaretPuff, 0);
  ReplaceWithDeathMarker(&n);
}

bool OutsideMap(const Npc& n) {
  int16_t width = 0, height = 0;
  GetMapData(nullptr, &width, &height);
  return n.x < -Tiles(1) || n.y < -Tiles(1) || n.x > Tiles(width) || n.y > Tiles(height);
}

}  // namespace

// A gob of spit: falls slowly (gravity 5), turns back at walls and hops (vy -256) off the floor;
// its third landing ends it in a puff. Thrown facing right it is hard: shots cannot hurt it, it
// stops them, and its first landing ends it. It lasts 750 frames at most.
void ActBouncingSpit(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    if (n.direction == DirRight) {
      n.traits = static_cast<uint16_t>((n.traits & ~TraitShootable) | TraitBlocksBullets);
    }
  }
  if (((n.hitFlags & HitLeftWall) && n.vx < 0) || ((n.hitFlags & HitRightWall) && n.vx > 0)) {
    n.vx = -n.vx;
  }
  if ((n.hitFlags & HitFloor) && n.vy >= 0) {
    if (++n.counter1 >= 3 || n.direction == DirRight) {
      EndWithPuff(n);
      return;
    }
    n.vy = -256;
  }
  if (++n.stateTimer > kSpitLifetime) {
    EndWithPuff(n);
    return;
  }
  ApplyGravity(n, kSpitGravity);
  MoveByVelocity(n);
  Animate(n, 4, 0, 1);
  n.spriteRect =
      n.direction == DirRight ? layout::maw::HardSpit(n.animFrame) : layout::maw::Spit(n.animFrame);
}

// Swims along its facing (32 a frame, cap 1024), weaving round the height it started at (pull
// 256/128 from a random start); once out of the map it is gone, leaving a death marker.
void ActFlyingFish(Npc& n) {
  if (n.state == 0) {
    UseHomeSheet(n, "Maw", "Seer");
    n.state = 1;
    n.targetY = n.y;
    n.vy = RandomRange(-512, 512);
  }
  n.vx = Clamp(n.vx + FacingSign(n) * 32, 1024);
  PullTowards(n.vy, n.y, n.targetY, 256, 128, 1024);
  MoveByVelocity(n);
  if (OutsideMap(n)) {
    ReplaceWithDeathMarker(&n);
    return;
  }
  Animate(n, 4, 0, 1);
  n.spriteRect = n.direction == DirLeft ? layout::maw::FishLeft(n.animFrame)
                                        : layout::maw::FishRight(n.animFrame);
}

// Unseen; every 0 to 40 frames (drawn anew each time) a flying fish leaps out within 16 px of
// its height, swimming its way.
void ActFlyingFishSource(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.counter1 = RandomRange(0, 40);
  }
  if (--n.counter1 < 0) {
    SpawnNpc(NpcFlyingFish, n.x, n.y + Pixels(RandomRange(-16, 16)), 0, 0, n.direction, nullptr,
             kSpawnedNpcFirstSlot);
    n.counter1 = RandomRange(0, 40);
  }
  n.spriteRect = kNoPicture;
}
