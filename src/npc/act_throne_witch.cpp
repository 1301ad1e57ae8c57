// The Throne Room's witch, a mini-boss, and her spells: bolts, the sparks of her teleport, the
// blobs that drop spikes, and the spheres that circle her.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_endgame_shared.h"
#include "npc/routines_241_270.h"
#include "projectiles/caret.h"

namespace {

using namespace layout::witch;

enum : int32_t {
  kWitchIdle = 1,
  kWitchFight = 100,
  kWitchFighting = 101,
  kWitchFlicker = 110,
  kWitchBolts = 120,
  kWitchBlock = 130,
  kWitchVanish = 200,
  kWitchAway = 201,
  kWitchReappear = 210,  // one frame: her spheres break away at the player
  kWitchBlobs = 220,
  kWitchDefeat = 1000,
  kWitchTrembling = 1001,
  kWitchFall = 1010,
  kWitchFalling = 1011,
  kWitchFallen = 1012,
};
enum : int32_t { kWitchHover, kWitchCast, kWitchHurt, kWitchDown };
constexpr int32_t kWitchFrames = 4;
// Below these lives she brings two, then four spheres back with her.
constexpr int32_t kTwoSpheresLife = 340;
constexpr int32_t kFourSpheresLife = 180;

void Sparks(const Npc& n) {
  static constexpr int32_t kSlides[] = {-1024, -512, 512, 1024};
  for (int32_t vx : kSlides) {
    SpawnNpc(NpcWitchSpark, n.x, n.y, vx, 0, vx < 0 ? DirLeft : DirRight, nullptr,
             kSpawnedNpcFirstSlot);
  }
}

enum : int32_t { kSphereCircling = 1, kSphereLoose = 2 };
constexpr int32_t kSphereRadius = 48;

}  // namespace

