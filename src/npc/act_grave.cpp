// The creatures of the Hollows' caves and the Boneyard (the Grave sheet): crawlers, bats, the
// bone thrower and its bones.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/angle.h"
#include "npc/idioms.h"
#include "npc/routines_000_029.h"
#include "npc/routines_030_059.h"
#include "npc/routines_060_089.h"
#include "npc/routines_120_149.h"
#include "projectiles/caret.h"
#include "world/map.h"

namespace {

constexpr int32_t kCrawlerGravity = 64;
constexpr int32_t kCrawlerAcceleration = 16;
constexpr int32_t kCrawlerTopSpeed = 1024;

Rect ByFacing(const Npc& n, Rect (*left)(int), Rect (*right)(int), int frame) {
  return n.direction == DirLeft ? left(frame) : right(frame);
}

// The crawlers' road: accelerates along its facing up to its top speed; against a wall it stops
// and moves to state 2 (what happens there is the type's own). Frames 0-1 roll, frame 2 waits.
void Crawl(Npc& n) {
  if (n.state == 0) n.state = 1;
  if (n.state == 1) {
    if (FacingWall(n)) {
      n.vx = 0;
      n.state = 2;
      n.stateTimer = 0;
      n.animFrame = 2;
    } else {
      n.vx = Clamp(n.vx + FacingSign(n) * kCrawlerAcceleration, kCrawlerTopSpeed);
      Animate(n, 4, 0, 1);
    }
  }
}

// A dropping or hanging bat flying at the player: acceleration 16 on each axis, capped at 512.
void FlyAtPlayer(Npc& n) {
  n.vx += n.x < GamePlayer.x ? 16 : -16;
  n.vy += n.y < GamePlayer.y ? 16 : -16;
  ClampSpeed(n, 512, 512);
}

// The bats' flutter round a home point near where they start, as the diving bat does it: a
// random speed and a point within 8 px, accelerating 16 towards it on each axis (cap 512).
void StartFlutter(Npc& n) {
  const int32_t a = RandomRange(0, 255);
  n.vx = AngleCos(a);
  n.targetX = n.x + AngleCos(a + 64) * 8;
  const int32_t b = RandomRange(0, 255);
  n.vy = AngleSin(b);
  n.targetY = n.y + AngleSin(b + 64) * 8;
}
void Flutter(Npc& n) {
  n.vx += n.x < n.targetX ? 16 : -16;
  n.vy += n.y < n.targetY ? 16 : -16;
  ClampSpeed(n, 512, 512);
}

}  // namespace

// Rolls along the floor; at a wall it stops, waits 60 frames and turns round.
void ActCrawler(Npc& n) {
  const int32_t was = n.state;
  Crawl(n);
  if (was == 2 && ++n.stateTimer >= 60) {
    TurnAround(n);
    n.state = 1;
    n.animFrame = 0;
  }
  Fall(n, kCrawlerGravity);
  n.spriteRect = ByFacing(n, layout::grave::CrawlerLeft, layout::grave::CrawlerRight, n.animFrame);
}

// Rolls like the crawler; stopped at a wall it turns to the open side and waits there until the
// player comes within 128 px on that side (and 64 px up or down).
void ActWaitingCrawler(Npc& n) {
  Crawl(n);
  if (n.state == 2) {
    n.state = 3;
    TurnAround(n);
  }
  if (n.state == 3) {
    const bool ahead =
        n.direction == DirLeft ? PlayerWithin(n, 128, 0, 64, 64) : PlayerWithin(n, 0, 128, 64, 64);
    if (ahead) {
      n.state = 1;
      n.animFrame = 0;
    }
  }
  Fall(n, kCrawlerGravity);
  n.spriteRect = ByFacing(n, layout::grave::WaiterLeft, layout::grave::WaiterRight, n.animFrame);
}

// Flutters round a home point facing the player; once it has fluttered 120 frames, a player
// passing within 8 px across and up to 96 px below makes it drop on him with the map on; landing
// sends it off again at double its speed, and the count starts over.
void ActDivingBat(Npc& n) {
  switch (n.state) {
    case 0:
      StartFlutter(n);
      n.counter1 = 0;
      n.state = 1;
      [[fallthrough]];
    case 1:
      FacePlayer(n);
      Flutter(n);
      if (n.counter1 >= 120 && PlayerWithin(n, 8, 8, 0, 96)) {
        n.vx /= 2;
        n.vy = 0;
        n.state = 3;
        n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
      } else if (n.counter1 < 120) {
        ++n.counter1;
      }
      break;
    case 3:
      ApplyGravity(n, 64);
      if (n.hitFlags & HitFloor) {
        n.vy = 0;
        n.vx *= 2;
        n.counter1 = 0;
        n.state = 1;
        n.traits |= TraitIgnoreMap;
      }
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  if (n.state == 3) {
    n.animFrame = 3;
  } else {
    Animate(n, 2, 0, 2);
  }
  n.spriteRect = ByFacing(n, layout::grave::DiverLeft, layout::grave::DiverRight, n.animFrame);
}

// Hangs from the ceiling blinking now and then. A player passing within 8 px across and up to
// 96 px below, or a hurt while the player is within 20 px across, makes it let go: it drops
// (gravity 32) for 20 frames, or until it lands or is level with the player, then flies at him,
// thrown back from the floor and the ceiling.
void ActHangingBat(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      n.animFrame = 0;
      [[fallthrough]];
    case 1:
    case 2:
      IdleAndBlink(n, 1, 0, 1);
      if (PlayerWithin(n, 8, 8, 0, 96) || (n.shake != 0 && PlayerWithin(n, 20, 20, 1000, 1000))) {
        n.state = 3;
        n.stateTimer = 0;
        n.animFrame = 2;
      }
      break;
    case 3:
      ApplyGravity(n, 32);
      if (++n.stateTimer >= 20 || (n.hitFlags & HitFloor) || n.y >= GamePlayer.y) {
        n.state = 4;
        n.animFrame = 3;
        n.animTimer = 0;
      }
      break;
    case 4:
      FacePlayer(n);
      FlyAtPlayer(n);
      if (n.hitFlags & HitFloor) n.vy = -512;
      if (n.hitFlags & HitCeiling) n.vy = 512;
      Animate(n, 2, 3, 5);
      break;
    default:
      break;
  }
  if (n.state >= 3) MoveByVelocity(n);
  n.spriteRect = ByFacing(n, layout::grave::HangerLeft, layout::grave::HangerRight, n.animFrame);
}

