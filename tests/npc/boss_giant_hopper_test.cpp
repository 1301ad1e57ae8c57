// Boss slot 2, the giant hopper: how it comes in, its small hops with their landing, turning at
// walls and towards the player, the mouth attack and its weak spot, the big leap with its brood,
// its defeat, and a player who stands still.
#include <gtest/gtest.h>

#include "content/layout.h"
#include "npc/boss_fixture.h"
#include "world/camera.h"

namespace {

constexpr int kMouth = 1, kHull = 2;

class GiantHopperTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    SetMap(Room(20, 15));  // one screen, the floor's top at 216 px
    PlaceAt(16, 13);
    InitBoss(2);
    BossFrames(30);  // set up, it drops onto the floor unseen
  }
  Npc& Body() { return Boss[0]; }
  int Until(int32_t state, int limit = 2000) {
    for (int f = 1; f <= limit; ++f) {
      BossFrames(1);
      if (Body().state == state) return f;
    }
    return -1;
  }
  int Smoke() const { return static_cast<int>(OfType(NpcSmoke).size()); }
};

TEST_F(GiantHopperTest, ItComesInInSmokeOrFlickeringIntoView) {
  const Npc& b = Body();
  EXPECT_EQ(b.x, Pixels(96));
  EXPECT_EQ(b.y, Pixels(200)) << "standing on the floor";
  EXPECT_EQ(b.life, 300);
  EXPECT_EQ(b.eventId, 1000);
  EXPECT_EQ(b.traits, TraitShowDamage | TraitEventOnDeath);
  EXPECT_EQ(b.direction, DirRight);
  EXPECT_EQ(b.spriteRect.right, 0) << "unseen";
  EXPECT_EQ(Boss[kMouth].status, 0);
  const int smoke = Smoke();
  SetBossState(10);
  BossFrames(1);
  EXPECT_EQ(b.state, 11);
  EXPECT_EQ(Smoke() - smoke, 8);
  EXPECT_EQ(Boss[kMouth].status, NpcAlive | NpcChargeToBody);
  EXPECT_EQ(Boss[kMouth].contactDamage, 5);
  EXPECT_EQ(Boss[kMouth].traits, TraitBlocksBullets);
  EXPECT_EQ(Boss[kHull].status, NpcAlive);
  EXPECT_EQ(Boss[kHull].contactDamage, 5);
  const Rect want = layout::toad::GiantHopperRight(2);
  EXPECT_EQ(b.spriteRect.left, want.left);
  EXPECT_EQ(b.spriteRect.top, want.top);
  // The mouth stands 24 px in front and 16 px above; the hull on the body.
  EXPECT_EQ(Boss[kMouth].x, b.x + Pixels(24));
  EXPECT_NEAR(Boss[kMouth].y, b.y - Pixels(16), Pixels(1)) << "placed before the floor holds it";
  EXPECT_EQ(Boss[kHull].x, b.x);

  // State 20 flickers: no picture and the open-mouthed one, two frames each.
  SetBossState(20);
  std::vector<int32_t> frames;
  for (int f = 0; f < 8; ++f) {
    BossFrames(1);
    frames.push_back(b.animFrame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 3, 3, 0, 0, 3, 3, 0}));
}

// A small hop: 50 frames at rest, a crouch, then vy -1024 and 512 along its facing; it lands
// with a quake, a small frog falling from the ceiling and four bursts at its feet, and turns to
// a player behind it for the mouth attack.
TEST_F(GiantHopperTest, ASmallHopLandsWithAFrogAndTurnsToThePlayer) {
  SetBossState(10);
  BossFrames(1);
  SetBossState(100);
  const Npc& b = Body();
  EXPECT_EQ(Until(102), 51);
  EXPECT_EQ(b.animFrame, 2) << "crouching";
  EXPECT_EQ(Until(103), 11);
  EXPECT_EQ(Until(104), 4);
  EXPECT_EQ(b.animFrame, 5);
  EXPECT_EQ(b.viewBox.top, Pixels(64));
  EXPECT_EQ(b.vx, 512);
  const int smoke = Smoke();
  int air = 0;
  for (; air < 200 && b.state == 104; ++air) BossFrames(1);
  EXPECT_GT(air, 20);
  EXPECT_EQ(b.state, 100) << "the player is ahead of it: another hop";
  EXPECT_EQ(b.animFrame, 1);
  EXPECT_EQ(b.viewBox.top, Pixels(48));
  EXPECT_GE(GameCamera.quake, 29);
  const std::vector<const Npc*> frogs = OfType(NpcSmallFrog);
  ASSERT_EQ(frogs.size(), 1u);
  const Npc& frog = *frogs[0];
  EXPECT_GE(&frog - Npcs, 128) << "its brood is placed from slot 128";
  EXPECT_EQ(frog.direction, 4) << "falling in";
  EXPECT_EQ(frog.x % kTile, 0);
  EXPECT_GE(frog.x, Tiles(4));
  EXPECT_LE(frog.x, Tiles(16));
  EXPECT_LE(frog.y, Tiles(4));
  EXPECT_EQ(Smoke() - smoke, 4);

  // The player behind it: it turns on landing and opens its mouth instead.
  GamePlayer.x = b.x - Tiles(4);
  ASSERT_GT(Until(104), 0);
  while (b.state == 104) BossFrames(1);
  EXPECT_EQ(b.state, 110);
  EXPECT_EQ(b.direction, DirLeft);
}

TEST_F(GiantHopperTest, InTheAirItTurnsAtAWall) {
  SetBossState(10);
  BossFrames(1);
  Npc& b = Body();
  b.x = Pixels(264);  // 8 px short of the right wall
  SetBossState(100);
  ASSERT_GT(Until(104), 0);
  bool turned = false;
  for (int f = 0; f < 100 && b.state == 104; ++f) {
    BossFrames(1);
    turned |= b.direction == DirLeft && b.vx == -512;
  }
  EXPECT_TRUE(turned);
}

