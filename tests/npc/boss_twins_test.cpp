// Boss slot 6, the circling twins: their set-up on one ellipse, the ellipse drawing in when
// the script starts them, each head's turn (opening, breathing fire, shutting, recoiling when
// shot enough) with its damage charged to the centre, the long spin once worn down, their
// defeat, and a player who stands still.
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "npc/boss_fixture.h"
#include "npc/routines.h"
#include "player/player.h"

namespace {

constexpr int kHeads[2] = {2, 4};

class TwinsTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    SetMap(Room(20, 16));
    PlaceAt(10, 14);
    Settle();
    InitBoss(6);
    BossFrames(1);
  }
  Npc& Centre() { return Boss[0]; }
  int Until(const Npc& n, int32_t state, int limit = 3000) {
    for (int f = 1; f <= limit; ++f) {
      BossFrames(1);
      if (n.state == state) return f;
    }
    return -1;
  }
  // Into the circling: the ellipse drawn in, every part in its fight.
  void StartCircling() {
    SetBossState(20);
    ASSERT_GT(Until(Centre(), 100), 0);
  }
};

TEST_F(TwinsTest, TheyWaitOnTheEllipseAndDrawItInWhenStarted) {
  const Npc& c = Centre();
  EXPECT_EQ(c.state, 10);
  EXPECT_EQ(c.life, 500);
  EXPECT_EQ(c.targetX, 180);
  EXPECT_EQ(c.targetY, 61);
  EXPECT_EQ(c.traits & TraitShootable, 0) << "the centre itself is never hit";
  for (int h : kHeads) {
    EXPECT_TRUE(Boss[h].status & NpcChargeToBody) << h;
    EXPECT_EQ(Boss[h].contactDamage, 10);
    EXPECT_EQ(Boss[h + 1].contactDamage, 10);
  }
  EXPECT_GT(Boss[3].x, c.x) << "one at the right end";
  EXPECT_LT(Boss[5].x, c.x) << "the other at the left";
  BossFrames(200);
  EXPECT_EQ(c.state, 10) << "nothing without the script";
  SetBossState(20);
  EXPECT_EQ(Until(c, 100), 68) << "180 down to 112 half-width, a pixel a frame";
  for (int i = 2; i <= 5; ++i) EXPECT_GE(Boss[i].state, 100) << i;
}

// A head waits 100-200 frames shut, opens over six frames (shootable from the sixth), stays
// open 150, breathes a fireball every 8 frames for 50, and shuts again.
TEST_F(TwinsTest, EachHeadOpensInTurnAndBreathesFire) {
  StartCircling();
  Npc& head = Boss[2];
  Boss[4].state = 1;  // the other head idle, so that only this one's fire is counted
  EXPECT_FALSE(head.traits & TraitShootable);
  const int waited = Until(head, 210, 300);
  EXPECT_GE(waited, 99);
  EXPECT_LE(waited, 201);
  BossFrames(2);
  EXPECT_EQ(head.animFrame, 0);
  BossFrames(1);
  EXPECT_EQ(head.animFrame, 1) << "half open on the third frame";
  BossFrames(3);
  EXPECT_EQ(head.animFrame, 2);
  EXPECT_TRUE(head.traits & TraitShootable) << "wide open on the sixth";
  const size_t fire = OfType(NpcEnemyFireball).size();
  Hush();
  EXPECT_EQ(Until(head, 220, 200), 145);
  EXPECT_EQ(Until(head, 200, 100), 51);
  EXPECT_EQ(OfType(NpcEnemyFireball).size() - fire, 7u) << "at 1, 9, ..., 49";
  EXPECT_TRUE(Heard(SoundFireBreath));
  BossFrames(1);
  EXPECT_FALSE(head.traits & TraitShootable) << "shut again";
}

// A shot on an open head lowers the centre's life; shaken for more than ten frames it
// recoils for 100 (still open to shots) and then shuts.
TEST_F(TwinsTest, AnOpenHeadShotEnoughRecoils) {
  StartCircling();
  Npc& head = Boss[2];
  ASSERT_GT(Until(head, 210, 300), 0);
  BossFrames(6);
  ASSERT_TRUE(head.traits & TraitShootable);
  Boss[4].x = Boss[5].x = 0;  // the other twin out of the way
  ShootPart(head, 3);
  HitBossWithBullets();
  ResetBullets();
  EXPECT_EQ(Centre().life, 496);
  EXPECT_EQ(head.shake, 8);
  head.shake = 20;
  EXPECT_EQ(Until(head, 300, 20), 11);
  EXPECT_EQ(head.animFrame, 3) << "recoiling";
  EXPECT_EQ(Until(head, 201, 200), 102) << "100 frames, then shut (200) and waiting (201)";
  EXPECT_FALSE(head.traits & TraitShootable);
}

// Worn below 300, at the end of a back turn both heads open at once, and after a pause the
// twins spin a long turn forward before going on as before.
TEST_F(TwinsTest, WornDownBothHeadsOpenForTheLongSpin) {
  StartCircling();
  Npc& c = Centre();
  ASSERT_GT(Until(c, 110), 0);
  c.life = 299;
  ASSERT_GT(Until(c, 400), 0);
  for (int h : kHeads) EXPECT_EQ(Boss[h].state, 401) << h;
  const int32_t angle = c.counter1;
  EXPECT_EQ(Until(c, 401, 200), 101) << "the pause";
  EXPECT_EQ(c.counter1, angle) << "still while it lasts";
  for (int h : kHeads) EXPECT_TRUE(Boss[h].traits & TraitShootable) << "both open, " << h;
  EXPECT_EQ(Until(c, 100, 700), 560);
  EXPECT_NE(c.counter1, angle) << "it turned";
  for (int h : kHeads) EXPECT_EQ(Boss[h].state, 201) << "back to their turns, " << h;
}

// Beaten, they smoke for 100 frames, spin into the middle, vanish in a flash, and are freed.
TEST_F(TwinsTest, BeatenTheySpinIntoTheMiddleAndVanish) {
  StartCircling();
  SetBossState(1000);
  BossFrames(1);
  for (int h : kHeads) EXPECT_FALSE(Boss[h].traits & TraitShootable) << h;
  ASSERT_GT(Until(Centre(), 1010, 200), 0);
  ASSERT_GT(Until(Centre(), 1020, 500), 0);
  EXPECT_EQ(Centre().targetY, 0);
  EXPECT_EQ(Centre().targetX, 112 - 61) << "drawn in a pixel a frame with the height";
  BossFrames(51);
  for (const Npc& part : Boss) EXPECT_EQ(part.status, 0);
}

// Their bodies and heads sweep low through the middle of the room; a player who stands there
// is struck and burnt until he dies.
TEST_F(TwinsTest, APlayerStandingStillIsKilled) {
  UseGameTypeTable();
  SetBossState(20);
  int frame = 0;
  for (; frame < 6000 && GamePlayer.life > 0; ++frame) {
    Fight(1);
  }
  EXPECT_LE(GamePlayer.life, 0) << "after " << frame << " frames";
}

}  // namespace
