// Boss slot 5, the wind-stage flier of the Main Channel: a long-finned glider that rides the
// gale. It starts its fight by itself: it calls a shoal of dart fish, then sweeps in from the
// left at the player's height, swings round far to the right, and comes back against the
// wind following the player up and down, throwing waves; then it calls the fish again. The
// script drives its defeat (event 1000 sets state 1000), after which it drifts off left in
// smoke.
//
// One part. Its blink counter is kept in counter1, so a stage load resets it with the rest.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/boss.h"
#include "npc/idioms.h"
#include "world/camera.h"

namespace {

// The animation's eight frames show these cells of the flier's row (a wing beat each way).
constexpr int32_t kFrameCells[8] = {0, 1, 2, 1, 0, 3, 4, 3};
constexpr int32_t kDefeatedFrame = 8;

// A smoke character thrown about the flier. The smoke chooses its own flight, but the draws
// that would have set its speed are still made, so the random sequence stays the same.
void ThrowSmoke(const Npc& n) {
  const int32_t vy = RandomRange(-128, 128) * kPx;
  const int32_t vx = RandomRange(-128, 128) * kPx;
  const int32_t dy = Pixels(RandomRange(-64, 64));
  const int32_t dx = Pixels(RandomRange(-128, 128));
  SpawnNpc(NpcSmoke, n.x + dx, n.y + dy, vx, vy, DirLeft, nullptr, kSpawnedNpcFirstSlot);
}

void SetUp(Npc& n) {
  n.status = NpcAlive;
  n.exp = 1;
  n.direction = DirRight;
  n.state = 100;
  n.x = Pixels(160);
  n.y = Pixels(128);
  n.viewBox = {Pixels(40), Pixels(12), Pixels(24), Pixels(12)};
  n.hurtSound = SoundArmourStruck;
  n.hitBox = {Pixels(16), Pixels(10), Pixels(16), Pixels(10)};
  n.traits = TraitShowDamage | TraitEventOnDeath | TraitShootable | TraitIgnoreMap;
  n.size = 3;
  n.contactDamage = 10;
  n.eventId = 1000;
  n.life = 400;
}

// One leg of a sweep: towards the moving target point, springing about it; true when the leg
// has ended (the flier turned and calls the fish again).
void Sweep(Npc& n) {
  const bool right = n.direction == DirRight;
  if (right) {
    n.targetX += Pixels(2);
  } else {
    n.targetX -= Pixels(1);
    n.targetY += n.targetY < GamePlayer.y ? Pixels(1) : -Pixels(1);
  }
  n.vx += n.x < n.targetX ? 8 : -8;
  n.vy += n.y < n.targetY ? 8 : -8;
  n.vy = Clamp(n.vy, 512);
  MoveByVelocity(n);
  if (right && n.x > Pixels(720)) {
    n.direction = DirLeft;
    n.state = 100;
  } else if (!right && n.x < Pixels(272)) {
    n.direction = DirRight;
    n.state = 100;
  }
  if (!right) {
    ++n.stateTimer;
    if (n.stateTimer == 300 || n.stateTimer == 310 || n.stateTimer == 320) {
      PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
      const int32_t vy = RandomRange(-3, 3) * kPx;
      const int32_t vx = RandomRange(-3, 0) * kPx;
      SpawnNpc(NpcDelayedWave, n.x + Pixels(10), n.y + Pixels(1), vx, vy, DirRight, nullptr,
               kSpawnedNpcFirstSlot);
    }
  }
  Animate(n, 3, 0, 7);
}

void Think(Npc& n) {
  switch (n.state) {
    case 0:
      SetUp(n);
      break;

    case 100:  // out of reach, calling the dart fish
      n.state = 101;
      n.traits &= static_cast<uint16_t>(~TraitShootable);
      n.stateTimer = 0;
      [[fallthrough]];
    case 101:
      if (++n.stateTimer > 50) {
        n.state = 250;
        n.stateTimer = 0;
      }
      if (n.stateTimer % 4 == 0) {
        const int32_t row = RandomRange(2, 13);
        const int32_t column = RandomRange(15, 18);
        SpawnNpc(NpcDartFish, Tiles(column), Tiles(row), 0, 0, DirLeft, nullptr,
                 kSpawnedNpcFirstSlot);
      }
      break;

    case 250:  // in again, from the left at the player's height or from the far right
      n.state = 251;
      if (n.direction == DirRight) {
        n.x = Pixels(240);
        n.y = GamePlayer.y;
      } else {
        n.x = Pixels(720);
        n.y = Tiles(RandomRange(2, 13));
      }
      n.targetX = n.x;
      n.targetY = n.y;
      n.vy = RandomRange(-512, 512);
      n.vx = RandomRange(-512, 512);
      n.traits |= TraitShootable;
      [[fallthrough]];
    case 251:
      Sweep(n);
      break;

    case 1000:  // beaten: it breaks up in smoke
      n.traits &= static_cast<uint16_t>(~TraitShootable);
      n.animFrame = kDefeatedFrame;
      n.contactDamage = 0;
      n.state = 1001;
      n.targetX = n.x;
      n.targetY = n.y;
      StartQuake(20);
      for (int i = 0; i < 32; ++i) ThrowSmoke(n);
      DeleteNpcsByType(NpcDartFish, true);
      DeleteNpcsByType(NpcFlyingBlock, true);
      DeleteNpcsByType(NpcFlyingBlockSource, true);
      [[fallthrough]];
    case 1001:  // trembling, it drifts off with the wind
      n.targetX -= Pixels(1);
      n.x = n.targetX + Pixels(RandomRange(-1, 1));
      n.y = n.targetY + Pixels(RandomRange(-1, 1));
      if (++n.stateTimer % 4 == 0) ThrowSmoke(n);
      break;

    default:
      break;
  }
}

Rect Picture(Npc& n) {
  using namespace layout::gill;
  if (n.animFrame == kDefeatedFrame) return FlierDefeated;
  const int32_t cell = kFrameCells[n.animFrame & 7];
  bool hurt = false;
  if (n.shake != 0) {
    n.counter1 = (n.counter1 + 1) & 0xFF;
    hurt = (n.counter1 / 2) % 2 == 0;
  }
  return hurt ? FlierHurt(cell) : Flier(cell);
}

}  // namespace

void ActBossFlier(Npc& n) {
  Think(n);
  n.spriteRect = Picture(n);
}
