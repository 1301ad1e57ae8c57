// The Crown's outpost against the numbers of their lines: the winged mount and its rider (with
// the rider's mount gone, or its slot given to another character), and the gunner.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/layout.h"
#include "creature_fixture.h"
#include "npc/idioms.h"
#include "player/player.h"
#include "projectiles/bullet.h"

namespace {

using OutpostCreatureTest = CreatureTest;

TextMap Yard() {
  TextMap m(15, "#" + std::string(58, '.') + "#");
  m.push_back(std::string(60, '#'));
  m.front() = std::string(60, '#');
  return m;
}

// The mount waits until the player is within 320 px each way, brings out its rider and chases a
// point 32 px above him (16 a frame, cap 1024), thrown back at 256 by the map; while it shakes
// it sags and stops. The rider sits 12 px above it and fires pairs of shots 8 frames apart.
TEST_F(OutpostCreatureTest, TheMountBringsOutItsRiderAndChases) {
  SetMap(Yard());
  Npc& mount = Spawn(NpcRiderMount, 40, 8, DirLeft, 200);
  PutPlayer(20, 14);  // exactly 320 px across: not yet
  NpcFrames(5);
  EXPECT_EQ(LiveOfType(NpcRiderGunner), 0);
  EXPECT_EQ(mount.vx, 0);
  GamePlayer.x += 1;
  NpcFrame();
  ASSERT_EQ(LiveOfType(NpcRiderGunner), 1);
  Npc& rider = *OfType(NpcRiderGunner)[0];
  EXPECT_GT(&rider, &mount) << "in a later slot, so it moves after its mount";
  EXPECT_TRUE(ParentAlive(rider));
  EXPECT_EQ(rider.parent, &mount);
  struct Case {
    int dx, dy;  // px from the player
    int32_t ax, ay;
  } cases[] = {{100, 0, -16, -16}, {-100, -40, 16, 16}, {0, -32, -16, -16}};
  for (const Case& c : cases) {
    mount.hitFlags = 0;
    mount.x = GamePlayer.x + c.dx * kPx;
    mount.y = GamePlayer.y + c.dy * kPx;
    mount.vx = mount.vy = 0;
    ActNpcs();
    EXPECT_EQ(mount.vx, c.ax) << c.dx << ", " << c.dy;
    EXPECT_EQ(mount.vy, c.ay) << c.dx << ", " << c.dy;
    EXPECT_EQ(rider.x, mount.x);
    EXPECT_EQ(rider.y, mount.y - 12 * kPx);
  }
  const struct {
    uint32_t hit;
    int32_t vx, vy;
  } walls[] = {{HitLeftWall, 256, -16},
               {HitRightWall, -256, -16},
               {HitCeiling, 16, 256},
               {HitFloor, 16, -256}};
  for (const auto& w : walls) {
    mount.x = GamePlayer.x - 50 * kPx;
    mount.y = GamePlayer.y - 100 * kPx;
    mount.hitFlags = w.hit;
    mount.vx = mount.vy = 0;
    ActNpcs();
    if (w.hit == HitLeftWall || w.hit == HitRightWall) {
      EXPECT_EQ(mount.vx, w.vx);
    } else {
      EXPECT_EQ(mount.vy, w.vy);
    }
  }
  mount.vx = mount.vy = 1000;
  mount.hitFlags = 0;
  mount.x = GamePlayer.x - 50 * kPx;
  mount.y = GamePlayer.y - 100 * kPx;
  ActNpcs();
  EXPECT_EQ(mount.vx, 1016);
  mount.vx = mount.vy = 1020;
  ActNpcs();
  EXPECT_EQ(mount.vx, 1024) << "capped";
  mount.shake = 16;
  ActNpcs();
  EXPECT_EQ(mount.vx, 0);
  EXPECT_EQ(mount.vy, 128) << "hurt, it sags";
  EXPECT_TRUE(SameRect(mount.spriteRect, layout::scout::MountRight(2)));

  // The rider's pairs: with the player within 128 px across and 96 px up or down.
  mount.shake = 0;
  ClearNpcs();
  Npc& m2 = Spawn(NpcRiderMount, 30, 10, DirLeft, 200);
  PutPlayer(30, 14, -127, 0);
  std::vector<int> shots;
  for (int frame = 1; frame <= 200; ++frame) {
    const int before = LiveOfType(NpcBouncingBone);
    m2.x = 30 * kTile;  // the mount held in place
    m2.y = 10 * kTile;
    m2.vx = m2.vy = 0;
    NpcFrame();
    if (LiveOfType(NpcBouncingBone) > before) shots.push_back(frame);
  }
  ASSERT_GE(shots.size(), 4u);
  EXPECT_EQ(shots[1] - shots[0], 8);
  EXPECT_EQ(shots[2] - shots[0], 80);
  EXPECT_EQ(shots[3] - shots[2], 8);
  const Npc* bone = OfType(NpcBouncingBone).back();
  EXPECT_LT(bone->vx, 0);
  EXPECT_GT(bone->vy, 0) << "aimed down at the player";
}

// A rider whose mount has died, or whose mount's slot now holds another character, drops off and
// hops about on foot (up 1024, 256 across, towards the player); one made without a mount hops
// at 512.
TEST_F(OutpostCreatureTest, RidersDropOffWhenTheirMountIsGone) {
  struct Case {
    const char* what;
    bool stranger;
    int hop_across;
  } cases[] = {{"the mount died", false, 256},
               {"its slot went to a stranger", true, 256},
               {"no mount", false, 512}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetMap(Yard());
    ClearNpcs();
    PutPlayer(30, 14, -100, 0);
    Npc* rider = nullptr;
    if (c.hop_across == 512) {
      rider = &Spawn(NpcRiderGunner, 30, 10);
    } else {
      Npc& mount = Spawn(NpcRiderMount, 30, 10, DirLeft, 200);
      NpcFrame();
      rider = OfType(NpcRiderGunner)[0];
      NpcFrames(3);
      ASSERT_EQ(rider->state, 1);
      const int32_t slot = static_cast<int32_t>(&mount - Npcs);
      mount.status = 0;
      if (c.stranger) {
        // Another character takes the mount's slot and flies off elsewhere.
        SpawnNpc(NpcRiderMount, 5 * kTile, 3 * kTile, 0, 0, DirLeft, nullptr, slot);
        ASSERT_EQ(Npcs[slot].status, NpcAlive);
      }
    }
    int32_t x = rider->x;
    NpcFrame();
    if (c.hop_across == 256) {
      EXPECT_EQ(rider->x, x) << "it does not follow the stranger";
    }
    EXPECT_FALSE(rider->traits & TraitIgnoreMap);
    ASSERT_TRUE(RunUntil([&] { return (rider->hitFlags & HitFloor) != 0; }, 100));
    NpcFrame();
    EXPECT_EQ(rider->vy, -1024 + 64);
    EXPECT_EQ(rider->vx, -c.hop_across);
    x = rider->x;
    NpcFrames(10);
    EXPECT_LT(rider->x, x);
  }
}

// The gunner stands 50-100 frames, walks at the player 50-100 frames (cap 511), then fires for 30
// frames: 8 bolts, one every fourth frame, forward or (the player behind it) upwards, each
// nudging it 1 px back. A missile's blast makes it crouch 30 frames, stopping shots.
TEST_F(OutpostCreatureTest, TheGunnerWalksUpFiresAndDucksMissiles) {
  SetMap(Yard());
  Npc& g = Spawn(NpcGunner, 30, 14);
  PutPlayer(30, 14, -150, 0);
  int waited = 0, walked = 0;
  while (g.state <= 1 && waited < 200) {
    NpcFrame();
    ++waited;
  }
  EXPECT_GE(waited, 50);
  EXPECT_LE(waited, 100);
  ASSERT_EQ(g.state, 2);
  while (g.state == 2 && walked < 200) {
    NpcFrame();
    ++walked;
    ASSERT_GE(g.vx, -511);
  }
  EXPECT_GE(walked, 50);
  EXPECT_LE(walked, 100);
  EXPECT_TRUE(g.traits & TraitShootable);
  ASSERT_EQ(g.state, 3);
  int bolts = 0, firing = 0;
  int32_t x = g.x;
  while (g.state == 3 && firing < 100) {
    const int before = LiveOfType(NpcBolt);
    NpcFrame();
    ++firing;
    if (LiveOfType(NpcBolt) > before) {
      ++bolts;
      EXPECT_EQ(OfType(NpcBolt).back()->direction, DirLeft) << "forward, at the player";
      EXPECT_EQ(g.x, x + kPx) << "nudged back 1 px";
    }
    x = g.x;
  }
  EXPECT_EQ(firing, 30);
  EXPECT_EQ(bolts, 8);

  // The player behind it: upwards.
  ClearNpcs();
  Npc& up = Spawn(NpcGunner, 30, 14, DirLeft);
  NpcFrame();
  up.state = 3;
  up.stateTimer = 0;
  up.direction = DirLeft;
  GamePlayer.x = up.x + 50 * kPx;
  ActNpcs();
  ASSERT_EQ(LiveOfType(NpcBolt), 1);
  EXPECT_EQ(OfType(NpcBolt)[0]->direction, DirUp);
  EXPECT_TRUE(SameRect(up.spriteRect, layout::scout::GunnerLeft(4)));

  // A blast in the air: it crouches for 30 frames.
  ClearBullets();
  SpawnBullet(16, 10 * kTile, 10 * kTile, DirLeft);
  ASSERT_EQ(CountBulletsOfWeapon(6), 1);
  ActNpcs();
  EXPECT_EQ(up.state, 10);
  EXPECT_FALSE(up.traits & TraitShootable);
  EXPECT_TRUE(up.traits & TraitBlocksBullets);
  ClearBullets();
  NpcFrames(28);
  EXPECT_EQ(up.state, 10);
  NpcFrame();
  EXPECT_EQ(up.state, 1);
  EXPECT_TRUE(up.traits & TraitShootable);
  EXPECT_FALSE(up.traits & TraitBlocksBullets);
}

}  // namespace
