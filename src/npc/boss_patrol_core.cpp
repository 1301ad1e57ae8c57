// Boss slot 7, the patrolling core of the Black Void: a shuttered core like the Kernel's that
// patrols the length of its room, ringed by four satellites on an ellipse, while flying
// platforms ride in from the right for the player to stand on. The script sets it up (state 1),
// wakes it (15) and starts the fight (20); the fight then cycles by itself:
//
//   210/211  open: the heart (part 11) can be shot, and fires at the player every 40 frames;
//            after 400 frames, or once it has lost more than 150 life, it gathers (220).
//   220/221  gathering: the shell shuts and the satellites light up and spin faster; after
//            120 frames it attacks (230).
//   230/231  the attack: the shell opens on the heart (shootable again), fire serpents pour
//            out, crawlers race along the floor and ceiling, and the core piece fires smoke
//            trails; after 500 frames, or once it has lost more than 200 life, it shuts (200).
//   200/201  shut: it patrols with its heart covered, the satellites firing at the player in
//            turn every 50 frames; after 300 frames it opens again (210).
//
// Every change the routine makes by itself shakes the room, thuds and throws smoke from the
// shell. The script drives the defeat: event 1000 sets state 500, after which the core sinks in
// smoke, its satellites fly off, and it bursts and is gone.
//
// Parts: 0 the body (life, event, state; no picture, no hit box); 3 the core piece seen over
// the left half of the shell; 4 and 5 the left and right shell halves; 1, 2, 6 and 7 the
// satellites; 8-11 unseen hit boxes, 11 the heart, whose damage goes to the body. The body's
// vx2 holds the life it had when the heart last opened.
#include "audio/sound.h"
#include "content/layout.h"
#include "graphics/flash.h"
#include "npc/angle.h"
#include "npc/boss.h"
#include "npc/idioms.h"
#include "npc/routines.h"
#include "world/camera.h"
#include "world/map.h"

