// Boss slot 3, the rolling machine of Warren W: a great cart on four treads that rolls to and fro
// across the gallery to run the player down. Between runs it brakes and opens: first its side
// doors, showing four small cores that shoot; once the cores are gone, its cover, which leaves
// the machine's heart open to shots while its launchers throw homing fish. Its defeat plays out
// by itself once its life runs out, and leaves a wreck behind.
//
// Parts: 0 the unseen controller with the life; 1 and 2 the left and right doors; 3-6 the
// cores (targetX their index 0-3); 7 the cover; 9 and 10 the upper treads, 11 and 12 the lower
// ones; 13-16 the launchers (counter1 their tread's part, animFrame their index 0-3).
#include "audio/sound.h"
#include "content/layout.h"
#include "graphics/flash.h"
#include "npc/angle.h"
#include "npc/boss.h"
#include "npc/idioms.h"
#include "world/camera.h"

namespace {

constexpr int kDoorLeft = 1, kDoorRight = 2, kFirstCore = 3, kLastCore = 6, kCover = 7;
constexpr int kFirstTread = 9, kLastTread = 12, kFirstLauncher = 13, kLastLauncher = 16;
constexpr int32_t kTreadUp = 1, kTreadDown = 3;  // a tread's direction: upper or lower
constexpr int32_t kTreadDamage = 10;
constexpr int32_t kTreadSpeedCap = 1024;

// Tread frames 0-5 (at rest, at rest, rolling left, rolling left, rolling right, rolling
// right) as cells of the tread's picture block.
constexpr int kTreadCell[6] = {0, 3, 1, 2, 4, 5};

bool AllCoresDead() {
  for (int i = kFirstCore; i <= kLastCore; ++i) {
    if (Boss[i].status != 0) return false;
  }
  return true;
}

void SendTreads(int32_t state) {
  for (int i = kFirstTread; i <= kLastTread; ++i) Boss[i].state = state;
}
void SendDoors(int32_t state) { Boss[kDoorLeft].state = Boss[kDoorRight].state = state; }
void SendCores(int32_t state) {
  for (int i = kFirstCore; i <= kLastCore; ++i) Boss[i].state = state;
}
void SendLaunchers(int32_t state) {
  for (int i = kFirstLauncher; i <= kLastLauncher; ++i) Boss[i].state = state;
}

// Towards the player: roll left when the player is left of the machine, else right.
void TowardsThePlayer(Npc& body) { body.state = GamePlayer.x < body.x ? 100 : 200; }

// The treads are sent their state one after another, front first.
void SendTreadsInTurn(int32_t timer, int32_t state) {
  constexpr struct {
    int32_t frame;
    int part;
  } kTurns[] = {{4, 9}, {8, 10}, {10, 11}, {12, 12}};
  for (const auto& t : kTurns) {
    if (timer == t.frame) Boss[t.part].state = state;
  }
}

void SetUp(Npc& body) {
  body.life = 700;
  body.exp = 1;
  body.x = Pixels(2048);
  body.y = Pixels(200);
  body.hurtSound = SoundArmourStruck;
  body.hitBox = {Pixels(24), Pixels(24), Pixels(24), Pixels(24)};
  body.traits = TraitShowDamage | TraitEventOnDeath | TraitIgnoreMap;
  body.size = 3;
  body.eventId = 1000;
  body.animFrame = 0;

  Npc& door = Boss[kDoorLeft];
  ReviveBossPart(door);
  door.size = 3;
  door.direction = DirLeft;
  door.viewBox = {Pixels(24), Pixels(24), Pixels(24), Pixels(24)};
  door.traits = TraitIgnoreMap;
  CopyBossPart(kDoorRight, kDoorLeft);
  Boss[kDoorRight].direction = DirRight;

  Npc& core = Boss[kFirstCore];
  ReviveBossPart(core);
  core.life = 60;
  core.hurtSound = SoundArmourStruck;
  core.deathSound = SoundEnemyDefeated;
  core.size = 2;
  core.viewBox = {Pixels(8), Pixels(8), Pixels(8), Pixels(8)};
  core.hitBox = {Pixels(5), Pixels(5), Pixels(5), Pixels(5)};
  core.traits = TraitIgnoreMap;
  core.targetX = 0;
  for (int i = 1; i <= 3; ++i) {
    CopyBossPart(kFirstCore + i, kFirstCore);
    Boss[kFirstCore + i].targetX = i;
  }
  Boss[5].life = Boss[6].life = 100;

  Npc& cover = Boss[kCover];
  ReviveBossPart(cover);
  cover.x = body.x;
  cover.y = body.y;
  cover.viewBox = {Pixels(52), Pixels(24), Pixels(52), Pixels(24)};
  cover.hurtSound = SoundBigCreatureHurt;
  cover.hitBox = {Pixels(8), Pixels(24), Pixels(8), Pixels(16)};
  cover.traits = TraitIgnoreMap;
  cover.size = 3;

  Npc& tread = Boss[9];
  ReviveBossPart(tread);
  tread.direction = kTreadUp;
  tread.x = Pixels(1984);
  tread.y = Pixels(144);
  tread.viewBox = {Pixels(36), Pixels(8), Pixels(36), Pixels(24)};
  tread.hurtSound = SoundBigCreatureHurt;
  tread.hitBox = {Pixels(28), Pixels(8), Pixels(28), Pixels(16)};
  tread.traits = TraitSolidSoft | TraitBlocksBullets | TraitIgnoreMap | TraitHurtsMovingSide;
  tread.size = 3;
  CopyBossPart(10, 9);
  Boss[10].x = Pixels(2112);
  CopyBossPart(11, 9);
  Npc& lower = Boss[11];
  lower.direction = kTreadDown;
  lower.y = Pixels(256);
  lower.viewBox.top = Pixels(24);
  lower.viewBox.bottom = Pixels(8);
  lower.hitBox.top = Pixels(16);
  lower.hitBox.bottom = Pixels(8);
  CopyBossPart(12, 11);
  Boss[12].x = Pixels(2112);

  CopyBossPart(13, 9);
  Npc& launcher = Boss[13];
  launcher.viewBox = {Pixels(30), Pixels(16), Pixels(42), Pixels(16)};
  launcher.traits = TraitIgnoreMap;
  launcher.counter1 = 9;
  launcher.animFrame = 0;
  CopyBossPart(14, 13);
  Boss[14].viewBox.front = Pixels(42);
  Boss[14].viewBox.back = Pixels(30);
  Boss[14].counter1 = 10;
  Boss[14].animFrame = 1;
  CopyBossPart(15, 13);
  Boss[15].viewBox.top = Boss[15].viewBox.bottom = Pixels(16);
  Boss[15].counter1 = 11;
  Boss[15].animFrame = 2;
  CopyBossPart(16, 15);
  Boss[16].viewBox.front = Pixels(42);
  Boss[16].viewBox.back = Pixels(30);
  Boss[16].counter1 = 12;
  Boss[16].animFrame = 3;
  body.state = 2;  // it waits for the script's 10
}

void Think(Npc& body) {
  switch (body.state) {
    case 0:  // out of the way until the script sets it up
      body.life = 1;
      body.x = -Pixels(320);
      break;
    case 1:
      SetUp(body);
      break;
    case 10:
      body.state = 11;
      body.stateTimer = 0;
      body.counter1 = 0;
      [[fallthrough]];
    case 11:
      if (++body.stateTimer > 100) TowardsThePlayer(body);
      break;

    // Rolling runs, counted in counter1.
    case 100:
      body.state = 101;
      body.stateTimer = 0;
      ++body.counter1;
      [[fallthrough]];
    case 101:
      SendTreadsInTurn(++body.stateTimer, 100);
      if (body.stateTimer > 120 && body.counter1 > 2) {
        body.state = 300;
      } else if (body.stateTimer > 121 && GamePlayer.x > body.x) {
        body.state = 200;
      }
      break;
    case 200:
      body.state = 201;
      body.stateTimer = 0;
      ++body.counter1;
      [[fallthrough]];
    case 201:
      SendTreadsInTurn(++body.stateTimer, 200);
      if (body.stateTimer > 120 && body.counter1 > 2) {
        body.state = 400;
      } else if (body.stateTimer > 121 && GamePlayer.x < body.x) {
        body.state = 100;
      }
      break;

    // Braking.
    case 300:
    case 400:
      body.state += 1;
      body.stateTimer = 0;
      [[fallthrough]];
    case 301:
    case 401:
      SendTreadsInTurn(++body.stateTimer, body.state == 301 ? 300 : 400);
      if (body.stateTimer > 50) body.state = AllCoresDead() ? 600 : 500;
      break;

    // The doors open on the cores.
    case 500:
      body.state = 501;
      body.stateTimer = 0;
      SendDoors(10);
      [[fallthrough]];
    case 501:
      if (++body.stateTimer > 300 || AllCoresDead()) body.state = 502;
      break;
    case 502:
      body.state = 503;
      body.stateTimer = 0;
      body.counter1 = 0;
      SendDoors(20);
      [[fallthrough]];
    case 503:
      if (++body.stateTimer > 50) TowardsThePlayer(body);
      break;

    // The cover opens on the heart.
    case 600:
      body.state = 601;
      body.stateTimer = 0;
      body.counter2 = body.life;
      SendDoors(30);
      [[fallthrough]];
    case 601:
      if (++body.stateTimer > 300 || body.life < body.counter2 - 200) body.state = 602;
      break;
    case 602:
      body.state = 603;
      body.stateTimer = 0;
      body.counter1 = 0;
      SendDoors(40);
      [[fallthrough]];
    case 603:
      if (++body.stateTimer > 50) TowardsThePlayer(body);
      break;

    // Beaten: it shakes apart, bursts, and leaves its wreck.
    case 1000:
      StartQuake(2);
      ++body.stateTimer;
      if (body.stateTimer % 8 == 0) PlaySoundEffect(SoundBigCreatureHurt, SoundPlayOnce);
      {
        const int32_t dy = Pixels(RandomRange(-64, 64));
        const int32_t dx = Pixels(RandomRange(-72, 72));
        SpawnSmoke(body.x + dx, body.y + dy, 1, 1);
      }
      if (body.stateTimer > 100) {
        body.stateTimer = 0;
        body.state = 1001;
        StartFlash(body.x, body.y, FlashExplosion);
        PlaySoundEffect(SoundBigExplosion, SoundPlayOnce);
      }
      break;
    case 1001:
      StartQuake(40);
      if (++body.stateTimer > 50) {
        const int32_t x = body.x, y = body.y;
        FreeBossParts(0, kBossPartCount - 1);
        DeleteNpcsByType(NpcHomingFish, true);
        SpawnNpc(NpcCollapsingDebris, x, y - Pixels(24), 0, 0, DirLeft, nullptr, 0);
      }
      break;
    default:
      break;
  }
}

// A tread's roll: the state sets what it does, the speed is capped and added every frame, and
// it hurts a player at its own height when it moves into him. stateTimer counts the frames of
// the roll it is in.
void ActTread(Npc& t) {
  auto toggle_every_two = [&t] {
    if (++t.animTimer > 1) {
      t.animTimer = 0;
      t.animFrame ^= 1;
    }
  };
  switch (t.state) {
    case 10:
      t.animFrame = 0;
      t.traits &= static_cast<uint16_t>(~TraitSpringyTop);
      break;
    case 100:  // starting to roll left
      t.state = 101;
      t.traits |= TraitSpringyTop;
      t.stateTimer = 0;
      t.animFrame = 2;
      [[fallthrough]];
    case 101:
      t.vx -= 32;
      t.animFrame = t.animFrame == 2 ? 3 : 2;
      if (t.stateTimer >= 30) t.state = 102;
      break;
    case 102:
      t.state = 103;
      t.traits &= static_cast<uint16_t>(~TraitSpringyTop);
      t.animFrame = 0;
      t.animTimer = 0;
      [[fallthrough]];
    case 103:
      t.vx -= 32;
      toggle_every_two();
      break;
    case 200:  // starting to roll right
      t.state = 201;
      t.traits |= TraitSpringyTop | TraitHurtsMovingSide;
      t.stateTimer = 0;
      t.animFrame = 4;
      [[fallthrough]];
    case 201:
      t.vx += 32;
      t.animFrame = t.animFrame == 4 ? 5 : 4;
      if (t.stateTimer >= 30) t.state = 202;
      break;
    case 202:
      t.state = 203;
      t.traits &= static_cast<uint16_t>(~TraitSpringyTop);
      t.animFrame = 0;
      t.animTimer = 0;
      [[fallthrough]];
    case 203:
      t.vx += 32;
      toggle_every_two();
      break;
    case 300:  // braking from a roll left
      t.state = 301;
      t.animFrame = 4;
      t.traits |= TraitSpringyTop;
      [[fallthrough]];
    case 301:
      t.vx += 32;
      t.animFrame = t.animFrame == 4 ? 5 : 4;
      if (t.vx > 0) {
        t.vx = 0;
        t.state = 10;
      }
      break;
    case 400:  // braking from a roll right
      t.state = 401;
      t.animFrame = 2;
      t.traits |= TraitSpringyTop;
      [[fallthrough]];
    case 401:
      t.vx -= 32;
      t.animFrame = t.animFrame == 2 ? 3 : 2;
      if (t.vx < 0) {
        t.vx = 0;
        t.state = 10;
      }
      break;
    default:
      break;
  }
  const bool rolling_on = t.state == 101 || t.state == 201 || t.state == 301 || t.state == 401;
  if (rolling_on && t.stateTimer % 2 == 1) PlaySoundEffect(SoundTreadRumble, SoundPlayOnce);
  if ((t.state == 103 || t.state == 203) && t.stateTimer % 4 == 1) {
    PlaySoundEffect(SoundTreadClank, SoundPlayOnce);
  }
  ++t.stateTimer;
  if (t.state >= 100 && GamePlayer.y > t.y - Pixels(4) && GamePlayer.y < t.y + Pixels(4)) {
    t.contactDamage = kTreadDamage;
    t.traits |= TraitHurtsMovingSide;
  } else {
    t.contactDamage = 0;
    t.traits &= static_cast<uint16_t>(~TraitHurtsMovingSide);
  }
  t.vx = Clamp(t.vx, kTreadSpeedCap);
  t.x += t.vx;
  const int cell = kTreadCell[t.animFrame >= 0 && t.animFrame < 6 ? t.animFrame : 0];
  t.spriteRect = t.direction == kTreadUp ? layout::roller::RollerTreadUpper(cell)
                                         : layout::roller::RollerTreadLower(cell);
}

// The cover opens the machine's heart to shots (part 0 shootable) while the doors stand a little
// way out; it blinks while the heart shakes. Its counter2 is the blink's counter, one byte.
void ActCover(Npc& cover, Npc& body) {
  switch (cover.state) {
    case 0:
      body.traits &= static_cast<uint16_t>(~TraitShootable);
      cover.animFrame = 0;
      break;
    case 10:
      cover.state = 11;
      body.traits |= TraitShootable;
      [[fallthrough]];
    case 11:
      if (body.shake == 0) {
        cover.animFrame = 0;
      } else {
        cover.animFrame = (cover.counter2 / 2) % 2 == 0 ? 0 : 1;
        cover.counter2 = (cover.counter2 + 1) & 0xFF;
      }
      break;
    default:
      break;
  }
  cover.x = body.x;
  cover.y = body.y;
  if (body.state < 11) cover.animFrame = 2;
  using namespace layout::roller;
  cover.spriteRect = cover.animFrame == 2   ? RollerCoverAsleep
                     : cover.animFrame == 1 ? RollerCoverHurt
                                            : RollerCover;
}

void ActLauncher(Npc& launcher, const Npc& body) {
  constexpr struct {
    int32_t dx, dy, direction;
  } kMouths[4] = {{-30, 6, 3}, {30, 6, 2}, {-30, -6, 0}, {30, -6, 1}};
  const int index = launcher.animFrame & 3;
  switch (launcher.state) {
    case 10:
      launcher.state = 11;
      launcher.stateTimer = index * 30 + 30;
      [[fallthrough]];
    case 11:
      if (launcher.stateTimer <= 0) {
        const auto& m = kMouths[index];
        SpawnNpc(NpcHomingFish, launcher.x + Pixels(m.dx), launcher.y + Pixels(m.dy), 0, 0,
                 m.direction, nullptr, kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
        launcher.stateTimer = 120;
      } else {
        --launcher.stateTimer;
      }
      break;
    default:
      break;
  }
  const Npc& tread = Boss[launcher.counter1];
  launcher.x = (body.x + tread.x) / 2;
  launcher.y = (body.y + tread.y) / 2;
  launcher.spriteRect = layout::roller::RollerLauncher(index);
}

void ActDoor(Npc& door, const Npc& body, int32_t side) {
  switch (door.state) {
    case 10:  // out, showing the cores
      door.targetX += Pixels(1);
      if (door.targetX >= Pixels(32)) {
        door.targetX = Pixels(32);
        door.state = 0;
        SendCores(10);
      }
      break;
    case 20:
      door.targetX -= Pixels(1);
      if (door.targetX <= 0) {
        door.targetX = 0;
        door.state = 0;
        SendCores(0);
      }
      break;
    case 30:  // a little way out, showing the heart
      door.targetX += Pixels(1);
      if (door.targetX >= Pixels(20)) {
        door.targetX = Pixels(20);
        door.state = 0;
        Boss[kCover].state = 10;
        SendLaunchers(10);
      }
      break;
    case 40:
      door.targetX -= Pixels(1);
      if (door.targetX <= 0) {
        door.targetX = 0;
        door.state = 0;
        Boss[kCover].state = 0;
        SendLaunchers(0);
      }
      break;
    default:
      break;
  }
  door.x = body.x + side * (Pixels(24) + door.targetX);
  door.y = body.y;
  door.spriteRect = side < 0 ? layout::roller::RollerDoorLeft : layout::roller::RollerDoorRight;
}

void ActCore(Npc& core, const Npc& body) {
  constexpr struct { int32_t dx, dy; } kPlaces[4] = {{-22, -16}, {28, -16}, {-15, 14}, {17, 14}};
  const int index = core.targetX & 3;
  int frame = 0;
  switch (core.state) {
    case 0:
      core.traits &= static_cast<uint16_t>(~TraitShootable);
      break;
    case 10:
      core.state = 11;
      core.traits |= TraitShootable;
      core.stateTimer = index * 10 + 40;
      [[fallthrough]];
    case 11:
      if (core.stateTimer < 16 && (core.stateTimer / 2) % 2 == 1) frame = 1;
      if (core.stateTimer <= 0) {
        const int32_t angle =
            AngleOf(core.x - GamePlayer.x, core.y - GamePlayer.y) + RandomRange(-2, 2);
        SpawnNpc(NpcEnemyShot5, core.x, core.y, 3 * AngleCos(angle), 3 * AngleSin(angle), DirLeft,
                 nullptr, kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundEnemyShot, SoundPlayOnce);
        core.stateTimer = 40;
      } else {
        --core.stateTimer;
      }
      break;
    default:
      break;
  }
  core.x = body.x + Pixels(kPlaces[index].dx);
  core.y = body.y + Pixels(kPlaces[index].dy);
  core.spriteRect = layout::roller::RollerCore(index + 4 * frame);
}

}  // namespace

void ActBossRoller(Npc& body) {
  Think(body);
  if (!(body.status & NpcAlive)) return;
  if (body.state < 2) return;  // nothing of it is there before the set-up

  int32_t sum = 0;
  for (int i = kFirstTread; i <= kLastTread; ++i) {
    ActTread(Boss[i]);
    sum += Boss[i].x;
  }
  body.x += (sum / 4 - body.x) / 16;
  ActCover(Boss[kCover], body);
  for (int i = kFirstLauncher; i <= kLastLauncher; ++i) ActLauncher(Boss[i], body);
  ActDoor(Boss[kDoorLeft], body, -1);
  ActDoor(Boss[kDoorRight], body, 1);
  for (int i = kFirstCore; i <= kLastCore; ++i) {
    if (Boss[i].status & NpcAlive) ActCore(Boss[i], body);
  }
  if (body.life == 0 && body.state < 1000) {
    body.state = 1000;
    body.stateTimer = 0;
    body.shake = 150;
    SendTreads(300);
  }
}
