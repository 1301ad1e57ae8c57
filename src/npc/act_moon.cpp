// Behaviour routines of the Rampart's creatures (sheet Moon): the big mine, the ambush gunner,
// the mount and its rider (a type of the Crown's skies too), the rocket platform, the swarm
// queen and her followers, and the ambush flier (with the Mosslands' routine, act_moss.cpp).
#include "audio/sound.h"
#include "common/random.h"
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/mid_common.h"
#include "npc/routines_181_210.h"
#include "npc/routines_211_240.h"
#include "npc/routines_271_300.h"
#include "projectiles/caret.h"
#include "world/camera.h"

// The Rampart's ambush flier: the ambush moth's routine, its bob capped at 512.
void ActAmbushFlier2(Npc& n) {
  ActAmbushFlierOf(n, {512, layout::moon::Flier2Left, layout::moon::Flier2Right});
}

// Waits a random 0-50 frames plus 50, drops (vy 768) and hovers round its home height (pull
// 16, cap 768). Once the player is within 80 px across, or it is hurt, it counts down 300
// frames, a countdown digit (type 207: 5, 4, 3, 2, 1) every 60, blinking faster as it goes;
// then it explodes: its hit box grows to 128 px either side and 100 px up and down with damage
// 30, sound 35, 100 smoke puffs over 128 px, quake 20, and it asks for its death (with drops).
void ActBigMine(Npc& n) {
  enum : int32_t { kWaiting = 1, kHovering = 2 };
  switch (n.state) {
    case 0:
      n.targetY = n.y;
      n.stateTimer = RandomRange(0, 50) + 50;
      n.state = kWaiting;
      [[fallthrough]];
    case kWaiting:
      if (--n.stateTimer <= 0) {
        n.state = kHovering;
        n.vy = 768;
      }
      break;
    case kHovering:
      PullTowardsHeight(n, 16, 768);
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  const bool near = GamePlayer.x > n.x - Pixels(80) && GamePlayer.x < n.x + Pixels(80);
  if (n.counter1 == 0 && (near || n.shake != 0)) n.counter1 = 1;  // armed
  n.animFrame = 0;
  if (n.counter1 == 1) {
    if (n.counter2 % 60 == 0 && n.counter2 < 300) {
      SpawnNpc(NpcCountdownDigit, n.x, n.y - Pixels(20), 0, 0, 5 - n.counter2 / 60, nullptr,
               kSpawnedNpcFirstSlot);
    }
    const int32_t blink = n.counter2 < 180 ? 8 : n.counter2 < 240 ? 4 : 2;
    n.animFrame = (n.counter2 / blink) % 2;
    if (++n.counter2 >= 300) {
      n.counter1 = 2;  // spent
      n.hitBox = {Pixels(128), Pixels(100), Pixels(128), Pixels(100)};
      n.contactDamage = 30;
      PlaySoundEffect(SoundBigExplosion, SoundPlayOnce);
      SpawnSmoke(n.x, n.y, Pixels(128), 100);
      StartQuake(20);
      n.status |= NpcDeathPending;
    }
  }
  if (n.shake != 0) n.animFrame = 2;
  n.spriteRect = layout::moon::Mine(n.animFrame);
}

// Hidden and harmless until the player is within 16 px across; then it appears 256 px behind
// him at its start height (shootable, contact damage 6) and chases him (acceleration 16 across,
// cap 767) bobbing round that height (pull 16, cap 512). In each cycle of 150 frames it fires up
// to 16 shots (type 209, every 8 frames, aimed within 6 of his angle at three times the unit
// speed, sound 39) while he is within 160 px. Once he is 400 px away it hides at its start.
void ActAmbushShooter2(Npc& n) {
  enum : int32_t { kHidden = 1, kChasing = 2 };
  switch (n.state) {
    case 0:
      n.targetX = n.x;
      n.targetY = n.y;
      n.state = kHidden;
      [[fallthrough]];
    case kHidden:
      n.contactDamage = 0;
      n.traits &= static_cast<uint16_t>(~TraitShootable);
      n.vx = n.vy = 0;
      if (GamePlayer.x <= n.x - Pixels(16) || GamePlayer.x >= n.x + Pixels(16)) {
        n.spriteRect = kNoPicture;
        return;
      }
      n.state = kChasing;
      n.x = GamePlayer.x + (GamePlayer.direction == DirLeft ? Pixels(256) : -Pixels(256));
      n.y = n.targetY;
      n.counter1 = 0;
      n.vy = 512;  // it comes in swaying down
      n.contactDamage = 6;
      n.traits |= TraitShootable;
      break;
    case kChasing:
      if (!PlayerNear(n, 400, 400)) {
        n.state = kHidden;
        n.x = n.targetX;
        n.y = n.targetY;
        n.vx = n.vy = 0;
        n.contactDamage = 0;
        n.traits &= static_cast<uint16_t>(~TraitShootable);
        n.spriteRect = kNoPicture;
        return;
      }
      break;
    default:
      break;
  }
  FacePlayer(n);
  n.vx = Clamp(n.vx + FacingSign(n) * 16, 767);
  PullTowardsHeight(n, 16, 512);
  MoveByVelocity(n);
  const int32_t cycle = n.counter1++ % 150;
  if (cycle < 16 * 8 && cycle % 8 == 0 && PlayerNear(n, 160, 160)) {
    int32_t vx = 0, vy = 0;
    AimAtPlayer(n.x, n.y, 6, 3, &vx, &vy);
    SpawnNpc(NpcEnemyShot7, n.x, n.y, vx, vy, DirLeft, nullptr, kSpawnedNpcFirstSlot);
    PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
  }
  Animate(n, 2, 0, 1);
  n.spriteRect = ByFacing(n, layout::moon::Shooter2Left, layout::moon::Shooter2Right, n.animFrame);
}

// A creature to ride. It idles 4 px above where it was put, a slow two-frame loop. State 10
// takes off towards a point 16 px above and 6 px left of it (acceleration 8 on each axis, cap
// 512, through the map); state 20 flies right, accelerating by 32 to 1536 and holding its
// height; state 30 brings its rider (type 297) on its back. While the player wears the Crown's
// uniform (equipment 0x40) it is drawn in the Crown's colours.
void ActMount(Npc& n) {
  switch (n.state) {
    case 0:
      n.y -= Pixels(4);
      n.state = 1;
      [[fallthrough]];
    case 1:
      n.vx = n.vy = 0;
      Animate(n, 20, 0, 1);
      break;
    case 10:
      n.targetX = n.x - Pixels(6);
      n.targetY = n.y - Pixels(16);
      n.traits |= TraitIgnoreMap;
      n.state = 11;
      [[fallthrough]];
    case 11:
      SteerTowards(n.vx, n.x, n.targetX, 8, 512);
      SteerTowards(n.vy, n.y, n.targetY, 8, 512);
      Animate(n, 4, 2, 3);
      break;
    case 20:
      n.state = 21;
      n.traits |= TraitIgnoreMap;
      [[fallthrough]];
    case 21:
      n.vy = 0;
      n.vx += 32;
      if (n.vx > 1536) n.vx = 1536;
      Animate(n, 3, 2, 3);
      break;
    case 30:
      SpawnChild(NpcRiderFigure, n.x, n.y, 0, 0, n.direction, &n, kSpawnedNpcFirstSlot);
      n.state = 1;
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  const bool crown = (GamePlayer.equipment & EquipDisguise) != 0;
  n.spriteRect =
      crown ? ByFacing(n, layout::moon::MountCrownLeft, layout::moon::MountCrownRight, n.animFrame)
            : ByFacing(n, layout::moon::MountLeft, layout::moon::MountRight, n.animFrame);
}

// A platform to ride, solid, started by its event. State 10 lets it drop (gravity 8): landing
// within 9 frames launches it (state 12); it then rises, thrusting 8 a frame upwards (speed cap
// 1535), not to be inspected, with exhaust below it and sound 34 every 4 frames, until it meets
// a ceiling, the player meets one, or 450 frames pass. Then it sinks (gravity 8, exhaust while it
// still rises) and can be inspected again once it lands.
void ActRocketPlatform(Npc& n) {
  enum : int32_t { kResting = 1, kDropping = 11, kRising = 13, kSinking = 14 };
  bool thrusting = false;
  switch (n.state) {
    case 0:
      n.state = kResting;
      [[fallthrough]];
    case kResting:
      n.vx = n.vy = 0;
      break;
    case 10:
      n.state = kDropping;
      n.stateTimer = 0;
      [[fallthrough]];
    case kDropping:
      n.vy = Clamp(n.vy + 8, kSpeedCap);
      if (n.hitFlags & HitFloor) {
        n.state = n.stateTimer < 9 ? 12 : kResting;
        if (n.state == kResting) n.vy = 0;
      }
      ++n.stateTimer;
      break;
    case 12:
      n.state = kRising;
      n.stateTimer = 0;
      n.traits &= static_cast<uint16_t>(~TraitInteractive);
      [[fallthrough]];
    case kRising:
      thrusting = true;
      n.vy = Clamp(n.vy - 8, kSpeedCap);
      if (n.stateTimer % 4 == 0 && !(GamePlayer.status & StatusHidden)) {
        PlaySoundEffect(SoundSwish, SoundPlayOnce);
      }
      if ((n.hitFlags & HitCeiling) || (GamePlayer.hitFlags & HitCeiling) ||
          ++n.stateTimer >= 450) {
        n.state = kSinking;
      }
      break;
    case kSinking:
      thrusting = n.vy < 0;
      n.vy = Clamp(n.vy + 8, kSpeedCap);
      if ((n.hitFlags & HitFloor) && n.vy >= 0) {
        n.vy = 0;
        n.traits |= TraitInteractive;
        n.state = kResting;
      }
      break;
    default:
      break;
  }
  if (thrusting && n.counter1++ % 2 == 0) {
    const int32_t side = (n.counter1 / 2) % 2 == 0 ? -Pixels(10) : Pixels(10);
    SpawnCaret(n.x + side, n.y + Pixels(8), CaretExhaust, DirDown);
  }
  MoveByVelocity(n);
  n.spriteRect = layout::moon::RocketPlatform(thrusting ? 1 : 0);
}

// Patrols at 256 along its facing, turning at walls, bobbing round its home height (pull 16/8,
// cap 512); it brings eight followers (type 233) when it is made.
void ActSwarmQueen(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.targetY = n.y;
    for (int i = 0; i < 8; ++i) {
      SpawnChild(NpcSwarmFollower, n.x, n.y, 0, 0, n.direction, &n, kSpawnedNpcFirstSlot);
    }
  }
  WalkAndTurn(n, 256);
  PullTowards(n.vy, n.y, n.targetY, 16, 8, 512);
  MoveByVelocity(n);
  Animate(n, 2, 0, 1);
  n.spriteRect = ByFacing(n, layout::moon::QueenLeft, layout::moon::QueenRight, n.animFrame);
}

// Flutters round its queen: acceleration 8 across towards her x and 32 up or down towards her
// height plus its own offset of -32..32 px, cap 1024 (round the last place it knew her, once
// she is gone). After 120 frames, when the player passes within 8 px across and up to 176 px
// below it, it dives (gravity 64, half its speed across, meeting the map); landing, it flies on
// through the map at double speed.
void ActSwarmFollower(Npc& n) {
  enum : int32_t { kFluttering = 1, kDiving = 2 };
  switch (n.state) {
    case 0:
      n.counter2 = RandomRange(-32, 32);
      n.targetX = n.x;
      n.targetY = n.y;
      n.state = kFluttering;
      [[fallthrough]];
    case kFluttering:
      if (ParentAlive(n)) {
        n.targetX = n.parent->x;
        n.targetY = n.parent->y + Pixels(n.counter2);
      }
      SteerTowards(n.vx, n.x, n.targetX, 8, 1024);
      SteerTowards(n.vy, n.y, n.targetY, 32, 1024);
      Animate(n, 2, 0, 1);
      if (++n.counter1 > 120 && PlayerWithin(n, 8, 8, 0, 176)) {
        n.state = kDiving;
        n.vx /= 2;
        n.vy = 0;
        n.animFrame = 2;
        n.traits &= static_cast<uint16_t>(~TraitIgnoreMap);
      }
      break;
    case kDiving:
      ApplyGravity(n, 64);
      if (n.hitFlags & HitFloor) {
        n.vy = 0;
        n.vx = Clamp(n.vx * 2, 1024);
        n.counter1 = 0;
        n.traits |= TraitIgnoreMap;
        n.state = kFluttering;
      }
      break;
    default:
      break;
  }
  MoveByVelocity(n);
  if (BelowMap(n)) {
    n.status = 0;
    return;
  }
  if (n.vx != 0) n.direction = n.vx < 0 ? DirLeft : DirRight;
  n.spriteRect = ByFacing(n, layout::moon::FollowerLeft, layout::moon::FollowerRight, n.animFrame);
}

// Sits 16 px right of and 8 px below its mount, gone with it; one placed without a mount stands
// where it was put. The Rampart's mount brings it too, so there it draws from that stage's
// first sheet (Moon), at the rectangle it has on the Copter sheet.
void ActRiderFigure(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.surface = StageSheetOf("Moon", "Copter", n.surface);
  }
  if (n.parent != nullptr) {
    if (!ParentAlive(n)) {
      n.status = 0;
      return;
    }
    n.x = n.parent->x + Pixels(16);
    n.y = n.parent->y + Pixels(8);
  }
  n.spriteRect = layout::moon::Rider;
}
