// Shooting: what every weapon fires at every level and aim, how many of its bullets may be
// alive, what running dry does, the tap cooldown, the automatic weapons' timing and refills,
// the machine gun's recoil, the missiles' wait for their blasts and the charge beam's charge.
#include <gtest/gtest.h>

#include <vector>

#include "audio/sound.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "player/contact.h"
#include "player/player.h"
#include "player/shooting.h"
#include "player/weapons.h"
#include "projectiles/bullet_fixture.h"
#include "projectiles/caret.h"

namespace {

class ShootingTest : public BulletTest {
 protected:
  void SetUp() override {
    BulletTest::SetUp();
    SetMap({
        "##############################",
        "#............................#",
        "#............................#",
        "#............................#",
        "#............................#",
        "#............................#",
        "#............................#",
        "#............................#",
        "##############################",
    });
    PlaceAt(15, 4);
  }

  // One call of ShootWeapon with the shoot key held, newly pressed or not.
  void Shoot(bool held, bool new_press) {
    KeyHeld = held ? KeyShot : 0;
    KeyTrigger = new_press ? KeyShot : 0;
    ShootWeapon();
  }
  void Press() { Shoot(true, true); }
  void Rest() { Shoot(false, false); }

  // Faces and aims the player: 'L' left, 'R' right, 'U' up facing left, 'u' up facing right,
  // 'D' down facing left, 'd' down facing right.
  void Aim(char aim) {
    Player& p = GamePlayer;
    p.direction = (aim == 'R' || aim == 'u' || aim == 'd') ? DirRight : DirLeft;
    p.lookUp = (aim == 'U' || aim == 'u') ? 1 : 0;
    p.lookDown = (aim == 'D' || aim == 'd') ? 1 : 0;
  }

  int FlashesAt(int32_t x, int32_t y) const {
    int n = 0;
    for (const Caret& c : Carets) {
      n += (c.status & 0x80) && c.type == CaretShotFlash && c.x == x && c.y == y ? 1 : 0;
    }
    return n;
  }
};

struct ShotCase {
  int32_t weapon;
  int32_t level;
  char aim;
  int32_t bullet;
  int32_t direction;
  int32_t dx, dy;  // from the player's centre
  bool flash;
  int32_t flash_dx, flash_dy;
  int sound;
};

TEST_F(ShootingTest, EachWeaponFiresItsBulletFromItsMuzzleWithItsSound) {
  const ShotCase cases[] = {
      {1, 1, 'L', 1, DirLeft, -0xC00, 0x400, true, -0x1800, 0x400, 33},
      {1, 2, 'u', 2, DirUp, 0x600, -0x1400, true, 0x600, -0x1400, 33},
      {1, 3, 'D', 3, DirDown, -0x600, 0x1400, true, -0x600, 0x1400, 33},
      {2, 1, 'L', 4, DirLeft, -0xC00, 0x600, true, -0x1800, 0x600, 32},
      {2, 2, 'u', 5, DirUp, 0x200, -0x1000, true, 0x200, -0x1000, 32},
      {2, 3, 'R', 6, DirRight, 0xC00, 0x600, true, 0x1800, 0x600, 49},
      {3, 1, 'L', 7, DirLeft, -0xC00, 0x400, true, -0x1800, 0x400, 34},
      {3, 2, 'u', 8, DirUp, 0x800, -0x1000, true, 0x800, -0x1000, 34},
      {3, 3, 'D', 9, DirDown, -0x800, 0x1000, true, -0x800, 0x1000, 34},
      {4, 1, 'L', 10, DirLeft, -0x1800, 0x600, true, -0x1800, 0x600, 32},
      {4, 2, 'u', 11, DirUp, 0x600, -0x1000, true, 0x600, -0x1000, 32},
      {4, 3, 'D', 12, DirDown, -0x600, 0x1000, true, -0x600, 0x1000, 49},
      {5, 1, 'L', 13, DirLeft, -0xC00, 0, true, -0x1800, 0, 32},
      {5, 2, 'u', 14, DirUp, 0x200, -0x1000, true, 0x200, -0x1000, 32},
      {7, 1, 'L', 19, DirLeft, -0xC00, 0x600, true, -0x1800, 0x600, 48},
      {7, 1, 'u', 19, DirUp, 0x200, -0x400, true, 0x200, -0x400, 48},
      {7, 2, 'u', 20, DirUp, 0x600, -0x1000, true, 0x600, -0x2000, 48},
      {7, 3, 'D', 21, DirDown, -0x600, 0x1000, true, -0x600, 0x2000, 48},
      {9, 1, 'L', 25, DirLeft, 0xC00, -0x600, false, 0, 0, 34},
      {9, 2, 'u', 26, DirUp, 0x200, 0x800, false, 0, 0, 34},
      {9, 3, 'D', 27, DirDown, -0x200, -0xC00, false, 0, 0, 34},
      {10, 1, 'L', 28, DirLeft, -0xC00, 0, true, -0x1800, 0, 32},
      {10, 2, 'd', 29, DirDown, 0x200, 0x1000, true, 0x200, 0x1000, 32},
      {12, 1, 'L', 34, DirLeft, -0x2C00, 0x600, true, -0x2000, 0x600, 117},
      {12, 2, 'u', 35, DirUp, 0x200, -0x1800, true, 0x200, -0x1800, 49},
      {12, 3, 'D', 36, DirDown, -0x200, 0x1800, true, -0x200, 0x1800, 60},
      {13, 1, 'L', 6, DirLeft, -0xC00, 0x600, true, -0x1800, 0x600, 49},
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "weapon " << c.weapon << " level " << c.level << " aim " << c.aim);
    ResetBullets();
    ClearCarets();
    ResetShootingTimers();
    Hush();
    Carry(c.weapon, c.level, 10);
    Aim(c.aim);
    GamePlayer.burstCounter = 6;  // as a frame without the key leaves the automatic weapons
    Press();
    const Player& p = GamePlayer;
    ASSERT_EQ(LiveBullets(), 1);
    const Bullet* b = FirstOfType(c.bullet);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x - p.x, c.dx);
    EXPECT_EQ(b->y - p.y, c.dy);
    EXPECT_EQ(b->direction, c.direction);
    EXPECT_EQ(FlashesAt(p.x + c.flash_dx, p.y + c.flash_dy), c.flash ? 1 : 0);
    EXPECT_EQ(CaretsOfType(CaretShotFlash), c.flash ? 1 : 0);
    EXPECT_TRUE(Heard(c.sound));
    // Every weapon but the blade pays one round.
    EXPECT_EQ(WeaponList[0].ammo, c.weapon == 9 ? 10 : 9);
  }
}

