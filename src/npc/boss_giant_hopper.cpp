// Boss slot 2, the giant hopper of the Resin Works: it hops about the room, turns to face the
// player and opens its mouth to spit; every third round it leaps high and brings its brood
// down from the ceiling. Its mouth is the weak spot. Beaten (event 1000, whose script sets state
// 130), it shrinks and hops away out of the top of the room.
//
// Parts: 0 the body (life, event, state, the picture); 1 the mouth, whose damage goes to the
// body and which is shootable only while it is open; 2 a hit box on the body that stops
// bullets.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/angle.h"
#include "npc/boss.h"
#include "npc/idioms.h"
#include "world/camera.h"

namespace {

constexpr int kMouth = 1, kHull = 2;

// A frog created with this direction falls in from above facing a side of its own.
constexpr int32_t kFrogFallsIn = 4;
// Its brood is placed from this slot on.
constexpr int32_t kBroodFirstSlot = 128;

// A smoke puff flying out of the body: four draws, its speeds (which the smoke replaces with
// its own) and an offset within 12 px.
void SmokeBurst(const Npc& body) {
  const int32_t vy = RandomRange(-1536, 0);
  const int32_t vx = RandomRange(-341, 341);
  const int32_t dy = Pixels(RandomRange(-12, 12));
  const int32_t dx = Pixels(RandomRange(-12, 12));
  SpawnNpc(NpcSmoke, body.x + dx, body.y + dy, vx, vy, DirLeft, nullptr, kSpawnedNpcFirstSlot);
}

// The same at its feet: three draws.
void GroundBurst(const Npc& body) {
  const int32_t vy = RandomRange(-1536, 0);
  const int32_t vx = RandomRange(-341, 341);
  const int32_t dx = Pixels(RandomRange(-12, 12));
  SpawnNpc(NpcSmoke, body.x + dx, body.y + body.hitBox.bottom, vx, vy, DirLeft, nullptr,
           kSpawnedNpcFirstSlot);
}

// One of its brood dropping from the ceiling somewhere over the room.
void FallingFrog(int32_t type) {
  const int32_t row = RandomRange(0, 4);
  const int32_t column = RandomRange(4, 16);
  SpawnNpc(type, Tiles(column), Tiles(row), 0, 0, kFrogFallsIn, nullptr, kBroodFirstSlot);
}

void SetViewBox(Npc& body, int32_t front, int32_t top, int32_t back, int32_t bottom) {
  body.viewBox = {Pixels(front), Pixels(top), Pixels(back), Pixels(bottom)};
}

// On landing it turns to a player behind it and goes for the mouth attack.
void TurnToAPlayerBehind(Npc& body) {
  const bool behind = body.direction == DirLeft ? GamePlayer.x > body.x : GamePlayer.x < body.x;
  if (behind) {
    TurnAround(body);
    body.state = 110;
  }
}

void Land(Npc& body, int32_t quake) {
  PlaySoundEffect(SoundThud, SoundPlayOnce);
  StartQuake(quake);
  body.state = 100;
  body.animFrame = 1;
  SetViewBox(body, 48, 48, 32, 16);
}

void Shoot(const Npc& body) {
  const int32_t mouth_x = body.x + FacingSign(body) * Pixels(32);
  const int32_t mouth_y = body.y - Pixels(8);
  const int32_t angle =
      AngleOf(mouth_x - GamePlayer.x, mouth_y - GamePlayer.y) + RandomRange(-16, 16);
  SpawnNpc(NpcEnemyShot3, mouth_x, mouth_y, AngleCos(angle), AngleSin(angle), DirLeft, nullptr,
           kSpawnedNpcFirstSlot);
  PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
}

void Think(Npc& body) {
  Npc& mouth = Boss[kMouth];
  switch (body.state) {
    case 0:
      body.x = Pixels(96);
      body.y = Pixels(200);
      body.direction = DirRight;
      SetViewBox(body, 48, 48, 32, 16);
      body.hurtSound = SoundBigCreatureHurt;
      body.hitBox = {Pixels(24), Pixels(16), Pixels(24), Pixels(16)};
      body.size = 3;
      body.exp = 1;
      body.eventId = 1000;
      body.traits |= TraitShowDamage | TraitEventOnDeath;
      body.life = 300;
      body.state = 1;  // unseen until the script brings it in (10 or 20)
      break;
    case 10:  // it appears at once in a cloud of smoke
      body.state = 11;
      body.animFrame = 3;
      body.status = NpcAlive;
      mouth.status = NpcAlive | NpcChargeToBody;
      NewNpcGeneration(&mouth);
      mouth.eventId = 1000;
      mouth.contactDamage = 5;
      Boss[kHull].status = NpcAlive;
      NewNpcGeneration(&Boss[kHull]);
      Boss[kHull].contactDamage = 5;
      for (int i = 0; i < 8; ++i) SmokeBurst(body);
      break;
    case 20:  // or flickers into view
      body.state = 21;
      body.stateTimer = 0;
      [[fallthrough]];
    case 21:
      ++body.stateTimer;
      body.animFrame = (body.stateTimer / 2) % 2 == 0 ? 0 : 3;
      break;

    // A small hop along its facing.
    case 100:
      body.state = 101;
      body.stateTimer = 0;
      body.animFrame = 1;
      body.vx = 0;
      [[fallthrough]];
    case 101:
      if (++body.stateTimer > 50) {
        body.state = 102;
        body.animTimer = 0;
        body.animFrame = 2;
      }
      break;
    case 102:
      if (++body.animTimer > 10) {
        body.state = 103;
        body.animFrame = 1;
      }
      break;
    case 103:
      if (++body.animTimer > 14) {
        body.state = 104;
        body.animFrame = 5;
        body.vy = -1024;
        PlaySoundEffect(SoundLeap, SoundPlayOnce);
        body.vx = FacingSign(body) * 512;
        SetViewBox(body, 48, 64, 32, 24);
      }
      break;
    case 104:
      if (body.direction == DirLeft && (body.hitFlags & HitLeftWall)) {
        body.direction = DirRight;
        body.vx = 512;
      }
      if (body.direction == DirRight && (body.hitFlags & HitRightWall)) {
        body.direction = DirLeft;
        body.vx = -512;
      }
      if (body.hitFlags & HitFloor) {
        Land(body, 30);
        TurnToAPlayerBehind(body);
        FallingFrog(NpcSmallFrog);
        for (int i = 0; i < 4; ++i) GroundBurst(body);
      }
      break;

    // The mouth attack: it slows, opens its mouth and spits 16 shots, or fewer when hurt.
    case 110:
      body.state = 111;
      body.animFrame = 1;
      body.stateTimer = 0;
      [[fallthrough]];
    case 111:
      body.vx = body.vx * 8 / 9;
      if (++body.stateTimer > 50) {
        body.animFrame = 2;
        body.animTimer = 0;
        body.state = 112;
      }
      break;
    case 112:
      if (++body.animTimer > 4) {
        body.state = 113;
        body.stateTimer = 0;
        body.animFrame = 3;
        body.counter1 = 16;
        mouth.traits |= TraitShootable;
        body.targetX = body.life;
      }
      break;
    case 113:
      if (body.shake == 0) {
        body.counter2 = 0;
        body.animFrame = 3;
      } else {
        body.animFrame = (body.counter2 / 2) % 2 == 0 ? 3 : 4;
        ++body.counter2;
      }
      body.vx = body.vx * 10 / 11;
      if (++body.stateTimer > 16) {
        body.stateTimer = 0;
        --body.counter1;
        Shoot(body);
      }
      if (body.counter1 <= 0 || body.life < body.targetX - 90) {
        body.state = 114;
        body.stateTimer = 0;
        body.animFrame = 2;
        body.animTimer = 0;
        mouth.traits &= static_cast<uint16_t>(~TraitShootable);
      }
      break;
    case 114:
      if (++body.animTimer > 10) {
        if (++mouth.counter1 < 3) {
          body.state = 100;
        } else {
          mouth.counter1 = 0;
          body.state = 120;
        }
        body.animTimer = 0;
        body.animFrame = 1;
      }
      break;

    // The big leap, which shakes its brood loose from the ceiling.
    case 120:
      body.state = 121;
      body.stateTimer = 0;
      body.animFrame = 1;
      body.vx = 0;
      [[fallthrough]];
    case 121:
      if (++body.stateTimer > 50) {
        body.state = 122;
        body.animFrame = 2;
        body.animTimer = 0;
      }
      break;
    case 122:
      if (++body.animTimer > 20) {
        body.state = 123;
        body.animFrame = 1;
      }
      break;
    case 123:
      if (++body.animTimer > 24) {
        body.state = 124;
        body.animFrame = 5;
        body.vy = -2560;
        SetViewBox(body, 48, 64, 32, 24);
        PlaySoundEffect(SoundLeap, SoundPlayOnce);
      }
      break;
    case 124:
      if (body.hitFlags & HitFloor) {
        Land(body, 60);
        for (int i = 0; i < 2; ++i) FallingFrog(NpcFrog);
        for (int i = 0; i < 6; ++i) FallingFrog(NpcSmallFrog);
        for (int i = 0; i < 8; ++i) GroundBurst(body);
        TurnToAPlayerBehind(body);
      }
      break;

    // Beaten: it trembles, shrinks and hops away out of the top of the room.
    case 130:
      body.state = 131;
      body.animFrame = 3;
      body.stateTimer = 0;
      body.vx = 0;
      PlaySoundEffect(SoundBigEnemyDefeated, SoundPlayOnce);
      for (int i = 0; i < 8; ++i) SmokeBurst(body);
      FreeBossParts(kMouth, kHull);
      [[fallthrough]];
    case 131:
      ++body.stateTimer;
      if (body.stateTimer % 5 == 0) SmokeBurst(body);
      body.x += (body.stateTimer / 2) % 2 == 0 ? Pixels(1) : -Pixels(1);
      if (body.stateTimer > 100) {
        body.stateTimer = 0;
        body.state = 132;
      }
      break;
    case 132:
      ++body.stateTimer;
      if ((body.stateTimer / 2) % 2 == 0) {
        body.animFrame = 3;
        SetViewBox(body, 48, 48, 32, 16);
      } else {
        body.animFrame = 6;
        SetViewBox(body, 20, 12, 20, 12);
      }
      if (body.stateTimer % 9 == 0) SmokeBurst(body);
      if (body.stateTimer > 150) {
        body.state = 140;
        body.hitBox.bottom = Pixels(12);
      }
      break;
    case 140:
      body.state = 141;
      [[fallthrough]];
    case 141:
      if (body.hitFlags & HitFloor) {
        body.state = 142;
        body.stateTimer = 0;
        body.animFrame = 7;
      }
      break;
    case 142:
      if (++body.stateTimer > 30) {
        body.animFrame = 8;
        body.vy = -2560;
        body.traits |= TraitIgnoreMap;
        body.state = 143;
      }
      break;
    case 143:
      body.vy = -2560;
      if (body.y < 0) {
        body.status = 0;
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        StartQuake(30);
      }
      break;
    default:
      break;
  }
}

Rect Picture(const Npc& body) {
  using namespace layout::toad;
  const bool left = body.direction == DirLeft;
  switch (body.animFrame) {
    case 1:
    case 2:
    case 3:
      return left ? GiantHopperLeft(body.animFrame - 1) : GiantHopperRight(body.animFrame - 1);
    case 4:
      return left ? GiantHopperHurtLeft : GiantHopperHurtRight;
    case 5:
      return left ? GiantHopperLeapLeft : GiantHopperLeapRight;
    case 6:
      return left ? GiantHopperSmallLeft : GiantHopperSmallRight;
    case 7:
      return left ? GiantHopperSitLeft : GiantHopperSitRight;
    case 8:
      return left ? GiantHopperFleeLeft : GiantHopperFleeRight;
    default:
      return kNoPicture;
  }
}

// The mouth and the hull follow the body's picture: each frame puts them where that picture
// has them; the empty frame sets them up.
void PlaceMouthAndHull(const Npc& body) {
  Npc& mouth = Boss[kMouth];
  const int32_t front = body.x + FacingSign(body) * Pixels(24);
  switch (body.animFrame) {
    case 0:
      mouth.hurtSound = SoundBigCreatureHurt;
      mouth.hitBox = {Pixels(16), Pixels(16), Pixels(16), Pixels(16)};
      mouth.size = 3;
      mouth.traits = TraitBlocksBullets;
      break;
    case 1:
      mouth.x = front;
      mouth.y = body.y - Pixels(24);
      break;
    case 2:
      mouth.x = front;
      mouth.y = body.y - Pixels(20);
      break;
    case 3:
    case 4:
      mouth.x = front;
      mouth.y = body.y - Pixels(16);
      break;
    case 5:
      mouth.x = front;
      mouth.y = body.y - Pixels(43);
      break;
    default:
      break;
  }
  Npc& hull = Boss[kHull];
  if (body.animFrame == 0) {
    hull.hurtSound = SoundBigCreatureHurt;
    hull.hitBox = {Pixels(24), Pixels(16), Pixels(24), Pixels(16)};
    hull.size = 3;
    hull.traits = TraitBlocksBullets;
  } else if (body.animFrame <= 5) {
    hull.x = body.x;
    hull.y = body.y;
  }
}

}  // namespace

void ActBossGiantHopper(Npc& body) {
  Think(body);
  if (!(body.status & NpcAlive)) return;
  ApplyGravity(body, 64);
  MoveByVelocity(body);
  body.spriteRect = Picture(body);
  PlaceMouthAndHull(body);
}
