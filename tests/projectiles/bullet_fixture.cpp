/*
 * Prepares a bullet test and steps it frame by frame, either through the whole action loop (Play)
 * or through the bullet passes alone (BulletFrame). Both run the collision passes before
 * ActBullets, so a bullet meets the map and its targets where the last frame left it, and then
 * acts on the result. The bullet pool, weapon list and key state are shared globals, which is why
 * SetUp and TearDown reset the pool and the shooting timers on both sides of a test.
 */
#include "projectiles/bullet_fixture.h"

#include "audio/sound.h"
#include "audio/synth.h"
#include "graphics/surface.h"
#include "input/keys.h"
#include "npc/boss.h"
#include "player/contact.h"
#include "player/player.h"
#include "player/shooting.h"
#include "player/weapons.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "projectiles/stars.h"

namespace {

// The weapons' and bullets' sounds, and the hurt and death sounds of the fixture's targets.
constexpr int kBulletSounds[] = {4,  12, 16, 17, 28, 31, 32, 33, 34, 37,  44,  48,
                                 49, 59, 60, 61, 62, 63, 64, 65, 71, 100, 106, 117};

}  // namespace

void BulletTest::SetUp() {
  NpcTest::SetUp();
  ASSERT_TRUE(MakeGenericSurface(320, 176, SurfBullet, true));
  Surface* surface = GetSurface(SurfBullet);
  for (int y = 0; y < 176; ++y) {
    for (int x = 0; x < 320; ++x) surface->pixels[y * 320 + x] = SheetPixel(SurfBullet, x, y);
  }
  for (const SoundBuild& b : SoundBuildList) {
    for (int id : kBulletSounds) {
      // A slot that already has a buffer is left alone, so a sound is not built twice.
      if (b.id == id && SoundSlotBuffer(id) < 0) {
        ASSERT_GT(BuildSynthSound(b.first, b.count, b.id), 0) << id;
      }
    }
  }
  ResetBullets();
  ResetShootingTimers();
  Hush();
}

void BulletTest::TearDown() {
  ResetBullets();
  ResetShootingTimers();
  ClearWeapons();
  SelectedWeapon = 0;
  NpcTest::TearDown();
}

void BulletTest::Play(KeyBits held) {
  // The held keys must be in place before the trigger update, and both before PlayerAct and
  // ShootWeapon.
  KeyHeld = held;
  UpdateKeyTrigger();
  PlayerAct(true);
  ActStars();
  ActNpcs();
  ActBoss();
  ActDamageNumbers();
  ClearPlayerHitFlags();
  CollidePlayerWithMap();
  CollidePlayerWithNpcs();
  CollidePlayerWithBoss();
  CollideNpcsWithMap();
  CollideBossWithMap();
  CollideBulletsWithMap();
  HitNpcsWithBullets();
  HitBossWithBullets();
  // Shooting comes after the hit passes, so a new bullet acts in this frame but is first tested
  // against map and characters in the next.
  ShootWeapon();
  ActBullets();
  ActCarets();
  AnimatePlayer(true);
}

void BulletTest::Plays(int n, KeyBits held) {
  for (int i = 0; i < n; ++i) Play(held);
}

void BulletTest::BulletFrame() {
  CollideBulletsWithMap();
  HitNpcsWithBullets();
  HitBossWithBullets();
  ActBullets();
}

void BulletTest::BulletFrames(int n) {
  for (int i = 0; i < n; ++i) BulletFrame();
}

Bullet& BulletTest::Shoot(int32_t type, int32_t x, int32_t y, int32_t direction) {
  for (Bullet& b : Bullets) {
    // Assumes SpawnBullet takes the first free slot as well; the type check below reports a
    // mismatch. The returned reference names a slot, so a later spawn may reuse it once the bullet
    // is gone.
    if (b.status & kBulletLive) continue;
    SpawnBullet(type, x, y, direction);
    EXPECT_EQ(b.type, type) << "bullet type " << type << " was not spawned";
    return b;
  }
  ADD_FAILURE() << "the pool is full";
  return Bullets[kBulletCount - 1];
}

void BulletTest::Carry(int32_t type, int32_t level, int32_t ammo) {
  ClearWeapons();
  ASSERT_TRUE(AddWeapon(type, ammo));
  // Set after AddWeapon, which starts a new weapon at level 1.
  WeaponList[0].level = level;
  SelectedWeapon = 0;
}

void BulletTest::Hush() {
  for (int id : kBulletSounds) PlaySoundEffect(id, SoundStop);
  Silence();
}

Bullet* BulletTest::FirstOfType(int32_t type) {
  for (Bullet& b : Bullets) {
    // The live bit is tested too, because a freed slot can still hold its old type.
    if ((b.status & kBulletLive) && b.type == type) return &b;
  }
  return nullptr;
}
