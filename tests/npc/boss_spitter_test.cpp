// Boss slot 1, the burrowing spitter: its set-up, the burrowing cycle with its spits and its
// bite, the blast that shuts it, the leaping phase once worn down, its defeat, and a player who
// stands still.
#include <gtest/gtest.h>

#include <map>

#include "common/game_state.h"
#include "graphics/flash.h"
#include "npc/boss_fixture.h"
#include "script/script.h"
#include "world/camera.h"

namespace {

constexpr int kHomeTileX = 219;  // 3504 px
constexpr int kFloorRow = 14;    // the sand's top at 216 px

class SpitterTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    TextMap rows = Room(240, 24);
    for (int y = kFloorRow; y < 24; ++y) rows[y] = std::string(240, '#');
    SetMap(rows);
    // The player out of reach, on the sand.
    PlaceAt(150, kFloorRow - 1);
    InitBoss(1);
    BossFrames(1);
  }
  Npc& Body() { return Boss[0]; }
  // Frames until part 0 is in `state` (at most `limit`); how many it took, or -1.
  int Until(int32_t state, int limit = 2000) {
    for (int f = 1; f <= limit; ++f) {
      BossFrames(1);
      if (Body().state == state) return f;
    }
    return -1;
  }
};

TEST_F(SpitterTest, ItWaitsBuriedAtHomeUntilTheScriptCallsIt) {
  const Npc& b = Body();
  EXPECT_EQ(b.x, Pixels(3504));
  EXPECT_EQ(b.y, Pixels(256));
  EXPECT_EQ(b.targetX, b.x);
  EXPECT_EQ(b.targetY, b.y);
  EXPECT_EQ(b.life, 400);
  EXPECT_EQ(b.eventId, 210);
  EXPECT_EQ(b.traits, TraitShowDamage | TraitEventOnDeath | TraitIgnoreMap);
  EXPECT_EQ(b.hitBox.top, Pixels(24));
  EXPECT_EQ(b.size, 3);
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Boss[i].status & NpcAlive) << i;
  for (int i = 6; i < kBossPartCount; ++i) EXPECT_EQ(Boss[i].status, 0) << i;
  EXPECT_EQ(Boss[1].direction, DirLeft);
  EXPECT_EQ(Boss[2].direction, DirRight);
  EXPECT_EQ(Boss[3].x, b.x - Pixels(16)) << "the left foot";
  EXPECT_EQ(Boss[4].x, b.x + Pixels(16));
  EXPECT_EQ(Boss[1].y, (b.y - Pixels(8) + Boss[3].y) / 2) << "an arm halfway to its foot";
  EXPECT_TRUE(Boss[5].traits & TraitSolidSoft) << "the top the player can stand on";
  EXPECT_EQ(Boss[5].hitBox.top, Pixels(36));
  BossFrames(300);
  EXPECT_EQ(b.y, Pixels(256)) << "nothing happens without the script";
  EXPECT_EQ(b.state, 1);
}

// From the script's 20: it rises 48 px, waits, opens over three frames, spits for 200 frames
// (20 spits, thrown up at -819), closes biting, waits, sinks back and stays under for 120
// frames before rising again somewhere within 64 px of home.
TEST_F(SpitterTest, ItRisesSpitsBitesAndSinks) {
  SetBossState(20);
  const Npc& b = Body();
  EXPECT_EQ(Until(40), 48) << "the rise";
  EXPECT_EQ(b.y, Pixels(256 - 48));
  EXPECT_GT(GameCamera.quake, 0) << "the ground shakes as it rises";
  EXPECT_FALSE(b.traits & TraitShootable);
  EXPECT_EQ(Until(50), 49) << "48 frames at the top";
  EXPECT_EQ(Until(60), 9) << "three frames of three ticks";
  EXPECT_TRUE(b.traits & TraitShootable) << "open";
  EXPECT_EQ(b.hitBox.front, Pixels(16));
  const int spits_before = static_cast<int>(OfType(NpcBouncingSpit).size());
  EXPECT_EQ(Until(70), 200) << "spitting";
  const std::vector<const Npc*> spits = OfType(NpcBouncingSpit);
  EXPECT_EQ(static_cast<int>(spits.size()) - spits_before, 20);
  for (const Npc* s : spits) {
    EXPECT_EQ(s->y, b.y - Pixels(16));
    EXPECT_EQ(s->x, b.x);
    EXPECT_LE(s->vx < 0 ? -s->vx : s->vx, 256);
  }
  // The bite: contact damage only on the closing frame from 1 to 0.
  std::map<int32_t, int32_t> damage_by_frame;
  for (int f = 0; f < 9 && b.state == 70; ++f) {
    BossFrames(1);
    damage_by_frame[b.animFrame] = std::max(damage_by_frame[b.animFrame], b.contactDamage);
  }
  EXPECT_EQ(damage_by_frame[1], 20);
  EXPECT_EQ(damage_by_frame[2], 0);
  EXPECT_EQ(b.state, 80);
  EXPECT_EQ(b.contactDamage, 0);
  EXPECT_FALSE(b.traits & TraitShootable);
  EXPECT_EQ(b.hitBox.front, Pixels(24));
  EXPECT_EQ(Boss[5].hitBox.top, Pixels(36));
  EXPECT_EQ(Until(90), 49);
  EXPECT_EQ(Until(100), 48) << "the sinking";
  EXPECT_EQ(b.y, Pixels(256));
  EXPECT_EQ(Until(30), 121) << "under the sand";
  EXPECT_EQ(b.y, Pixels(256));
  EXPECT_LE(b.x > b.targetX ? b.x - b.targetX : b.targetX - b.x, Pixels(64));
}

