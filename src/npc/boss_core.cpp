// Boss slot 4, the shuttered core of the Kernel: the pump-heart behind a shell of two halves,
// ringed by five satellite cores. It follows the player, keeping to his right; its shell opens
// three times out of four to show its heart (which shoots back), and the fourth time it stirs a
// storm that pushes the player away and floods the stage. Its satellites take hits but never
// die. The script drives its defeat (event 1000 sets state 500, later 600).
//
// Parts: 0 the core (life, event, state; no picture, no hit box); 4 and 5 the left and right
// shell halves; 1, 2, 3, 6 and 7 the satellites; 8-11 unseen hit boxes, 11 the heart, whose
// damage goes to the core. Every part keeps direction 0.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/angle.h"
#include "npc/boss.h"
#include "npc/idioms.h"
#include "npc/routines.h"
#include "world/camera.h"
#include "world/map.h"

namespace {

constexpr int kShellLeft = 4, kShellRight = 5, kFirstBox = 8, kHeart = 11;
constexpr int kSatellites[5] = {1, 2, 3, 6, 7};
constexpr int32_t kSatelliteLife = 1000;

// The shell halves' frames: 0 open, 1 lit, 2 the left one closed (3 the left one empty,
// 2 the right one empty, both once shrunk away).
enum ShellFrame : int32_t { ShellOpen = 0, ShellLit = 1, ShellClosed = 2, ShellGone = 3 };
// The satellites' frames.
enum SatelliteFrame : int32_t { SatelliteOpen = 0, SatelliteLit = 1, SatelliteShut = 2 };

void SetShell(int32_t left, int32_t right) {
  Boss[kShellLeft].animFrame = left;
  Boss[kShellRight].animFrame = right;
}

void SendSatellites(int32_t state) {
  for (int i : kSatellites) Boss[i].state = state;
}

// A smoke puff within `across` pixels either side and `up_down` above or below of (x, y).
void SmokeAround(int32_t x, int32_t y, int32_t across, int32_t up_down) {
  const int32_t dx = Pixels(RandomRange(-across, across));
  const int32_t dy = Pixels(RandomRange(-up_down, up_down));
  SpawnBossSmoke(x + dx, y + dy);
}

// A phase the core moves to by itself: the room shakes, the satellites fly out, and smoke
// bursts from the shell.
void ChangePhase(Npc& core, int32_t state) {
  core.state = state;
  StartQuake(20);
  SendSatellites(100);
  PlaySoundEffect(SoundThud, SoundPlayOnce);
  const Npc& shell = Boss[kShellLeft];
  for (int i = 0; i < 8; ++i) {
    SpawnBossSmoke(shell.x + Pixels(RandomRange(-32, 16)), shell.y);
  }
}

void SetUp(Npc& core) {
  core.x = Pixels(1232);
  core.y = Pixels(224);
  core.life = 650;
  core.hurtSound = SoundMachineHurt;
  core.eventId = 1000;
  core.traits = TraitShowDamage | TraitEventOnDeath | TraitIgnoreMap | TraitBlocksBullets;
  core.exp = 1;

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
    box.traits = TraitBlocksBullets | TraitIgnoreMap;
    box.hitBox.back = Pixels(kBoxes[k].back);
    box.hitBox.top = box.hitBox.bottom = Pixels(kBoxes[k].top_bottom);
    box.counter1 = k;
  }

  constexpr struct {
    int32_t dx, dy;
  } kHomes[5] = {{-8, -64}, {16, 0}, {-8, 64}, {-48, -32}, {-48, 32}};
  for (int k = 0; k < 5; ++k) {
    Npc& s = Boss[kSatellites[k]];
    ReviveBossPart(s);
    s.state = 10;
    s.traits = TraitShootable | TraitBlocksBullets | TraitIgnoreMap;
    s.life = kSatelliteLife;
    s.hurtSound = SoundArmourStruck;
    s.hitBox = {0, Pixels(16), Pixels(24), Pixels(16)};
    s.viewBox = {Pixels(32), Pixels(20), 0, 0};
    s.x = core.x + Pixels(kHomes[k].dx);
    s.y = core.y + Pixels(kHomes[k].dy);
  }
  core.state = 10;  // it waits for the script's 200
}

// Open (in an open phase or the storm), the shell flickers while the core is hurt.
void FlickerWhenHurt(const Npc& core) {
  const int32_t frame = core.shake != 0 && (core.stateTimer / 2) % 2 == 1 ? ShellLit : ShellOpen;
  SetShell(frame, frame);
}

