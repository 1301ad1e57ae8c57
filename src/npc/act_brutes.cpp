// The brutes that fight (the Brute sheet): the charger, the two grabbers, the brawler in its
// cutscene and fighting forms, the boss-like brute with the objects it throws, and the small
// hopper that hatches from a thrown one.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/angle.h"
#include "npc/idioms.h"
#include "npc/routines_000_029.h"
#include "npc/routines_060_089.h"
#include "npc/routines_120_149.h"
#include "npc/routines_150_180.h"
#include "player/contact.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "world/camera.h"

namespace {

Rect ByFacing(const Npc& n, Rect (*left)(int), Rect (*right)(int), int frame) {
  return n.direction == DirLeft ? left(frame) : right(frame);
}

int32_t SlotAfter(const Npc& n) { return static_cast<int32_t>(&n - Npcs) + 1; }

// ---- The charger ----

enum ChargerState { kChargerWalking = 1, kChargerStopped = 2, kChargerCharging = 3 };
enum ChargerFrame { kChargerStep = 0, kChargerHurt = 2, kChargerRush = 3 };

// ---- The grabbers ----

struct GrabberPlan {
  int32_t acceleration, cap;
  int32_t grab_damage;
  int32_t jump_damage;   // 0: the row's own damage
  int32_t jump_every;    // every n-th run is a jump
  int32_t stuck_frames;  // frames against a wall that make it jump (0: a wall ends the run)
  int32_t flames;        // fired while in the air, one every 6 frames
  Rect (*left)(int);
  Rect (*right)(int);
};
enum GrabberState {
  kGrabberResting = 1,
  kGrabberRunning = 2,
  kGrabberJumping = 3,
  kGrabberHolding = 10
};
enum GrabberFrame { kGrabberStand = 0, kGrabberRun = 1, kGrabberJump = 3, kGrabberHold = 4 };
constexpr int32_t kGrabberRest = 30;
constexpr int32_t kGrabberRunFrames = 75;
constexpr int32_t kGrabberHoldFrames = 100;

bool CanGrab(const Npc& n) {
  return (GamePlayer.status & StatusActive) && !(GamePlayer.status & StatusHidden) &&
         PlayerWithin(n, 12, 12, 12, 8);
}

void StartJump(Npc& n, const GrabberPlan& p) {
  n.state = kGrabberJumping;
  n.vy = -1024;
  n.stateTimer = 0;
  n.counter1 = 0;  // flames fired
  n.contactDamage = p.jump_damage > 0 ? p.jump_damage : n.counter2;
}

// Rests, then runs at the player (its footsteps sounding) for up to 75 frames, or leaps on some
// runs; touching the player it grabs him: hidden, hurt, held at its place for 100 frames, then
// thrown ahead of it.
void ActGrabberKind(Npc& n, const GrabberPlan& p) {
  if (n.state == 0) {
    n.counter2 = n.contactDamage;
    n.vx2 = 0;  // runs made
    n.state = kGrabberResting;
  }
  const bool just_threw = n.state == kGrabberResting && n.stateTimer < 0;
  if (n.state != kGrabberHolding && !just_threw && CanGrab(n)) {
    n.state = kGrabberHolding;
    n.stateTimer = 0;
    n.vx = 0;
    n.contactDamage = n.counter2;
    GamePlayer.status |= StatusHidden;
    DamagePlayer(p.grab_damage);
  }
  switch (n.state) {
    case kGrabberResting:
      n.vx = n.vx * 4 / 5;
      n.animFrame = kGrabberStand;
      if (++n.stateTimer >= kGrabberRest) {
        FacePlayer(n);
        if (++n.vx2 % p.jump_every == 0) {
          StartJump(n, p);
        } else {
          n.state = kGrabberRunning;
          n.stateTimer = 0;
          n.vy2 = 0;  // frames against a wall
        }
      }
      break;
    case kGrabberRunning:
      n.vx = Clamp(n.vx + FacingSign(n) * p.acceleration, p.cap);
      Animate(n, 4, kGrabberRun, kGrabberRun + 1);
      if (n.animTimer == 0 && n.animFrame == kGrabberRun) {
        PlaySoundEffect(SoundLanding, SoundPlayOnce);
      }
      if (FacingWall(n)) {
        n.vx = 0;
        if (p.stuck_frames == 0) {
          n.state = kGrabberResting;
          n.stateTimer = 0;
        } else if (++n.vy2 >= p.stuck_frames) {
          StartJump(n, p);
        }
      }
      if (n.state == kGrabberRunning && ++n.stateTimer >= kGrabberRunFrames) {
        n.state = kGrabberResting;
        n.stateTimer = 0;
      }
      break;
    case kGrabberJumping:
      n.animFrame = kGrabberJump;
      if (p.flames > 0 && n.counter1 < p.flames && ++n.stateTimer % 6 == 0) {
        ++n.counter1;
        Npc* flame = SpawnNpc(NpcFlame, n.x, n.y, 0, 0, n.direction, nullptr, kSpawnedNpcFirstSlot);
        // The flames take the grabber's sheet, which holds them where the Ember sheet does.
        if (flame != nullptr) flame->surface = n.surface;
        PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
      }
      if (Landed(n)) {
        StartQuake(30);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        n.contactDamage = n.counter2;
        n.vx = 0;
        n.state = kGrabberResting;
        n.stateTimer = 0;
      }
      break;
    case kGrabberHolding:
      n.animFrame = kGrabberHold;
      n.vx = 0;
      if (!(GamePlayer.status & StatusActive)) {
        GamePlayer.status &= static_cast<uint8_t>(~StatusHidden);
        n.state = kGrabberResting;
        n.stateTimer = 0;
        break;
      }
      GamePlayer.x = n.x;
      GamePlayer.y = n.y;
      GamePlayer.vx = GamePlayer.vy = 0;
      if (++n.stateTimer >= kGrabberHoldFrames) {
        PlaySoundEffect(SoundLeap, SoundPlayOnce);
        GamePlayer.status &= static_cast<uint8_t>(~StatusHidden);
        GamePlayer.vx = FacingSign(n) * kSpeedCap;
        GamePlayer.vy = -512;
        n.state = kGrabberResting;
        n.stateTimer = -kGrabberRest;  // a longer rest, so it does not grab him again at once
      }
      break;
    default:
      break;
  }
  ApplyGravity(n, 64);
  MoveByVelocity(n);
  n.spriteRect = ByFacing(n, p.left, p.right, n.animFrame);
}

// ---- The brawler ----

enum BrawlerFrame {
  kBrawlerStand = 0,
  kBrawlerBlink = 1,
  kBrawlerWalk = 2,
  kBrawlerWindUp = 4,
  kBrawlerStrike = 5,
  kBrawlerLeap = 6,
  kBrawlerThrow = 7
};
// The cutscene brawler idles here (and blinks in the next state), clear of the states its script
// sets.
constexpr int32_t kBrawlerIdle = 20;
Rect BrawlerPicture(const Npc& n, int frame) {
  return ByFacing(n, layout::brute::BrawlerLeft, layout::brute::BrawlerRight, frame);
}

enum BigBrawlerState {
  kBrawlerTurn = 10,  // a new turn begins
  kBrawlerWalking = 11,
  kBrawlerWindingUp = 20,
  kBrawlerSwinging = 21,
  kBrawlerLeaping = 30,
  kBrawlerRetreating = 40,
  kBrawlerVolley = 41,
};
constexpr int32_t kBrawlerSpeed = 512;
constexpr int32_t kBrawlerWeakLife = 150;

// ---- The boss-like brute and what it throws ----

enum BossBruteState {
  kBruteAsleep = 1,
  kBruteWaking = 10,
  kBruteFighting = 20,
  kBruteLeaping = 30,
  kBruteRising = 31,
  kBruteThrowingInAir = 32,
  kBruteThrowing = 40,
  kBruteThrowingStanding = 41,
  kBruteCollapsing = 100,
  kBruteVanishing = 140,
};
enum BruteFrame {
  kBruteStand = 0,
  kBruteBlink = 1,
  kBruteCrouch = 2,
  kBruteLeap = 3,
  kBrutePose = 6
};

Rect BossBrutePicture(const Npc& n, int frame) {
  return ByFacing(n, layout::brute::HeavyLeft, layout::brute::HeavyRight, frame);
}
Rect BossBruteExtra(const Npc& n, int frame) {
  return ByFacing(n, layout::brute::BruteExtraLeft, layout::brute::BruteExtraRight, frame);
}

bool ParentThrowing(const Npc& n) {
  return n.parent->state == kBruteThrowingInAir || n.parent->state == kBruteThrowingStanding;
}

enum ThrownState { kThrownHeld = 1, kThrownFlying = 10, kThrownBroken = 11, kThrownFalling = 20 };

// Four puffs flying off the object at up to 512 each way.
void ScatterPuffs(const Npc& n) {
  for (int i = 0; i < 4; ++i) {
    const int32_t vx = RandomRange(-512, 512);
    const int32_t vy = RandomRange(-512, 512);
    SpawnNpc(NpcSmoke, n.x, n.y, vx, vy, DirRight, nullptr, kSpawnedNpcFirstSlot);
  }
}

}  // namespace

