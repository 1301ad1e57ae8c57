// The firing rule of every weapon type. Shot offsets are given for a player facing left, from
// his centre in subpixels; facing right turns their x round (the vertical shots' too).
#include "player/shooting.h"

#include "audio/sound.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "player/contact.h"
#include "player/player.h"
#include "player/weapons.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"

int32_t EmptyNoticeTimer = 0;
int32_t ChargeFrames = 0;
int32_t MachineGunRefill = 0;
int32_t BubbleRefill1 = 0;
int32_t BubbleRefill23 = 0;
int32_t ChargeFullLatch = 0;
int32_t TapCooldown = 0;

namespace {

constexpr int32_t kEmptyNoticeFrames = 50;

struct Offset {
  int32_t dx;
  int32_t dy;
};

// Where the bullet starts and where its muzzle flash shows, for one aim.
struct Aim {
  Offset shot;
  Offset flash;
  bool hasFlash;
};

// What a weapon does when UseAmmo finds it empty.
enum EmptyAction { EmptySelectFirst, EmptyClick, EmptyNotice };

struct FiringRule {
  int32_t bullets[3];  // by level
  Aim horizontal, up, down;
  int32_t sounds[3];  // by level
  EmptyAction empty;
};

constexpr Aim Shot(Offset shot, Offset flash) { return {shot, flash, true}; }
// The flash at the bullet's own point.
constexpr Aim Shot(Offset shot) { return {shot, shot, true}; }
constexpr Aim NoFlash(Offset shot) { return {shot, shot, false}; }

constexpr FiringRule kWaveShot = {{1, 2, 3},
                                  Shot({-0xC00, 0x400}, {-0x1800, 0x400}),
                                  Shot({-0x600, -0x1400}),
                                  Shot({-0x600, 0x1400}),
                                  {SoundFireBreath, SoundFireBreath, SoundFireBreath},
                                  EmptySelectFirst};
constexpr FiringRule kBeam = {{4, 5, 6},
                              Shot({-0xC00, 0x600}, {-0x1800, 0x600}),
                              Shot({-0x200, -0x1000}),
                              Shot({-0x200, 0x1000}),
                              {SoundPistolShot, SoundPistolShot, SoundHeavyShot},
                              EmptyClick};
constexpr FiringRule kFireball = {{7, 8, 9},
                                  Shot({-0xC00, 0x400}, {-0x1800, 0x400}),
                                  Shot({-0x800, -0x1000}),
                                  Shot({-0x800, 0x1000}),
                                  {SoundSwish, SoundSwish, SoundSwish},
                                  EmptySelectFirst};
constexpr FiringRule kMachineGun = {{10, 11, 12},
                                    Shot({-0x1800, 0x600}),
                                    Shot({-0x600, -0x1000}),
                                    Shot({-0x600, 0x1000}),
                                    {SoundPistolShot, SoundPistolShot, SoundHeavyShot},
                                    EmptyNotice};
constexpr FiringRule kMissile = {{13, 14, 15},
                                 Shot({-0xC00, 0}, {-0x1800, 0}),
                                 Shot({-0x200, -0x1000}),
                                 Shot({-0x200, 0x1000}),
                                 {SoundPistolShot, SoundPistolShot, SoundPistolShot},
                                 EmptyNotice};
constexpr FiringRule kHeavyMissile = {{28, 29, 30},
                                      kMissile.horizontal,
                                      kMissile.up,
                                      kMissile.down,
                                      {SoundPistolShot, SoundPistolShot, SoundPistolShot},
                                      EmptyNotice};
constexpr FiringRule kBubble1 = {
    {19, 19, 19},          Shot({-0xC00, 0x600}, {-0x1800, 0x600}), Shot({-0x200, -0x400}),
    Shot({-0x200, 0x400}), {SoundPing, SoundPing, SoundPing},       EmptyNotice};
constexpr FiringRule kBubble23 = {{19, 20, 21},
                                  Shot({-0xC00, 0x600}, {-0x1800, 0x600}),
                                  Shot({-0x600, -0x1000}, {-0x600, -0x2000}),
                                  Shot({-0x600, 0x1000}, {-0x600, 0x2000}),
                                  {SoundPing, SoundPing, SoundPing},
                                  EmptyNotice};
// Thrown from behind the player: no flash, no ammunition.
constexpr FiringRule kBlade = {{25, 26, 27},
                               NoFlash({0xC00, -0x600}),
                               NoFlash({-0x200, 0x800}),
                               NoFlash({-0x200, -0xC00}),
                               {SoundSwish, SoundSwish, SoundSwish},
                               EmptyClick};
constexpr FiringRule kPierceShot = {{34, 35, 36},
                                    Shot({-0x2C00, 0x600}, {-0x2000, 0x600}),
                                    Shot({-0x200, -0x1800}),
                                    Shot({-0x200, 0x1800}),
                                    {SoundLaserShot, SoundHeavyShot, SoundChargeLevel2},
                                    EmptyClick};
// The charge beam's bullet and sound depend on its charge, not only on its level.
constexpr FiringRule kChargeBeam = {{6, 37, 38},
                                    Shot({-0xC00, 0x600}, {-0x1800, 0x600}),
                                    Shot({-0x200, -0x1000}),
                                    Shot({-0x200, 0x1000}),
                                    {SoundHeavyShot, SoundChargedShot1, SoundChargedShot2},
                                    EmptyClick};

bool NewPress() { return (KeyTrigger & KeyShot) != 0; }
bool Held() { return (KeyHeld & KeyShot) != 0; }
bool Turbo() { return (GamePlayer.equipment & EquipTurbo) != 0; }

// Up when looking up, down when looking down, else the way the player faces.
int32_t AimDirection() {
  const Player& p = GamePlayer;
  if (p.lookUp) return DirUp;
  if (p.lookDown) return DirDown;
  return p.direction;
}

const Aim& AimOf(const FiringRule& rule, int32_t direction) {
  if (direction == DirUp) return rule.up;
  if (direction == DirDown) return rule.down;
  return rule.horizontal;
}

// The x offset for the way the player faces.
int32_t Facing(int32_t dx) { return GamePlayer.direction == DirLeft ? dx : -dx; }

void SpawnAt(int32_t bullet, Offset at, int32_t direction) {
  const Player& p = GamePlayer;
  SpawnBullet(bullet, p.x + Facing(at.dx), p.y + at.dy, direction);
}

void Flash(Offset at) {
  const Player& p = GamePlayer;
  SpawnCaret(p.x + Facing(at.dx), p.y + at.dy, CaretShotFlash, DirLeft);
}

void Fire(const FiringRule& rule, int32_t bullet, int32_t sound) {
  const int32_t direction = AimDirection();
  const Aim& aim = AimOf(rule, direction);
  SpawnAt(bullet, aim.shot, direction);
  if (aim.hasFlash) Flash(aim.flash);
  PlaySoundEffect(sound, SoundPlayOnce);
}

void ShowEmptyNotice() {
  PlaySoundEffect(SoundSlotCursor, SoundPlayOnce);
  if (EmptyNoticeTimer == 0) {
    const Player& p = GamePlayer;
    SpawnCaret(p.x, p.y, CaretEmpty, DirLeft);
    EmptyNoticeTimer = kEmptyNoticeFrames;
  }
}

void RunDry(EmptyAction action) {
  switch (action) {
    case EmptySelectFirst:
      SelectFirstWeapon();
      break;
    case EmptyClick:
      PlaySoundEffect(SoundSlotCursor, SoundPlayOnce);
      break;
    case EmptyNotice:
      ShowEmptyNotice();
      break;
  }
}

// One unit of ammunition, then the shot; running dry does what the weapon does then.
void TryShot(const FiringRule& rule, int32_t level) {
  if (!UseAmmo(1)) {
    RunDry(rule.empty);
    return;
  }
  Fire(rule, rule.bullets[level - 1], rule.sounds[level - 1]);
}

// A shot on each new press while fewer than `limit` bullets of the weapon's code are alive.
void ShootOnPress(const FiringRule& rule, int32_t code, int32_t level, int limit) {
  if (NewPress() && CountBulletsOfWeapon(code) < limit) TryShot(rule, level);
}

// Three rockets and one flash, for one unit of ammunition.
void FireVolley(const FiringRule& rule) {
  const int32_t direction = AimDirection();
  const int32_t bullet = rule.bullets[2];
  if (direction == DirUp || direction == DirDown) {
    const int32_t dy = direction == DirUp ? -0x1000 : 0x1000;
    SpawnAt(bullet, {-0x200, dy}, direction);
    Flash({-0x200, dy});
    SpawnAt(bullet, {0x600, 0}, direction);
    SpawnAt(bullet, {-0x600, 0}, direction);
  } else {
    SpawnAt(bullet, {-0xC00, 0x200}, direction);
    Flash({-0x1800, 0x200});
    SpawnAt(bullet, {0, -0x1000}, direction);
    SpawnAt(bullet, {0x800, -0x200}, direction);
  }
  PlaySoundEffect(rule.sounds[2], SoundPlayOnce);
}

// Missiles wait for their blasts: none of either alive at level 1, at most 1 of each at level
// 2, at most 3 at level 3.
void ShootMissile(const FiringRule& rule, int32_t code, int32_t level) {
  if (!NewPress()) return;
  static constexpr int kMostAlive[3] = {0, 1, 3};
  const int most = kMostAlive[level - 1];
  if (CountBulletsOfWeapon(code) > most || CountBulletsOfWeapon(code + 1) > most) return;
  if (level < 3) {
    TryShot(rule, level);
  } else if (!UseAmmo(1)) {
    RunDry(rule.empty);
  } else {
    FireVolley(rule);
  }
}

// At level 3 the gun pushes the player against its aim: down when firing up, and firing down
// lifts him, up to a rising speed of 0x400.
void Recoil() {
  Player& p = GamePlayer;
  const int32_t direction = AimDirection();
  if (direction == DirUp) {
    p.vy += 0x100;
  } else if (direction == DirDown) {
    if (p.vy > 0) p.vy /= 2;
    if (p.vy > -0x400) {
      p.vy -= 0x200;
      if (p.vy < -0x400) p.vy = -0x400;
    }
  }
}

// A shot on the first held frame and every 6th after; at rest it refills.
void ShootMachineGun(int32_t level) {
  if (CountBulletsOfWeapon(WeaponMachineGun) >= 5) return;
  Player& p = GamePlayer;
  if (Held()) {
    if (++p.burstCounter <= 5) return;
    p.burstCounter = 0;
    if (!UseAmmo(1)) {
      RunDry(kMachineGun.empty);
      return;
    }
    if (level == 3) Recoil();
    Fire(kMachineGun, kMachineGun.bullets[level - 1], kMachineGun.sounds[level - 1]);
  } else {
    p.burstCounter = 6;
    if (++MachineGunRefill > (Turbo() ? 1 : 4)) {
      MachineGunRefill = 0;
      AddAmmo(1);
    }
  }
}

void ShootBubbles(int32_t level) {
  Player& p = GamePlayer;
  if (level == 1) {
    if (CountBulletsOfWeapon(WeaponBubbleGun) >= 4) return;
    if (NewPress()) {
      TryShot(kBubble1, 1);
    } else if (++BubbleRefill1 > 20) {
      BubbleRefill1 = 0;
      AddAmmo(1);
    }
    return;
  }
  if (CountBulletsOfWeapon(WeaponBubbleGun) >= 16) return;
  if (Held()) {
    if (++p.burstCounter <= 6) return;
    p.burstCounter = 0;
    TryShot(kBubble23, level);
  } else {
    p.burstCounter = 6;
    if (++BubbleRefill23 > 1) {
      BubbleRefill23 = 0;
      AddAmmo(1);
    }
  }
}

// Charges while held, climbing the levels by itself; fires on a new press, or on release once
// past level 1, with the shot of the level it had when the frame began.
void ShootChargeBeam(int32_t level) {
  const bool held = Held();
  bool fire_on_release = false;
  if (held) {
    AddWeaponExperience(Turbo() ? 3 : 2);
    ++ChargeFrames;
    if ((ChargeFrames / 2) % 2 == 1) {
      const WeaponSlot* w = SelectedWeaponSlot();
      const int32_t now = w == nullptr ? 1 : w->level;
      if (now == 1) {
        PlaySoundEffect(SoundChargeLevel1, SoundPlayOnce);
      } else if (now == 2) {
        PlaySoundEffect(SoundChargeLevel2, SoundPlayOnce);
      } else if (!IsSelectedWeaponAtMax()) {
        PlaySoundEffect(SoundChargeLevel3, SoundPlayOnce);
      }
    }
  } else {
    fire_on_release = ChargeFrames != 0;
    ChargeFrames = 0;
  }
  if (IsSelectedWeaponAtMax()) {
    if (ChargeFullLatch == 0) {
      ChargeFullLatch = 1;
      PlaySoundEffect(SoundFullyCharged, SoundPlayOnce);
    }
  } else {
    ChargeFullLatch = 0;
  }
  if (!held) ResetSelectedWeaponLevel();

  int32_t bullet, sound;
  switch (level) {
    case 1:
      bullet = 6;
      sound = SoundHeavyShot;
      fire_on_release = false;
      break;
    case 2:
      bullet = 37;
      sound = SoundChargedShot1;
      break;
    default:
      bullet = ChargeFullLatch ? 39 : 38;
      sound = ChargeFullLatch ? SoundChargedShot3 : SoundChargedShot2;
      break;
  }
  if (CountBulletsOfWeapon(13) != 0 || CountBulletsOfWeapon(14) != 0) return;
  if (!NewPress() && !fire_on_release) return;
  if (!UseAmmo(1)) {
    RunDry(kChargeBeam.empty);
    return;
  }
  Fire(kChargeBeam, bullet, sound);
}

}  // namespace