// The mouth attack: it slows, opens its mouth (now shootable, its damage going to the body)
// and spits a shot every 17 frames at the player, 16 at most, or until it has lost 90 life;
// every third round ends in the big leap, which brings down two frogs and six small ones.
TEST_F(GiantHopperTest, TheMouthAttackAndTheBigLeap) {
  SetBossState(10);
  BossFrames(1);
  SetBossState(110);
  const Npc& b = Body();
  Npc& mouth = Boss[kMouth];
  ASSERT_GT(Until(113), 0);
  EXPECT_TRUE(mouth.traits & TraitShootable);
  EXPECT_EQ(b.targetX, 300) << "the life it opened with";
  EXPECT_EQ(b.counter1, 16);
  const int shots_before = static_cast<int>(OfType(NpcEnemyShot3).size());
  EXPECT_EQ(Until(114, 400), 16 * 17);
  const std::vector<const Npc*> shots = OfType(NpcEnemyShot3);
  EXPECT_EQ(static_cast<int>(shots.size()) - shots_before, 16);
  for (const Npc* s : shots) {
    EXPECT_EQ(s->x, b.x + Pixels(32)) << "from its mouth";
    EXPECT_EQ(s->y, b.y - Pixels(8));
    EXPECT_GT(s->vx, 0) << "towards the player, on its right";
  }
  EXPECT_FALSE(mouth.traits & TraitShootable);
  EXPECT_EQ(Until(100), 11) << "10 ticks shut, then another hop";
  EXPECT_EQ(mouth.counter1, 1) << "rounds";

  // The next round, hurt through its mouth: it closes once it has lost more than 90.
  SetBossState(110);
  ASSERT_GT(Until(113), 0);
  Hush();
  int hits = 0;
  while (b.state == 113 && hits < 40) {
    ShootPart(mouth, 3);
    HitBossWithBullets();
    ResetBullets();
    ++hits;
    BossFrames(1);
  }
  EXPECT_EQ(b.state, 114);
  EXPECT_EQ(b.life, 300 - 4 * 23) << "the first drop below 210 closes it";
  EXPECT_EQ(mouth.life, 0) << "the mouth passes its damage on";
  EXPECT_EQ(Until(100), 11);
  EXPECT_EQ(mouth.counter1, 2);

  // The third round leads to the big leap.
  SetBossState(110);
  ASSERT_GT(Until(114, 600), 0);
  EXPECT_EQ(Until(121), 12) << "10 ticks shut, then the big leap's start";
  EXPECT_EQ(mouth.counter1, 0);
  EXPECT_EQ(b.vx, 0);
  ASSERT_GT(Until(124), 0);
  EXPECT_EQ(b.vy, -2560 + 64) << "the leap, with the frame's gravity";
  const size_t frogs = OfType(NpcFrog).size(), small = OfType(NpcSmallFrog).size();
  for (int f = 0; f < 300 && b.state == 124; ++f) BossFrames(1);
  EXPECT_TRUE(b.state == 100 || b.state == 110) << "landed";
  EXPECT_GE(GameCamera.quake, 59);
  EXPECT_EQ(OfType(NpcFrog).size() - frogs, 2u);
  EXPECT_EQ(OfType(NpcSmallFrog).size() - small, 6u);
}

// Beaten (the script's 130): its mouth and hull go, it trembles, shrinks and, once on the floor,
// hops off out of the top of the room and is gone.
TEST_F(GiantHopperTest, BeatenItShrinksAndHopsAway) {
  SetBossState(10);
  BossFrames(1);
  SetBossState(130);
  BossFrames(1);
  const Npc& b = Body();
  EXPECT_EQ(Boss[kMouth].status, 0);
  EXPECT_EQ(Boss[kHull].status, 0);
  const int32_t x = b.x;
  std::vector<int32_t> xs;
  for (int f = 0; f < 4; ++f) {
    BossFrames(1);
    xs.push_back((b.x - x) / kPx);
  }
  EXPECT_EQ(xs, (std::vector<int32_t>{-1, -2, -1, 0})) << "1 px either way, two frames each";
  EXPECT_EQ(Until(132), 96);
  bool small = false, big = false;
  while (b.state == 132) {
    BossFrames(1);
    small |= b.animFrame == 6 && b.viewBox.front == Pixels(20);
    big |= b.animFrame == 3 && b.viewBox.front == Pixels(48);
  }
  EXPECT_TRUE(small && big);
  EXPECT_EQ(b.hitBox.bottom, Pixels(12));
  EXPECT_GT(Until(142, 60), 0) << "it drops onto the floor";
  EXPECT_EQ(b.animFrame, 7);
  EXPECT_EQ(Until(143), 31);
  EXPECT_TRUE(b.traits & TraitIgnoreMap);
  int frames = 0;
  while ((b.status & NpcAlive) && frames < 200) {
    BossFrames(1);
    ++frames;
  }
  EXPECT_EQ(b.status, 0) << "gone out of the top of the room";
  EXPECT_GE(GameCamera.quake, 29);
}

// A player who stands still is run into by its hull sooner or later.
TEST_F(GiantHopperTest, APlayerStandingStillIsKilled) {
  PlaceAt(12, 13);
  Settle();
  SetBossState(10);
  Fight(1);
  SetBossState(100);
  int frame = 0;
  for (; frame < 6000 && GamePlayer.life > 0; ++frame) Fight(1);
  EXPECT_LE(GamePlayer.life, 0) << "after " << frame << " frames";
}

}  // namespace