TEST_F(ShootingTest, ALevelThreeLauncherFiresThreeRocketsForOneRound) {
  struct Case {
    int32_t weapon;
    char aim;
    int32_t bullet;
    std::vector<std::pair<int32_t, int32_t>> at;  // each rocket, from the player
    std::pair<int32_t, int32_t> flash;
  };
  const Case cases[] = {
      {5, 'L', 15, {{-0xC00, 0x200}, {0, -0x1000}, {0x800, -0x200}}, {-0x1800, 0x200}},
      {5, 'R', 15, {{0xC00, 0x200}, {0, -0x1000}, {-0x800, -0x200}}, {0x1800, 0x200}},
      {10, 'U', 30, {{-0x200, -0x1000}, {0x600, 0}, {-0x600, 0}}, {-0x200, -0x1000}},
      {10, 'd', 30, {{0x200, 0x1000}, {-0x600, 0}, {0x600, 0}}, {0x200, 0x1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "weapon " << c.weapon << " aim " << c.aim);
    ResetBullets();
    ClearCarets();
    ResetShootingTimers();
    Carry(c.weapon, 3, 10);
    Aim(c.aim);
    Press();
    const Player& p = GamePlayer;
    ASSERT_EQ(CountBulletsOfType(c.bullet), 3);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(Bullets[k].x - p.x, c.at[k].first) << k;
      EXPECT_EQ(Bullets[k].y - p.y, c.at[k].second) << k;
    }
    EXPECT_EQ(CaretsOfType(CaretShotFlash), 1);
    EXPECT_EQ(FlashesAt(p.x + c.flash.first, p.y + c.flash.second), 1);
    EXPECT_EQ(WeaponList[0].ammo, 9);
  }
}

