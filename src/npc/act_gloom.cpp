// Behaviour routines of the Infirmary Ruins' creatures (sheet Gloom, the stage's second sheet):
// the ravager, the swarm and its dying giant, the wisp and its orbiters, the ghost.
#include "audio/sound.h"
#include "common/random.h"
#include "content/layout.h"
#include "npc/angle.h"
#include "npc/idioms.h"
#include "npc/mid_common.h"
#include "npc/npc_table.h"
#include "npc/routines_090_119.h"
#include "npc/routines_150_180.h"
#include "npc/routines_181_210.h"
#include "world/camera.h"

// Asleep until the player is within 96 px across, from 96 px above to 32 px below it, or it
// is hurt; then, facing the player, it waits 20 frames and hops at him (vy -1024, 512 across,
// sound 30), twice, and then lunges (double speed: vy -2048, 1024 across; damage 5, sound 102).
// Each landing plays sound 23; landing with the player more than 144 px away across, it gives
// up and sleeps again. State 30 (a script's) puffs eight smoke and wakes it; state 50 knocks
// it out (sound 51: harmless, not shootable, lying). Gravity 64, 32 when knocked out.
void ActRavager(Npc& n) {
  enum : int32_t { kAsleep = 1, kWaiting = 2, kLeaping = 3, kPuffing = 30, kKnockedOut = 50 };
  switch (n.state) {
    case 0:
      n.counter2 = n.contactDamage;  // its own damage, back after a lunge
      n.state = kAsleep;
      [[fallthrough]];
    case kAsleep:
      n.animFrame = 0;
      n.vx = 0;
      if (PlayerWithin(n, 96, 96, 96, 32) || n.shake != 0) {
        n.state = kWaiting;
        n.stateTimer = 0;
      }
      break;
    case kWaiting:
      n.animFrame = 1;
      n.vx = 0;
      FacePlayer(n);
      if (++n.stateTimer < 20) break;
      n.state = kLeaping;
      if (n.counter1 < 2) {
        Hop(n, -1024, 512);
        PlaySoundEffect(SoundHop, SoundPlayOnce);
        n.animFrame = 2;
      } else {
        Hop(n, -2048, 1024);
        n.contactDamage = 5;
        PlaySoundEffect(SoundMawOpening, SoundPlayOnce);
        n.animFrame = 3;
      }
      break;
    case kLeaping:
      if ((n.hitFlags & HitFloor) && n.vy >= 0) {
        PlaySoundEffect(SoundLanding, SoundPlayOnce);
        n.vx = 0;
        if (n.counter1 >= 2) {
          n.counter1 = 0;
          n.contactDamage = n.counter2;
        } else {
          ++n.counter1;
        }
        n.stateTimer = 0;
        if (GamePlayer.x < n.x - Pixels(144) || GamePlayer.x > n.x + Pixels(144)) {
          n.state = kAsleep;
          n.counter1 = 0;
        } else {
          n.state = kWaiting;
        }
      }
      break;
    case kPuffing:
      PuffSmoke(n, 8);
      n.state = kWaiting;
      n.stateTimer = 0;
      break;
    case kKnockedOut:
      PlaySoundEffect(SoundCreatureHurt, SoundPlayOnce);
      n.state = kKnockedOut + 1;
      n.vx = 0;
      n.contactDamage = 0;
      n.traits &= static_cast<uint16_t>(~TraitShootable);
      [[fallthrough]];
    case kKnockedOut + 1:
      n.animFrame = 4;
      n.vx = 0;
      break;
    default:
      break;
  }
  ApplyGravity(n, n.state > kKnockedOut ? 32 : 64);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, layout::gloom::RavagerLeft, layout::gloom::RavagerRight, n.animFrame);
}

// Drifts towards the shared swarm target: acceleration 64 on each axis, cap 4605, facing the
// way it flies. Below 100 life it is harmless and no longer shootable. It blinks now and then
// (a 1-in-121 draw, for 8 frames). Its row gives no experience.
void ActSwarmMember(Npc& n) {
  if (n.state == 0) n.state = 1;
  SteerTowards(n.vx, n.x, SharedTargetPoint.x, 64, 4605);
  SteerTowards(n.vy, n.y, SharedTargetPoint.y, 64, 4605);
  if (n.life < 100) {
    n.contactDamage = 0;
    n.traits &= static_cast<uint16_t>(~TraitShootable);
  }
  n.direction = n.vx < 0 ? DirLeft : DirRight;
  MoveByVelocity(n);
  if (n.counter1 > 0) {
    --n.counter1;
  } else if (RandomRange(0, 120) == 10) {
    n.counter1 = 8;
  }
  Animate(n, 2, 0, 1);
  const int32_t frame = n.counter1 > 0 ? 2 : n.animFrame;
  n.spriteRect = ByFacing(n, layout::gloom::SwarmLeft, layout::gloom::SwarmRight, frame);
}

