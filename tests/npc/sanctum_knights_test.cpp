// The Sanctum's knights and machines: the wall shooter, the crusher, the stone brute, the
// throwing knight, the armoured knight and its energy shots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "content/layout.h"
#include "npc/endgame_fixture.h"
#include "npc/npc.h"
#include "player/player.h"
#include "script/flags.h"
#include "world/camera.h"

namespace {

using SanctumKnightsTest = EndgameTest;

// A tall shaft, 40 tiles high, with a floor on row 38 (top 600 px) and walls at columns 0, 31.
TextMap Shaft() { return BoxRoom(32, 40); }

// A hall: floor on row 10 (its top at 152 px), walls at columns 0 and 47.
const TextMap kHall = {
    "################################################",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "################################################",
};

bool NoPicture(const Npc& n) {
  return n.spriteRect.right <= n.spriteRect.left || n.spriteRect.bottom <= n.spriteRect.top;
}

TEST_F(SanctumKnightsTest, TheWallShooterHides240PixelsFromItsPostAndLeapsThereOnCue) {
  SetMap(Shaft());
  struct Case {
    int direction;
    int32_t post_dy;  // where its post is from its hiding place
  } cases[] = {{DirLeft, -240}, {DirRight, 240}};
  for (const Case& c : cases) {
    ClearNpcs();
    const int32_t hide_y = c.direction == DirLeft ? 400 : 100;
    const int32_t post_y = hide_y + c.post_dy;
    Npc& w = SpawnPx(NpcWallShooter, 40, hide_y, c.direction);
    PlayerAtPx(200, post_y + 9);
    NpcFrames(5);
    EXPECT_EQ(w.state, 1) << "9 px from its post's height: it stays hidden";
    EXPECT_TRUE(NoPicture(w));
    EXPECT_EQ(w.traits & TraitShootable, 0);
    PlayerAtPx(200, post_y + 7);
    NpcFrames(30);
    EXPECT_NE(w.y, Pixels(post_y)) << "30 frames on its way";
    NpcFrame();
    EXPECT_EQ(w.y, Pixels(post_y));
    EXPECT_NE(w.traits & TraitShootable, 0);
    EXPECT_FALSE(NoPicture(w));
  }
}

TEST_F(SanctumKnightsTest, TheWallShooterIdlesChargesAndSpitsTenFishFollowingThePlayer) {
  SetMap(Shaft());
  Quiet();
  Npc& w = SpawnPx(NpcWallShooter, 40, 400, DirLeft);
  PlayerAtPx(200, 160);
  NpcFrames(32);  // out, at its post, and its first frame there
  ASSERT_EQ(w.state, 20);
  NpcFrames(198);
  EXPECT_EQ(w.state, 20);
  NpcFrame();
  EXPECT_EQ(w.state, 30) << "200 frames idle";
  NpcFrames(50);
  EXPECT_EQ(w.state, 40) << "50 frames charging";
  EXPECT_EQ(LiveOfType(NpcFishShot), 0);
  int fish = 0;
  std::set<uint32_t> seen;
  for (int i = 0; i < 50; ++i) {
    NpcFrame();
    // The fish that appeared this frame (it may already have taken its first step).
    Npc* f = nullptr;
    for (Npc& n : Npcs) {
      if ((n.status & NpcAlive) && n.type == NpcFishShot && seen.insert(n.generation).second)
        f = &n;
    }
    if (f != nullptr) {
      ++fish;
      EXPECT_GE(f->vx, 256);
      EXPECT_LE(f->vx, 1536);
      EXPECT_TRUE(Played(SoundBubble));
      Quiet();
    }
  }
  EXPECT_EQ(fish, 10) << "one every 5 frames for 50 frames";
  EXPECT_EQ(w.state, 20);

  // Its gallery pen is too low for its leap, so its pictures are checked here: every one of a
  // whole cycle is a wall shooter frame of the Crypt sheet.
  for (int i = 0; i < 300; ++i) {
    NpcFrame();
    bool known = false;
    for (int f = 0; f < layout::crypt::kWallShooterLeftCount; ++f) {
      const Rect l = layout::crypt::WallShooterLeft(f), r = layout::crypt::WallShooterRight(f);
      known |= std::memcmp(&w.spriteRect, &l, sizeof l) == 0 ||
               std::memcmp(&w.spriteRect, &r, sizeof r) == 0;
    }
    ASSERT_TRUE(known) << "frame " << i;
  }

  // It follows the player's height: acceleration 25, capped at 1024; half speed when shaking.
  w.vy = 0;
  PlayerAtPx(200, 300);
  const int32_t y = w.y;
  NpcFrame();
  EXPECT_EQ(w.vy, 25);
  EXPECT_EQ(w.y, y + 25);
  for (int i = 0; i < 60; ++i) NpcFrame();
  EXPECT_EQ(w.vy, 1024);
  w.shake = 10;
  const int32_t y2 = w.y;
  NpcFrame();
  EXPECT_EQ(w.y - y2, 512);
}

TEST_F(SanctumKnightsTest, TheCrusherRams48PixelsRestsAndBacksIntoItsAlcove) {
  SetMap(kHall);
  Quiet();
  Npc& c = SpawnPx(NpcCrusher, 400, 128);
  const int32_t home = c.x;
  PlayerAtPx(400 + 100, 128);  // behind it: nothing
  NpcFrames(3);
  EXPECT_EQ(c.x, home);
  EXPECT_EQ(c.hitBox.back, Pixels(8));
  PlayerAtPx(400 - 193, 128);
  NpcFrames(3);
  EXPECT_EQ(c.x, home) << "beyond 192 px";
  EXPECT_EQ(c.hitBox.back, Pixels(16)) << "its back extent grows with the player ahead";
  PlayerAtPx(400 - 191, 128);
  NpcFrame();
  NpcFrame();
  EXPECT_TRUE(Played(SoundCrash));
  EXPECT_EQ(c.contactDamage, 127);
  EXPECT_EQ(c.x, home - Pixels(6));
  NpcFrames(7);
  EXPECT_EQ(c.x, home - Pixels(48));
  EXPECT_EQ(c.contactDamage, 0);
  EXPECT_GE(LiveOfType(NpcSmoke), 1);
  NpcFrames(50);
  EXPECT_EQ(c.x, home - Pixels(48)) << "resting 50 frames";
  NpcFrame();
  EXPECT_EQ(c.x, home - Pixels(44));
  NpcFrames(10);
  EXPECT_EQ(c.x, home) << "back in its alcove";
}

TEST_F(SanctumKnightsTest, TheStoneBruteWalksLeapsStampsAndThrowsFourteenShots) {
  SetMap(kHall);
  Quiet();
  Npc& b = SpawnPx(NpcStompingBrute, 400, 136);
  // Out of range it does nothing at all.
  PlayerAtPx(400 - 330, 136);
  NpcFrames(5);
  EXPECT_EQ(b.state, 0);
  // Within 48 px ahead it wakes; 112 px behind would as well.
  PlayerAtPx(400 - 47, 136);
  NpcFrame();
  EXPECT_EQ(b.state, 10);
  // Beyond 64 px it walks at him at 512.
  PlayerAtPx(400 - 200, 136);
  NpcFrame();
  EXPECT_EQ(b.vx, -512);
  int frames = 0;
  while (b.state == 10 && frames < 200) {
    NpcFrame();
    ++frames;
  }
  ASSERT_EQ(b.state, 20);
  EXPECT_LE(b.x - GamePlayer.x, Pixels(64) + 512);
  NpcFrames(9);
  EXPECT_EQ(b.state, 20) << "10 frames crouching";
  NpcFrame();
  EXPECT_EQ(b.state, 30);
  EXPECT_EQ(b.vx, -512);
  EXPECT_EQ(b.vy, -1535 + 51);
  EXPECT_TRUE(Played(SoundJumpBuzz));
  GameCamera.quake = 0;
  while (b.state == 30 && frames < 400) {
    NpcFrame();
    ++frames;
  }
  ASSERT_EQ(b.state, 40);
  EXPECT_EQ(GameCamera.quake, 20);
  EXPECT_TRUE(Played(SoundThud));
  int shots = 0, first = -1;
  int32_t speed = 0;  // of the first shot, taken as it leaves (shots burst on the room's walls)
  for (int t = 1; t <= 90; ++t) {
    const int before = LiveOfType(NpcEnemyShot);
    NpcFrame();
    if (LiveOfType(NpcEnemyShot) > before) {
      ++shots;
      if (first < 0) {
        first = t;
        const Npc* shot = FirstOfType(NpcEnemyShot);
        ASSERT_NE(shot, nullptr);
        speed = std::abs(shot->vx) + std::abs(shot->vy);
      }
    }
  }
  EXPECT_EQ(first, 30);
  EXPECT_EQ(shots, 14) << "every 4 frames from frame 30 to 83";
  EXPECT_GE(speed, 5 * 511);  // five times the unit vector
  EXPECT_LE(speed, 5 * 724);
}

TEST_F(SanctumKnightsTest, TheThrowingKnightLeapsHomeWhenHurtAndThrowsOneShotAtTheTop) {
  SetMap(kHall);
  PlayerAtPx(200, 140);
  Npc& k = SpawnPx(NpcThrowingKnight, 300, 140);
  NpcFrames(10);
  EXPECT_EQ(k.state, 1);
  EXPECT_EQ(k.direction, DirLeft);
  k.x += Pixels(36);  // pushed away from home
  k.shake = 16;
  NpcFrame();
  EXPECT_EQ(k.state, 10);
  NpcFrames(9);
  EXPECT_EQ(k.state, 10) << "10 frames crouching";
  NpcFrame();
  EXPECT_EQ(k.state, 20);
  EXPECT_EQ(k.vy, -1536 + 85);
  EXPECT_EQ(k.vx, -Pixels(36) / 36) << "back towards its home x";
  int frames = 0;
  while (k.state == 20 && frames < 200) {
    const int before = LiveOfType(NpcEnergyShot);
    NpcFrame();
    ++frames;
    if (LiveOfType(NpcEnergyShot) > before) {
      // Thrown on the first frame its speed had stopped rising: 0 to 84, then gravity.
      EXPECT_GE(k.vy, 85);
      EXPECT_LT(k.vy, 170);
    }
  }
  EXPECT_EQ(LiveOfType(NpcEnergyShot), 1) << "one shot a leap";
  ASSERT_EQ(k.state, 30);
  EXPECT_NEAR(k.x, Pixels(300), Pixels(2));
  NpcFrames(10);
  EXPECT_EQ(k.state, 1) << "rests 10 frames";
}

TEST_F(SanctumKnightsTest, TheArmouredKnightShootsAtItsFramesLeapsAndIsDefeatedAt950) {
  SetMap(kHall);
  Quiet();
  PlayerAtPx(150, 140);
  Npc& k = SpawnPx(NpcArmouredKnight, 300, 140);
  NpcFrames(5);
  EXPECT_EQ(LiveOfType(NpcEnergyShot2), 0) << "idle until hurt";
  k.shake = 16;
  NpcFrame();
  // A shot made this frame has run once (it lies in a later slot than the knight).
  auto new_shots = [] {
    int count = 0;
    for (const Npc& n : Npcs) {
      count += (n.status & NpcAlive) && n.type == NpcEnergyShot2 && n.stateTimer == 1 ? 1 : 0;
    }
    return count;
  };
  std::vector<int> shot_frames;
  for (int t = 1; t <= 80; ++t) {
    NpcFrame();
    if (new_shots() > 0) shot_frames.push_back(t);
  }
  EXPECT_EQ(shot_frames, (std::vector<int>{29, 39, 49}));
  EXPECT_EQ(k.state, 20) << "the leap";
  EXPECT_EQ(k.vy, -1535 + 32);
  EXPECT_EQ(k.vx, -256);
  GameCamera.quake = 0;
  int frames = 0, leap_shots = 0;
  while (k.state == 20 && frames < 300) {
    NpcFrame();
    ++frames;
    leap_shots += new_shots();
  }
  EXPECT_EQ(leap_shots, 3) << "three more from the leap";
  EXPECT_EQ(GameCamera.quake, 10);
  EXPECT_TRUE(Played(SoundThud));

  // 50 damage: defeated. It hops, and where it lands it bursts into its 19 experience.
  k.flagId = 1234;
  k.life = 951;
  NpcFrame();
  EXPECT_LT(k.state, 50);
  k.life = 950;
  NpcFrames(2);
  EXPECT_EQ(k.state, 51);
  EXPECT_EQ(k.traits & TraitShootable, 0);
  EXPECT_EQ(k.contactDamage, 0);
  while ((k.status & NpcAlive) && k.type == NpcArmouredKnight && frames < 600) {
    NpcFrame();
    ++frames;
  }
  EXPECT_NE(k.type == NpcArmouredKnight && (k.status & NpcAlive), true);
  int exp = 0;
  for (const Npc& n : Npcs) exp += (n.status & NpcAlive) && n.type == NpcExpCrystal ? n.exp : 0;
  EXPECT_EQ(exp, 19);
  EXPECT_TRUE(Played(SoundBigEnemyDefeated));
  EXPECT_TRUE(GetFlag(1234));
}

TEST_F(SanctumKnightsTest, EnergyShotsBuzzEveryFiveFramesAndBurstOnTheMap) {
  SetMap(kHall);
  Npc& s = SpawnPx(NpcEnergyShot2, 300, 80, DirLeft, -2044, 0);
  int buzzes = 0;
  for (int i = 0; i < 10; ++i) {
    Quiet();
    NpcFrame();
    buzzes += Played(SoundSmallBuzz) ? 1 : 0;
  }
  EXPECT_EQ(buzzes, 2);
  EXPECT_EQ(s.x, Pixels(300) - 10 * 2044);
  int frames = 0;
  while (s.type == NpcEnergyShot2 && frames < 200) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(s.type, NpcDeathMarker) << "it leaves a death marker where it burst";
  EXPECT_GE(LiveOfType(NpcSmoke), 3);
}

}  // namespace
