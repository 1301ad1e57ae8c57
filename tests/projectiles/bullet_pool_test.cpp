// The pool: what a new bullet takes from its type's row, a full pool, freeing spent bullets,
// where each direction draws its picture, the counts characters ask for.
#include <gtest/gtest.h>

#include "graphics/surface.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "player/player.h"
#include "player/shooting.h"
#include "player/weapons.h"
#include "projectiles/bullet_fixture.h"

namespace {

class BulletPoolTest : public BulletTest {
 protected:
  void SetUp() override {
    BulletTest::SetUp();
    ScreenClipRect = {0, 0, kScreenWidth, kScreenHeight};
    ClearScreen();
  }
  static uint32_t Pixel(int x, int y) {
    const Surface& b = BackBuffer();
    return b.pixels[static_cast<size_t>(y) * b.width + x];
  }
  static void ClearScreen() {
    for (uint32_t& p : BackBuffer().pixels) p = kUntouched;
  }
  static int DrawnPixels() {
    int n = 0;
    for (uint32_t p : BackBuffer().pixels) n += p != kUntouched ? 1 : 0;
    return n;
  }
};

TEST_F(BulletPoolTest, ANewBulletTakesItsTypesRowInSubpixels) {
  SpawnBullet(34, 0x12345, -0x6789, 0x102);  // the direction keeps its low 8 bits
  const Bullet& b = Bullets[0];
  EXPECT_EQ(b.status, kBulletLive);
  EXPECT_EQ(b.type, 34);
  EXPECT_EQ(b.x, 0x12345);
  EXPECT_EQ(b.y, -0x6789);
  EXPECT_EQ(b.direction, 2);
  EXPECT_EQ(b.damage, 4);
  EXPECT_EQ(b.hits, 4);
  EXPECT_EQ(b.range, 20);
  EXPECT_EQ(b.bits, 0x20u);
  EXPECT_EQ(b.enemyHalfW, 4 * 512);
  EXPECT_EQ(b.blockHalfH, 3 * 512);
  EXPECT_EQ(b.viewBox.left, 8 * 512);
  EXPECT_EQ(b.viewBox.right, 24 * 512);
  EXPECT_EQ(b.state, 0);
  // The slot is wiped of what its last bullet left.
  Bullets[1].status = 0;
  Bullets[1].age = 99;
  Bullets[1].hitFlags = 0xFF;
  SpawnBullet(27, 0, 0, 0);
  EXPECT_EQ(Bullets[1].age, 0);
  EXPECT_EQ(Bullets[1].hitFlags, 0u);
  EXPECT_EQ(Bullets[1].damage, 1);
  EXPECT_EQ(Bullets[1].hits, 100);
}

TEST_F(BulletPoolTest, TypesOutsideTheTableMakeNoBullet) {
  for (int32_t type : {0, -1, 46, 1000}) SpawnBullet(type, 0, 0, 0);
  EXPECT_EQ(LiveBullets(), 0);
  // A slot holding a number outside the table (written over) neither acts nor draws.
  Bullets[0] = Bullet();
  Bullets[0].status = kBulletLive;
  Bullets[0].type = 77;
  Bullets[0].hits = 1;
  Bullets[0].spriteRect = {0, 0, 16, 16};
  ActBullets();
  DrawBullets(0, 0);
  EXPECT_EQ(Bullets[0].age, 0);
  EXPECT_EQ(DrawnPixels(), 0);
}

TEST_F(BulletPoolTest, AFullPoolTakesNoShotButTheWeaponStillPays) {
  for (int k = 0; k < kBulletCount; ++k) SpawnBullet(45, 0, 0, 0);
  ASSERT_EQ(LiveBullets(), kBulletCount);
  SpawnBullet(4, 0, 0, 0);
  EXPECT_EQ(CountBulletsOfType(4), 0);
  Carry(WeaponMissile, 1, 10);
  KeyHeld = KeyShot;
  KeyTrigger = KeyShot;
  // The rocket limit counts missiles and blasts only, so the weapon fires into a full pool.
  ShootWeapon();
  EXPECT_EQ(CountBulletsOfType(13), 0);
  EXPECT_EQ(WeaponList[0].ammo, 9);
}

TEST_F(BulletPoolTest, SpentBulletsAreFreedBeforeTheyAct) {
  Bullet& spent = Shoot(4, 0, 0, DirLeft);
  Bullet& fresh = Shoot(4, 0, 0, DirLeft);
  spent.hits = 0;
  ActBullets();
  EXPECT_EQ(spent.status, 0u);
  EXPECT_EQ(spent.age, 0) << "its routine did not run";
  EXPECT_EQ(fresh.age, 1);
  ClearBullets();
  EXPECT_EQ(LiveBullets(), 0);
}

TEST_F(BulletPoolTest, EachDirectionTurnsTheViewBox) {
  // Type 34's view box reaches 8 pixels left, top and bottom and 24 right.
  struct Case {
    int32_t direction;
    int x, y;  // the picture's top-left on screen, for a bullet at (100, 80)
  };
  const Case cases[] = {
      {DirLeft, 100 - 8, 80 - 8},
      {DirUp, 100 - 8, 80 - 8},
      {DirRight, 100 - 24, 80 - 8},
      {DirDown, 100 - 8, 80 - 24},
  };
  for (const Case& c : cases) {
    ClearScreen();
    ResetBullets();
    Bullet& b = Shoot(34, 100 * 512 + 0x30, 80 * 512 + 0x30, c.direction);
    b.spriteRect = {0, 112, 32, 128};
    DrawBullets(0, 0);
    EXPECT_EQ(Pixel(c.x, c.y), SheetPixel(SurfBullet, 0, 112)) << "direction " << c.direction;
    EXPECT_EQ(Pixel(c.x + 31, c.y + 15), SheetPixel(SurfBullet, 31, 127));
    EXPECT_EQ(DrawnPixels(), 32 * 16);
  }
  // The camera's and the bullet's pixels are taken separately.
  ClearScreen();
  ResetBullets();
  Bullet& b = Shoot(4, 40 * 512 + 511, 30 * 512, DirLeft);
  b.spriteRect = {128, 32, 144, 48};
  DrawBullets(10 * 512 + 511, 5 * 512);
  EXPECT_EQ(Pixel(40 - 8 - 10, 30 - 8 - 5), SheetPixel(SurfBullet, 128, 32));
}

TEST_F(BulletPoolTest, TheLevelOneWaveShotIsInvisibleOnOneFrameInFour) {
  Shoot(1, 100 * 512, 80 * 512, DirLeft);
  int blank = 0;
  for (int frame = 0; frame < 12; ++frame) {
    ActBullets();
    ClearScreen();
    DrawBullets(0, 0);
    blank += DrawnPixels() == 0 ? 1 : 0;
  }
  EXPECT_EQ(blank, 3);
}

TEST_F(BulletPoolTest, CountsByWeaponCodeByTypeAndTheHeavyOnes) {
  for (int32_t type : {1, 3, 4, 16, 18, 40, 42}) SpawnBullet(type, 0, 0, 0);
  EXPECT_EQ(CountBulletsOfWeapon(1), 2);
  EXPECT_EQ(CountBulletsOfWeapon(2), 1);
  EXPECT_EQ(CountBulletsOfWeapon(6), 2) << "the missile blasts";
  EXPECT_EQ(CountBulletsOfWeapon(14), 2) << "the charge trail";
  EXPECT_EQ(CountBulletsOfType(3), 1);
  Bullets[0].status = 0;
  EXPECT_EQ(CountBulletsOfWeapon(1), 1) << "free slots do not count";

  struct Case {
    int32_t type;
    bool heavy;
  };
  const Case cases[] = {{12, false}, {13, true}, {18, true}, {19, false}, {22, false}, {23, true},
                        {24, false}, {25, true}, {33, true}, {34, false}, {45, false}};
  for (const Case& c : cases) {
    ResetBullets();
    SpawnBullet(c.type, 0, 0, 0);
    EXPECT_EQ(AnyHeavyBulletAlive(), c.heavy) << c.type;
  }
  ResetBullets();
  EXPECT_FALSE(AnyHeavyBulletAlive());
}

}  // namespace
