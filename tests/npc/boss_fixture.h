// A boss on a text map: the bullet fixture (characters, player, bullets, the painted sheets)
// with the stage's second sheet painted as well, every sound the bosses play built, and
// helpers to shoot a part and to run whole action frames with the boss passes in their places.
#pragma once

#include <string>
#include <vector>

#include "npc/boss.h"
#include "projectiles/bullet_fixture.h"

class BossTest : public BulletTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A map `width` x `height` tiles: a solid border one tile thick round empty space.
  static TextMap Room(int width, int height);

  // A level-1 needle shot (damage 1) on the part's centre; level 3 does 4.
  Bullet& ShootPart(const Npc& part, int level = 1);

  // Frames of the action update pass (Play) with the keys held as given.
  void Fight(int frames, KeyBits held = 0) { Plays(frames, held); }
  // Only the boss: ActBoss, then its map pass, `frames` times.
  void BossFrames(int frames);

  // The game's own type table instead of the fixture's, for what the boss spawns to do its
  // real damage.
  void UseGameTypeTable();

  // The live character slots that hold `type`, in slot order.
  std::vector<const Npc*> OfType(int type) const;

  // The screen's pixel at (x, y).
  uint32_t ScreenAt(int x, int y) const;
};
