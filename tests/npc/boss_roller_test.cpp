// Boss slot 3, the rolling machine: out of the way until set up, its parts, its runs towards the
// player on four treads, the treads' bite, the doors and the cores, the cover and the launchers,
// its defeat with the wreck it leaves, and a player who stands still.
#include <gtest/gtest.h>

#include "graphics/flash.h"
#include "npc/boss_fixture.h"

namespace {

constexpr int kDoorLeft = 1, kDoorRight = 2, kCover = 7;

class RollerTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    SetMap(Room(160, 18));  // the floor's top at 264 px, where the lower treads run
    PlaceAt(100, 16);
    Settle();
    InitBoss(3);
    BossFrames(1);
  }
  Npc& Body() { return Boss[0]; }
  int Until(int32_t state, int limit = 3000) {
    for (int f = 1; f <= limit; ++f) {
      BossFrames(1);
      if (Body().state == state) return f;
    }
    return -1;
  }
  // Set up and started; the player stays where the test put him.
  void Start() {
    SetBossState(1);
    BossFrames(1);
    SetBossState(10);
  }
  void KillCores() {
    for (int i = 3; i <= 6; ++i) Boss[i].status = 0;
  }
};

TEST_F(RollerTest, ItWaitsOutOfTheWayThenSetsUpItsParts) {
  const Npc& b = Body();
  EXPECT_EQ(b.life, 1) << "not 0, which would be its defeat";
  EXPECT_EQ(b.x, -Pixels(320));
  for (int i = 1; i < kBossPartCount; ++i) EXPECT_EQ(Boss[i].status, 0) << i;
  BossFrames(100);
  EXPECT_EQ(b.state, 0);

  SetBossState(1);
  BossFrames(1);
  EXPECT_EQ(b.state, 2);
  EXPECT_EQ(b.life, 700);
  EXPECT_EQ(b.eventId, 1000);
  EXPECT_EQ(b.traits, TraitShowDamage | TraitEventOnDeath | TraitIgnoreMap);
  struct Part {
    int part;
    int32_t x, y;  // pixels
    int32_t life;
  };
  const Part parts[] = {{9, 1984, 144, 0},   {10, 2112, 144, 0}, {11, 1984, 256, 0},
                        {12, 2112, 256, 0},  {3, 2026, 184, 60}, {4, 2076, 184, 60},
                        {5, 2033, 214, 100}, {6, 2065, 214, 100}};
  for (const Part& p : parts) {
    EXPECT_TRUE(Boss[p.part].status & NpcAlive) << p.part;
    EXPECT_EQ(Boss[p.part].x / kPx, p.x) << p.part;
    EXPECT_EQ(Boss[p.part].y / kPx, p.y) << p.part;
    EXPECT_EQ(Boss[p.part].life, p.life) << p.part;
  }
  // Soft solid, stopping bullets, off the map; its bite (0x80) only while it rolls at the
  // player's height.
  for (int t = 9; t <= 12; ++t) {
    EXPECT_EQ(Boss[t].traits, TraitSolidSoft | TraitBlocksBullets | TraitIgnoreMap) << t;
  }
  EXPECT_EQ(Boss[11].hitBox.top, Pixels(16));
  EXPECT_EQ(Boss[11].hitBox.bottom, Pixels(8));
  for (int l = 13; l <= 16; ++l) {
    EXPECT_EQ(Boss[l].counter1, l - 4) << "its tread";
    EXPECT_EQ(Boss[l].animFrame, l - 13) << "its index";
    EXPECT_EQ(Boss[l].x, (b.x + Boss[l - 4].x) / 2) << "halfway to its tread";
  }
  EXPECT_EQ(Boss[13].viewBox.back, Pixels(42));
  EXPECT_EQ(Boss[14].viewBox.back, Pixels(30));
  EXPECT_EQ(Boss[kCover].x, b.x);
  EXPECT_EQ(Boss[kCover].spriteRect.top, 144) << "asleep until the fight starts";
  EXPECT_FALSE(b.traits & TraitShootable);
}