// Walks at 256, turning at walls (gravity 64); hurt, it stops for 40 frames, and hurt again
// meanwhile it charges at the player at 1024 for 200 frames dealing 5, stamping (a thud, a puff,
// a small quake) at every stride.
void ActCharger(Npc& n) {
  switch (n.state) {
    case 0:
      n.counter2 = n.contactDamage;
      n.state = kChargerWalking;
      [[fallthrough]];
    case kChargerWalking:
      WalkAndTurn(n, 256);
      Animate(n, 8, kChargerStep, kChargerStep + 1);
      if (n.shake != 0) {
        n.state = kChargerStopped;
        n.stateTimer = 0;
        n.vx = 0;
        n.animFrame = kChargerHurt;
      }
      break;
    case kChargerStopped:
      n.vx = 0;
      if (n.shake == 16) {
        FacePlayer(n);
        n.state = kChargerCharging;
        n.stateTimer = 0;
        n.contactDamage = 5;
        n.animFrame = kChargerRush;
        n.animTimer = 0;
      } else if (++n.stateTimer >= 40) {
        n.state = kChargerWalking;
        n.animFrame = kChargerStep;
      }
      break;
    case kChargerCharging: {
      WalkAndTurn(n, 1024);
      const int32_t frame = n.animFrame;
      Animate(n, 4, kChargerRush, kChargerRush + 1);
      if (frame != n.animFrame && n.animFrame == kChargerRush) {
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        SpawnNpc(NpcSmoke, n.x, n.y + n.hitBox.bottom, 0, 0, DirLeft, nullptr,
                 kSpawnedNpcFirstSlot);
        StartQuake(8);
      }
      if (++n.stateTimer >= 200) {
        n.state = kChargerWalking;
        n.contactDamage = n.counter2;
        n.animFrame = kChargerStep;
      }
      break;
    }
    default:
      break;
  }
  Fall(n, 64);
  n.spriteRect = ByFacing(n, layout::brute::ChargerLeft, layout::brute::ChargerRight, n.animFrame);
}

