// Types that draw nothing: the touch trigger (46), the empty types, the invisible marker
// (152), the water level driver (191), the wind and smoke source (219), the debris swarm
// source (281), the quake maker (292), the block rain (294), the camera dolly (302), the ghost
// launcher source (324) and the drip spawner (359).
#include "npc/idioms.h"
#include "npc/routines_030_059.h"
#include "npc/routines_090_119.h"
#include "npc/routines_120_149.h"
#include "npc/routines_150_180.h"
#include "npc/routines_181_210.h"
#include "npc/routines_211_240.h"
#include "npc/routines_241_270.h"
#include "npc/routines_271_300.h"
#include "npc/routines_301_330.h"
#include "npc/routines_331_360.h"
#include "npc/sym_common.h"
#include "world/background.h"
#include "world/camera.h"
#include "world/map.h"

namespace {

// The water driver's pull towards its height or the map's top: 8 before it, 4 back always.
void PullWater(Npc& n, int32_t height, int32_t cap) { PullTowards(n.vy, n.y, height, 8, 4, cap); }

}  // namespace

// The empty types: placed for their event, their flag or a picture a script gives them, they
// do nothing of their own.
void ActNothing(Npc&) {}

// An invisible trigger whose touch starts its event: facing left it slides across to the
// player's x, facing right up or down to the player's y, at most 1535 a frame.
void ActTouchTrigger(Npc& n) {
  n.traits |= TraitEventOnTouch;
  if (n.direction == DirLeft) {
    n.x += Clamp(GamePlayer.x - n.x, kSpeedCap);
  } else {
    n.y += Clamp(GamePlayer.y - n.y, kSpeedCap);
  }
}

// Draws nothing; created facing right it sits one tile lower.
void ActInvisible(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    if (n.direction == DirRight) n.y += Tiles(1);
  }
}

