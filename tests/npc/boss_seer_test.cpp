// Boss slot 9, the Seer in all her forms: the drop onto the player and her eyes opening, the
// leaps with their landings and shockwaves, the second form falling in with her eyes shut, the
// circling form round the room and its break into the last form, the last form's spikes and
// its phases open to shots everywhere, her defeat, and a player who stands still.
#include <gtest/gtest.h>

#include "npc/boss_fixture.h"
#include "npc/routines.h"
#include "player/player.h"

namespace {

constexpr int kEyeLeft = 1, kEyeRight = 2, kPicture = 3, kUpperBox = 4, kLowerBox = 5;
constexpr int32_t kStandingY = Pixels(320);  // on row 21's floor, below the line she lands on

class SeerTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    TextMap rows = Room(40, 23);
    rows[21] = std::string(40, '#');
    SetMap(rows);
    PlaceAt(12, 20);
    Settle();
    GamePlayer.life = GamePlayer.maxLife = 35;
    InitBoss(9);
    BossFrames(1);
  }
  Npc& Body() { return Boss[0]; }
  int Until(int32_t state, int limit = 2000) {
    for (int f = 1; f <= limit; ++f) {
      BossFrames(1);
      if (Body().state == state) return f;
    }
    return -1;
  }
  bool Shootable(int part) const { return (Boss[part].traits & TraitShootable) != 0; }
};

// Called down, she stands over the player for 30 frames, then drops: she lands with her hit
// box's bottom on the line at 304 px, crushing a player under her for 16, and 50 frames later
// opens her eyes, which can then be shot, their damage hers.
TEST_F(SeerTest, SheDropsOnThePlayerAndOpensHerEyes) {
  Npc& b = Body();
  ASSERT_EQ(GamePlayer.y, kStandingY);
  EXPECT_EQ(b.life, 800);
  EXPECT_LT(b.y, 0) << "waiting above the room";
  SetBossState(100);
  BossFrames(1);
  EXPECT_EQ(b.x, GamePlayer.x);
  EXPECT_EQ(OfType(NpcLightningCaller).size(), 1u);
  EXPECT_EQ(Until(102, 40), 30);
  ASSERT_GT(Until(103, 100), 0);
  EXPECT_EQ(b.y + b.hitBox.bottom, Pixels(304));
  EXPECT_EQ(GamePlayer.life, 35 - 16) << "crushed";
  EXPECT_FALSE(Shootable(kEyeLeft));
  EXPECT_EQ(Until(104, 60), 50);
  BossFrames(12);
  for (int eye : {kEyeLeft, kEyeRight}) {
    EXPECT_TRUE(Shootable(eye)) << eye;
    EXPECT_TRUE(Boss[eye].status & NpcChargeToBody) << eye;
  }
  ShootPart(Boss[kEyeRight], 3);
  HitBossWithBullets();
  ResetBullets();
  EXPECT_EQ(b.life, 796);
}

// Her leaps: she waits 50 frames (150 every third), leaps at the player, turns back off the
// walls at 80 and 544 px, and lands with a shockwave each way and 16 to a player on the floor.
TEST_F(SeerTest, SheLeapsAtThePlayerAndEachLandingStrikesTheFloor) {
  Npc& b = Body();
  SetBossState(100);
  ASSERT_GT(Until(104, 200), 0);
  GamePlayer.life = 35;
  GamePlayer.x = Pixels(500);
  SetBossState(200);
  BossFrames(1);
  EXPECT_EQ(b.state, 203);
  EXPECT_EQ(Until(204, 60), 50);
  EXPECT_EQ(b.vx, 512) << "towards the player";
  GamePlayer.hurtTimer = 0;  // the player's own pass, which ends his blinking, is not run here
  const int32_t life = GamePlayer.life;
  const size_t waves = OfType(NpcShockwaveRunner).size();
  ASSERT_GT(Until(201, 200), 0);
  EXPECT_EQ(OfType(NpcShockwaveRunner).size() - waves, 2u);
  EXPECT_EQ(GamePlayer.life, life - 16);
  BossFrames(1);
  BossFrames(50);
  EXPECT_EQ(b.state, 204);
  b.x = Pixels(550);
  BossFrames(1);
  EXPECT_EQ(b.vx, -512) << "off the right wall";
  ASSERT_GT(Until(201, 200), 0);
  BossFrames(1);
  EXPECT_EQ(Until(204, 200), 150) << "every third leap waits longer";
}

