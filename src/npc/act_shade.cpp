// Behaviour routines of the Windy Cave's creatures (sheet Shade): the racing crawler (also
// spawned by the patrolling core, drawn then from its sheet), the puffer, the tile crawler and
// the wall leaper.
#include <cstdlib>

#include "audio/sound.h"
#include "common/random.h"
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/mid_common.h"
#include "npc/routines_271_300.h"
#include "npc/routines_301_330.h"
#include "npc/routines_331_360.h"
#include "world/map.h"

namespace {

static_assert(layout::shade::Crawler2(0).left == layout::core2::Crawler2(0).left &&
                  layout::shade::Crawler2(0).top == layout::core2::Crawler2(0).top &&
                  layout::shade::kCrawler2Count == layout::core2::kCrawler2Count,
              "the racing crawler is drawn from the same rectangles on the Shade and Core2 sheets");

}  // namespace

// Drifts left at 512 while it falls up (direction 1) or down (any other; gravity 64, cap 1535)
// until it meets the ceiling or the floor; then (sound 44) it races off along it towards the
// player's side at 1024, through the map, throwing a dust puff (type 287) every 4 frames, and
// is gone within 8 px of the map's sides. Drawn from the patrolling core's sheet in its arena.
void ActCrawler2(Npc& n) {
  enum : int32_t { kFalling = 1, kRacing = 2 };
  if (n.state == 0) {
    n.state = kFalling;
    n.surface = StageSheetOf("Shade", "Core2", n.surface);
    n.counter1 = n.direction == DirUp ? -1 : 1;  // the way it falls
    n.direction = DirLeft;
  }
  switch (n.state) {
    case kFalling:
      n.vx = -512;
      n.vy = Clamp(n.vy + n.counter1 * 64, kSpeedCap);
      if (n.hitFlags & (n.counter1 < 0 ? HitCeiling : HitFloor)) {
        PlaySoundEffect(SoundMissileBlast, SoundPlayOnce);
        n.state = kRacing;
        n.vy = 0;
        n.vx = GamePlayer.x < n.x ? -1024 : 1024;
        n.traits |= TraitIgnoreMap;
      }
      break;
    case kRacing:
      if (n.stateTimer++ % 4 == 0) {
        SpawnNpc(NpcDustPuff, n.x, n.y + n.counter1 * Pixels(6), 0, 0, DirLeft, nullptr,
                 kSpawnedNpcFirstSlot);
      }
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  if (n.state == kRacing && BeyondMapSides(n, -8)) {
    n.status = 0;
    return;
  }
  n.direction = n.vx < 0 ? DirLeft : DirRight;
  Animate(n, n.state == kRacing ? 1 : 4, 0, 1);
  const int32_t row = (n.counter1 < 0 ? 2 : 0) + (n.direction == DirLeft ? 0 : 1);
  n.spriteRect = layout::shade::Crawler2(row * 2 + n.animFrame);
}

// Asleep until the player is within 240 px across and 192 px up or down; then it puffs up in
// place for 50 frames (falling asleep again if he leaves 320 x 240 px) and dashes at him for
// 50 frames (aimed within 3 of his angle, twice the unit speed), rebounding from walls, floor
// and ceiling and buoyed up (32 a frame) in water; then puffs again.
void ActPuffer(Npc& n) {
  enum : int32_t { kAsleep = 1, kPuffing = 2, kDashing = 3 };
  switch (n.state) {
    case 0:
      n.state = kAsleep;
      [[fallthrough]];
    case kAsleep:
      n.vx = n.vy = 0;
      n.animFrame = 0;
      if (PlayerNear(n, 240, 192)) {
        n.state = kPuffing;
        n.stateTimer = 0;
      }
      break;
    case kPuffing:
      n.vx = n.vy = 0;
      FacePlayer(n);
      n.animFrame = 1 + (n.stateTimer / 4) % 2;
      if (!PlayerInRange(n)) {
        n.state = kAsleep;
        break;
      }
      if (++n.stateTimer >= 50) {
        n.state = kDashing;
        n.stateTimer = 0;
        AimAtPlayer(n.x, n.y, 3, 2, &n.vx2, &n.vy2);
        n.vx = n.vx2;
        n.vy = n.vy2;
      }
      break;
    case kDashing:
      // The map pass zeroes vy at floors and ceilings, so the dash is kept in vx2, vy2.
      if (n.hitFlags & HitLeftWall) n.vx2 = std::abs(n.vx2);
      if (n.hitFlags & HitRightWall) n.vx2 = -std::abs(n.vx2);
      if (n.hitFlags & HitCeiling) n.vy2 = std::abs(n.vy2);
      if (n.hitFlags & HitFloor) n.vy2 = -std::abs(n.vy2);
      if (n.hitFlags & HitWater) n.vy2 -= 32;
      n.vx = n.vx2;
      n.vy = n.vy2;
      n.direction = n.vx < 0 ? DirLeft : DirRight;
      n.animFrame = 3 + (n.stateTimer / 3) % 2;
      if (++n.stateTimer >= 50) {
        n.state = kPuffing;
        n.stateTimer = 0;
        n.vx = n.vy = 0;
      }
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, layout::shade::PufferLeft, layout::shade::PufferRight, n.animFrame);
}

// Clears the tile it starts in (tile 0, inside the map only), then crawls round the inside of
// its cavity: left until a wall, up until a ceiling, right until a wall, down until the floor
// (acceleration 64, cap 1024). Facing right it starts with the rightward leg.
void ActTileCrawler(Npc& n) {
  enum : int32_t { kLeft = 1, kUp = 2, kRight = 3, kDown = 4 };
  if (n.state == 0) {
    if (n.x + kTile / 2 >= 0 && n.y + kTile / 2 >= 0) {
      ChangeTile((n.x + kTile / 2) / kTile, (n.y + kTile / 2) / kTile, 0);
    }
    n.state = n.direction == DirRight ? kRight : kLeft;
  }
  switch (n.state) {
    case kLeft:
      n.vy = 0;
      n.vx = Clamp(n.vx - 64, 1024);
      if (n.hitFlags & HitLeftWall) {
        n.state = kUp;
        n.vx = 0;
      }
      break;
    case kUp:
      n.vx = 0;
      n.vy = Clamp(n.vy - 64, 1024);
      if (n.hitFlags & HitCeiling) {
        n.state = kRight;
        n.vy = 0;
      }
      break;
    case kRight:
      n.vy = 0;
      n.vx = Clamp(n.vx + 64, 1024);
      if (n.hitFlags & HitRightWall) {
        n.state = kDown;
        n.vx = 0;
      }
      break;
    case kDown:
      n.vx = 0;
      n.vy = Clamp(n.vy + 64, 1024);
      if (n.hitFlags & HitFloor) {
        n.state = kLeft;
        n.vy = 0;
      }
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  Animate(n, 3, 0, 1);
  n.spriteRect = layout::shade::TileCrawler(n.animFrame);
}

// Clings to a wall (facing right it holds a wall on its left and leaps right; facing left the
// mirror). When the player comes within 128 px of its height it crouches 13 frames and leaps
// out: 1792 along its facing, losing 42 a frame (so it comes back), sound 6, closing on the
// player's height at up to 170 a frame. Back against its wall it rests 16 frames and clings.
void ActWallLeaper(Npc& n) {
  enum : int32_t { kClinging = 1, kCrouching = 2, kLeaping = 3, kResting = 4 };
  switch (n.state) {
    case 0:
      n.state = kClinging;
      n.targetX = n.x;
      [[fallthrough]];
    case kClinging:
      n.vx = n.vy = 0;
      n.animFrame = 0;
      if (GamePlayer.y > n.y - Pixels(128) && GamePlayer.y < n.y + Pixels(128)) {
        n.state = kCrouching;
        n.stateTimer = 0;
      }
      break;
    case kCrouching:
      n.animFrame = 1;
      if (++n.stateTimer >= 13) {
        n.state = kLeaping;
        n.vx = FacingSign(n) * 1792;
        PlaySoundEffect(SoundGhost, SoundPlayOnce);
      }
      break;
    case kLeaping: {
      n.animFrame = 2;
      n.vx = Clamp(n.vx - FacingSign(n) * 42, 1792);
      n.vy = Clamp(GamePlayer.y - n.y, 170);
      // Coming back, it stops at its wall, or where it set off from when no wall is there.
      const bool returning = FacingSign(n) * n.vx < 0;
      const bool at_wall = (n.hitFlags & (n.direction == DirRight ? HitLeftWall : HitRightWall));
      const bool past_start = FacingSign(n) * (n.x + n.vx - n.targetX) < 0;
      if (returning && (at_wall || past_start)) {
        if (past_start && !at_wall) n.x = n.targetX;
        n.state = kResting;
        n.stateTimer = 0;
        n.vx = n.vy = 0;
      }
      break;
    }
    case kResting:
      n.animFrame = 0;
      n.vx = n.vy = 0;
      if (++n.stateTimer >= 16) n.state = kClinging;
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, layout::shade::LeaperLeft, layout::shade::LeaperRight, n.animFrame);
}
