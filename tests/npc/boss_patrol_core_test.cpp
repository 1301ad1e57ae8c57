// Boss slot 7, the patrolling core: its set-up and waking, the fight's cycle of our own (open
// 210/211, gathering 220/221, the attack 230/231, shut 200/201) with what each phase shows and
// throws, the open phase and the attack cut short by damage, the heart covered while shut, the
// patrol and its flying platforms, its defeat, and a player who stands still.
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "npc/boss_fixture.h"
#include "npc/routines.h"
#include "player/player.h"
#include "world/camera.h"

namespace {

constexpr int kCorePiece = 3, kShellLeft = 4, kShellRight = 5, kHeart = 11;
constexpr int kSatellites[4] = {1, 2, 6, 7};
constexpr int kRoomWidth = 60;  // tiles: it turns back beyond (60 - 4) x 16 px

class PatrolCoreTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    SetMap(Room(kRoomWidth, 16));
    PlaceAt(4, 14);
    Settle();
    InitBoss(7);
    SetBossState(1);
    BossFrames(1);
  }
  Npc& Body() { return Boss[0]; }
  // Frames until part 0 is in `state` (at most `limit`); how many it took, or -1.
  int Until(int32_t state, int limit = 1000) {
    for (int f = 1; f <= limit; ++f) {
      BossFrames(1);
      if (Body().state == state) return f;
    }
    return -1;
  }
  bool HeartOpen() const { return (Boss[kHeart].traits & TraitShootable) != 0; }
};

TEST_F(PatrolCoreTest, ItWaitsForTheScriptThenWakes) {
  const Npc& b = Body();
  EXPECT_EQ(b.state, 10);
  EXPECT_EQ(b.x, Pixels(592));
  EXPECT_EQ(b.y, Pixels(120));
  EXPECT_EQ(b.life, 700);
  EXPECT_EQ(b.traits, 0x820C);
  EXPECT_EQ(b.eventId, 1000);
  for (int s : kSatellites) {
    EXPECT_EQ(Boss[s].state, 0) << s;
    EXPECT_FALSE(Boss[s].traits & TraitShootable) << "not in state 0, " << s;
    EXPECT_EQ(Boss[s].life, 1000) << s;
  }
  for (int box = 8; box <= kHeart; ++box) EXPECT_EQ(Boss[box].traits, 0x0008) << box;
  EXPECT_TRUE(Boss[kHeart].status & NpcChargeToBody);
  BossFrames(300);
  EXPECT_EQ(b.state, 10) << "nothing happens without the script";
  EXPECT_EQ(b.x, Pixels(592));
  SetBossState(15);
  BossFrames(1);
  EXPECT_EQ(b.state, 16);
  EXPECT_EQ(Boss[kCorePiece].state, 10) << "the core piece lights";
  EXPECT_GE(GameCamera.quake, 19);
}

// From the script's 20 the fight runs by itself: open 401 frames, gathering 121, the attack
// 502, shut 301, open again (each counted from the first frame of one phase's own state to the
// next's). Each phase the routine enters by itself shakes the room and throws eight smoke
// puffs; each sets the satellites, the shell, the core piece and the heart.
TEST_F(PatrolCoreTest, TheFightCyclesOpenGatheringAttackShut) {
  const Npc& b = Body();
  const size_t smoke_before = OfType(NpcSmoke).size();
  SetBossState(20);
  BossFrames(1);
  EXPECT_EQ(b.state, 210) << "20 leads into the open phase";
  EXPECT_EQ(b.direction, DirLeft);
  EXPECT_EQ(OfType(NpcSmoke).size() - smoke_before, 8u);
  for (int s : kSatellites) EXPECT_EQ(Boss[s].state, 5) << s;
  BossFrames(1);
  ASSERT_EQ(b.state, 211);

  struct Phase {
    int32_t state;  // the phase's own state, after its entry
    int frames;     // since the previous phase's own state
    int32_t satellites, left_shell, core_piece;
    bool heart_open;
  };
  const Phase kCycle[] = {
      {221, 401, 20, 2, 0, false},  // gathering: shut, the satellites lit and spinning
      {231, 121, 30, 0, 31, true},  // the attack: open again, the core piece charging
      {201, 502, 10, 2, 0, false},  // shut
      {211, 301, 10, 0, 20, true},  // open
  };
  for (const Phase& p : kCycle) {
    const size_t smoke = OfType(NpcSmoke).size();
    GameCamera.quake = 0;
    EXPECT_EQ(Until(p.state), p.frames) << "to " << p.state;
    EXPECT_GE(GameCamera.quake, 19) << p.state;
    EXPECT_EQ(OfType(NpcSmoke).size() - smoke, 8u) << p.state;
    for (int s : kSatellites) EXPECT_EQ(Boss[s].state, p.satellites) << p.state;
    EXPECT_EQ(Boss[kShellLeft].animFrame, p.left_shell) << p.state;
    EXPECT_EQ(Boss[kCorePiece].state, p.core_piece) << p.state;
    EXPECT_EQ(HeartOpen(), p.heart_open) << p.state;
    for (int box = 8; box < kHeart; ++box) {
      EXPECT_TRUE(Boss[box].traits & TraitBlocksBullets) << "the cover's boxes, " << box;
    }
  }
}