// Idles until her fight (state 100): shootable, facing the player, hovering. After 200 frames or
// 80 damage she flickers 30 frames and then, two turns in three, fires a fan of bolts (type 248,
// 4x unit speed, aim +-4, sound 34) every 6 frames for 30 frames, or on the third summons a
// falling block over the player. Then she teleports: sparks, a random spot (tiles 9-31 across,
// 5-7 down), sparks again; below life 340 she brings two spheres with her, below 180 four; and
// reappearing more than 112 px from the player she drops blobs (sound 34) every 24 frames for
// 72. State 1000 is her defeat (spheres gone, trembling), 1010 her fall. Caps 512 across and
// 1024 up or down.
void ActWitch(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kWitchIdle;
      n.targetY = n.y;
      [[fallthrough]];
    case kWitchIdle:
      n.animFrame = kWitchHover;
      break;
    case kWitchFight:
      n.state = kWitchFighting;
      n.stateTimer = 0;
      n.counter2 = n.life;
      n.targetY = n.y;
      SetTrait(n, TraitShootable);
      [[fallthrough]];
    case kWitchFighting:
      FacePlayer(n);
      n.animFrame = kWitchHover;
      if (++n.stateTimer > 200 || n.life < n.counter2 - 80) {
        n.state = kWitchFlicker;
        n.stateTimer = 0;
      }
      break;
    case kWitchFlicker:
      FacePlayer(n);
      n.animFrame = n.stateTimer % 2 == 0 ? kWitchCast : kWitchHover;
      if (++n.stateTimer >= 30) {
        n.stateTimer = 0;
        n.state = ++n.counter1 % 3 == 0 ? kWitchBlock : kWitchBolts;
      }
      break;
    case kWitchBolts:
      FacePlayer(n);
      n.animFrame = kWitchCast;
      if (n.stateTimer % 6 == 0) {
        const int32_t a = AngleToPlayerFrom(n.x, n.y) + RandomRange(-4, 4);
        SpawnAimedShot(NpcWitchBolt, n.x, n.y, a, 4);
        PlaySoundEffect(SoundSwish, SoundPlayOnce);
      }
      if (++n.stateTimer >= 30) n.state = kWitchVanish;
      break;
    case kWitchBlock:
      n.animFrame = kWitchCast;
      if (n.stateTimer == 0) {
        SpawnOwnSheetChild(n, NpcFallingBlock2, GamePlayer.x, GamePlayer.y - Pixels(128), 0, 0,
                           DirUp, kSpawnedNpcFirstSlot);
      }
      if (++n.stateTimer >= 30) n.state = kWitchVanish;
      break;
    case kWitchVanish:
      n.state = kWitchAway;
      n.stateTimer = 0;
      ClearTrait(n, TraitShootable);
      Sparks(n);
      [[fallthrough]];
    case kWitchAway:
      if (++n.stateTimer >= 20) {
        n.x = Tiles(RandomRange(9, 31));
        n.y = Tiles(RandomRange(5, 7));
        n.targetY = n.y;
        n.vx = 0;
        n.vy = 0;
        n.state = kWitchReappear;
        Sparks(n);
      }
      n.spriteRect = kNoPicture;
      return;
    case kWitchReappear: {
      const int32_t spheres = n.life < kFourSpheresLife ? 4 : n.life < kTwoSpheresLife ? 2 : 0;
      for (int32_t i = 0; i < spheres; ++i) {
        SpawnChild(NpcWitchSphere, n.x, n.y, 0, 0, i * 256 / spheres, &n, kSpawnedNpcFirstSlot);
      }
      const int32_t dx = GamePlayer.x - n.x;
      if (dx > Pixels(112) || dx < -Pixels(112)) {
        n.state = kWitchBlobs;
        n.stateTimer = 0;
      } else {
        n.state = kWitchFight;
      }
      FacePlayer(n);
      n.animFrame = kWitchHover;
      break;
    }
    case kWitchBlobs:
      n.animFrame = kWitchCast;
      if (n.stateTimer % 24 == 0) {
        SpawnNpc(NpcWitchBlob, n.x, n.y + Pixels(8), 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundSwish, SoundPlayOnce);
      }
      if (++n.stateTimer >= 72) n.state = kWitchFight;
      break;
    case kWitchDefeat:
      n.state = kWitchTrembling;
      n.stateTimer = 0;
      n.targetX = n.x;
      n.vx = 0;
      n.vy = 0;
      ClearTrait(n, TraitShootable);
      n.contactDamage = 0;
      DeleteNpcsByType(NpcWitchSphere, true);
      [[fallthrough]];
    case kWitchTrembling:
      ++n.stateTimer;
      Tremble(n, n.targetX);
      n.animFrame = kWitchHurt;
      break;
    case kWitchFall:
      n.state = kWitchFalling;
      n.x = n.targetX;
      ClearTrait(n, TraitIgnoreMap);
      [[fallthrough]];
    case kWitchFalling:
      n.animFrame = kWitchHurt;
      n.vy += 64;
      if (n.vy > 0 && (n.hitFlags & HitFloor)) {
        n.state = kWitchFallen;
        n.vy = 0;
      }
      break;
    case kWitchFallen:
      n.animFrame = kWitchDown;
      break;
    default:
      break;
  }
  // Hovering round her height while she fights.
  if (n.state >= kWitchFight && n.state < kWitchDefeat) PullTowardsHeight(n, 16, 256);
  n.vx = Clamp(n.vx, 512);
  n.vy = Clamp(n.vy, 1024);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, WitchLeft, WitchRight, n.animFrame, kWitchFrames);
  if (n.state == kWitchFlicker && n.stateTimer % 4 >= 2) n.spriteRect = kNoPicture;
}

// Flies straight with a three-frame shimmer; it goes with a puff on whatever it meets, and after
// 300 frames.
void ActWitchBolt(Npc& n) {
  if ((n.hitFlags & 0xFF) != 0 || ++n.counter1 > 300) {
    if ((n.hitFlags & 0xFF) != 0) SpawnCaret(n.x, n.y, CaretPuff, 0);
    n.status = 0;
    return;
  }
  MoveByVelocity(n);
  if (OutsideMap(n)) {
    n.status = 0;
    return;
  }
  Animate(n, 2, 0, 2);
  n.spriteRect = Frame(Bolt, n.animFrame, 3);
}