TEST_F(ShootingTest, EachWeaponWaitsWhileItsLimitOfBulletsIsAlive) {
  struct Case {
    int32_t weapon;
    int32_t level;
    int32_t alive_type;  // the bullets already flying, far away
    int32_t alive;       // as many as still let it fire
  };
  const Case cases[] = {
      {1, 1, 1, 3},   {1, 3, 3, 3},   {2, 1, 4, 1},   {2, 3, 6, 1},   {3, 1, 7, 1},   {3, 2, 8, 2},
      {3, 3, 9, 3},   {4, 2, 11, 4},  {5, 1, 13, 0},  {5, 1, 16, 0},  {5, 2, 14, 1},  {5, 2, 17, 1},
      {5, 3, 15, 3},  {5, 3, 18, 3},  {7, 1, 19, 3},  {7, 2, 20, 15}, {9, 1, 25, 0},  {9, 3, 27, 0},
      {10, 1, 28, 0}, {10, 2, 32, 1}, {12, 1, 34, 1}, {13, 2, 37, 0}, {13, 2, 40, 0},
  };
  for (const Case& c : cases) {
    for (int extra = 0; extra <= 1; ++extra) {
      SCOPED_TRACE(::testing::Message() << "weapon " << c.weapon << " level " << c.level << " with "
                                        << c.alive + extra << " of type " << c.alive_type);
      ResetBullets();
      ResetShootingTimers();
      Carry(c.weapon, c.level);
      Aim('L');
      for (int k = 0; k < c.alive + extra; ++k) SpawnBullet(c.alive_type, 0, 0, DirLeft);
      const int before = LiveBullets();
      GamePlayer.burstCounter = 6;
      ChargeFrames = 1;  // the charge beam fires on this frame's release
      if (c.weapon == 13) {
        WeaponList[0].level = c.level;
        Shoot(false, false);
      } else {
        Press();
      }
      EXPECT_EQ(LiveBullets() > before, extra == 0);
    }
  }
}

TEST_F(ShootingTest, RunningDrySelectsTheFirstWeaponClicksOrShowsTheNotice) {
  enum Dry { SelectsFirst, Clicks, Notice, FiresAnyway };
  struct Case {
    int32_t weapon;
    int32_t level;
    Dry dry;
  };
  const Case cases[] = {
      {1, 1, SelectsFirst}, {2, 1, Clicks},  {3, 2, SelectsFirst}, {4, 1, Notice},
      {5, 1, Notice},       {5, 3, Notice},  {7, 1, Notice},       {7, 2, Notice},
      {9, 1, FiresAnyway},  {10, 1, Notice}, {12, 1, Clicks},      {13, 1, Clicks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "weapon " << c.weapon << " level " << c.level);
    ResetBullets();
    ClearCarets();
    ResetShootingTimers();
    Hush();
    ClearWeapons();
    ASSERT_TRUE(AddWeapon(c.weapon == WeaponBeam ? WeaponFireball : WeaponBeam, 0));
    ASSERT_TRUE(AddWeapon(c.weapon, 5));
    WeaponList[1].ammo = 0;
    WeaponList[1].level = c.level;
    SelectedWeapon = 1;
    Aim('L');
    GamePlayer.burstCounter = 6;
    Press();
    EXPECT_EQ(LiveBullets(), c.dry == FiresAnyway ? 1 : 0);
    EXPECT_EQ(SelectedWeapon, c.dry == SelectsFirst ? 0 : 1);
    EXPECT_EQ(Heard(SoundWeaponSwitch), c.dry == SelectsFirst);
    EXPECT_EQ(Heard(SoundSlotCursor), c.dry == Clicks || c.dry == Notice);
    EXPECT_EQ(CaretsOfType(CaretEmpty), c.dry == Notice ? 1 : 0);
  }
}

TEST_F(ShootingTest, TheEmptyNoticeShowsAgainOnlyAfterFiftyFrames) {
  Carry(WeaponMissile, 1, 5);
  WeaponList[0].ammo = 0;
  Aim('L');
  std::vector<int> at;  // frames on which the notice appeared
  for (int frame = 0; frame < 60; ++frame) {
    // A press every fifth frame, clear of the tap cooldown; each one clicks.
    Hush();
    if (frame % 5 == 0) {
      Press();
      EXPECT_TRUE(Heard(SoundSlotCursor)) << frame;
    } else {
      Rest();
    }
    if (CaretsOfType(CaretEmpty) > 0) at.push_back(frame);
    ClearCarets();
  }
  EXPECT_EQ(at, (std::vector<int>{0, 50}));
}

TEST_F(ShootingTest, ASecondPressWithinFourFramesIsSwallowed) {
  for (int gap = 1; gap <= 4; ++gap) {
    SCOPED_TRACE(::testing::Message() << "second press " << gap << " frames later");
    ResetBullets();
    ResetShootingTimers();
    Carry(WeaponWaveShot, 1);
    Aim('L');
    Press();
    for (int k = 1; k < gap; ++k) Rest();
    Press();
    EXPECT_EQ(CountBulletsOfType(1), gap < 4 ? 1 : 2);
  }
  // The swallowed press takes the frame's shooting with it: the machine gun, pressed again a
  // frame after its first shot, would have fired at once.
  ResetBullets();
  ResetShootingTimers();
  Carry(WeaponMachineGun, 1);
  Aim('L');
  GamePlayer.burstCounter = 6;
  Press();
  EXPECT_EQ(CountBulletsOfType(10), 1);
  Rest();
  Press();
  EXPECT_EQ(CountBulletsOfType(10), 1) << "swallowed";
  Shoot(true, false);
  EXPECT_EQ(CountBulletsOfType(10), 2) << "held on, it fires";
}