// Open, the heart fires an aimed shot every 40 frames; once the core has lost more than 150
// since it opened, it gathers at once.
TEST_F(PatrolCoreTest, TheOpenPhaseShootsAndEndsEarlyWhenHurtEnough) {
  const Npc& b = Body();
  SetBossState(20);
  BossFrames(2);
  ASSERT_EQ(b.state, 211);
  EXPECT_EQ(Boss[kShellLeft].animFrame, 0);
  EXPECT_EQ(Boss[kShellRight].animFrame, 0);
  const size_t shots = OfType(NpcEnemyShot6).size();
  BossFrames(399);
  EXPECT_EQ(b.state, 211);
  EXPECT_EQ(OfType(NpcEnemyShot6).size() - shots, 10u) << "at frames 40, 80, ..., 400";
  for (const Npc* s : OfType(NpcEnemyShot6)) EXPECT_LT(s->vx, 0) << "at the player, left";

  // A new opening: a shot on the heart goes to the body, shaking it, the number over it.
  SetBossState(210);
  BossFrames(1);
  Hush();
  ShootPart(Boss[kHeart], 3);
  HitBossWithBullets();
  ResetBullets();
  EXPECT_EQ(b.life, 696);
  EXPECT_GT(b.shake, 0);
  EXPECT_TRUE(Heard(SoundMachineHurt));
  Body().life = 550;  // exactly 150 below the opening's 700: it stays open
  BossFrames(1);
  EXPECT_EQ(b.state, 211);
  Body().life = 549;
  BossFrames(1);
  EXPECT_EQ(b.state, 220) << "gathering early";
}

// Gathering, the shell is shut over the heart: shots at it do nothing. The power gathers with its
// sound.
TEST_F(PatrolCoreTest, ShutItsHeartCannotBeHurt) {
  const Npc& b = Body();
  SetBossState(220);
  Hush();
  BossFrames(1);
  EXPECT_TRUE(Heard(SoundPowerGathering));
  for (int s : kSatellites) EXPECT_EQ(Boss[s].animFrame, 1) << "lit";
  ShootPart(Boss[kHeart], 3);
  HitBossWithBullets();
  EXPECT_EQ(b.life, 700);
  EXPECT_EQ(b.shake, 0);
  ResetBullets();
  SetBossState(200);
  BossFrames(1);
  ShootPart(Boss[kHeart], 3);
  HitBossWithBullets();
  ResetBullets();
  EXPECT_EQ(b.life, 700) << "shut, the same";
}

// The attack throws six fire serpents at once and crawlers along the walls, one below at 60
// frames and one above at 120, every 120 frames; after losing more than 200 it shuts early.
TEST_F(PatrolCoreTest, TheAttackThrowsSerpentsAndCrawlersAndEndsEarlyWhenHurtEnough) {
  const Npc& b = Body();
  SetBossState(230);
  BossFrames(1);
  ASSERT_EQ(b.state, 231);
  EXPECT_EQ(OfType(NpcSmallFireSerpent).size(), 6u);
  BossFrames(59);
  EXPECT_EQ(OfType(NpcCrawler2).size(), 0u);
  BossFrames(1);
  ASSERT_EQ(OfType(NpcCrawler2).size(), 1u);
  EXPECT_EQ(OfType(NpcCrawler2)[0]->direction, DirDown);
  EXPECT_GT(OfType(NpcCrawler2)[0]->y, b.y);
  BossFrames(60);
  ASSERT_EQ(OfType(NpcCrawler2).size(), 2u);
  EXPECT_EQ(OfType(NpcCrawler2)[1]->direction, DirUp);
  EXPECT_LT(OfType(NpcCrawler2)[1]->y, b.y);
  Body().life = 500;  // exactly 200 below the attack's 700
  BossFrames(1);
  EXPECT_EQ(b.state, 231);
  Body().life = 499;
  BossFrames(1);
  EXPECT_EQ(b.state, 200) << "shut early";
}