// Her second form: life 1200, her eyes closing as she falls in and lands.
TEST_F(SeerTest, HerSecondFormFallsInWithHerEyesShut) {
  Npc& b = Body();
  SetBossState(100);
  ASSERT_GT(Until(104, 200), 0);
  BossFrames(12);
  ASSERT_TRUE(Shootable(kEyeLeft));
  b.y = -Pixels(64);
  SetBossState(220);
  BossFrames(1);
  EXPECT_EQ(b.life, 1200);
  BossFrames(12);
  EXPECT_FALSE(Shootable(kEyeLeft));
  EXPECT_EQ(Boss[kEyeLeft].state, 202);
  ASSERT_GT(Until(222, 100), 0);
  EXPECT_EQ(b.y + b.hitBox.bottom, Pixels(304));
}

// The circling form: eight orbs about her, down to 225 px, then round the room anticlockwise
// (left along the bottom, up, right along the top, down); on the top leg, between 304 and 336
// px, she breaks off into her last form.
TEST_F(SeerTest, SheCirclesTheRoomAndBreaksOffIntoHerLastForm) {
  Npc& b = Body();
  b.x = Pixels(320);
  b.y = Pixels(200);
  SetBossState(300);
  BossFrames(1);
  EXPECT_EQ(OfType(NpcGuardianOrb).size(), 8u);
  EXPECT_EQ(Until(310, 60), 50);
  EXPECT_NEAR(b.y, Pixels(225), Pixels(8));
  b.y = Pixels(225);
  b.counter1 = 200;  // frames on the top leg before she may break off: past the middle once
  SetBossState(311);
  const int32_t order[] = {312, 313, 314, 311, 312, 313, 400};
  for (int32_t next : order) ASSERT_GT(Until(next, 2000), 0) << next;
  EXPECT_GT(b.x, Pixels(304));
  EXPECT_LT(b.x, Pixels(336));
  EXPECT_LE(b.y, Pixels(111));
}

// Her last form: she rises to 159 px in a ring of eight platforms, spikes rise along the floor
// every 30 frames for 540, then she bursts open and cycles through her phases, every part of
// her open to shots, shedding debris and calling archers.
TEST_F(SeerTest, HerLastFormRaisesSpikesThenOpensEverywhere) {
  Npc& b = Body();
  b.x = Pixels(320);
  b.y = Pixels(111);
  SetBossState(400);
  EXPECT_EQ(Until(410, 60), 51);
  EXPECT_NEAR(b.y, Pixels(159), Pixels(8));
  EXPECT_EQ(OfType(NpcOrbitingPlatform).size(), 8u);
  EXPECT_EQ(Until(411, 60), 51);
  EXPECT_EQ(Until(420, 600), 541);
  EXPECT_EQ(OfType(NpcRisingSpike).size(), 19u) << "at 1, 31, ..., 541";
  BossFrames(1);
  EXPECT_EQ(b.state, 421);
  BossFrames(1);
  for (int part : {kPicture, kUpperBox, kLowerBox}) EXPECT_TRUE(Shootable(part)) << part;
  const int32_t lengths[8] = {500, 200, 20, 200, 500, 200, 20, 200};
  for (int k = 0; k < 8; ++k) {
    const int32_t next = k == 7 ? 421 : 422 + k;
    EXPECT_EQ(Until(next, 600), k == 0 ? lengths[k] : lengths[k] + 1) << next;
  }
  EXPECT_FALSE(OfType(NpcFlyingArcher).empty()) << "archers called every 300 frames";
}

// Beaten: her eyes put out, no part solid or to be shot, 150 frames of blasts, a flash, and
// 50 frames later she is gone with her archers and spikes.
TEST_F(SeerTest, BeatenSheBurstsAndIsGone) {
  Npc& b = Body();
  SetBossState(100);
  ASSERT_GT(Until(104, 200), 0);
  SetBossState(1000);
  BossFrames(1);
  EXPECT_EQ(Boss[kEyeLeft].animFrame, 4) << "put out";
  for (int part = 0; part <= kLowerBox; ++part) {
    EXPECT_FALSE(Boss[part].traits & (TraitSolidSoft | TraitSolidHard | TraitShootable)) << part;
  }
  EXPECT_EQ(Until(1002, 200), 150);
  BossFrames(49);
  EXPECT_TRUE(b.status & NpcAlive);
  BossFrames(1);
  for (const Npc& part : Boss) EXPECT_EQ(part.status, 0);
}

// A player who stands still on the floor is crushed by her drop and struck by each landing of
// her leaps until he dies.
TEST_F(SeerTest, APlayerStandingStillIsKilled) {
  UseGameTypeTable();
  SetBossState(100);
  int frame = 0;
  for (; frame < 6000 && GamePlayer.life > 0; ++frame) {
    if (Body().state == 104) SetBossState(200);  // the script sets her leaping
    Fight(1);
  }
  EXPECT_LE(GamePlayer.life, 0) << "after " << frame << " frames";
}

}  // namespace
