// Boss slot 1, the burrowing spitter of the Dunefield: a maw that rises out of the sand, opens
// and spits, closes and sinks, and comes up again somewhere near its home; once it is down to
// 280 life it stays up and leaps at the player instead. Its defeat plays out by itself (event
// 210 starts when its life runs out; the script only waits for it).
//
// Parts: 0 the body (life, event, state); 1 and 2 the left and right arms; 3 and 4 the left and
// right feet; 5 a soft solid top the player can stand on, which crushes while the body comes
// down on a player standing on the ground.
#include "audio/sound.h"
#include "content/layout.h"
#include "graphics/flash.h"
#include "npc/boss.h"
#include "npc/idioms.h"
#include "projectiles/bullet.h"
#include "world/camera.h"

namespace {

constexpr int kArmLeft = 1, kArmRight = 2, kFootLeft = 3, kFootRight = 4, kTop = 5;

// The missile's blast (bullets of weapon code 6) makes it close at once.
constexpr int32_t kBlastWeaponCode = 6;
constexpr int32_t kCrushDamage = 20;

// A spit thrown from the mouth: up at -819, across at vx.
void Spit(const Npc& body, int32_t vx, int32_t direction) {
  SpawnNpc(NpcBouncingSpit, body.x, body.y - Pixels(16), vx, -819, direction, nullptr,
           kSpawnedNpcFirstSlot);
  PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
}

// The frame steps up (or down) every 3 ticks.
void StepFrame(Npc& body, int32_t by) {
  if (++body.animTimer > 2) {
    body.animTimer = 0;
    body.animFrame += by;
  }
}

void SetUp(Npc& body) {
  body.x = Pixels(3504);
  body.y = Pixels(256);
  body.targetX = body.x;
  body.targetY = body.y;
  body.viewBox = {Pixels(40), Pixels(40), Pixels(40), Pixels(16)};
  body.hurtSound = SoundBigCreatureHurt;
  body.hitBox = {Pixels(8), Pixels(24), Pixels(8), Pixels(16)};
  body.traits = TraitShowDamage | TraitEventOnDeath | TraitIgnoreMap;
  body.size = 3;
  body.exp = 1;
  body.eventId = 210;
  body.life = 400;

  Npc& arm = Boss[kArmLeft];
  ReviveBossPart(arm);
  arm.viewBox = {Pixels(12), Pixels(8), Pixels(12), Pixels(8)};
  arm.traits = TraitIgnoreMap;
  arm.direction = DirLeft;
  CopyBossPart(kArmRight, kArmLeft);
  Boss[kArmRight].direction = DirRight;

  Npc& foot = Boss[kFootLeft];
  ReviveBossPart(foot);
  foot.viewBox = {Pixels(24), Pixels(16), Pixels(16), Pixels(16)};
  foot.hurtSound = SoundBigCreatureHurt;
  foot.hitBox = {Pixels(8), Pixels(8), Pixels(8), Pixels(8)};
  foot.traits = TraitIgnoreMap;
  foot.direction = DirLeft;
  foot.y = body.y;
  CopyBossPart(kFootRight, kFootLeft);
  Boss[kFootRight].direction = DirRight;

  ReviveBossPart(Boss[kTop]);
  body.state = 1;  // it waits for the script's 20
}

// The last frame of the rise: on it goes to the top (state 40), or, worn down, into the
// leaping phase for good.
void EndRise(Npc& body) {
  body.stateTimer = 0;
  if (body.life < 281) {
    body.state = 110;
    body.traits = static_cast<uint16_t>((body.traits & ~TraitIgnoreMap) | TraitShootable);
    for (int f : {kFootLeft, kFootRight}) {
      Boss[f].traits &= static_cast<uint16_t>(~TraitIgnoreMap);
      Boss[f].state = 3;
    }
    Boss[kTop].hitBox.top = Pixels(16);
  } else {
    body.state = 40;
  }
}

void RiseOrSink(Npc& body, int32_t dy) {
  StartQuake(2);
  body.y += dy;
  if (++body.stateTimer % 4 == 0) PlaySoundEffect(SoundThud, SoundPlayOnce);
}

void Think(Npc& body) {
  switch (body.state) {
    case 0:
      SetUp(body);
      break;
    case 20:
      body.state = 30;
      body.stateTimer = 0;
      body.animFrame = 0;
      [[fallthrough]];
    case 30:  // rising
      RiseOrSink(body, -Pixels(1));
      if (body.stateTimer >= 48) EndRise(body);
      break;
    case 40:
      if (++body.stateTimer > 48) {
        body.stateTimer = 0;
        body.state = 50;
        body.animTimer = 0;
        Boss[kTop].hitBox.top = Pixels(16);
        PlaySoundEffect(SoundMawOpening, SoundPlayOnce);
      }
      break;
    case 50:  // opening
      StepFrame(body, 1);
      if (body.animFrame >= 3) {
        body.state = 60;
        body.stateTimer = 0;
        body.traits |= TraitShootable;
        body.hitBox.front = body.hitBox.back = Pixels(16);
      }
      break;
    case 60:  // spitting
      ++body.stateTimer;
      if (body.stateTimer > 20 && body.stateTimer < 80 && body.stateTimer % 3 == 0) {
        const int32_t r = RandomRange(0, 9);
        Spit(body, RandomRange(-256, 256), r < 8 ? DirLeft : DirRight);
      }
      if (body.stateTimer >= 200 || CountBulletsOfWeapon(kBlastWeaponCode) > 0) {
        body.animTimer = 0;
        body.state = 70;
        PlaySoundEffect(SoundMawOpening, SoundPlayOnce);
      }
      break;
    case 70:  // closing
      StepFrame(body, -1);
      if (body.animFrame == 1) body.contactDamage = kCrushDamage;
      if (body.animFrame <= 0) {
        body.animFrame = 0;
        PlaySoundEffect(SoundMawOpening, SoundStop);
        PlaySoundEffect(SoundCrash, SoundPlayOnce);
        body.state = 80;
        body.stateTimer = 0;
        body.traits &= static_cast<uint16_t>(~TraitShootable);
        body.hitBox.front = body.hitBox.back = Pixels(24);
        Boss[kTop].hitBox.top = Pixels(36);
        body.contactDamage = 0;
      }
      break;
    case 80:
      if (++body.stateTimer > 48) {
        body.state = 90;
        body.stateTimer = 0;
      }
      break;
    case 90:  // sinking
      RiseOrSink(body, Pixels(1));
      if (body.stateTimer >= 48) {
        body.state = 100;
        body.stateTimer = 0;
      }
      break;
    case 100:  // underground
      if (++body.stateTimer > 120) {
        body.state = 30;
        body.stateTimer = 0;
        body.x = body.targetX + Pixels(RandomRange(-64, 64));
        body.y = body.targetY;
      }
      break;
    case 110:  // the leaping phase: the maw opens
      StepFrame(body, 1);
      if (body.animFrame >= 3) {
        body.state = 120;
        body.stateTimer = 0;
        body.hitBox.front = body.hitBox.back = Pixels(16);
      }
      break;
    case 120:
      ++body.stateTimer;
      if (body.stateTimer >= 50 || CountBulletsOfWeapon(kBlastWeaponCode) > 0) {
        body.state = 130;
        PlaySoundEffect(SoundMawOpening, SoundPlayOnce);
        body.stateTimer = 0;
        body.animTimer = 0;
      }
      if (body.stateTimer < 30 && body.stateTimer % 5 == 0) {
        Spit(body, RandomRange(-341, 341), DirLeft);
      }
      break;
    case 130:  // it shuts its maw and leaps
      StepFrame(body, -1);
      if (body.animFrame == 1) body.contactDamage = kCrushDamage;
      if (body.animFrame <= 0) {
        body.animFrame = 0;
        body.state = 140;
        body.traits |= TraitShootable;
        body.hitBox.front = body.hitBox.back = Pixels(16);
        body.vy = -kSpeedCap;
        PlaySoundEffect(SoundMawOpening, SoundStop);
        PlaySoundEffect(SoundCrash, SoundPlayOnce);
        PlaySoundEffect(SoundLeap, SoundPlayOnce);
        if (body.x < GamePlayer.x) body.vx = 0x100;
        if (body.x > GamePlayer.x) body.vx = -0x100;
        body.contactDamage = 0;
        Boss[kTop].hitBox.top = Pixels(36);
      }
      break;
    case 140: {  // in the air
      const bool player_grounded = (GamePlayer.hitFlags & HitFloor) != 0;
      Boss[kTop].contactDamage = player_grounded && body.vy > 0 ? kCrushDamage : 0;
      ApplyGravity(body, 36);
      MoveByVelocity(body);
      if (body.hitFlags & HitFloor) {
        body.state = 110;
        body.stateTimer = 0;
        body.animTimer = 0;
        Boss[kTop].hitBox.top = Pixels(16);
        Boss[kTop].contactDamage = 0;
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        PlaySoundEffect(SoundCrash, SoundPlayOnce);
        StartQuake(30);
      }
      break;
    }
    case 150:  // defeated: it shakes itself apart
      StartQuake(2);
      ++body.stateTimer;
      if (body.stateTimer % 12 == 0) PlaySoundEffect(SoundBigCreatureHurt, SoundPlayOnce);
      {
        const int32_t dy = Pixels(RandomRange(-48, 24));
        const int32_t dx = Pixels(RandomRange(-48, 48));
        SpawnSmoke(body.x + dx, body.y + dy, 1, 1);
      }
      if (body.stateTimer > 100) {
        body.stateTimer = 0;
        body.state = 160;
        StartFlash(body.x, body.y, FlashExplosion);
        PlaySoundEffect(SoundBigExplosion, SoundPlayOnce);
      }
      break;
    case 160:
      StartQuake(40);
      if (++body.stateTimer > 50) FreeBossParts(0, kTop);
      break;
    default:
      break;
  }
}

void PlaceFoot(Npc& foot, const Npc& body, int32_t side) {
  if (foot.state == 0) foot.state = 1;
  if (foot.state == 1) {
    foot.y = body.y;
  } else if (foot.state == 3) {
    foot.targetY = body.y + Pixels(24);
    foot.y += (foot.targetY - foot.y) / 2;
  }
  foot.x = body.x + side * Pixels(16);
  const int frame = !(foot.hitFlags & HitFloor) && foot.y > foot.targetY ? 1 : 0;
  foot.spriteRect = foot.direction == DirLeft ? layout::maw::SpitterFootLeft(frame)
                                              : layout::maw::SpitterFootRight(frame);
}

void PlaceArm(Npc& arm, const Npc& body, const Npc& foot, int32_t side) {
  arm.y = (body.y - Pixels(8) + foot.y) / 2;
  arm.x = body.x + side * Pixels(16);
  arm.spriteRect = side < 0 ? layout::maw::SpitterArmLeft : layout::maw::SpitterArmRight;
}

}  // namespace