void ShootWeapon() {
  if (EmptyNoticeTimer > 0) --EmptyNoticeTimer;
  if (TapCooldown > 0) --TapCooldown;
  if (NewPress()) {
    // A second press this soon is swallowed, and with it this frame's shooting.
    if (TapCooldown != 0) return;
    TapCooldown = kTapCooldownFrames;
  }
  if (GamePlayer.status & StatusHidden) return;
  const WeaponSlot* w = SelectedWeaponSlot();
  if (w == nullptr) return;
  const int32_t level = w->level;
  if (level < 1 || level > 3) return;  // a damaged slot fires nothing
  switch (w->type) {
    case WeaponWaveShot:
      ShootOnPress(kWaveShot, 1, level, 4);
      break;
    case WeaponBeam:
      ShootOnPress(kBeam, 2, level, 2);
      break;
    case WeaponFireball:
      ShootOnPress(kFireball, 3, level, level + 1);
      break;
    case WeaponMachineGun:
      ShootMachineGun(level);
      break;
    case WeaponMissile:
      ShootMissile(kMissile, 5, level);
      break;
    case WeaponBubbleGun:
      ShootBubbles(level);
      break;
    case WeaponBlade:
      if (NewPress() && CountBulletsOfWeapon(9) == 0) {
        Fire(kBlade, kBlade.bullets[level - 1], kBlade.sounds[level - 1]);
      }
      break;
    case WeaponHeavyMissile:
      ShootMissile(kHeavyMissile, 10, level);
      break;
    case WeaponPierceShot:
      ShootOnPress(kPierceShot, 12, level, 2);
      break;
    case WeaponChargeBeam:
      ShootChargeBeam(level);
      break;
    default:
      break;  // no weapon, the counting-only codes, numbers outside the table
  }
}

void ResetShootingTimers() {
  EmptyNoticeTimer = 0;
  ChargeFrames = 0;
  MachineGunRefill = 0;
  BubbleRefill1 = 0;
  BubbleRefill23 = 0;
  ChargeFullLatch = 0;
  TapCooldown = 0;
}
