// Boss slot 9, the final boss: the Seer in the Seal Chamber, in all her forms. Called down by
// the script, she drops onto the player from above the room and opens her eyes (the eyes are
// where she can be hurt); then she leaps at the player again and again, shaking the floor and
// sending shockwaves along it. Her second form falls into the room with her eyes shut; her
// circling form rides round the room inside a ring of orbs; her last form hangs in the middle
// of the room inside a ring of platforms while spikes rise from the floor, then calls archers
// and ghosts and sheds debris, open to shots everywhere. The script moves her from form to form
// (100 the drop, 200 the leaps, 220 the second form, 300 and 311 the circling; the last form
// follows by itself) and starts her defeat (1000); her life running out starts event 1000.
//
// Parts: 0 the body (life, the main hit box; no picture); 1 and 2 the left and right eyes; 3 the
// big picture (its counter1 is the blink counter); 4 and 5 solid hit boxes. Every part but the
// body passes its damage on to the body.
#include "audio/sound.h"
#include "content/layout.h"
#include "graphics/flash.h"
#include "npc/boss.h"
#include "npc/idioms.h"
#include "player/contact.h"
#include "world/camera.h"

namespace {

constexpr int kEyeLeft = 1, kEyeRight = 2, kPicture = 3, kUpperBox = 4, kLowerBox = 5;
constexpr int32_t kFloorLine = 0x26000;  // 304 px: where her hit box's bottom lands
constexpr int32_t kFallCap = 3072;
constexpr int32_t kCircleSpeed = 0x3AA;    // round the room, subpixels a frame
constexpr int32_t kCircleLeft = 0xDE00;    // 111 px
constexpr int32_t kCircleRight = 0x40200;  // 513 px
constexpr int32_t kCircleTop = Pixels(111);
constexpr int32_t kCircleBottom = Pixels(225);
constexpr int32_t kOpenEyeFrame = 3, kDeadEyeFrame = 4;

// Her parts draw from whichever sheet the stage loads second: the Seer sheet for the first
// fight (her first two frames), the Seal sheet for the last (all four). Her frames are at the
// same places on both.
constexpr bool Same(Rect a, Rect b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
static_assert(Same(layout::seer::SeerBody(0), layout::seal::SeerBody(0)) &&
              Same(layout::seer::SeerBody(1), layout::seal::SeerBody(1)) &&
              Same(layout::seer::SeerEyeLeft(0), layout::seal::SeerEyeLeft(0)) &&
              Same(layout::seer::SeerEyeRight(2), layout::seal::SeerEyeRight(2)) &&
              Same(layout::seer::SeerEyeLeftDead, layout::seal::SeerEyeLeftDead) &&
              Same(layout::seer::SeerEyeRightDead, layout::seal::SeerEyeRightDead));

void SetTraits(Npc& n, uint16_t bits, bool on) {
  n.traits = static_cast<uint16_t>(on ? n.traits | bits : n.traits & ~bits);
}

void SendEyes(int32_t state) { Boss[kEyeLeft].state = Boss[kEyeRight].state = state; }

// True once she has come down onto the floor line, where she then stands.
bool Landed(Npc& b) {
  const int32_t ground = kFloorLine - b.hitBox.bottom;
  if (b.y <= ground) return false;
  b.y = ground;
  b.vy = 0;
  return true;
}

void FallFast(Npc& b) {
  b.vy += 64;
  if (b.vy > kFallCap) b.vy = kFallCap;
  b.y += b.vy;
}

// Sixteen puffs of dust along the floor about her.
void LandingBurst(const Npc& b) {
  for (int i = 0; i < 16; ++i) {
    SpawnNpc(NpcSmoke, b.x + Pixels(RandomRange(-40, 40)), b.y + Pixels(40), 0, 0, DirLeft, nullptr,
             kSpawnedNpcFirstSlot);
  }
}

// The floor jolts a player standing on it into the air.
void Jolt() {
  if (GamePlayer.hitFlags & HitFloor) GamePlayer.vy = -512;
}

void SetUp(Npc& b) {
  b.state = 1;
  b.status = NpcAlive;
  b.exp = 1;
  b.direction = DirLeft;
  b.x = Pixels(320);
  b.y = -Pixels(64);
  b.hurtSound = SoundArmourStruck;
  b.hitBox = {Pixels(32), Pixels(48), Pixels(32), Pixels(48)};
  b.traits = TraitShowDamage | TraitEventOnDeath | TraitSolidHard | TraitIgnoreMap;
  b.size = 3;
  b.contactDamage = 0;
  b.eventId = 1000;
  b.life = 800;

  Npc& eye = Boss[kEyeLeft];
  ReviveBossPart(eye, NpcAlive | NpcChargeToBody);
  eye.direction = DirLeft;
  eye.traits = TraitIgnoreMap;
  eye.life = 10000;
  eye.viewBox = eye.hitBox = {Pixels(12), 0, Pixels(12), Pixels(16)};
  CopyBossPart(kEyeRight, kEyeLeft);
  Boss[kEyeRight].direction = DirRight;

  Npc& picture = Boss[kPicture];
  ReviveBossPart(picture, NpcAlive | NpcChargeToBody);
  picture.traits = TraitSolidSoft | TraitBlocksBullets | TraitIgnoreMap;
  picture.viewBox = {Pixels(60), Pixels(60), Pixels(60), Pixels(60)};
  picture.hitBox = {Pixels(48), Pixels(24), Pixels(48), Pixels(32)};

  Npc& upper = Boss[kUpperBox];
  ReviveBossPart(upper, NpcAlive | NpcChargeToBody);
  upper.traits = TraitSolidSoft | TraitBlocksBullets | TraitIgnoreMap;
  upper.hitBox = {Pixels(32), Pixels(8), Pixels(32), Pixels(8)};

  Npc& lower = Boss[kLowerBox];
  ReviveBossPart(lower, NpcAlive | NpcChargeToBody);
  lower.traits = TraitSolidHard | TraitBlocksBullets | TraitIgnoreMap;
  lower.hitBox = {Pixels(32), 0, Pixels(32), Pixels(48)};
}

// The children of the circling and the last forms: an overlay on her and one each side.
void SpawnOverlays(Npc& b) {
  SpawnChild(NpcParentOverlay, b.x, b.y, 0, 0, DirLeft, &b, 24);
  SpawnChild(NpcParentOverlay2, b.x - Pixels(24), b.y - Pixels(36), 0, 0, DirLeft, &b, 32);
  SpawnChild(NpcParentOverlay2, b.x + Pixels(24), b.y - Pixels(36), 0, 0, DirRight, &b, 32);
}

// One leg of the circling: along the room's edge towards `limit`; true once there.
bool Travel(int32_t& position, int32_t limit, int32_t sign) {
  position += sign * kCircleSpeed;
  if (sign * (position - limit) < 0) return false;
  position = limit;
  return true;
}

// The eight flying archers of the last form, from the side of the room away from her.
void CallArchers(const Npc& b) {
  const bool from_right = b.x < GamePlayer.x;
  for (int i = 0; i < 8; ++i) {
    const int32_t x =
        from_right ? Pixels((156 + RandomRange(-4, 4)) * 4) : Pixels(RandomRange(-4, 4) * 4);
    const int32_t y = Pixels(RandomRange(8, 68) * 4);
    SpawnNpc(NpcFlyingArcher, x, y, 0, 0, from_right ? DirLeft : DirRight, nullptr,
             kSpawnedNpcFirstSlot);
  }
}

void Think(Npc& b) {
  switch (b.state) {
    case 0:
      SetUp(b);
      break;

    // ---- The drop ----
    case 100:
      b.state = 101;
      b.animFrame = 0;
      b.x = GamePlayer.x;
      b.stateTimer = 0;
      SpawnNpc(NpcLightningCaller, GamePlayer.x, kFloorLine, 0, 0, DirRight, nullptr,
               kSpawnedNpcFirstSlot);
      [[fallthrough]];
    case 101:
      if (++b.stateTimer > 30) b.state = 102;
      break;
    case 102:
      FallFast(b);
      if (Landed(b)) {
        b.state = 103;
        b.stateTimer = 0;
        StartBigQuake(30);
        PlaySoundEffect(SoundMissileBlast, SoundPlayOnce);
        const Player& p = GamePlayer;
        if (p.y > b.y + Pixels(48) && p.x > b.x - Pixels(24) && p.x < b.x + Pixels(24)) {
          DamagePlayer(16);
        }
        LandingBurst(b);
        Jolt();
      }
      break;
    case 103:
      if (++b.stateTimer == 50) {
        b.state = 104;
        SendEyes(100);
      }
      break;

    // ---- The leaps ----
    case 200:
      b.counter1 = 0;
      [[fallthrough]];
    case 201:
      b.state = 203;
      b.vx = 0;
      ++b.counter1;
      b.hitBox.bottom = Pixels(48);
      b.contactDamage = 0;
      b.stateTimer = b.counter1 % 3 == 0 ? 150 : 50;
      break;
    case 203:
      if (--b.stateTimer < 1) {
        b.state = 204;
        b.vy = -3072;
        b.vx = GamePlayer.x < b.x ? -512 : 512;
      }
      break;
    case 204:
      if (b.x < Pixels(80)) b.vx = 512;
      if (b.x > Pixels(544)) b.vx = -512;
      b.vy += 85;
      if (b.vy > kFallCap) b.vy = kFallCap;
      MoveByVelocity(b);
      if (Landed(b)) {
        b.state = 201;
        b.stateTimer = 0;
        if (GamePlayer.y > Pixels(360) - b.hitBox.bottom) DamagePlayer(16);
        Jolt();
        StartBigQuake(30);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        SpawnNpc(NpcShockwaveRunner, b.x - Pixels(12), b.y + Pixels(52), 0, 0, DirLeft, nullptr,
                 kSpawnedNpcFirstSlot);
        SpawnNpc(NpcShockwaveRunner, b.x + Pixels(12), b.y + Pixels(52), 0, 0, DirRight, nullptr,
                 kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundMissileBlast, SoundPlayOnce);
        LandingBurst(b);
      }
      break;

    // ---- The second form ----
    case 220:
      b.state = 221;
      b.life = 1200;
      SendEyes(200);
      b.vx = 0;
      b.animFrame = 0;
      b.shake = 0;
      Boss[kPicture].counter1 = 0;
      [[fallthrough]];
    case 221:
      FallFast(b);
      if (Landed(b)) {
        b.state = 222;
        b.stateTimer = 0;
        StartBigQuake(30);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        LandingBurst(b);
        Jolt();
      }
      break;

    // ---- The circling form ----
    case 300: {
      b.state = 301;
      b.stateTimer = 0;
      constexpr int32_t kOrbs[8] = {0, 64, 128, 192, 544, 608, 672, 736};
      for (int32_t dir : kOrbs) SpawnChild(NpcGuardianOrb, b.x, b.y, 0, 0, dir, &b, 90);
      SpawnOverlays(b);
      [[fallthrough]];
    }
    case 301:
      b.y += (Pixels(225) - b.y) / 8;
      if (++b.stateTimer > 50) {
        b.state = 310;
        b.stateTimer = 0;
      }
      break;
    case 311:  // left along the bottom
      b.direction = DirLeft;
      if (Travel(b.x, kCircleLeft, -1)) b.state = 312;
      break;
    case 312:  // up the left side
      b.direction = DirUp;
      if (Travel(b.y, kCircleTop, -1)) b.state = 313;
      break;
    case 313:  // right along the top: here she may break off into her last form
      b.direction = DirRight;
      if (Travel(b.x, kCircleRight, 1)) b.state = 314;
      if (b.counter1 > 0) {
        --b.counter1;
      } else if (b.x > Pixels(304) && b.x < Pixels(336)) {
        b.state = 400;
      }
      break;
    case 314:  // down the right side
      b.direction = DirDown;
      if (Travel(b.y, kCircleBottom, 1)) b.state = 311;
      break;

    // ---- The last form ----
    case 400:
      b.state = 401;
      b.stateTimer = 0;
      b.vx = b.vy = 0;
      DeleteNpcsByType(NpcFlyingFishSource, false);
      [[fallthrough]];
    case 401:
      b.y += (Pixels(159) - b.y) / 8;
      if (++b.stateTimer > 50) {
        b.stateTimer = 0;
        b.state = 410;
        for (int32_t dir = 0; dir < 256; dir += 32) {
          SpawnChild(NpcOrbitingPlatform, b.x, b.y, 0, 0, dir, &b, 80);
        }
        SpawnOverlays(b);
      }
      break;
    case 410:
      if (++b.stateTimer > 50) {
        b.state = 411;
        b.stateTimer = 0;
      }
      break;
    case 411:  // spikes rise across the floor, left to right
      ++b.stateTimer;
      if (b.stateTimer % 30 == 1) {
        SpawnNpc(NpcRisingSpike, Tiles((b.stateTimer / 30) * 2 + 2), Pixels(336), 0, 0, DirLeft,
                 nullptr, 384);
      }
      if ((b.stateTimer / 3) % 2 == 1) PlaySoundEffect(SoundThud, SoundPlayOnce);
      if (b.stateTimer > 540) b.state = 420;
      break;
    case 420:
      b.state = 421;
      b.stateTimer = 0;
      b.animTimer = 0;
      StartBigQuake(30);
      PlaySoundEffect(SoundBigExplosion, SoundPlayOnce);
      SendEyes(102);
      for (int i = 0; i < 256; ++i) {
        const int32_t dx = Pixels(RandomRange(-60, 60));
        const int32_t dy = Pixels(RandomRange(-60, 60));
        SpawnNpc(NpcSmoke, b.x + dx, b.y + dy, 0, 0, DirLeft, nullptr, 0);
      }
      break;
    case 421:
    case 422:
    case 423:
    case 424:
    case 425:
    case 426:
    case 427:
    case 428: {
      // The phases of the last form, which her children follow.
      constexpr int32_t kLengths[8] = {500, 200, 20, 200, 500, 200, 20, 200};
      if (++b.animTimer > kLengths[b.state - 421]) {
        b.animTimer = 0;
        b.state = b.state == 428 ? 421 : b.state + 1;
      }
      break;
    }

    // ---- The defeat ----
    case 1000:
      b.state = 1001;
      b.stateTimer = 0;
      SendEyes(300);
      for (int i : {0, kPicture, kUpperBox, kLowerBox}) {
        // No longer solid, and no longer to be shot: a hit now would start her event again.
        SetTraits(Boss[i], TraitSolidSoft | TraitSolidHard | TraitShootable, false);
      }
      [[fallthrough]];
    case 1001: {
      ++b.stateTimer;
      if (b.stateTimer % 12 == 0) PlaySoundEffect(SoundMissileBlast, SoundPlayOnce);
      const int32_t dy = Pixels(RandomRange(-60, 60));
      const int32_t dx = Pixels(RandomRange(-60, 60));
      SpawnSmoke(b.x + dx, b.y + dy, 1, 1);
      if (b.stateTimer > 150) {
        b.state = 1002;
        b.stateTimer = 0;
        StartFlash(b.x, b.y, FlashExplosion);
        PlaySoundEffect(SoundBigExplosion, SoundPlayOnce);
      }
      break;
    }
    case 1002:
      StartBigQuake(40);
      if (++b.stateTimer == 50) {
        FreeBossParts(0, kLowerBox);
        DeleteNpcsByType(NpcFlyingArcher, true);
        DeleteNpcsByType(NpcRisingSpike, true);
      }
      break;

    default:
      break;
  }

  if (b.state > 420 && b.state < 500) {
    // The last form: open to shots everywhere, calling archers and ghosts, shedding debris.
    for (int i : {kPicture, kUpperBox, kLowerBox}) SetTraits(Boss[i], TraitShootable, true);
    if (++b.stateTimer > 300) {
      b.stateTimer = 0;
      CallArchers(b);
    }
    if (b.stateTimer == 270 || b.stateTimer == 280 || b.stateTimer == 290) {
      SpawnNpc(NpcGhostLauncher2, b.x, b.y - Pixels(52), 0, 0, DirUp, nullptr,
               kSpawnedNpcFirstSlot);
      PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
      for (int i = 0; i < 4; ++i) SpawnBossSmoke(b.x, b.y - Pixels(52));
    }
    const bool sheds = b.life < 501 ? RandomRange(0, 4) == 2 : RandomRange(0, 10) == 2;
    if (sheds) {
      const int32_t dx = Pixels(RandomRange(-40, 40));
      const int32_t dy = Pixels(RandomRange(0, 40));
      SpawnNpc(NpcDebrisParticle, b.x + dx, b.y + dy, 0, 0, DirDown, nullptr, 0);
    }
  }
}

void ActEye(Npc& eye, const Npc& b, bool left) {
  switch (eye.state) {
    case 100:  // opening
      eye.state = 101;
      eye.animFrame = 0;
      eye.animTimer = 0;
      [[fallthrough]];
    case 101:
      if (++eye.animTimer > 2) {
        eye.animTimer = 0;
        ++eye.animFrame;
      }
      if (eye.animFrame > 2) eye.state = 102;
      break;
    case 102:
      eye.animFrame = kOpenEyeFrame;
      break;
    case 200:  // closing
      eye.state = 201;
      eye.animFrame = kOpenEyeFrame;
      eye.animTimer = 0;
      [[fallthrough]];
    case 201:
      if (++eye.animTimer > 2) {
        eye.animTimer = 0;
        --eye.animFrame;
      }
      if (eye.animFrame < 1) eye.state = 202;
      break;
    case 300:  // put out
      eye.state = 301;
      eye.animFrame = kDeadEyeFrame;
      SetTraits(eye, TraitShootable, false);
      SpawnSmoke(eye.x + (left ? -Pixels(4) : Pixels(4)), eye.y, Pixels(4), 10);
      break;
    default:
      break;
  }
  eye.x = b.x + (left ? -Pixels(24) : Pixels(24));
  eye.y = b.y - Pixels(36);
  if (eye.state < 300) SetTraits(eye, TraitShootable, eye.animFrame == kOpenEyeFrame);
  using namespace layout::seal;
  if (eye.animFrame == kDeadEyeFrame) {
    eye.spriteRect = left ? SeerEyeLeftDead : SeerEyeRightDead;
  } else if (eye.animFrame >= 0 && eye.animFrame < kOpenEyeFrame) {
    eye.spriteRect = left ? SeerEyeLeft(eye.animFrame) : SeerEyeRight(eye.animFrame);
  } else {
    eye.spriteRect = kNoPicture;  // open: the face shows through
  }
}

}  // namespace

void ActBossSeer(Npc& b) {
  Think(b);
  if (!(b.status & NpcAlive)) return;  // gone at the end of the defeat
  Npc& picture = Boss[kPicture];
  picture.animFrame = 0;
  if (b.shake != 0) {
    picture.counter1 = (picture.counter1 + 1) & 0xFF;
    if ((picture.counter1 / 2) % 2 == 1) picture.animFrame = 1;
  }
  if (b.state > 420) picture.animFrame += 2;
  ActEye(Boss[kEyeLeft], b, true);
  ActEye(Boss[kEyeRight], b, false);
  picture.x = b.x;
  picture.y = b.y;
  picture.spriteRect = layout::seal::SeerBody(picture.animFrame);
  Boss[kUpperBox].x = b.x;
  Boss[kUpperBox].y = b.y - Pixels(44);
  Boss[kLowerBox].x = b.x;
  Boss[kLowerBox].y = b.y;
}