// Started, it waits 100 frames and rolls at the player: the treads are set going one after
// another, speed up by 32 a frame to 1024 and carry the controller along a sixteenth of the
// way to their middle each frame. After the third run it brakes to a stop.
TEST_F(RollerTest, ItRollsAtThePlayerThreeTimesThenBrakes) {
  Start();
  const Npc& b = Body();
  EXPECT_EQ(Until(100), 101);
  std::vector<int> started_at(13, -1);
  for (int f = 1; f <= 12; ++f) {
    BossFrames(1);
    for (int t = 9; t <= 12; ++t) {
      if (started_at[t] < 0 && Boss[t].state >= 100) started_at[t] = f;
    }
  }
  EXPECT_EQ(started_at[9], 4);
  EXPECT_EQ(started_at[10], 8);
  EXPECT_EQ(started_at[11], 10);
  EXPECT_EQ(started_at[12], 12);
  BossFrames(40);
  EXPECT_EQ(Boss[9].vx, -1024) << "the cap";
  int32_t mean = 0;
  for (int t = 9; t <= 12; ++t) mean += Boss[t].x;
  mean /= 4;
  const int32_t before = b.x;
  BossFrames(1);
  int32_t mean_now = 0;
  for (int t = 9; t <= 12; ++t) mean_now += Boss[t].x;
  EXPECT_EQ(b.x, before + (mean_now / 4 - before) / 16);

  // Three runs: the player stays on its left, so each run goes on until the third ends.
  EXPECT_GT(Until(300), 0);
  EXPECT_EQ(b.counter1, 3);
  EXPECT_GT(Until(500, 100), 0) << "the cores are alive: the doors open";
  for (int t = 9; t <= 12; ++t) {
    EXPECT_EQ(Boss[t].vx, 0) << t;
    EXPECT_EQ(Boss[t].state, 10) << t;
  }
}

// A tread bites (10) only a player at its own height while it rolls, and only from the side it
// moves towards.
TEST_F(RollerTest, ATreadHurtsOnlyAPlayerAtItsHeight) {
  Start();
  ASSERT_GT(Until(101), 0);
  BossFrames(20);
  const Npc& lower = Boss[11];
  const Npc& upper = Boss[9];
  EXPECT_EQ(GamePlayer.y, lower.y) << "the player stands on the floor, at the lower treads' height";
  EXPECT_EQ(lower.contactDamage, 10);
  EXPECT_TRUE(lower.traits & TraitHurtsMovingSide);
  EXPECT_EQ(upper.contactDamage, 0);
  GamePlayer.y = lower.y - Pixels(4);  // 4 px is not strictly within
  BossFrames(1);
  EXPECT_EQ(lower.contactDamage, 0);
}