void ActBossSpitter(Npc& body) {
  Think(body);
  // Its end: once its life has run out (the event it starts only waits for this).
  if (body.life == 0 && body.state < 150 && (body.status & NpcAlive)) {
    body.state = 150;
    body.stateTimer = 0;
    body.contactDamage = 0;
    Boss[kTop].contactDamage = 0;
    DeleteNpcsByType(NpcBouncingSpit, true);
  }
  if (!(body.status & NpcAlive)) return;

  constexpr int kBodyFrames[4] = {0, 1, 2, 1};
  body.spriteRect = layout::maw::SpitterBody(kBodyFrames[body.animFrame & 3]);
  for (int i = kArmLeft; i <= kFootRight; ++i) Boss[i].shake = body.shake;
  PlaceFoot(Boss[kFootLeft], body, -1);
  PlaceFoot(Boss[kFootRight], body, 1);
  PlaceArm(Boss[kArmLeft], body, Boss[kFootLeft], -1);
  PlaceArm(Boss[kArmRight], body, Boss[kFootRight], 1);
  Npc& top = Boss[kTop];
  if (top.state == 0) {
    top.state = 1;
    top.traits |= TraitSolidSoft | TraitIgnoreMap;
    top.hitBox = {Pixels(20), Pixels(36), Pixels(20), Pixels(16)};
  }
  top.x = body.x;
  top.y = body.y;
}