// A short flash that slides with its speed for 8 frames and is gone.
void ActWitchSpark(Npc& n) {
  if (++n.counter1 > 8) {
    n.status = 0;
    return;
  }
  n.x += n.vx;
  n.spriteRect = Frame(Spark, (n.counter1 - 1) * 3 / 8, 3);
}

// Floats towards the player's x (acceleration 32/16, cap 512) bobbing round its start height
// (pull 64/32, cap 512); straight above him, within 8 px, it flickers 10 frames and drops a
// spike (sound 101), and is gone.
void ActWitchBlob(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      n.targetY = n.y;
      [[fallthrough]];
    case 1: {
      PullTowards(n.vx, n.x, GamePlayer.x, 32, 16, 512);
      PullTowards(n.vy, n.y, n.targetY, 64, 32, 512);
      MoveByVelocity(n);
      const int32_t dx = n.x - GamePlayer.x;
      if (dx > -Pixels(8) && dx < Pixels(8) && n.y < GamePlayer.y) {
        n.state = 2;
        n.stateTimer = 0;
      }
      break;
    }
    case 2:
      if (++n.stateTimer >= 10) {
        SpawnNpc(NpcWitchSpike, n.x, n.y + Pixels(4), 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundSpellFlash, SoundPlayOnce);
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  Animate(n, 6, 0, 1);
  n.spriteRect = Frame(Blob, n.animFrame, 2);
  if (n.state == 2 && n.stateTimer % 2 == 1) n.spriteRect = kNoPicture;
}

// Falls 8 px a frame; whatever it meets, it bursts in three smoke puffs.
void ActWitchSpike(Npc& n) {
  if ((n.hitFlags & (HitLeftWall | HitCeiling | HitRightWall | HitFloor)) != 0) {
    PuffSmoke(n, 3);
    n.status = 0;
    return;
  }
  n.y += Pixels(8);
  if (BelowMap(n)) {
    n.status = 0;
    return;
  }
  Animate(n, 2, 0, 1);
  n.spriteRect = Frame(Spike, n.animFrame, 2);
}

// Circles the witch at a radius growing to 48 px, its angle advancing 2 a frame from the start
// its direction gives; when she reappears from a teleport it breaks away at the player (unit
// speed, aim +-3), shootable, and bursts in three puffs on whatever it meets. A sphere whose
// witch is gone bursts where it is; one placed on its own circles the spot it was placed on.
void ActWitchSphere(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = kSphereCircling;
      n.counter1 = n.direction;  // angle
      n.counter2 = 0;            // radius, pixels
      n.targetX = n.x;
      n.targetY = n.y;
      [[fallthrough]];
    case kSphereCircling: {
      int32_t cx = n.targetX, cy = n.targetY;
      if (n.parent != nullptr) {
        if (!ParentAlive(n)) {
          PuffSmoke(n, 3);
          n.status = 0;
          return;
        }
        cx = n.parent->x;
        cy = n.parent->y;
      }
      if (n.parent != nullptr && n.parent->state == kWitchReappear) {
        n.state = kSphereLoose;
        const int32_t a = AngleToPlayerFrom(n.x, n.y) + RandomRange(-3, 3);
        n.vx = AngleCos(a);
        n.vy = AngleSin(a);
        SetTrait(n, TraitShootable);
        ClearTrait(n, TraitIgnoreMap);
        break;
      }
      if (n.counter2 < kSphereRadius) ++n.counter2;
      n.counter1 = (n.counter1 + 2) & 0xFF;
      n.x = cx + AngleCos(n.counter1) * n.counter2;
      n.y = cy + AngleSin(n.counter1) * n.counter2;
      break;
    }
    case kSphereLoose:
      if ((n.hitFlags & (HitLeftWall | HitCeiling | HitRightWall | HitFloor)) != 0 ||
          OutsideMap(n)) {
        PuffSmoke(n, 3);
        n.status = 0;
        return;
      }
      MoveByVelocity(n);
      break;
    default:
      break;
  }
  Animate(n, 3, 0, 1);
  n.spriteRect = Frame(Sphere, n.animFrame, 2);
}