void ThinkCore(Npc& core) {
  Npc& heart = Boss[kHeart];
  switch (core.state) {
    case 0:
      SetUp(core);
      break;

    case 200:  // closed
      core.state = 201;
      core.stateTimer = 0;
      heart.traits &= static_cast<uint16_t>(~TraitShootable);
      SharedTargetPoint.y = 0;
      StopAmbientLoop();
      [[fallthrough]];
    case 201:
      ++core.stateTimer;
      core.targetX = GamePlayer.x;
      core.targetY = GamePlayer.y;
      if (core.stateTimer > 400) {
        PlaySoundEffect(SoundPowerGathering, SoundPlayOnce);
        SetShell(ShellOpen, ShellOpen);
        if (++core.counter1 < 4) {
          ChangePhase(core, 210);
        } else {
          core.counter1 = 0;
          ChangePhase(core, 220);
        }
      }
      break;

    case 210:  // open: the heart can be shot, and shoots back
      core.state = 211;
      core.stateTimer = 0;
      heart.traits |= TraitShootable;
      core.counter2 = core.life;
      [[fallthrough]];
    case 211:
      ++core.stateTimer;
      core.targetX = GamePlayer.x;
      core.targetY = GamePlayer.y;
      FlickerWhenHurt(core);
      if (core.stateTimer % 100 == 0) {
        CompanionTargetPoint = {heart.x, heart.y, RandomRange(80, 100)};
      }
      if (core.stateTimer < 200 && core.stateTimer % 20 == 0) {
        const int32_t dy = Pixels(RandomRange(-64, 64));
        const int32_t dx = Pixels(RandomRange(16, 48));
        SpawnNpc(NpcLeftwardShot, core.x - dx, core.y + dy, 0, 0, DirLeft, nullptr,
                 kSpawnedNpcFirstSlot);
      }
      if (core.stateTimer > 400 || core.life < core.counter2 - 200) {
        SetShell(ShellClosed, ShellOpen);
        ChangePhase(core, 200);
      }
      break;

    case 220:  // the storm
      core.state = 221;
      core.stateTimer = 0;
      SharedTargetPoint.y = 1;
      heart.traits |= TraitShootable;
      StartQuake(100);
      SetAmbientLoop(1, 1000);
      [[fallthrough]];
    case 221: {
      ++core.stateTimer;
      FlickerWhenHurt(core);
      Player& p = GamePlayer;
      const int32_t dy = Pixels(RandomRange(-160, 160));
      const int32_t dx = Pixels(RandomRange(-50, 150) * 2);
      SpawnNpc(NpcWindStreak, p.x + dx, p.y + dy, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
      p.vx -= 32;
      p.status |= StatusPushed;
      if (core.stateTimer == 300 || core.stateTimer == 350 || core.stateTimer == 400) {
        const int32_t angle = AngleOf(core.x - p.x, core.y - p.y);
        SpawnNpc(NpcDrifter, core.x - Pixels(40), core.y, 3 * AngleCos(angle), 3 * AngleSin(angle),
                 DirLeft, nullptr, kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundSpellFlash, SoundPlayOnce);
      }
      if (core.stateTimer > 400) {
        SetShell(ShellClosed, ShellOpen);
        ChangePhase(core, 200);
      }
      break;
    }

    case 500:  // beaten
      core.state = 501;
      core.stateTimer = 0;
      StopAmbientLoop();
      core.vx = core.vy = 0;
      SetShell(ShellClosed, ShellOpen);
      SendSatellites(200);
      StartQuake(20);
      for (int i = 0; i < 32; ++i) SmokeAround(core.x, core.y, 128, 64);
      for (int i = 0; i <= kHeart; ++i) {
        Boss[i].traits &= static_cast<uint16_t>(~(TraitShootable | TraitBlocksBullets));
      }
      [[fallthrough]];
    case 501: {
      ++core.stateTimer;
      if (core.stateTimer % 16 != 0) SmokeAround(core.x, core.y, 64, 32);
      core.x += (core.stateTimer / 2) % 2 == 0 ? Pixels(1) : -Pixels(1);
      auto drift = [](int32_t& v, int32_t to) {
        constexpr int32_t kStep = kPx / 4;
        if (v < to) v += to - v < kStep ? to - v : kStep;
        if (v > to) v -= v - to < kStep ? v - to : kStep;
      };
      drift(core.x, Pixels(1008));
      drift(core.y, Pixels(176));
      break;
    }

    case 600:  // the shell falls away
      core.state = 601;
      core.stateTimer = 0;
      Boss[kShellLeft].state = Boss[kShellRight].state = 50;
      for (int i = kFirstBox; i <= kHeart; ++i) {
        Boss[i].traits &= static_cast<uint16_t>(~TraitBlocksBullets);
      }
      [[fallthrough]];
    case 601:
      ++core.stateTimer;
      core.x += (core.stateTimer / 2) % 2 == 0 ? Pixels(4) : -Pixels(4);
      break;

    default:
      break;
  }

  // In the closed, open and storm phases the satellites attack in turn and the core keeps
  // 160 px to the right of the player.
  if (core.state >= 200 && core.state < 300) {
    constexpr int32_t kAttackFrames[5] = {80, 110, 140, 170, 200};
    for (int k = 0; k < 5; ++k) {
      if (core.stateTimer == kAttackFrames[k]) Boss[kSatellites[k]].state = 120;
    }
    core.vx += core.x < core.targetX + Pixels(160) ? 4 : -4;
    core.vy += core.y < core.targetY ? 4 : -4;
  }
}

void ActShellHalf(Npc& half, const Npc& core, int32_t offset, bool left) {
  using namespace layout::core1;
  half.x = core.x + Pixels(offset);
  half.y = core.y;
  if (half.state == 50) {
    half.state = 51;
    half.counter1 = 112;
  }
  if (half.state == 51) {
    if (--half.counter1 <= 0) {
      half.state = 52;
      half.animFrame = left ? ShellGone : ShellClosed;
    }
  }
  Rect r = kNoPicture;
  switch (half.animFrame) {
    case ShellOpen:
      r = left ? ShellLeft : ShellRight;
      break;
    case ShellLit:
      r = left ? ShellLeftLit : ShellRightLit;
      break;
    case ShellClosed:
      r = left ? ShellLeftClosed : kNoPicture;
      break;
    default:
      break;
  }
  if (half.state == 51) r.bottom = r.top + half.counter1;
  if (half.state == 52) r = kNoPicture;
  half.spriteRect = r;
}

// A satellite eases towards its target point: 1/16 of the way on each axis every frame.
void Ease(Npc& s) {
  s.x += (s.targetX - s.x) / 16;
  s.y += (s.targetY - s.y) / 16;
}

void ActSatellite(Npc& s, const Npc& core) {
  s.life = kSatelliteLife;
  switch (s.state) {
    case 10:
      s.animFrame = SatelliteShut;
      s.traits &= static_cast<uint16_t>(~TraitShootable);
      break;
    case 100:  // out to a point of its own about the core
      s.state = 101;
      s.stateTimer = 0;
      s.animFrame = SatelliteShut;
      s.targetX = core.x + Pixels(RandomRange(-128, 32));
      s.targetY = core.y + Pixels(RandomRange(-64, 64));
      s.traits |= TraitShootable;
      [[fallthrough]];
    case 101:
      Ease(s);
      if (++s.stateTimer > 50) s.animFrame = SatelliteOpen;
      break;
    case 120:  // it lights up, about to strike
      s.state = 121;
      s.stateTimer = 0;
      s.animTimer = 0;
      [[fallthrough]];
    case 121:
      if (++s.animTimer > 1) {
        s.animTimer = 0;
        s.animFrame = s.animFrame == SatelliteLit ? SatelliteOpen : SatelliteLit;
      }
      if (++s.stateTimer > 20) s.state = 130;
      break;
    case 130:  // a dash to its right, shooting
      s.state = 131;
      s.stateTimer = 0;
      s.animFrame = SatelliteShut;
      s.targetX = s.x + Pixels(RandomRange(24, 48));
      s.targetY = s.y + Pixels(RandomRange(-4, 4));
      [[fallthrough]];
    case 131: {
      Ease(s);
      ++s.stateTimer;
      if (s.stateTimer == 1 || s.stateTimer == 3) {
        const int32_t angle = AngleOf(s.x - GamePlayer.x, s.y - GamePlayer.y) + RandomRange(-2, 2);
        SpawnNpc(NpcEnemyShot6, s.x, s.y, 2 * AngleCos(angle), 2 * AngleSin(angle), DirLeft,
                 nullptr, kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
      }
      if (s.stateTimer > 50) {
        s.state = 140;
        s.animFrame = SatelliteOpen;
      }
      break;
    }
    case 140:
      Ease(s);
      break;
    case 200:  // gone with the core's defeat: off to the right and away
      s.state = 201;
      s.animFrame = SatelliteShut;
      s.vx = s.vy = 0;
      [[fallthrough]];
    case 201: {
      s.vx += 32;
      s.x += s.vx;
      int16_t width = 0;
      GetMapData(nullptr, &width, nullptr);
      if (s.x > Pixels(width * 16 - 8 + 32)) s.status = 0;
      break;
    }
    default:
      break;
  }
  if (s.shake != 0) s.targetX += Pixels(2);
  s.spriteRect = layout::core1::Satellite(s.animFrame);
}

void PlaceBox(Npc& box, const Npc& core) {
  constexpr struct { int32_t dx, dy; } kPlaces[4] = {{0, -32}, {28, 0}, {4, 32}, {-28, 4}};
  box.x = core.x + Pixels(kPlaces[box.counter1 & 3].dx);
  box.y = core.y + Pixels(kPlaces[box.counter1 & 3].dy);
}

}  // namespace

void ActBossCore(Npc& core) {
  ThinkCore(core);
  if (core.state < 10) return;
  ClampSpeed(core, 128, 128);
  MoveByVelocity(core);
  ActShellHalf(Boss[kShellLeft], core, -36, true);
  ActShellHalf(Boss[kShellRight], core, 44, false);
  for (int i : kSatellites) {
    if (Boss[i].status & NpcAlive) ActSatellite(Boss[i], core);
  }
  for (int i = kFirstBox; i <= kHeart; ++i) PlaceBox(Boss[i], core);
}