// Shut, the satellites fire in turn every 50 frames once 60 have passed.
TEST_F(PatrolCoreTest, ShutTheSatellitesFireInTurn) {
  SetBossState(200);
  const size_t shots = OfType(NpcEnemyShot6).size();
  BossFrames(99);
  EXPECT_EQ(OfType(NpcEnemyShot6).size(), shots);
  BossFrames(1);
  ASSERT_EQ(OfType(NpcEnemyShot6).size() - shots, 1u) << "at 100";
  const Npc& from = Boss[kSatellites[2]];  // 100 / 50 = 2
  EXPECT_NEAR(OfType(NpcEnemyShot6).back()->x, from.x, Pixels(4));
  BossFrames(200);
  EXPECT_EQ(OfType(NpcEnemyShot6).size() - shots, 5u) << "100, 150, 200, 250 and 300";
}

// In every phase of the fight it patrols the room, speeding up 4 a frame towards its facing and
// turning at 192 px from the left and four tiles from the right; platforms ride in from beyond
// the right edge, one high at 75 frames, one low at 150.
TEST_F(PatrolCoreTest, ItPatrolsTheRoomAndPlatformsRideIn) {
  Npc& b = Body();
  SetBossState(200);
  BossFrames(1);
  EXPECT_EQ(b.vx, -4);
  BossFrames(1);
  EXPECT_EQ(b.vx, -8);
  b.x = Pixels(191);
  BossFrames(1);
  EXPECT_EQ(b.direction, DirRight);
  b.x = Tiles(kRoomWidth - 4) + 1;
  BossFrames(1);
  EXPECT_EQ(b.direction, DirLeft);

  b.counter2 = 0;
  BossFrames(74);
  EXPECT_EQ(OfType(NpcFlyingPlatform).size(), 0u);
  BossFrames(1);
  ASSERT_EQ(OfType(NpcFlyingPlatform).size(), 1u);
  const Npc& high = *OfType(NpcFlyingPlatform)[0];
  EXPECT_EQ(high.x, Tiles(kRoomWidth) + 64);
  EXPECT_LE(high.y, Tiles(3));
  BossFrames(75);
  ASSERT_EQ(OfType(NpcFlyingPlatform).size(), 2u);
  EXPECT_GE(OfType(NpcFlyingPlatform)[1]->y, Tiles(9));
  EXPECT_EQ(b.counter2, 0);
}

// Beaten, it sinks in smoke for 200 frames with its platforms gone, bursts for 100 and is gone
// 50 frames later.
TEST_F(PatrolCoreTest, BeatenItSinksBurstsAndIsGone) {
  Npc& b = Body();
  SetBossState(200);
  BossFrames(80);
  ASSERT_FALSE(OfType(NpcFlyingPlatform).empty());
  SetBossState(500);
  const int32_t y = b.y;
  BossFrames(1);
  EXPECT_EQ(b.state, 501);
  EXPECT_TRUE(OfType(NpcFlyingPlatform).empty());
  EXPECT_FALSE(HeartOpen());
  for (int i = 0; i <= kHeart; ++i) EXPECT_FALSE(Boss[i].traits & TraitBlocksBullets) << i;
  EXPECT_EQ(Until(1000, 300), 200);
  EXPECT_GT(b.y, y + Pixels(40)) << "it sank";
  for (int s : kSatellites) EXPECT_EQ(Boss[s].state, 201) << "they leave it";
  EXPECT_EQ(Until(1001, 200), 101);
  BossFrames(50);
  EXPECT_TRUE(b.status & NpcAlive);
  BossFrames(1);
  for (const Npc& part : Boss) EXPECT_EQ(part.status, 0);
}

// Its body has no contact damage: what kills a player who stands still on the floor in its
// path are its shots and minions, each acting by its own routine.
TEST_F(PatrolCoreTest, APlayerStandingStillIsKilled) {
  UseGameTypeTable();
  PlaceAt(30, 14);
  Settle();
  SetBossState(20);
  int frame = 0;
  for (; frame < 6000 && GamePlayer.life > 0; ++frame) {
    Fight(1);
  }
  EXPECT_LE(GamePlayer.life, 0) << "after " << frame << " frames";
}

}  // namespace