namespace {

constexpr int kCorePiece = 3, kShellLeft = 4, kShellRight = 5, kFirstBox = 8, kHeart = 11;
constexpr int kSatellites[4] = {1, 2, 6, 7};
constexpr int32_t kSatelliteLife = 1000;

// The shell halves' frames: 0 open, 1 lit, 2 the left one closed (3 the left one empty, 2 the
// right one empty, once shrunk away).
enum ShellFrame : int32_t { ShellOpen = 0, ShellLit = 1, ShellClosed = 2, ShellGone = 3 };

// How long the phases of the fight last, and what ends the open ones early.
constexpr int32_t kShutFrames = 300;
constexpr int32_t kOpenFrames = 400, kOpenLoss = 150;
constexpr int32_t kGatherFrames = 120;
constexpr int32_t kAttackFrames = 500, kAttackLoss = 200;

int32_t& RememberedLife(Npc& body) { return body.vx2; }

int16_t MapWidth() {
  int16_t width = 0;
  GetMapData(nullptr, &width, nullptr);
  return width;
}

void SetShell(int32_t left, int32_t right) {
  Boss[kShellLeft].animFrame = left;
  Boss[kShellRight].animFrame = right;
}

void SendSatellites(int32_t state) {
  for (int i : kSatellites) Boss[i].state = state;
}

void SetTraits(Npc& n, uint16_t bits, bool on) {
  n.traits = static_cast<uint16_t>(on ? n.traits | bits : n.traits & ~bits);
}

// The heart's cover: shut, hit boxes 8-10 stop bullets and the heart cannot be shot; open, the
// heart can be shot as well.
void CoverHeart(bool shut) {
  for (int i = kFirstBox; i < kHeart; ++i) SetTraits(Boss[i], TraitBlocksBullets, true);
  SetTraits(Boss[kHeart], TraitShootable, !shut);
}

// A smoke puff within `across` pixels either side and `up_down` above or below of (x, y).
void SmokeAround(int32_t x, int32_t y, int32_t across, int32_t up_down) {
  const int32_t dx = Pixels(RandomRange(-across, across));
  const int32_t dy = Pixels(RandomRange(-up_down, up_down));
  SpawnBossSmoke(x + dx, y + dy);
}

// A change of phase the routine makes by itself: the room shakes, a thud, and smoke bursts
// from the left half of the shell.
void ChangePhase(Npc& body, int32_t state) {
  body.state = state;
  StartQuake(20);
  PlaySoundEffect(SoundThud, SoundPlayOnce);
  const Npc& shell = Boss[kShellLeft];
  for (int i = 0; i < 8; ++i) SpawnBossSmoke(shell.x + Pixels(RandomRange(-32, 16)), shell.y);
}

// An aimed shot (type 178) from the point at twice the unit speed, a little off true.
void ShootAtPlayer(int32_t x, int32_t y) {
  const int32_t angle = AngleOf(x - GamePlayer.x, y - GamePlayer.y) + RandomRange(-2, 2);
  SpawnNpc(NpcEnemyShot6, x, y, 2 * AngleCos(angle), 2 * AngleSin(angle), DirLeft, nullptr,
           kSpawnedNpcFirstSlot);
  PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
}

void SetUp(Npc& body) {
  body.x = Pixels(592);
  body.y = Pixels(120);
  body.life = 700;
  body.hurtSound = SoundMachineHurt;
  body.eventId = 1000;
  body.traits = TraitShowDamage | TraitEventOnDeath | TraitIgnoreMap | TraitBlocksBullets;
  body.exp = 1;
  body.vx = body.vy = 0;

  ReviveBossPart(Boss[kCorePiece]);
  for (int i : {kShellLeft, kShellRight}) {
    Npc& half = Boss[i];
    ReviveBossPart(half);
    half.state = 10;
    half.traits = TraitIgnoreMap;
    half.viewBox.top = Pixels(56);
  }
  Boss[kShellLeft].viewBox.front = Pixels(36);
  Boss[kShellRight].viewBox.front = Pixels(44);
  SetShell(ShellClosed, ShellOpen);

  constexpr struct {
    int32_t back, top_bottom;
  } kBoxes[4] = {{40, 16}, {36, 24}, {44, 8}, {20, 20}};
  for (int k = 0; k < 4; ++k) {
    Npc& box = Boss[kFirstBox + k];
    ReviveBossPart(box, k == 3 ? NpcAlive | NpcChargeToBody : NpcAlive);
    box.traits = TraitIgnoreMap;
    box.hitBox.back = Pixels(kBoxes[k].back);
    box.hitBox.top = box.hitBox.bottom = Pixels(kBoxes[k].top_bottom);
    box.counter1 = k;
  }

  constexpr int32_t kSide[4] = {0, 0, 1, 1}, kPhase[4] = {0, 128, 0, 128};
  for (int k = 0; k < 4; ++k) {
    Npc& s = Boss[kSatellites[k]];
    ReviveBossPart(s);
    s.traits = TraitShootable | TraitIgnoreMap;
    s.life = kSatelliteLife;
    s.hurtSound = SoundArmourStruck;
    s.hitBox = {0, Pixels(16), Pixels(24), Pixels(16)};
    s.viewBox = {Pixels(32), Pixels(20), 0, 0};
    SetParent(s, &body);
    s.counter1 = kSide[k];
    s.counter2 = kPhase[k];
  }
  RememberedLife(body) = body.life;
  body.state = 10;  // it waits for the script
}

// Open (in the open phase or the attack), the shell flickers while the body is hurt.
void FlickerWhenHurt(const Npc& body) {
  const int32_t frame = body.shake != 0 && (body.stateTimer / 2) % 2 == 1 ? ShellLit : ShellOpen;
  SetShell(frame, frame);
}

void Think(Npc& body) {
  Npc& heart = Boss[kHeart];
  switch (body.state) {
    case 1:
      SetUp(body);
      break;

    case 15:  // it wakes: the core piece lights behind the opening shell
      ChangePhase(body, 16);
      body.direction = DirLeft;
      Boss[kCorePiece].state = 10;
      Boss[kShellLeft].animFrame = ShellOpen;
      break;

    case 20:  // the fight begins, open
      ChangePhase(body, 210);
      body.direction = DirLeft;
      SendSatellites(5);
      break;

    case 200:  // shut
      body.state = 201;
      body.stateTimer = 0;
      SendSatellites(10);
      SetShell(ShellClosed, ShellOpen);
      Boss[kCorePiece].state = 0;
      CoverHeart(true);
      [[fallthrough]];
    case 201: {
      ++body.stateTimer;
      // The satellites fire in turn.
      if (body.stateTimer > 60 && body.stateTimer % 50 == 0) {
        const Npc& s = Boss[kSatellites[(body.stateTimer / 50) % 4]];
        if (s.status & NpcAlive) ShootAtPlayer(s.x, s.y);
      }
      if (body.stateTimer > kShutFrames) ChangePhase(body, 210);
      break;
    }

    case 210:  // open
      body.state = 211;
      body.stateTimer = 0;
      SetShell(ShellOpen, ShellOpen);
      Boss[kCorePiece].state = 20;
      CoverHeart(false);
      RememberedLife(body) = body.life;
      [[fallthrough]];
    case 211:
      ++body.stateTimer;
      FlickerWhenHurt(body);
      if (body.stateTimer % 100 == 0) {
        CompanionTargetPoint = {heart.x, heart.y, RandomRange(80, 100)};
      }
      if (body.stateTimer % 40 == 0) ShootAtPlayer(heart.x, heart.y);
      if (body.stateTimer > kOpenFrames || body.life < RememberedLife(body) - kOpenLoss) {
        ChangePhase(body, 220);
      }
      break;

    case 220:  // gathering
      body.state = 221;
      body.stateTimer = 0;
      SendSatellites(20);
      SetShell(ShellClosed, ShellOpen);
      Boss[kCorePiece].state = 0;
      CoverHeart(true);
      PlaySoundEffect(SoundPowerGathering, SoundPlayOnce);
      [[fallthrough]];
    case 221:
      if (++body.stateTimer > kGatherFrames) body.state = 230;
      break;

    case 230: {  // the attack
      ChangePhase(body, 231);
      body.stateTimer = 0;
      SendSatellites(30);
      SetShell(ShellOpen, ShellOpen);
      Npc& piece = Boss[kCorePiece];
      piece.state = 30;
      CoverHeart(false);
      PlaySoundEffect(SoundLeap, SoundPlayOnce);
      // Three pairs, each one of either turn: left of the core piece, above it and below it.
      constexpr struct { int32_t dx, dy; } kMouths[3] = {{-16, 0}, {0, -16}, {0, 16}};
      for (const auto& m : kMouths) {
        for (int32_t dir : {0, 1024}) {
          SpawnNpc(NpcSmallFireSerpent, piece.x + Pixels(m.dx), piece.y + Pixels(m.dy), 0, 0, dir,
                   nullptr, kSpawnedNpcFirstSlot);
        }
      }
      RememberedLife(body) = body.life;
      break;
    }
    case 231:
      ++body.stateTimer;
      FlickerWhenHurt(body);
      if (body.stateTimer % 100 == 0) {
        CompanionTargetPoint = {heart.x, heart.y, RandomRange(80, 100)};
      }
      if (body.stateTimer % 120 == 0) {
        SpawnNpc(NpcCrawler2, body.x - Pixels(32), body.y - Pixels(16), 0, 0, DirUp, nullptr, 32);
      }
      if (body.stateTimer % 120 == 60) {
        SpawnNpc(NpcCrawler2, body.x - Pixels(32), body.y + Pixels(16), 0, 0, DirDown, nullptr, 32);
      }
      if (body.stateTimer > kAttackFrames || body.life < RememberedLife(body) - kAttackLoss) {
        ChangePhase(body, 200);
      }
      break;

    case 500:  // beaten
      StopAmbientLoop();
      body.state = 501;
      body.stateTimer = 0;
      body.vx = body.vy = 0;
      Boss[kCorePiece].state = 0;
      SetShell(ShellClosed, ShellOpen);
      SendSatellites(5);
      StartQuake(20);
      for (int i = 0; i < 100; ++i) SmokeAround(body.x, body.y, 128, 64);
      DeleteNpcsByType(NpcFlyingPlatform, true);
      SetTraits(heart, TraitShootable, false);
      for (int i = 0; i <= kHeart; ++i) SetTraits(Boss[i], TraitBlocksBullets, false);
      [[fallthrough]];
    case 501:  // it sinks, smoking
      ++body.stateTimer;
      if (body.stateTimer % 16 != 0) SmokeAround(body.x, body.y, 64, 32);
      body.x += kPx / 8;
      body.y += kPx / 4;
      if (body.stateTimer > 200) {
        body.state = 1000;
        body.stateTimer = 0;
        SendSatellites(200);  // they leave it
      }
      break;

    case 1000: {
      StartQuake(100);
      ++body.stateTimer;
      if (body.stateTimer % 8 == 0) PlaySoundEffect(SoundMissileBlast, SoundPlayOnce);
      const int32_t dy = Pixels(RandomRange(-64, 64));
      const int32_t dx = Pixels(RandomRange(-72, 72));
      SpawnSmoke(body.x + dx, body.y + dy, 1, 1);
      if (body.stateTimer > 100) {
        StartFlash(body.x, body.y, FlashExplosion);
        PlaySoundEffect(SoundBigExplosion, SoundPlayOnce);
        body.state = 1001;
        body.stateTimer = 0;
      }
      break;
    }
    case 1001:
      StartQuake(40);
      if (++body.stateTimer > 50) {
        FreeBossParts(0, kBossPartCount - 1);
        DeleteNpcsByType(NpcHomingFish, true);
        DeleteNpcsByType(NpcHomingFish2, true);
      }
      break;

    default:
      break;
  }

  if (body.state >= 200 && body.state < 300) {
    // It patrols the room, turning 192 px from the left and four tiles from the right.
    const int32_t width = MapWidth();
    if (body.x < Pixels(192)) body.direction = DirRight;
    if (body.x > Tiles(width - 4)) body.direction = DirLeft;
    body.vx += FacingSign(body) * 4;
    if (body.state % 10 == 1) {
      // Flying platforms ride in from beyond the right edge, one high and one low.
      ++body.counter2;
      const int32_t x = Tiles(width) + 64;
      if (body.counter2 == 75) {
        SpawnNpc(NpcFlyingPlatform, x, Tiles(RandomRange(-3, 0) + 3), 0, 0, DirLeft, nullptr, 48);
      } else if (body.counter2 == 150) {
        SpawnNpc(NpcFlyingPlatform, x, Tiles(RandomRange(-1, 3) + 10), 0, 0, DirLeft, nullptr, 48);
        body.counter2 = 0;
      }
    }
  }
}

void ActCorePiece(Npc& p, const Npc& body) {
  using namespace layout::core2;
  p.traits = TraitIgnoreMap;
  p.viewBox.front = p.viewBox.back = Pixels(36);
  p.viewBox.top = Pixels(20);
  p.x = body.x - Pixels(36);
  p.y = body.y + Pixels(4);
  Rect r = kNoPicture;
  switch (p.state) {
    case 10:
      r = PatrolCorePiece(0);
      break;
    case 20:
      r = PatrolCorePiece(1);
      break;
    case 30:
      p.stateTimer = 100;
      p.state = 31;
      [[fallthrough]];
    case 31:
      // The core piece charges for 200 frames, flashing as it fires smoke trails.
      r = PatrolCorePiece(2);
      if (++p.stateTimer > 300) p.stateTimer = 0;
      if (p.stateTimer == 200) PlaySoundEffect(SoundAlarm, SoundPlayOnce);
      if (p.stateTimer > 200 && p.stateTimer % 2 == 1) r = PatrolCorePieceFiring;
      if (p.stateTimer > 250) {
        if (p.stateTimer % 16 == 1) PlaySoundEffect(SoundThud, SoundPlayOnce);
        if (p.stateTimer % 16 == 7) {
          SpawnNpc(NpcSmokeTrailMover, p.x, p.y, 0, 0, DirLeft, nullptr, 128);
          PlaySoundEffect(SoundSpellFlash, SoundPlayOnce);
        }
      }
      break;
    default:
      break;
  }
  p.spriteRect = r;
}

void ActShellHalf(Npc& half, const Npc& body, int32_t offset, bool left) {
  using namespace layout::core2;
  half.x = body.x + Pixels(offset);
  half.y = body.y;
  if (half.state == 50) {
    half.state = 51;
    half.counter1 = 112;
  }
  if (half.state == 51 && --half.counter1 <= 0) {
    half.state = 52;
    half.animFrame = left ? ShellGone : ShellClosed;
  }
  Rect r = kNoPicture;
  switch (half.animFrame) {
    case ShellOpen:
      r = left ? PatrolShellLeft : PatrolShellRight;
      break;
    case ShellLit:
      r = left ? PatrolShellLeftLit : PatrolShellRightLit;
      break;
    case ShellClosed:
      r = left ? PatrolShellLeftClosed : kNoPicture;
      break;
    default:
      break;
  }
  if (half.state == 51) r.bottom = r.top + half.counter1;
  if (half.state == 52) r = kNoPicture;
  half.spriteRect = r;
}

void ActSatellite(Npc& s) {
  s.life = kSatelliteLife;
  int32_t turn = 0;
  switch (s.state) {
    case 0:
      SetTraits(s, TraitShootable, false);
      break;
    case 5:
      turn = 1;
      break;
    case 10:
    case 20:
      turn = 2;
      break;
    case 30:
      turn = 4;
      break;
    case 200:  // it leaves the beaten core: off to the right and away
      s.state = 201;
      s.animFrame = 2;
      s.vx = s.vy = 0;
      [[fallthrough]];
    case 201:
      s.vx += 32;
      s.x += s.vx;
      if (s.x > Pixels(MapWidth() * 16 - 8 + 32)) s.status = 0;
      break;
    default:
      break;
  }
  if (turn != 0) {
    SetTraits(s, TraitShootable, false);
    s.animFrame = s.state == 20 ? 1 : 0;
    s.counter2 = (s.counter2 + turn) % 256;
  }
  if (s.state < 50 && ParentAlive(s)) {
    // Half an ellipse each: the right half for counter1 0, the left for 1.
    const int32_t a = (s.counter2 + 128 + (s.counter1 == 0 ? 256 : 0)) / 2;
    s.x = s.parent->x + AngleCos(a) * 48 - 4096;
    s.y = s.parent->y + AngleSin(a) * 80;
  }
  s.spriteRect = layout::core2::PatrolSatellite(s.animFrame);
}

void PlaceBox(Npc& box, const Npc& body) {
  constexpr struct { int32_t dx, dy; } kPlaces[4] = {{0, -32}, {28, 0}, {4, 32}, {-28, 4}};
  box.x = body.x + Pixels(kPlaces[box.counter1 & 3].dx);
  box.y = body.y + Pixels(kPlaces[box.counter1 & 3].dy);
}

}  // namespace

void ActBossPatrolCore(Npc& body) {
  Think(body);
  if (!(body.status & NpcAlive) || body.state < 10) return;
  ClampSpeed(body, 128, 128);
  MoveByVelocity(body);
  ActCorePiece(Boss[kCorePiece], body);
  ActShellHalf(Boss[kShellLeft], body, -36, true);
  ActShellHalf(Boss[kShellRight], body, 44, false);
  for (int i : kSatellites) {
    if (Boss[i].status & NpcAlive) ActSatellite(Boss[i]);
  }
  for (int i = kFirstBox; i <= kHeart; ++i) PlaceBox(Boss[i], body);
}
