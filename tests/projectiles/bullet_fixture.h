// Bullets and the weapons that fire them on a small text map, with the characters' fixture
// table: the Bullet sheet painted so a screen pixel names where it came from, and the sound
// slots the weapons and bullets play built, so a test can see which ones started.
#pragma once

#include <cstdint>

#include "npc/npc_fixture.h"
#include "projectiles/bullet.h"

class BulletTest : public NpcTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One update pass of the action loop, with shooting, the keys held as given.
  void Play(KeyBits held = 0);
  void Plays(int n, KeyBits held = 0);
  // Only the bullets: the map, character and boss passes, then ActBullets.
  void BulletFrame();
  void BulletFrames(int n);

  // A bullet of `type` at (x, y), subpixels; the slot it went to.
  Bullet& Shoot(int32_t type, int32_t x, int32_t y, int32_t direction);
  // The only weapon carried (selected), at `level` with `ammo` rounds (0: unlimited).
  void Carry(int32_t type, int32_t level, int32_t ammo = 0);

  // Every sound slot the weapons and bullets use stopped; Heard tells whether one has started
  // since.
  void Hush();
  bool Heard(int id) const { return Started(id); }

  int LiveBullets() const { return CountLiveBullets(); }
  // The first live bullet of `type`, or null.
  Bullet* FirstOfType(int32_t type);
};