// Runs at the player (16 a frame) up to 75 frames or until a wall, every third run a leap (vy
// -1024) that lands with a quake and a thud; the grab deals 2.
void ActGrabber(Npc& n) {
  ActGrabberKind(n,
                 {16, 512, 2, 0, 3, 0, 0, layout::brute::GrabberLeft, layout::brute::GrabberRight});
}

// The stronger grabber: 32 a frame to 768, a grab of 5, leaps dealing 10 every other run or
// after 5 frames stuck at a wall, throwing up to five flames while in the air.
void ActBigGrabber(Npc& n) {
  ActGrabberKind(
      n, {32, 768, 5, 10, 2, 5, 5, layout::brute::BigGrabberLeft, layout::brute::BigGrabberRight});
}

// The brawler of the cutscenes: idles blinking; state 2 walks at 512; state 4 winds up for 10
// frames and strikes with a smack. Gravity 64.
void ActScriptedBrawler(Npc& n) {
  int frame = kBrawlerStand;
  switch (n.state) {
    case 0:
    case 1:
      n.state = kBrawlerIdle;
      [[fallthrough]];
    case kBrawlerIdle:
    case kBrawlerIdle + 1:
      n.vx = 0;
      IdleAndBlink(n, kBrawlerIdle, kBrawlerStand, kBrawlerBlink);
      frame = n.animFrame;
      break;
    case 2:
      n.state = 3;
      n.animFrame = kBrawlerWalk;
      n.animTimer = 0;
      [[fallthrough]];
    case 3:
      n.vx = FacingSign(n) * 512;
      Animate(n, 6, kBrawlerWalk, kBrawlerWalk + 1);
      frame = n.animFrame;
      break;
    case 4:
      n.state = 5;
      n.stateTimer = 0;
      [[fallthrough]];
    case 5:
      n.vx = 0;
      frame = kBrawlerWindUp;
      if (++n.stateTimer >= 10) {
        PlaySoundEffect(SoundHeavyStrike, SoundPlayOnce);
        n.state = 6;
      }
      break;
    case 6:
      n.vx = 0;
      frame = kBrawlerStrike;
      break;
    default:
      n.vx = 0;
      break;
  }
  Fall(n, 64);
  n.spriteRect = BrawlerPicture(n, frame);
}