// A missile's blast anywhere makes it shut its maw at once.
TEST_F(SpitterTest, ABlastShutsItsMaw) {
  SetBossState(20);
  ASSERT_GT(Until(60), 0);
  BossFrames(30);
  ASSERT_EQ(Body().state, 60);
  Shoot(16, Pixels(100), Pixels(100), DirRight);  // a missile's blast, far away
  BossFrames(1);
  EXPECT_EQ(Body().state, 70);
}

// The damage of shots while it is open; once below 281 at the end of a rise it stays up and
// leaps, its feet on the sand; the top crushes a grounded player while it comes down.
TEST_F(SpitterTest, WornDownItLeapsAtThePlayer) {
  SetBossState(20);
  ASSERT_GT(Until(60), 0);
  Hush();
  for (int i = 0; i < 30; ++i) {
    ShootPart(Body(), 3);
    HitBossWithBullets();
    ResetBullets();
  }
  EXPECT_EQ(Body().life, 400 - 120);
  ASSERT_GT(Until(30), 0);
  ASSERT_GT(Until(110, 60), 0) << "the next rise ends in the leaping phase";
  const Npc& b = Body();
  EXPECT_FALSE(b.traits & TraitIgnoreMap);
  EXPECT_TRUE(b.traits & TraitShootable);
  EXPECT_EQ(Boss[3].state, 3);
  EXPECT_FALSE(Boss[3].traits & TraitIgnoreMap);
  EXPECT_EQ(Boss[5].hitBox.top, Pixels(16));

  // Risen, it stands 8 px deep in the sand (its bottom at the sand tile's middle, which the
  // map does not push out): its first leap meets the sand at once and stands it on top.
  EXPECT_EQ(b.y + b.hitBox.bottom, Pixels(224));
  ASSERT_GT(Until(140, 200), 0);
  EXPECT_EQ(b.vy, -1535) << "the leap";
  EXPECT_EQ(b.vx, -256) << "towards the player, who is to its left";
  BossFrames(2);
  EXPECT_EQ(b.state, 110);
  EXPECT_EQ(b.y + b.hitBox.bottom, Pixels(216));

  // From the top of the sand it leaps for real. Coming down on a player standing on the sand,
  // its top crushes; going up it does not.
  ASSERT_GT(Until(140, 200), 0);
  EXPECT_EQ(Boss[5].hitBox.top, Pixels(36));
  int32_t crush_rising = 0, crush_falling = 0, frames = 0;
  for (; frames < 200 && b.state == 140; ++frames) {
    GamePlayer.hitFlags |= HitFloor;
    ActBoss();
    (b.vy > 0 ? crush_falling : crush_rising) |= Boss[5].contactDamage;
    CollideBossWithMap();
  }
  EXPECT_GT(frames, 60) << "a leap of 1535 with gravity 36";
  EXPECT_EQ(crush_rising, 0);
  EXPECT_EQ(crush_falling, 20);
  EXPECT_EQ(b.state, 110) << "it landed";
  EXPECT_EQ(Boss[5].contactDamage, 0);
  EXPECT_EQ(Boss[5].hitBox.top, Pixels(16));
  EXPECT_EQ(b.y + b.hitBox.bottom, Pixels(216)) << "on the sand";
  EXPECT_LT(b.x, b.targetX) << "it went left";
  // Its feet hang 24 px below it, closing half the way each frame.
  BossFrames(10);
  for (int f : {3, 4}) {
    EXPECT_EQ(Boss[f].targetY, b.y + Pixels(24));
    EXPECT_NEAR(Boss[f].y, Boss[f].targetY, Pixels(1));
  }
}

// Its last hit starts event 210; it shakes apart on its own for 100 frames, bursts with a flash
// and is gone 50 frames later, taking its spits with it.
TEST_F(SpitterTest, ItsDefeatPlaysOutByItself) {
  LoadEvents("#0210\n<END\n");
  SetBossState(20);
  ASSERT_GT(Until(60), 0);
  BossFrames(40);
  ASSERT_FALSE(OfType(NpcBouncingSpit).empty());
  Body().life = 3;
  ShootPart(Body(), 3);
  HitBossWithBullets();
  EXPECT_EQ(Body().life, 0);
  EXPECT_TRUE(Body().status & NpcAlive) << "its event replaces its death";
  EXPECT_EQ(RunningEvent(), 210);
  BossFrames(1);
  EXPECT_EQ(Body().state, 150);
  EXPECT_TRUE(OfType(NpcBouncingSpit).empty());
  EXPECT_EQ(Until(160, 200), 101) << "100 frames of smoke";
  EXPECT_TRUE(Flash.active);
  BossFrames(50);
  EXPECT_TRUE(Boss[0].status & NpcAlive);
  BossFrames(1);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(Boss[i].status, 0) << i;
}

// A player who only stands by its home is bitten sooner or later.
TEST_F(SpitterTest, APlayerStandingStillIsKilled) {
  PlaceAt(kHomeTileX, kFloorRow - 1);
  Settle();
  SetBossState(20);
  int frame = 0;
  for (; frame < 6000 && GamePlayer.life > 0; ++frame) Fight(1);
  EXPECT_LE(GamePlayer.life, 0) << "after " << frame << " frames";
}

}  // namespace