// Holds the water level at its own height. It bobs round its home height (pull 8/4, cap 256);
// while the shared target point's y is 1 (a boss's storm) it heads for the map's top instead.
// State 20 bobs harder (cap 512) for 1000 frames, then (22) rises towards the top and bobs
// again once above 64 px; state 30 rises for good (4 a frame faster, up to 512).
void ActWaterLevelDriver(Npc& n) {
  enum : int32_t { kBobbing = 1, kStormy = 21, kSurging = 22, kFlooding = 31 };
  switch (n.state) {
    case 0:
      n.state = kBobbing;
      n.targetY = n.y;
      [[fallthrough]];
    case kBobbing:
      PullWater(n, SharedTargetPoint.y == 1 ? 0 : n.targetY, 256);
      break;
    case 20:
      n.state = kStormy;
      n.stateTimer = 0;
      [[fallthrough]];
    case kStormy:
      PullWater(n, n.targetY, 512);
      if (++n.stateTimer > 1000) n.state = kSurging;
      break;
    case kSurging:
      PullWater(n, 0, 512);
      if (n.y < Pixels(64)) n.state = kBobbing;
      break;
    case 30:
      n.state = kFlooding;
      [[fallthrough]];
    case kFlooding:
      // Up and up, never back: it stops a screen above the map's top, where all is under.
      if (n.y > -Pixels(240)) {
        n.vy = n.vy - 4 < -512 ? -512 : n.vy - 4;
      } else {
        n.vy = 0;
      }
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  WaterLevel = n.y;
}

// Facing right: a wind streak blowing right every frame somewhere within 320 x 256 px round
// it. Facing left: one frame in 41, a puff of smoke rising at 512 within 20 px either side.
void ActSmokeOrWindSource(Npc& n) {
  if (n.direction == DirRight) {
    const int32_t dx = RandomRange(-160, 160) * kPx;
    const int32_t dy = RandomRange(-128, 128) * kPx;
    SpawnNpc(NpcWindStreak, n.x + dx, n.y + dy, 0, 0, DirRight, nullptr, kSpawnedNpcFirstSlot);
  } else if (RandomRange(0, 40) == 1) {
    const int32_t dx = RandomRange(-20, 20) * kPx;
    // Direction 2: the puff keeps the speed it is given.
    SpawnNpc(NpcSmoke, n.x + dx, n.y, 0, -512, DirRight, nullptr, kSpawnedNpcFirstSlot);
  }
}

// State 10: for 150 frames, a debris particle a frame 128 px below it, swarming round it.
// State 20: 250 frames later every debris particle is removed, silently.
void ActDebrisSwarmSource(Npc& n) {
  switch (n.state) {
    case 10:
    case 20:
      ++n.state;
      n.stateTimer = 0;
      break;
    default:
      break;
  }
  if (n.state == 11) {
    if (n.stateTimer++ < 150) {
      SpawnChild(NpcDebrisParticle, n.x, n.y + Pixels(128), 0, 0, DirRight, &n,
                 kSpawnedNpcFirstSlot);
    } else {
      n.state = 12;
    }
  } else if (n.state == 21 && ++n.stateTimer >= 250) {
    DeleteNpcsByType(NpcDebrisParticle, false);
    n.state = 22;
  }
}

// Keeps the view shaking.
void ActQuakeMaker(Npc&) { StartQuake(10); }

// Once the player is more than 96 px from the map's right edge, every 0-15 frames a falling
// block (random facing) 224 px above him, a random 11 tiles either side of his column (14 with
// the directional booster), kept inside the map.
void ActBlockRain(Npc& n) {
  int16_t width = 0;
  GetMapData(nullptr, &width, nullptr);
  if (width < 1) return;
  if (GamePlayer.x >= Pixels(width * 16 - 8) - Pixels(96)) return;
  if (n.counter1 > 0) {
    --n.counter1;
    return;
  }
  n.counter1 = RandomRange(0, 15);
  const int32_t spread = (GamePlayer.equipment & EquipDirectionalBooster) ? 14 : 11;
  int32_t tx = (GamePlayer.x + Pixels(8)) / kTile + RandomRange(-spread, spread);
  if (tx < 0) tx = 0;
  if (tx > width - 1) tx = width - 1;
  const int32_t direction = RandomRange(0, 1) == 0 ? DirLeft : DirRight;
  SpawnNpc(NpcFallingBlock2, Tiles(tx), GamePlayer.y - Pixels(224), 0, 0, direction, nullptr,
           kSpawnedNpcFirstSlot);
}

// An invisible point for the camera to follow. State 10 keeps 32 px above the player; 20 moves
// 1024 a frame along its direction taking the player along; 30 keeps 80 px below the player;
// 100 takes as its parent boss part 0 (direction 0) or the first character from slot 170 whose
// event is its direction, and then keeps half way between the player and it.
void ActCameraDolly(Npc& n) {
  switch (n.state) {
    case 10:
    case 11:
      n.state = 11;
      n.x = GamePlayer.x;
      n.y = GamePlayer.y - Pixels(32);
      break;
    case 20:
    case 21: {
      n.state = 21;
      int32_t dx = 0, dy = 0;
      StepAlong(n.direction, 1024, &dx, &dy);
      n.x += dx;
      n.y += dy;
      GamePlayer.x += dx;
      GamePlayer.y += dy;
      break;
    }
    case 30:
    case 31:
      n.state = 31;
      n.x = GamePlayer.x;
      n.y = GamePlayer.y + Pixels(80);
      break;
    case 100: {
      Npc* found = nullptr;
      if (n.direction == 0) {
        if (Boss[0].status & NpcAlive) found = &Boss[0];
      } else {
        for (int i = kPlacedNpcFirstSlot; i < kNpcCount && found == nullptr; ++i) {
          if ((Npcs[i].status & NpcAlive) && Npcs[i].eventId == n.direction) found = &Npcs[i];
        }
      }
      if (found == nullptr) break;
      SetParent(n, found);
      n.state = 101;
      [[fallthrough]];
    }
    case 101:
      if (ParentAlive(n)) {
        n.x = GamePlayer.x + (n.parent->x - GamePlayer.x) / 2;
        n.y = GamePlayer.y + (n.parent->y - GamePlayer.y) / 2;
      }
      break;
    default:
      break;
  }
}

// State 10: a ghost launcher along its own direction every 50 frames for 352 frames.
void ActGhostLauncherSource(Npc& n) {
  if (n.state == 10) {
    n.state = 11;
    n.stateTimer = 0;
  }
  if (n.state != 11) return;
  if (n.stateTimer % 50 == 0) {
    SpawnNpc(NpcGhostLauncher, n.x, n.y, 0, 0, n.direction, nullptr, kSpawnedNpcFirstSlot);
  }
  if (++n.stateTimer >= 352) n.state = 12;
}

// While the player is within 320 px across, 160 px above and 320 px below it, one frame in
// 101 a water drop falls from 7 px above it, within 6 px either side.
void ActDripSpawner(Npc& n) {
  if (!PlayerWithin(n, 320, 320, 160, 320)) return;
  if (RandomRange(0, 100) != 0) return;
  const int32_t dx = RandomRange(-6, 6) * kPx;
  SpawnNpc(NpcWaterDrop, n.x + dx, n.y - Pixels(7), 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
}