// Hangs still for 50 frames and a random 0-50 more, then drops (vy 768) and swings up and down
// round the height it hung at (pull 16, cap 768), facing the player.
void ActHoveringBat(Npc& n) {
  switch (n.state) {
    case 0:
      n.targetY = n.y;
      n.counter1 = RandomRange(0, 50) + 50;
      n.state = 1;
      n.animFrame = 0;
      [[fallthrough]];
    case 1:
      if (++n.stateTimer >= n.counter1) {
        n.vy = 768;
        n.state = 2;
      }
      break;
    case 2:
      FacePlayer(n);
      PullTowardsHeight(n, 16, 768);
      Animate(n, 2, 0, 2);
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  n.spriteRect =
      n.state < 2
          ? ByFacing(n, layout::grave::HovererLeft, layout::grave::HovererRight, 3)
          : ByFacing(n, layout::grave::HovererLeft, layout::grave::HovererRight, n.animFrame);
}

// A thrown bone: flies straight until it first meets the map, bounces off that surface at 512
// and falls (gravity 64), bouncing off walls and the floor; its second landing breaks it with a
// puff. A bone that leaves the map is gone.
void ActBouncingBone(Npc& n) {
  const uint32_t hit = n.hitFlags;
  const bool touched = (hit & (HitLeftWall | HitRightWall | HitCeiling | HitFloor)) != 0;
  if (n.state == 0) n.state = 1;
  if (touched && n.state >= 1) {
    if (hit & HitLeftWall) n.vx = 512;
    if (hit & HitRightWall) n.vx = -512;
    if (hit & HitCeiling) n.vy = 512;
    if (hit & HitFloor) {
      if (++n.counter1 >= 2) {
        SpawnCaret(n.x, n.y, CaretPuff, 0);
        n.status = 0;
        return;
      }
      n.vy = -512;
    }
    n.state = 2;
  }
  if (n.state == 2) ApplyGravity(n, 64);
  MoveByVelocity(n);
  int16_t map_w = 0, map_h = 0;
  GetMapData(nullptr, &map_w, &map_h);
  if (n.x < -Tiles(1) || n.y < -Tiles(2) || n.x > Tiles(map_w) || BelowMap(n)) {
    n.status = 0;
    return;
  }
  Animate(n, 3, 0, 3);
  n.spriteRect = layout::grave::Bone(n.direction == DirLeft ? n.animFrame : 3 - n.animFrame);
}

// Sleeps until the player comes within 320 px across (160 px above, 64 px below), and again once
// he is 352 px away. Awake it faces the player and hops at him every few frames (up 512 to 1536,
// 256 across, away from him when hurt), throwing a bone at him at the top of each hop.
void ActBoneThrower(Npc& n) {
  switch (n.state) {
    case 0:
      n.y += Pixels(3);
      n.state = 1;
      [[fallthrough]];
    case 1:
      n.animFrame = 0;
      n.vx = 0;
      if (PlayerWithin(n, 320, 320, 160, 64)) {
        n.state = 10;
        n.stateTimer = 0;
        n.counter1 = RandomRange(8, 24);
      }
      break;
    case 10:  // on the ground, between hops
      FacePlayer(n);
      n.vx = 0;
      n.animFrame = 1;
      if (!PlayerNear(n, 352, 352)) {
        n.state = 1;
        break;
      }
      if (++n.stateTimer >= n.counter1 && (n.hitFlags & HitFloor)) {
        n.vy = -RandomRange(512, 1536);
        n.vx = (n.shake != 0 ? -1 : 1) * FacingSign(n) * 256;
        n.state = 11;
        n.counter2 = 0;  // not thrown yet
        n.animFrame = 2;
      }
      break;
    case 11:  // in the air: the throw at the top, then the landing
      if (n.counter2 == 0 && n.vy >= 0) {
        n.counter2 = 1;
        n.animFrame = 3;
        const uint8_t a = AngleOf(n.x - GamePlayer.x, n.y - GamePlayer.y);
        SpawnNpc(NpcBouncingBone, n.x, n.y - Pixels(4), AngleCos(a) * 2, AngleSin(a) * 2,
                 n.direction, nullptr, kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
      }
      if (n.counter2 != 0 && (n.hitFlags & HitFloor)) {
        n.state = 10;
        n.stateTimer = 0;
        n.counter1 = RandomRange(8, 24);
        n.vx = 0;
      }
      break;
    default:
      break;
  }
  ApplyGravity(n, 51);
  ClampSpeed(n, kSpeedCap, kSpeedCap);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, layout::grave::ThrowerLeft, layout::grave::ThrowerRight, n.animFrame);
}