TEST_F(ShootingTest, TheMachineGunFiresEverySixthHeldFrameAndRefillsAtRest) {
  Carry(WeaponMachineGun, 1, 100);
  Aim('L');
  Rest();
  std::vector<int> shots;
  for (int frame = 0; frame < 30; ++frame) {
    const int before = CountBulletsOfType(10);
    Shoot(true, frame == 0);
    if (CountBulletsOfType(10) > before) shots.push_back(frame);
    BulletFrame();
  }
  EXPECT_EQ(shots, (std::vector<int>{0, 6, 12, 18, 24}));
  EXPECT_EQ(WeaponList[0].ammo, 95);
  // Let go for a frame and press again: a shot at once.
  Rest();
  BulletFrame();
  const int before = CountBulletsOfType(10);
  Press();
  EXPECT_EQ(CountBulletsOfType(10), before + 1);

  // At rest it gains a round every fifth frame, every other frame with the turbo.
  for (bool turbo : {false, true}) {
    ResetBullets();
    MachineGunRefill = 0;
    WeaponList[0].ammo = 50;
    GamePlayer.equipment = turbo ? uint32_t{EquipTurbo} : 0u;
    for (int frame = 0; frame < 20; ++frame) Rest();
    EXPECT_EQ(WeaponList[0].ammo, turbo ? 60 : 54) << (turbo ? "turbo" : "plain");
  }
  // Not while five of its rounds fly.
  for (int k = 0; k < 5; ++k) SpawnBullet(10, 0, 0, DirLeft);
  WeaponList[0].ammo = 50;
  for (int frame = 0; frame < 20; ++frame) Rest();
  EXPECT_EQ(WeaponList[0].ammo, 50);
}

TEST_F(ShootingTest, TheLevelThreeMachineGunKicksAgainstItsAim) {
  struct Case {
    int32_t level;
    char aim;
    int32_t vy, want;
  };
  const Case cases[] = {
      {3, 'U', 0x100, 0x200},    // firing up pushes him down
      {3, 'D', 0x300, -0x80},    // down: a fall halved, then lifted by 0x200
      {3, 'D', -0x300, -0x400},  // lifted no faster than 0x400
      {3, 'D', -0x500, -0x500},  // already rising faster: unchanged
      {3, 'L', 0x300, 0x300},    // sideways: no kick
      {2, 'D', 0x300, 0x300},    // only at level 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " aim " << c.aim << " vy " << c.vy);
    ResetBullets();
    Carry(WeaponMachineGun, c.level);
    Aim(c.aim);
    GamePlayer.burstCounter = 6;
    GamePlayer.vy = c.vy;
    Shoot(true, false);
    EXPECT_EQ(GamePlayer.vy, c.want);
  }
}

TEST_F(ShootingTest, TheBubbleGunStreamsWhileHeldAndRefills) {
  // Levels 2-3: the first held frame, then every seventh.
  Carry(WeaponBubbleGun, 2, 100);
  Aim('L');
  Rest();
  std::vector<int> shots;
  for (int frame = 0; frame < 22; ++frame) {
    const int before = CountBulletsOfType(20);
    Shoot(true, frame == 0);
    if (CountBulletsOfType(20) > before) shots.push_back(frame);
  }
  EXPECT_EQ(shots, (std::vector<int>{0, 7, 14, 21}));
  // At rest, a round every other frame.
  WeaponList[0].ammo = 50;
  BubbleRefill23 = 0;
  for (int frame = 0; frame < 10; ++frame) Rest();
  EXPECT_EQ(WeaponList[0].ammo, 55);

  // Level 1: single bubbles, and a round after every 21 frames without a press.
  ResetBullets();
  Carry(WeaponBubbleGun, 1, 100);
  WeaponList[0].ammo = 50;
  BubbleRefill1 = 0;
  for (int frame = 0; frame < 42; ++frame) Rest();
  EXPECT_EQ(WeaponList[0].ammo, 52);
}

