// Boss slot 6, the circling twins of the Hatchery Lookout: two great hatchlings that circle the
// room on one ellipse, turning it forward and back; each opens its mouth in turn, and while it
// is open it can be shot and breathes fire at the player. Worn down below 300 life, both open
// at once for a long spin. The script starts the circling (state 20) and its defeat (event 1000
// sets state 1000); at the end the twins spin into the middle and vanish in a flash.
//
// Parts: 0 an unseen centre that carries the life, the turning angle (counter1, 1024 to a
// turn) and the ellipse's half-widths in pixels (targetX, targetY); 3 and 5 the bodies, 2 and 4
// their heads (2 rides 3, 4 rides 5), whose damage goes to the centre.
#include "audio/sound.h"
#include "content/layout.h"
#include "graphics/flash.h"
#include "npc/angle.h"
#include "npc/boss.h"
#include "npc/idioms.h"

namespace {

constexpr int kHeads[2] = {2, 4};
// A head's body: the part it rides.
constexpr int BodyOf(int head) { return head + 1; }

void SendParts(int32_t state) {
  for (int i = 2; i <= 5; ++i) Boss[i].state = state;
}

void SetUp(Npc& c) {
  c.status = NpcAlive;
  c.direction = DirLeft;
  c.state = 10;
  c.exp = 0;
  c.x = Pixels(160);
  c.y = Pixels(128);
  c.viewBox = {Pixels(8), Pixels(8), Pixels(128), Pixels(8)};
  c.hurtSound = SoundArmourStruck;
  c.hitBox = {Pixels(8), Pixels(8), Pixels(8), Pixels(8)};
  c.traits = TraitEventOnDeath | TraitIgnoreMap;
  c.size = 3;
  c.contactDamage = 0;
  c.eventId = 1000;
  c.life = 500;
  c.counter2 = RandomRange(700, 1200);
  c.targetX = 180;
  c.targetY = 61;

  Npc& head = Boss[2];
  ReviveBossPart(head, NpcAlive | NpcChargeToBody);
  head.viewBox = {Pixels(20), Pixels(16), Pixels(20), Pixels(16)};
  head.hitBox = {Pixels(12), Pixels(10), Pixels(12), Pixels(10)};
  head.traits = TraitBlocksBullets | TraitIgnoreMap;
  head.contactDamage = 10;
  Npc& body = Boss[3];
  ReviveBossPart(body);
  body.viewBox = {Pixels(20), Pixels(20), Pixels(20), Pixels(20)};
  body.hitBox = {Pixels(12), Pixels(2), Pixels(12), Pixels(16)};
  body.traits = TraitIgnoreMap;
  body.contactDamage = 10;
  CopyBossPart(4, 2);
  CopyBossPart(5, 3);
  Boss[5].counter1 = 128;  // the far side of the ellipse
  // Each rides the part before it in the array: head 2 body 3, head 4 body 5, bodies the centre.
  SetParent(Boss[2], &Boss[3]);
  SetParent(Boss[3], &c);
  SetParent(Boss[4], &Boss[5]);
  SetParent(Boss[5], &c);
}

// The centre's turn in one direction: slow, faster, fastest for a while, then slowing down;
// `phase` is the frame of the turn, `fast_from` and `fast_until` where the fastest part begins
// and ends. 1 a frame until `slow`, 2 until `fast_from`, 4 until `fast_until`, 2 for 40 more
// and 1 for the last 20.
int32_t TurnStep(int32_t phase, int32_t slow, int32_t fast_from, int32_t fast_until) {
  if (phase < slow) return 1;
  if (phase < fast_from) return 2;
  if (phase < fast_until) return 4;
  if (phase < fast_until + 40) return 2;
  if (phase < fast_until + 60) return 1;
  return 0;
}

// The angle turned forward wraps past 1023, turned back below 1.
void TurnForward(Npc& c, int32_t by) {
  c.counter1 += by;
  if (c.counter1 > 1023) c.counter1 -= 1024;
}
void TurnBack(Npc& c, int32_t by) {
  c.counter1 -= by;
  if (c.counter1 < 1) c.counter1 += 1024;
}

void Think(Npc& c) {
  switch (c.state) {
    case 0:
      SetUp(c);
      break;

    case 20:  // the ellipse draws in to its fighting width
      if (--c.targetX < 113) {
        c.state = 100;
        c.stateTimer = 0;
        SendParts(100);
      }
      break;

    case 100:  // turning forward
      ++c.stateTimer;
      TurnForward(c, TurnStep(c.stateTimer, 100, 120, c.counter2));
      if (c.stateTimer >= c.counter2 + 60) {
        c.stateTimer = 0;
        c.state = 110;
        c.counter2 = RandomRange(400, 700);
      }
      break;

    case 110:  // turning back
      ++c.stateTimer;
      TurnBack(c, TurnStep(c.stateTimer, 20, 60, c.counter2));
      if (c.stateTimer >= c.counter2 + 60) {
        c.stateTimer = 0;
        if (c.life < 300) {
          c.state = 400;
          for (int h : kHeads) Boss[h].state = 400;
        } else {
          c.state = 100;
          c.counter2 = RandomRange(400, 700);
        }
      }
      break;

    case 400:  // both heads open; a pause, then the long spin
      if (++c.stateTimer > 100) {
        c.stateTimer = 0;
        c.state = 401;
      }
      break;
    case 401:
      ++c.stateTimer;
      TurnForward(c, TurnStep(c.stateTimer, 100, 120, 500));
      if (c.stateTimer > 559) {
        c.stateTimer = 0;
        c.state = 100;
        for (int h : kHeads) Boss[h].state = 100;
      }
      break;

    case 1000:  // beaten
      c.state = 1001;
      c.stateTimer = 0;
      SendParts(1000);
      SpawnSmoke(c.x, c.y, c.viewBox.back, 40);
      [[fallthrough]];
    case 1001: {
      if (++c.stateTimer > 100) c.state = 1010;
      const int32_t dy = Pixels(RandomRange(-70, 70));
      const int32_t dx = Pixels(RandomRange(-128, 128));
      SpawnBossSmoke(c.x + dx, c.y + dy);
      break;
    }

    case 1010:  // the twins spin into the middle
      TurnForward(c, 4);
      if (c.targetX < -8) {
        ++c.targetX;
      } else if (c.targetX > 8) {
        --c.targetX;
      }
      if (c.targetY > 0) {
        --c.targetY;
      } else if (c.targetY < 0) {
        ++c.targetY;
      }
      if (c.targetY == 0) {
        c.state = 1020;
        c.stateTimer = 0;
        StartFlash(c.x, c.y, FlashExplosion);
        PlaySoundEffect(SoundBigExplosion, SoundPlayOnce);
      }
      break;
    case 1020:
      if (++c.stateTimer > 50) {
        DeleteNpcsByType(NpcNothing7, true);
        FreeBossParts(0, 5);
        c.state = 0;
      }
      break;

    default:
      break;
  }
}

// ---- A body ----

void FaceX(Npc& n, int32_t x) { n.direction = x < n.x ? DirLeft : DirRight; }

void ActBody(Npc& b, const Npc& c) {
  const int32_t angle = (c.counter1 / 4 + b.counter1) % 256;
  const int32_t on_x = c.x + AngleCos(angle) * c.targetX;
  const int32_t on_y = c.y + AngleSin(angle) * c.targetY;
  switch (b.state) {
    case 0:
      b.state = 10;
      b.x = on_x;
      b.y = on_y;
      [[fallthrough]];
    case 10:
      FacePlayer(b);
      break;
    case 100:
      b.targetX = on_x;
      b.targetY = on_y;
      b.x += (b.targetX - b.x) / 8;
      b.y += (b.targetY - b.y) / 8;
      FacePlayer(b);
      break;
    case 1000:
      b.state = 1001;
      b.traits &= static_cast<uint16_t>(~TraitShootable);
      [[fallthrough]];
    case 1001:
      b.targetX = on_x;
      b.targetY = on_y;
      b.x += (b.targetX - b.x) / 8;
      b.y += (b.targetY - b.y) / 8;
      FaceX(b, c.x);
      break;
    default:
      break;
  }
  Animate(b, 3, 0, 2);
  b.spriteRect = b.direction == DirLeft ? layout::twins::TwinBodyLeft(b.animFrame)
                                        : layout::twins::TwinBodyRight(b.animFrame);
}

// ---- A head ----

void Breathe(Npc& h) {
  const int32_t angle = AngleOf(h.x - GamePlayer.x, h.y - GamePlayer.y) + RandomRange(-6, 6);
  const int32_t x = h.x + (h.direction == DirLeft ? -Pixels(8) : Pixels(8));
  SpawnNpc(NpcEnemyFireball, x, h.y, AngleCos(angle), AngleSin(angle), DirLeft, nullptr,
           kSpawnedNpcFirstSlot);
  PlaySoundEffect(SoundFireBreath, SoundPlayOnce);
}

// The mouth opens over six frames: half open on the third, wide open (and shootable) on the
// sixth.
void OpenMouth(Npc& h) {
  if (h.stateTimer == 3) h.animFrame = 1;
  if (h.stateTimer == 6) {
    h.animFrame = 2;
    h.hitBox.front = Pixels(8);
    h.traits |= TraitShootable;
    h.counter2 = 0;
  }
}

void Shut(Npc& h) {
  h.traits &= static_cast<uint16_t>(~TraitShootable);
  h.animFrame = 0;
  h.hitBox.front = Pixels(16);
}

void ActHead(Npc& h, const Npc& body) {
  switch (h.state) {
    case 0:
      h.state = 1;
      break;
    case 100:
      h.state = 200;
      [[fallthrough]];
    case 200:  // shut, waiting its turn
      Shut(h);
      h.state = 201;
      h.counter1 = RandomRange(100, 200);
      break;
    case 201:
      if (--h.counter1 <= 0) {
        h.state = 210;
        h.stateTimer = 0;
        h.counter2 = 0;
      }
      break;
    case 210:  // the mouth opens; enough hits make it recoil shut
      ++h.stateTimer;
      OpenMouth(h);
      if (h.stateTimer > 150) {
        h.state = 220;
        h.stateTimer = 0;
      }
      if (h.shake != 0 && ++h.counter2 > 10) {
        PlaySoundEffect(SoundCreatureHurt, SoundPlayOnce);
        SpawnSmoke(h.x, h.y, h.viewBox.back, 4);
        h.state = 300;
        h.stateTimer = 0;
        h.animFrame = 3;
        h.hitBox.front = Pixels(16);
      }
      break;
    case 220:  // breathing fire
      if (++h.stateTimer % 8 == 1) Breathe(h);
      if (h.stateTimer > 50) h.state = 200;
      break;
    case 300:  // recoiling
      if (++h.stateTimer > 100) h.state = 200;
      break;
    case 400:  // open for the long spin
      h.state = 401;
      h.stateTimer = 0;
      Shut(h);
      [[fallthrough]];
    case 401:
      ++h.stateTimer;
      OpenMouth(h);
      if (h.stateTimer > 20 && h.stateTimer % 32 == 1) Breathe(h);
      break;
    case 1000:
      h.traits &= static_cast<uint16_t>(~TraitShootable);
      h.animFrame = 3;
      break;
    default:
      break;
  }
  h.direction = body.direction;
  h.x = body.x + (h.direction == DirLeft ? -Pixels(4) : Pixels(4));
  h.y = body.y - Pixels(8);
  h.spriteRect = h.direction == DirLeft ? layout::twins::TwinHeadLeft(h.animFrame)
                                        : layout::twins::TwinHeadRight(h.animFrame);
}

}  // namespace

void ActBossTwins(Npc& c) {
  Think(c);
  if (!(c.status & NpcAlive)) return;  // gone at the end of the defeat
  for (int h : kHeads) {
    ActHead(Boss[h], Boss[BodyOf(h)]);
    ActBody(Boss[BodyOf(h)], c);
  }
  c.spriteRect = kNoPicture;
}