// With the cores alive it opens its doors on them (32 px out); they light up and shoot at the
// player in turn. With them gone the doors close and the next stop opens the cover: its heart
// can be shot while the launchers throw homing fish, until 200 life is lost or 300 frames pass.
TEST_F(RollerTest, DoorsCoresCoverAndLaunchers) {
  Start();
  const Npc& b = Body();
  ASSERT_GT(Until(501), 0);
  EXPECT_EQ(Boss[kDoorLeft].state, 10);
  BossFrames(32);
  EXPECT_EQ(Boss[kDoorLeft].targetX, Pixels(32)) << "1 px a frame";
  EXPECT_EQ(Boss[kDoorLeft].x, b.x - Pixels(24 + 32));
  EXPECT_EQ(Boss[kDoorRight].x, b.x + Pixels(24 + 32));
  for (int c = 3; c <= 6; ++c) {
    EXPECT_EQ(Boss[c].state, 11) << c;
    EXPECT_TRUE(Boss[c].traits & TraitShootable) << c;
  }
  // Core i first shoots after 40 + 10 i frames, at the player (on its left) at 3 units.
  const size_t shots = OfType(NpcEnemyShot5).size();
  BossFrames(80);
  EXPECT_EQ(OfType(NpcEnemyShot5).size() - shots, 5u) << "cores 0-3, and core 0 again";
  for (const Npc* s : OfType(NpcEnemyShot5)) {
    EXPECT_EQ(s->vx > 0, GamePlayer.x > s->x) << "at the player";
    EXPECT_GT(s->vx * s->vx + s->vy * s->vy, 1400 * 1400);
  }

  // A core dies like any shootable part: its slot freed.
  Hush();
  Boss[3].life = 1;
  ShootPart(Boss[3]);
  HitBossWithBullets();
  ResetBullets();
  EXPECT_EQ(Boss[3].status, 0);
  KillCores();
  BossFrames(1);
  EXPECT_EQ(b.state, 502) << "all cores dead: the doors close at once";
  BossFrames(1);
  EXPECT_EQ(Boss[kDoorLeft].state, 20);

  // The next stop opens the cover: the doors go 20 px out and the heart can be shot.
  ASSERT_GT(Until(601), 0);
  BossFrames(20);
  EXPECT_EQ(Boss[kDoorLeft].targetX, Pixels(20));
  EXPECT_TRUE(b.traits & TraitShootable) << "the heart is open";
  EXPECT_EQ(Boss[kCover].state, 11);
  // Launcher i throws after 30 + 30 i frames, from its mouth with its heading.
  const size_t fish = OfType(NpcHomingFish).size();
  BossFrames(121);
  const std::vector<const Npc*> thrown = OfType(NpcHomingFish);
  ASSERT_EQ(thrown.size() - fish, 4u) << "one from each launcher";
  constexpr struct {
    int32_t dx, dy, direction;
  } kMouths[4] = {{-30, 6, 3}, {30, 6, 2}, {-30, -6, 0}, {30, -6, 1}};
  for (int i = 0; i < 4; ++i) {
    const Npc& f = *thrown[fish + i];
    const Npc& launcher = Boss[13 + i];
    // The launcher has moved a little since, with the machine settling over its treads.
    EXPECT_NEAR(f.x - launcher.x, Pixels(kMouths[i].dx), Pixels(1)) << i;
    EXPECT_EQ(f.y - launcher.y, Pixels(kMouths[i].dy)) << i;
    EXPECT_EQ(f.direction, kMouths[i].direction) << i;
  }
  // Losing more than 200 closes it early.
  Body().life = b.counter2 - 201;
  BossFrames(1);
  EXPECT_EQ(b.state, 602);
  BossFrames(1);
  EXPECT_EQ(Boss[kDoorLeft].state, 40) << "the doors close on it";
  BossFrames(20);
  EXPECT_FALSE(b.traits & TraitShootable);
}

// Beaten: its life at 0 starts the defeat by itself: it brakes, shakes apart for 100 frames,
// bursts with a flash and, 50 frames later, leaves a wreck and takes its fish with it.
TEST_F(RollerTest, ItsDefeatLeavesAWreck) {
  Start();
  ASSERT_GT(Until(101), 0);
  SpawnNpc(NpcHomingFish, 0, 0, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
  Body().life = 0;
  BossFrames(1);
  const Npc& b = Body();
  EXPECT_EQ(b.state, 1000);
  EXPECT_GE(b.shake, 149);
  for (int t = 9; t <= 12; ++t) EXPECT_GE(Boss[t].state, 300) << t;
  EXPECT_EQ(Until(1001, 200), 101);
  EXPECT_TRUE(Flash.active);
  const int32_t x = b.x, y = b.y;
  BossFrames(51);
  for (const Npc& part : Boss) EXPECT_EQ(part.status, 0);
  EXPECT_TRUE(OfType(NpcHomingFish).empty());
  const std::vector<const Npc*> wreck = OfType(NpcCollapsingDebris);
  ASSERT_EQ(wreck.size(), 1u);
  EXPECT_EQ(wreck[0]->x, x);
  EXPECT_EQ(wreck[0]->y, y - Pixels(24));
}

// A player who stands on the floor in its way is run down.
TEST_F(RollerTest, APlayerStandingStillIsKilled) {
  Start();
  int frame = 0;
  for (; frame < 6000 && GamePlayer.life > 0; ++frame) Fight(1);
  EXPECT_LE(GamePlayer.life, 0) << "after " << frame << " frames";
}

}  // namespace
