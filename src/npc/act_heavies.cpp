// The heavy brute of the story and what goes with it (the Brute sheet): its scripted forms (the
// one that drops in, the one that bursts out of the ground, the cutscene one, the wall breaker,
// the giant that falls on the player and the one dying), the brutes' machine, and the rock the
// rolling machine shakes loose. The brute's pictures are shared by all its forms.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/routines.h"
#include "npc/routines_000_029.h"
#include "npc/routines_060_089.h"
#include "npc/routines_090_119.h"
#include "npc/routines_150_180.h"
#include "npc/routines_331_360.h"
#include "world/camera.h"
#include "world/map.h"

namespace {

// The brute's frames.
enum HeavyFrame {
  kHeavyStand = 0,
  kHeavyBlink = 1,
  kHeavyCrouch = 2,
  kHeavyLeap = 3,
  kHeavyWalk = 4,  // and 5
  kHeavyPose = 6,
};
constexpr int kHeavyFrames = 7;

Rect HeavyPicture(const Npc& n, int frame) {
  if (frame < 0 || frame >= kHeavyFrames) frame = kHeavyStand;
  return n.direction == DirLeft ? layout::brute::HeavyLeft(frame)
                                : layout::brute::HeavyRight(frame);
}

// `count` smoke puffs within `radius` px of the centre.
void PuffWithin(const Npc& n, int32_t count, int32_t radius) {
  for (int32_t i = 0; i < count; ++i) {
    const int32_t dx = RandomRange(-radius, radius) * kPx;
    const int32_t dy = RandomRange(-radius, radius) * kPx;
    SpawnNpc(NpcSmoke, n.x + dx, n.y + dy, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
  }
}

// The cutscene brute's states.
enum ScriptedHeavyState {
  kIdle = 1,
  kLeapOff = 10,
  kStamping = 20,
  kRoaring = 30,
  kCrouching = 40,
  kWalking = 50,
  kFadingOut = 60,
  kBreakingUp = 70,
};
constexpr int32_t kLeapOffSpeed = -3072;  // enough to leave the screen against gravity 32
constexpr int32_t kOffScreen = 240;       // px above where it started, where it stops, unseen
constexpr int32_t kBreakUpSpeed = -1024;

// The brute's parts carried off through the ceiling: two attached parts of the player's sheet.
void CarryOffTheCaptives(Npc& n) {
  DeleteNpcsByType(NpcPlayerStandIn, false);
  DeleteNpcsByType(NpcScriptedNpc2, false);
  const int32_t after = static_cast<int32_t>(&n - Npcs) + 1;
  SpawnChild(NpcAttachedPart, n.x, n.y, 0, 0, DirLeft, &n, after);
  SpawnChild(NpcAttachedPart, n.x, n.y, 0, 0, DirUp, &n, after);
}

// Breaking up through the map: every solid tile its top reaches, across its width, turns to
// tile 0 with a crash, a puff and a shake. Outside the map nothing changes.
void BreakTilesAbove(const Npc& n) {
  const int32_t ty = (n.y - n.hitBox.top - Pixels(8) + Tiles(1) / 2) / Tiles(1);
  const int32_t tx = (n.x + Tiles(1) / 2) / Tiles(1);
  for (int32_t x = tx - 1; x <= tx + 1; ++x) {
    if (!SolidToCharacters(GetTileAttribute(x, ty))) continue;
    if (ChangeTile(x, ty, 0)) {
      PlaySoundEffect(SoundCrash, SoundPlayOnce);
      SpawnNpc(NpcSmoke, x * Tiles(1), ty * Tiles(1), 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
      StartQuake(10);
    }
  }
}

enum MachineFrame { kMachineOff = 0, kMachineOn = 1, kMachineRun = 2 };

}  // namespace

// Falls in (gravity 32) through the map; after 40 frames it meets the map and is solid to the
// player; landing throws up four puffs with a thud and a quake (30), then it stands.
void ActDroppingHeavy(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      [[fallthrough]];
    case 1:
      if (++n.stateTimer == 40) {
        n.traits = static_cast<uint16_t>((n.traits & ~TraitIgnoreMap) | TraitSolidSoft);
        n.hitFlags = 0;
      }
      if (n.stateTimer > 40 && (n.hitFlags & HitFloor)) {
        PuffSmoke(n, 4);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        StartQuake(30);
        n.state = 2;
      }
      break;
    default:
      break;
  }
  Fall(n, 32);
  n.spriteRect = HeavyPicture(n, n.state == 1 ? kHeavyLeap : kHeavyStand);
}

// The brute of the cutscenes. State 1 idles with random blinks; 10 leaps off the top of the
// screen; 20 stamps about in smoke; 30 roars and 40 crouches (poses); 50 walks at 512; 60 fades
// out over 64 frames and is gone; 70 takes the captives (types 150 and 117 give way to two
// attached parts) and breaks up through the ceiling. Gravity 32.
void ActScriptedHeavy(Npc& n) {
  int frame = kHeavyStand;
  bool gravity = true;
  switch (n.state) {
    case 0:
      n.state = kIdle;
      [[fallthrough]];
    case kIdle:
    case kIdle + 1:
      n.vx = 0;
      IdleAndBlink(n, kIdle, kHeavyStand, kHeavyBlink);
      frame = n.animFrame;
      break;
    case kLeapOff:
      n.state = kLeapOff + 1;
      n.targetY = n.y;
      n.traits |= TraitIgnoreMap;
      n.vy = kLeapOffSpeed;
      PlaySoundEffect(SoundLeap, SoundPlayOnce);
      [[fallthrough]];
    case kLeapOff + 1:
      frame = kHeavyLeap;
      if (n.y < n.targetY - Pixels(kOffScreen)) {
        n.state = kLeapOff + 2;
        frame = -1;
      }
      break;
    case kLeapOff + 2:  // above the screen, still and unseen
      n.vx = n.vy = 0;
      gravity = false;
      frame = -1;
      break;
    case kStamping:
      n.state = kStamping + 1;
      n.stateTimer = 0;
      [[fallthrough]];
    case kStamping + 1:
      n.vx = 0;
      ++n.stateTimer;
      frame = (n.stateTimer / 12) % 2 == 0 ? kHeavyStand : kHeavyCrouch;
      if (n.stateTimer % 24 == 12) {
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        PuffWithin(n, 2, 12);
      }
      break;
    case kRoaring:
    case kRoaring + 1:
      n.state = kRoaring + 1;
      n.vx = 0;
      frame = kHeavyPose;
      break;
    case kCrouching:
    case kCrouching + 1:
      n.state = kCrouching + 1;
      n.vx = 0;
      frame = kHeavyCrouch;
      break;
    case kWalking:
      n.state = kWalking + 1;
      n.animFrame = kHeavyWalk;
      n.animTimer = 0;
      [[fallthrough]];
    case kWalking + 1:
      n.vx = FacingSign(n) * 512;
      Animate(n, 8, kHeavyWalk, kHeavyWalk + 1);
      frame = n.animFrame;
      break;
    case kFadingOut:
      n.state = kFadingOut + 1;
      n.stateTimer = 0;
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      [[fallthrough]];
    case kFadingOut + 1:
      n.vx = 0;
      if (++n.stateTimer > 64) {
        n.status = 0;
        return;
      }
      frame = (n.stateTimer / 2) % 2 == 0 ? kHeavyStand : -1;
      break;
    case kBreakingUp:
      n.state = kBreakingUp + 1;
      n.targetY = n.y;
      n.traits |= TraitIgnoreMap;
      CarryOffTheCaptives(n);
      [[fallthrough]];
    case kBreakingUp + 1:
      gravity = false;
      n.vx = 0;
      n.vy = kBreakUpSpeed;
      frame = kHeavyLeap;
      BreakTilesAbove(n);
      if (n.y < n.targetY - Pixels(kOffScreen)) {
        n.state = kBreakingUp + 2;
        frame = -1;
      }
      break;
    case kBreakingUp + 2:
      n.vx = n.vy = 0;
      gravity = false;
      frame = -1;
      break;
    default:
      n.vx = 0;
      break;
  }
  if (gravity) ApplyGravity(n, 32);
  MoveByVelocity(n);
  n.spriteRect = frame < 0 ? kNoPicture : HeavyPicture(n, frame);
}

// Bursts up out of the ground in 16 puffs of smoke with a crash, a thud and a quake (30), rises
// and falls back (gravity 16, through the map while rising), lands with another quake and then
// stands blinking.
void ActBurstingHeavy(Npc& n) {
  switch (n.state) {
    case 0:
      PuffSmoke(n, 16);
      PlaySoundEffect(SoundCrash, SoundPlayOnce);
      PlaySoundEffect(SoundThud, SoundPlayOnce);
      StartQuake(30);
      n.traits |= TraitIgnoreMap;
      n.vy = -1024;
      n.state = 1;
      break;
    case 1:  // rising, then falling
      if (n.vy > 0 && (n.traits & TraitIgnoreMap)) {
        n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
        n.hitFlags = 0;
      }
      if (!(n.traits & TraitIgnoreMap) && (n.hitFlags & HitFloor)) {
        StartQuake(30);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        n.state = 10;
        n.animFrame = kHeavyStand;
      }
      break;
    case 10:
    case 11:
      IdleAndBlink(n, 10, kHeavyStand, kHeavyBlink);
      break;
    default:
      break;
  }
  Fall(n, 16);
  n.spriteRect = HeavyPicture(n, n.state == 1 ? kHeavyLeap : n.animFrame);
}

// Reaches 280 px down (so a player anywhere in the column below touches it). State 10 steps 16 px
// aside, pounds the wall for 100 frames, then with a quake (20), a thud and a crash turns the
// 20 tiles of the column beside it, from its own row down, into tile 109.
void ActWallBreaker(Npc& n) {
  switch (n.state) {
    case 0:
      n.hitBox.bottom = Pixels(280);
      n.state = 1;
      [[fallthrough]];
    case 1:
      n.animFrame = kHeavyStand;
      break;
    case 10:
      n.x += FacingSign(n) * Pixels(16);
      n.stateTimer = 0;
      n.state = 11;
      [[fallthrough]];
    case 11:
      n.animFrame = (n.stateTimer / 10) % 2 == 0 ? kHeavyPose : kHeavyCrouch;
      if (++n.stateTimer >= 100) {
        StartQuake(20);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        PlaySoundEffect(SoundCrash, SoundPlayOnce);
        const int32_t tx = (n.x + Tiles(1) / 2) / Tiles(1) + FacingSign(n);
        const int32_t ty = (n.y + Tiles(1) / 2) / Tiles(1);
        for (int32_t row = 0; row < 20; ++row) ChangeTile(tx, ty + row, 109);
        n.state = 12;
        n.animFrame = kHeavyStand;
      }
      break;
    default:
      break;
  }
  n.spriteRect = HeavyPicture(n, n.animFrame);
}

// The giant dropping from above at 2560 a frame, through the map until 128 px down; it lands with
// a quake (30), a thud and a roar, scattering the swarm (every type 161 goes) in four puffs. It
// deals 20 while above a player standing on the ground. On the ground it hops and is the swarm's
// target; each hurt brings out two swarm members until 30 are out, when it leaps out of sight
// (vy -3072), sending the swarm far below, and 110 frames later falls again over the player.
void ActFallingGiant(Npc& n) {
  switch (n.state) {
    case 0:
      n.counter2 = n.contactDamage;
      n.counter1 = 0;
      n.state = 1;
      [[fallthrough]];
    case 1:
      n.targetY = n.y;
      n.traits |= TraitIgnoreMap;
      n.state = 2;
      [[fallthrough]];
    case 2:  // dropping
      n.vx = 0;
      n.vy = 2560;
      n.contactDamage = n.y < GamePlayer.y && (GamePlayer.hitFlags & HitFloor) ? 20 : 0;
      if ((n.traits & TraitIgnoreMap) && n.y > n.targetY + Pixels(128)) {
        n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
        n.hitFlags = 0;
      }
      if (!(n.traits & TraitIgnoreMap) && (n.hitFlags & HitFloor)) {
        StartQuake(30);
        PlaySoundEffect(SoundThud, SoundPlayOnce);
        PlaySoundEffect(SoundBigEnemyDefeated, SoundPlayOnce);
        DeleteNpcsByType(NpcSwarmMember, true);
        PuffSmoke(n, 4);
        n.contactDamage = n.counter2;
        n.vy = 0;
        n.state = 3;
        n.stateTimer = 0;
      }
      break;
    case 3:  // on the ground, hopping
      SharedTargetPoint = {n.x, n.y};
      if ((n.hitFlags & HitFloor) && n.vy >= 0) {
        n.vx = 0;
        if (++n.stateTimer >= 40) {
          n.stateTimer = 0;
          FacePlayer(n);
          n.vy = -768;
          n.vx = FacingSign(n) * 256;
        }
      }
      if (n.shake == 16) {
        for (int i = 0; i < 2 && n.counter1 < 30; ++i, ++n.counter1) {
          SpawnNpc(NpcSwarmMember, n.x, n.y - Pixels(8), RandomRange(-512, 512),
                   RandomRange(-512, 0), n.direction, nullptr, kSpawnedNpcFirstSlot);
        }
        if (n.counter1 >= 30) {
          n.state = 4;
          n.stateTimer = 0;
          n.vy = -3072;
          n.vx = 0;
          n.traits |= TraitIgnoreMap;
          SharedTargetPoint = {n.x, n.y + Tiles(100)};
        }
      }
      break;
    case 4:  // gone up out of sight
      n.vy = -3072;
      if (++n.stateTimer >= 110) {
        n.x = GamePlayer.x;
        n.y = GamePlayer.y - Pixels(240);
        n.counter1 = 0;
        n.state = 1;
      }
      break;
    default:
      break;
  }
  if (n.state == 3) {
    ApplyGravity(n, 64);
  }
  MoveByVelocity(n);
  n.spriteRect = HeavyPicture(
      n, n.state == 3 ? ((n.hitFlags & HitFloor) ? kHeavyStand : kHeavyCrouch) : kHeavyLeap);
}

// A beaten giant collapsing: a roar and eight puffs; it trembles 100 frames (a puff every 5),
// flickers between its big and its small self for 150 frames (a puff every 9), and then, small,
// slowly comes to (a frame every 30). Gravity 64.
void ActDyingGiant(Npc& n) {
  switch (n.state) {
    case 0:
      PlaySoundEffect(SoundBigEnemyDefeated, SoundPlayOnce);
      PuffSmoke(n, 8);
      n.targetX = n.x;
      n.state = 1;
      n.stateTimer = 0;
      [[fallthrough]];
    case 1:
      ++n.stateTimer;
      n.x = n.targetX + ((n.stateTimer / 2) % 2 == 0 ? kPx : -kPx);
      if (n.stateTimer % 5 == 0) PuffSmoke(n, 1);
      if (n.stateTimer >= 100) {
        n.x = n.targetX;
        n.state = 2;
        n.stateTimer = 0;
      }
      break;
    case 2:
      ++n.stateTimer;
      if (n.stateTimer % 9 == 0) PuffSmoke(n, 1);
      if (n.stateTimer >= 150) {
        n.state = 3;
        n.animFrame = 0;
        n.animTimer = 0;
      }
      break;
    case 3:
      if (n.animFrame < 2 && ++n.animTimer >= 30) {
        n.animTimer = 0;
        ++n.animFrame;
      }
      break;
    default:
      break;
  }
  Fall(n, 64);
  const bool big = n.state < 2 || (n.state == 2 && (n.stateTimer / 2) % 2 == 0);
  if (big) {
    n.viewBox = {Pixels(16), Pixels(24), Pixels(16), Pixels(8)};
    n.spriteRect = HeavyPicture(n, kHeavyCrouch);
  } else {
    n.viewBox = {Pixels(8), Pixels(8), Pixels(8), Pixels(8)};
    const int frame = n.state == 3 ? n.animFrame : 0;
    n.spriteRect =
        n.direction == DirLeft ? layout::brute::SmallLeft(frame) : layout::brute::SmallRight(frame);
  }
}

// The brutes' machine in the cutscenes. Still and dark at first; 10 powers up (four puffs, then
// 100 frames flickering with a mechanism sound) and stays lit (20); 30 shudders from side to
// side with a scurrying noise for 50 frames, bursts in eight puffs with a crash and runs 100
// frames, then settles back to lit; 70 and 80 are poses, entered with a creature's cry; 110 is
// gone in 16 puffs.
void ActScriptedMachine(Npc& n) {
  switch (n.state) {
    case 0:
      n.targetX = n.x;
      n.state = 1;
      [[fallthrough]];
    case 1:
      n.animFrame = kMachineOff;
      break;
    case 10:
      PuffSmoke(n, 4);
      n.state = 11;
      n.stateTimer = 0;
      [[fallthrough]];
    case 11:
      n.animFrame = (n.stateTimer / 2) % 2 == 0 ? kMachineOn : kMachineOff;
      if (n.stateTimer % 10 == 0) PlaySoundEffect(SoundMechanism, SoundPlayOnce);
      if (++n.stateTimer >= 100) n.state = 20;
      break;
    case 20:
      n.x = n.targetX;
      n.animFrame = kMachineOn;
      break;
    case 30:
      n.state = 31;
      n.stateTimer = 0;
      [[fallthrough]];
    case 31:
      n.x = n.targetX + ((n.stateTimer / 2) % 2 == 0 ? kPx : -kPx);
      n.animFrame = kMachineOn;
      if (n.stateTimer % 8 == 0) PlaySoundEffect(SoundScurry, SoundPlayOnce);
      if (++n.stateTimer >= 50) {
        n.x = n.targetX;
        PuffSmoke(n, 8);
        PlaySoundEffect(SoundCrash, SoundPlayOnce);
        n.state = 50;
      }
      break;
    case 50:
      n.state = 51;
      n.stateTimer = 0;
      [[fallthrough]];
    case 51:
      n.animFrame = kMachineRun + (n.stateTimer / 2) % 2;
      if (n.stateTimer % 8 == 0) PlaySoundEffect(SoundScurry, SoundPlayOnce);
      if (++n.stateTimer >= 100) {
        n.state = 60;
        n.stateTimer = 0;
      }
      break;
    case 60:  // settling: the run slows to a stop
      n.animFrame = kMachineRun + (n.stateTimer / 8) % 2;
      if (++n.stateTimer >= 40) n.state = 20;
      break;
    case 70:
    case 80:
      PlaySoundEffect(SoundCreatureHurt, SoundPlayOnce);
      n.state += 1;
      [[fallthrough]];
    case 71:
    case 81:
      n.animFrame = n.state == 71 ? kMachineRun : kMachineRun + 1;
      break;
    case 110:
      PuffSmoke(n, 16);
      n.status = 0;
      return;
    default:
      break;
  }
  n.spriteRect = layout::brute::Machine(n.animFrame);
}

// A rock shaken loose: eight puffs within 16 px, a tremble of 1 px for 50 frames, then it drifts
// left (-256) and falls (gravity 64) through everything, a puff every 8 frames, until it is 640 px
// below where it was, where it is gone.
void ActCollapsingDebris(Npc& n) {
  switch (n.state) {
    case 0:
      PuffWithin(n, 8, 16);
      n.targetX = n.x;
      n.targetY = n.y;
      n.state = 1;
      [[fallthrough]];
    case 1:
      n.x = n.targetX + ((n.stateTimer / 2) % 2 == 0 ? kPx : -kPx);
      if (++n.stateTimer >= 50) {
        n.x = n.targetX;
        n.state = 2;
        n.stateTimer = 0;
        n.vx = -256;
      }
      break;
    case 2:
      ApplyGravity(n, 64);
      MoveByVelocity(n);
      if (++n.stateTimer % 8 == 0) PuffWithin(n, 1, 8);
      if (n.y > n.targetY + Pixels(640)) {
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  n.spriteRect = layout::brute::Debris;
}