// The swarm giant's end. It deletes the swarm (with its smoke), roars (sound 72) amid ten smoke
// puffs, then sheds a swarm member every 4 frames for 160 frames; then sinks 1 px every 8
// frames for 240 frames, shaking the ground (quake 2) with sound 21 and falling debris every 4
// frames; 60 frames later it is gone, and the swarm with it. All the while the swarm's target is
// far above it, so what it sheds flies away.
void ActDyingGiant2(Npc& n) {
  enum : int32_t { kShedding = 1, kSinking = 2, kFading = 3 };
  SharedTargetPoint = {n.x, -Tiles(64)};
  switch (n.state) {
    case 0:
      DeleteNpcsByType(NpcSwarmMember, true);
      PlaySoundEffect(SoundBigEnemyDefeated, SoundPlayOnce);
      SpawnSmoke(n.x, n.y, n.viewBox.back, 10);
      n.state = kShedding;
      n.stateTimer = 0;
      [[fallthrough]];
    case kShedding:
      n.animFrame = 0;
      if (n.stateTimer % 4 == 0) {
        const int32_t dy = RandomRange(-16, 16) * kPx;
        const int32_t dx = RandomRange(-16, 16) * kPx;
        SpawnNpc(NpcSwarmMember, n.x + dx, n.y + dy, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
      }
      if (++n.stateTimer >= 160) {
        n.state = kSinking;
        n.stateTimer = 0;
      }
      break;
    case kSinking:
      n.animFrame = (n.stateTimer / 8) % 2;
      StartQuake(2);
      if (n.stateTimer % 8 == 0) n.y += Pixels(1);
      if (n.stateTimer % 4 == 0) {
        PlaySoundEffect(SoundBubble, SoundPlayOnce);
        const int32_t dx = RandomRange(-20, 20) * kPx;
        SpawnNpc(NpcSmoke, n.x + dx, n.y + n.viewBox.bottom, 0, 0, DirLeft, nullptr,
                 kSpawnedNpcFirstSlot);
      }
      if (++n.stateTimer >= 240) {
        n.state = kFading;
        n.stateTimer = 0;
      }
      break;
    case kFading:
      n.animFrame = 1;
      if (++n.stateTimer >= 60) {
        DeleteNpcsByType(NpcSwarmMember, false);
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  n.spriteRect = layout::gloom::Giant(n.animFrame);
}

// Spawns its five orbiters (type 188, angle offsets 0, 51, 102, 153, 204) and waits a random
// 0-50 frames plus 50; then drops (vy 853) and hovers round its home height (pull 16, cap 853),
// facing the player. Its counter, the orbiters' angle, advances 4 a frame.
void ActWisp(Npc& n) {
  switch (n.state) {
    case 0:
      for (int32_t offset : {0, 51, 102, 153, 204}) {
        Npc* orbiter =
            SpawnChild(NpcWispOrbiter, n.x, n.y, 0, 0, n.direction, &n, kSpawnedNpcFirstSlot);
        if (orbiter != nullptr) orbiter->counter2 = offset;
      }
      n.targetY = n.y;
      n.stateTimer = RandomRange(0, 50) + 50;
      n.state = 1;
      [[fallthrough]];
    case 1:
      if (--n.stateTimer <= 0) {
        n.state = 2;
        n.vy = 853;
      }
      break;
    case 2:
      PullTowardsHeight(n, 16, 853);
      break;
    default:
      break;
  }
  FacePlayer(n);
  n.counter1 = (n.counter1 + 4) & 0xFF;
  MoveByVelocity(n);
  Animate(n, 3, 0, 1);
  n.spriteRect = ByFacing(n, layout::gloom::WispLeft, layout::gloom::WispRight, n.animFrame);
}

// Circles its wisp at its angle offset (counter2) plus the wisp's counter: 20 px of the sine
// across and 32 px of the cosine down. Once the wisp is gone it chases the player:
// acceleration 32 on each axis, caps 2048 across and 512 up and down.
void ActWispOrbiter(Npc& n) {
  if (n.state == 0) n.state = 1;
  if (n.state == 1 && ParentAlive(n)) {
    const Npc& wisp = *n.parent;
    const int32_t a = n.counter2 + wisp.counter1;
    n.x = wisp.x + AngleSin(a) * 20;
    n.y = wisp.y + AngleCos(a) * 32;
  } else {
    n.state = 2;
    SteerTowards(n.vx, n.x, GamePlayer.x, 32, 2048);
    SteerTowards(n.vy, n.y, GamePlayer.y, 32, 512);
    MoveByVelocity(n);
  }
  Animate(n, 2, 0, 1);
  n.spriteRect = layout::gloom::Orbiter(n.animFrame);
}

// Drifts left slowly (128 a frame) through the walls until the player is within 128 px across
// and 96 px up or down (or a script sets state 10); then homes on him, acceleration 8 on each
// axis, cap 1024, facing him.
void ActGhost(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      n.direction = DirLeft;
      [[fallthrough]];
    case 1:
      n.vx = -128;
      n.vy = 0;
      Animate(n, 8, 0, 1);
      if (PlayerNear(n, 128, 96)) n.state = 10;
      break;
    case 10:
      n.state = 11;
      [[fallthrough]];
    case 11:
      FacePlayer(n);
      SteerTowards(n.vx, n.x, GamePlayer.x, 8, 1024);
      SteerTowards(n.vy, n.y, GamePlayer.y, 8, 1024);
      n.animFrame = 2;
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, layout::gloom::GhostLeft, layout::gloom::GhostRight, n.animFrame);
}