TEST_F(ShootingTest, ALevelOneMissileWaitsUntilItsBlastHasEnded) {
  // A wall three tiles to the left of the player.
  SetMap({
      "##########",
      "#........#",
      "#........#",
      "#........#",
      "#........#",
      "##########",
  });
  PlaceAt(5, 3);
  Carry(WeaponMissile, 1, 10);
  Aim('L');
  Press();
  ASSERT_EQ(CountBulletsOfType(13), 1);
  int blast_seen = -1, blast_gone = -1, fired_again = -1;
  for (int frame = 1; frame < 80 && fired_again < 0; ++frame) {
    BulletFrame();
    if (blast_seen < 0 && CountBulletsOfType(16) > 0) blast_seen = frame;
    if (blast_seen >= 0 && blast_gone < 0 && CountBulletsOfType(16) == 0) blast_gone = frame;
    // A press every fifth frame.
    const int before = CountBulletsOfType(13);
    if (frame % 5 == 0) {
      Press();
    } else {
      Rest();
    }
    if (CountBulletsOfType(13) > before) fired_again = frame;
  }
  ASSERT_GT(blast_seen, 0) << "the rocket burst on the wall";
  ASSERT_GT(blast_gone, blast_seen);
  EXPECT_GE(fired_again, blast_gone) << "no second rocket while the first or its blast lived";
  EXPECT_LT(fired_again, blast_gone + 5) << "the first press after it";
}

TEST_F(ShootingTest, TheChargeBeamClimbsToFullChargeAndFiresItOnRelease) {
  Carry(WeaponChargeBeam, 1);
  Aim('L');
  Press();  // a new press at level 1 fires a plain beam shot
  EXPECT_EQ(CountBulletsOfType(6), 1);
  ResetBullets();
  ResetShootingTimers();
  WeaponList[0].exp = 0;
  int full_sounds = 0, level2_at = -1, level3_at = -1;
  bool charging_heard = false;
  for (int frame = 1; frame <= 150; ++frame) {
    Hush();
    Shoot(true, false);
    if (Heard(SoundFullyCharged)) ++full_sounds;
    charging_heard = charging_heard || Heard(SoundChargeLevel1);
    if (level2_at < 0 && WeaponList[0].level == 2) level2_at = frame;
    if (level3_at < 0 && WeaponList[0].level == 3) level3_at = frame;
  }
  EXPECT_TRUE(charging_heard);
  EXPECT_EQ(level2_at, 20) << "40 experience at 2 a frame";
  EXPECT_EQ(level3_at, 50) << "and 60 more";
  EXPECT_TRUE(IsSelectedWeaponAtMax());
  EXPECT_EQ(full_sounds, 1) << "the full-charge sound plays once";
  EXPECT_EQ(LiveBullets(), 0) << "holding fires nothing";
  Hush();
  Rest();
  EXPECT_EQ(CountBulletsOfType(39), 1) << "the full shot on release";
  EXPECT_TRUE(Heard(SoundChargedShot3));
  EXPECT_EQ(WeaponList[0].level, 1) << "and back to level 1";
  EXPECT_EQ(WeaponList[0].exp, 0);

  // Released at level 2 it fires the middle shot; at level 1, released, nothing.
  ResetBullets();
  Shoot(true, false);
  WeaponList[0].level = 2;
  Rest();
  EXPECT_EQ(CountBulletsOfType(37), 1);
  ResetBullets();
  Shoot(true, false);
  Rest();
  EXPECT_EQ(LiveBullets(), 0);
}

TEST_F(ShootingTest, NothingFiresForAWeaponOutsideTheTablesOrAHiddenPlayer) {
  struct Case {
    int32_t type, level, selected;
  };
  const Case cases[] = {
      {0, 1, 0}, {6, 1, 0}, {8, 1, 0},  {11, 1, 0}, {14, 1, 0}, {99, 1, 0},   {-3, 1, 0},
      {1, 0, 0}, {1, 4, 0}, {1, -1, 0}, {1, 1, 8},  {1, 1, -1}, {1, 1, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "type " << c.type << " level " << c.level << " slot " << c.selected);
    ResetBullets();
    ResetShootingTimers();
    ClearWeapons();
    WeaponList[0] = {c.type, c.level, 0, 0, 0};
    SelectedWeapon = c.selected;
    GamePlayer.life = 100;
    Press();
    EXPECT_EQ(LiveBullets(), 0);
    // What the weapon's experience and the player's damage do with such a slot stays inside.
    AddWeaponExperience(5);
    DamagePlayer(1);
    GamePlayer.hurtTimer = 0;
  }
  Carry(WeaponWaveShot, 1);
  SelectedWeapon = 0;
  GamePlayer.status |= StatusHidden;
  Press();
  EXPECT_EQ(LiveBullets(), 0);
}

}  // namespace