// Walks at the player; with him within 24 px ahead it stops, winds up 12 frames and swings for
// 10 (a smack, 5 damage, reaching 24 px ahead); after 50 frames of walking it leaps (vy -1024,
// 768 across, 2 damage), landing with a quake, a thud and four puffs. From its third turn on,
// once its life is 150 or less, it backs off for 16 frames and throws a volley: over 133
// frames, from the 100th, a shot at the player (3 times the unit speed) every 6 frames.
// Gravity 64.
void ActBigBrawler(Npc& n) {
  int frame = kBrawlerStand;
  switch (n.state) {
    case 0:
      n.counter2 = n.contactDamage;
      n.targetX = n.hitBox.front;
      n.counter1 = 0;  // turns
      n.state = kBrawlerTurn;
      [[fallthrough]];
    case kBrawlerTurn:
      ++n.counter1;
      n.stateTimer = 0;
      n.hitBox.front = n.targetX;
      n.contactDamage = n.counter2;
      if (n.counter1 >= 3 && n.life <= kBrawlerWeakLife) {
        n.state = kBrawlerRetreating;
        FacePlayer(n);
        TurnAround(n);
        break;
      }
      n.state = kBrawlerWalking;
      n.animFrame = kBrawlerWalk;
      [[fallthrough]];
    case kBrawlerWalking: {
      FacePlayer(n);
      n.vx = FacingSign(n) * kBrawlerSpeed;
      Animate(n, 6, kBrawlerWalk, kBrawlerWalk + 1);
      frame = n.animFrame;
      const bool ahead =
          n.direction == DirLeft ? PlayerWithin(n, 24, 0, 16, 16) : PlayerWithin(n, 0, 24, 16, 16);
      if (ahead) {
        n.state = kBrawlerWindingUp;
        n.stateTimer = 0;
        n.vx = 0;
      } else if (++n.stateTimer >= 50) {
        n.state = kBrawlerLeaping;
        n.vy = -1024;
        n.vx = FacingSign(n) * kBrawlerSpeed * 3 / 2;
        n.contactDamage = 2;
        frame = kBrawlerLeap;
      }
      break;
    }
    case kBrawlerWindingUp:
      n.vx = 0;
      frame = kBrawlerWindUp;
      if (++n.stateTimer >= 12) {
        n.state = kBrawlerSwinging;
        n.stateTimer = 0;
        n.contactDamage = 5;
        n.hitBox.front = Pixels(24);
        PlaySoundEffect(SoundHeavyStrike, SoundPlayOnce);
      }
      break;
    case kBrawlerSwinging:
      n.vx = 0;
      frame = kBrawlerStrike;
      if (++n.stateTimer >= 10) {
        n.hitBox.front = n.targetX;
        n.contactDamage = n.counter2;
        n.state = kBrawlerTurn;
      }
      break;
    case kBrawlerLeaping:
      frame = kBrawlerLeap;
      if (Landed(n)) {
        StartQuake(30);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        PuffSmoke(n, 4);
        n.vx = 0;
        n.state = kBrawlerTurn;
      }
      break;
    case kBrawlerRetreating:
      n.vx = FacingSign(n) * kBrawlerSpeed;
      Animate(n, 6, kBrawlerWalk, kBrawlerWalk + 1);
      frame = n.animFrame;
      if (++n.stateTimer >= 16) {
        n.state = kBrawlerVolley;
        n.stateTimer = 0;
        n.vx = 0;
      }
      break;
    case kBrawlerVolley:
      FacePlayer(n);
      n.vx = 0;
      frame = n.stateTimer >= 100 ? kBrawlerThrow : kBrawlerStand;
      if (n.stateTimer >= 100 && (n.stateTimer - 100) % 6 == 0) {
        const uint8_t a = AngleOf(n.x - GamePlayer.x, n.y - GamePlayer.y);
        SpawnNpc(NpcEnemyShot, n.x, n.y, AngleCos(a) * 3, AngleSin(a) * 3, DirLeft, nullptr,
                 kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundCrash, SoundPlayOnce);
      }
      if (++n.stateTimer >= 133) n.state = kBrawlerTurn;
      break;
    default:
      break;
  }
  Fall(n, 64);
  n.spriteRect = BrawlerPicture(n, frame);
}

// Sleeps until the player comes within 128 px across (64 up or down), or its script wakes it
// (state 10); wakes over 100 frames and 50 more before shots can hurt it. Then it faces the
// player holding an object over its head, and every 20-130 frames (at once while a missile's
// blast or more than three bubbles are about) either leaps at him (vy -1535, 512 across),
// throwing at the top and landing with a quake (20) and a thud, or throws where it stands.
// While its life is above 100 it fumes a puff every 9 frames. State 100 collapses (eight puffs,
// no longer a target), lands and rests, slowly breathing; state 140 is gone 100 frames later.
// Gravity 32.
void ActBossLikeBrute(Npc& n) {
  Rect picture = BossBrutePicture(n, kBruteStand);
  switch (n.state) {
    case 0:
      n.traits &= static_cast<uint16_t>(~TraitShootable);
      n.state = kBruteAsleep;
      [[fallthrough]];
    case kBruteAsleep:
      picture = BossBruteExtra(n, 0);
      if (!PlayerWithin(n, 128, 128, 64, 64)) break;
      n.state = kBruteWaking;
      [[fallthrough]];
    case kBruteWaking:
      n.state = kBruteWaking + 1;
      n.stateTimer = 0;
      [[fallthrough]];
    case kBruteWaking + 1:
      ++n.stateTimer;
      picture = n.stateTimer < 50    ? BossBruteExtra(n, 0)
                : n.stateTimer < 100 ? BossBrutePicture(n, kBruteCrouch)
                                     : BossBrutePicture(n, kBruteStand);
      if (n.stateTimer >= 150) {
        n.traits |= TraitShootable;
        n.state = kBruteFighting;
        n.counter2 = 0;  // holding nothing yet
        n.counter1 = RandomRange(20, 130);
      }
      break;
    case kBruteFighting: {
      FacePlayer(n);
      n.vx = 0;
      if (n.counter2 == 0 &&
          SpawnChild(NpcThrownObject, n.x, n.y, 0, 0, n.direction, &n, SlotAfter(n)) != nullptr) {
        n.counter2 = 1;
      }
      const bool threatened = CountBulletsOfWeapon(6) > 0 || CountBulletsOfWeapon(3) > 3;
      if (--n.counter1 <= 0 || threatened) {
        if (RandomRange(0, 1) == 0) {
          n.state = kBruteRising;
          n.vy = -kSpeedCap;
          n.vx = FacingSign(n) * 512;
        } else {
          n.state = kBruteThrowing;
          n.stateTimer = 0;
        }
      }
      break;
    }
    case kBruteRising:
      picture = BossBrutePicture(n, kBruteLeap);
      if (n.vy >= 0) n.state = kBruteThrowingInAir;
      break;
    case kBruteThrowingInAir:
      picture = BossBrutePicture(n, kBrutePose);
      n.counter2 = 0;  // thrown: a new one next time it stands
      if (Landed(n)) {
        StartQuake(20);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        n.vx = 0;
        n.state = kBruteFighting;
        n.counter1 = RandomRange(20, 130);
      }
      break;
    case kBruteThrowing:
      picture = BossBrutePicture(n, kBrutePose);
      if (++n.stateTimer >= 10) {
        n.state = kBruteThrowingStanding;
        n.stateTimer = 0;
      }
      break;
    case kBruteThrowingStanding:
      picture = BossBrutePicture(n, kBruteCrouch);
      n.counter2 = 0;
      if (++n.stateTimer >= 20) {
        n.state = kBruteFighting;
        n.counter1 = RandomRange(20, 130);
      }
      break;
    case kBruteCollapsing:
      PuffSmoke(n, 8);
      n.traits &= static_cast<uint16_t>(~TraitShootable);
      n.state = kBruteCollapsing + 1;
      n.vx = 0;
      [[fallthrough]];
    case kBruteCollapsing + 1:
      picture = BossBrutePicture(n, kBruteCrouch);
      if (Landed(n)) {
        n.state = kBruteCollapsing + 2;
        n.stateTimer = 0;
      }
      break;
    case kBruteCollapsing + 2:  // resting, slowly breathing
      ++n.stateTimer;
      picture = (n.stateTimer / 40) % 2 == 0 ? BossBruteExtra(n, 1) : BossBruteExtra(n, 0);
      break;
    case kBruteVanishing:
      n.state = kBruteVanishing + 1;
      n.stateTimer = 0;
      [[fallthrough]];
    case kBruteVanishing + 1:
      picture = BossBruteExtra(n, 1);
      if (++n.stateTimer >= 100) {
        PlaySoundEffect(SoundConfirm, SoundPlayOnce);
        PuffSmoke(n, 4);
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  if (n.state >= kBruteFighting && n.state < kBruteCollapsing && n.life > 100 && ++n.vx2 % 9 == 0) {
    PuffSmoke(n, 1);
  }
  ApplyGravity(n, 32);
  MoveByVelocity(n);
  n.spriteRect = picture;
}

// Held in front of its brute's head (10 px ahead, 8 px up) until the brute throws: then it flies
// at the player at 4 times the unit speed. Meeting the map it breaks (a puff, a crash, four
// puffs of smoke) and 5 frames later, in four more puffs, what was inside hops out: it becomes
// the small hopper (shootable, no longer stopping shots, damage 1). Its brute gone or down, it
// drops.
void ActThrownObject(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = ParentAlive(n) ? kThrownHeld : kThrownFalling;
      [[fallthrough]];
    case kThrownHeld:
      if (n.state != kThrownHeld) break;
      if (!ParentAlive(n) || n.parent->state >= kBruteCollapsing) {
        n.state = kThrownFalling;
        n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
        break;
      }
      n.direction = n.parent->direction;
      n.x = n.parent->x + FacingSign(n) * Pixels(10);
      n.y = n.parent->y - Pixels(8);
      n.vx = n.vy = 0;
      if (ParentThrowing(n)) {
        const uint8_t a = AngleOf(n.x - GamePlayer.x, n.y - GamePlayer.y);
        n.vx = AngleCos(a) * 4;
        n.vy = AngleSin(a) * 4;
        n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
        n.hitFlags = 0;
        n.state = kThrownFlying;
        PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
      }
      break;
    case kThrownFalling:
      ApplyGravity(n, 64);
      [[fallthrough]];
    case kThrownFlying:
      if (n.hitFlags & (HitLeftWall | HitRightWall | HitCeiling | HitFloor)) {
        SpawnCaret(n.x, n.y, CaretPuff, 0);
        PlaySoundEffect(SoundCrash, SoundPlayOnce);
        ScatterPuffs(n);
        n.vx = n.vy = 0;
        n.state = kThrownBroken;
        n.stateTimer = 0;
        break;
      }
      MoveByVelocity(n);
      break;
    case kThrownBroken:
      if (++n.stateTimer >= 5) {
        ScatterPuffs(n);
        n.type = NpcHopper3;
        n.state = 0;
        n.traits = static_cast<uint16_t>((n.traits & ~TraitBlocksBullets) | TraitShootable);
        n.contactDamage = 1;
        n.parent = nullptr;
      }
      break;
    default:
      break;
  }
  n.spriteRect = layout::brute::Thrown(n.state == kThrownBroken ? 1 : 0);
}

// Sits 30 frames, crouches (two frames of 9 ticks), hops at the player (vy -512, 512 across),
// lands with a thud and rests 10 frames. Gravity 64.
void ActHopper3(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      n.stateTimer = 0;
      [[fallthrough]];
    case 1:
      n.vx = 0;
      n.animFrame = 0;
      if (++n.stateTimer >= 30) {
        n.state = 2;
        n.animFrame = 1;
        n.animTimer = 0;
      }
      break;
    case 2:
      if (++n.animTimer >= 9) {
        n.animTimer = 0;
        if (++n.animFrame > 2) {
          FacePlayer(n);
          Hop(n, -512, 512);
          n.animFrame = 3;
          n.state = 3;
        }
      }
      break;
    case 3:
      if (Landed(n)) {
        PlaySoundEffect(SoundLanding, SoundPlayOnce);
        n.vx = 0;
        n.animFrame = 0;
        n.state = 4;
        n.stateTimer = 0;
      }
      break;
    case 4:
      if (++n.stateTimer >= 10) {
        n.state = 1;
        n.stateTimer = 0;
      }
      break;
    default:
      break;
  }
  Fall(n, 64);
  n.spriteRect = ByFacing(n, layout::brute::HopperLeft, layout::brute::HopperRight, n.animFrame);
}
