// Boss slot 4, the shuttered core: its parts, its satellites that never die, the closed, open
// and storm phases with what each throws at the player, the open phase cut short by damage,
// its drift after the player, its defeat with the shell falling away, and a player who stands
// still.
#include <gtest/gtest.h>

#include "content/layout.h"
#include "npc/boss_fixture.h"
#include "npc/routines.h"
#include "player/player.h"
#include "world/camera.h"

namespace {

constexpr int kShellLeft = 4, kShellRight = 5, kHeart = 11;
constexpr int kSatellites[5] = {1, 2, 3, 6, 7};

class CoreTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    SetMap(Room(100, 24));
    PlaceAt(60, 22);
    Settle();
    InitBoss(4);
    BossFrames(1);
  }
  Npc& Core() { return Boss[0]; }
  // The boss's frames, with the storm's wind streaks acting by their own routine (which ends
  // them after their short animation) so they do not fill the array; the other characters the
  // core makes stay where they are made, to be counted.
  void CoreFrames(int frames) {
    for (int f = 0; f < frames; ++f) {
      BossFrames(1);
      ActStreaks();
    }
  }
  static void ActStreaks() {
    for (Npc& n : Npcs) {
      if ((n.status & NpcAlive) && n.type == NpcWindStreak) NpcRoutineTable[NpcWindStreak](n);
    }
  }
  int Until(int32_t state, int limit = 3000) {
    for (int f = 1; f <= limit; ++f) {
      CoreFrames(1);
      if (Core().state == state) return f;
    }
    return -1;
  }
};

TEST_F(CoreTest, ItsPartsStandRoundTheCore) {
  const Npc& c = Core();
  EXPECT_EQ(c.state, 10) << "it waits for the script";
  EXPECT_EQ(c.x, Pixels(1232));
  EXPECT_EQ(c.y, Pixels(224));
  EXPECT_EQ(c.life, 650);
  EXPECT_EQ(c.traits, 0x820C);
  EXPECT_EQ(c.spriteRect.right, 0) << "the core has no picture of its own";
  EXPECT_EQ(Boss[kShellLeft].x, c.x - Pixels(36));
  EXPECT_EQ(Boss[kShellRight].x, c.x + Pixels(44));
  EXPECT_EQ(Boss[kShellLeft].spriteRect.left, layout::core1::ShellLeftClosed.left)
      << "it starts shut";
  EXPECT_EQ(Boss[kShellRight].spriteRect.left, layout::core1::ShellRight.left);
  struct Box {
    int part;
    int32_t dx, dy, back, top;
  };
  const Box boxes[] = {
      {8, 0, -32, 40, 16}, {9, 28, 0, 36, 24}, {10, 4, 32, 44, 8}, {11, -28, 4, 20, 20}};
  for (const Box& b : boxes) {
    const Npc& p = Boss[b.part];
    EXPECT_EQ(p.x - c.x, Pixels(b.dx)) << b.part;
    EXPECT_EQ(p.y - c.y, Pixels(b.dy)) << b.part;
    EXPECT_EQ(p.hitBox.back, Pixels(b.back)) << b.part;
    EXPECT_EQ(p.hitBox.top, Pixels(b.top)) << b.part;
    EXPECT_EQ(p.hitBox.bottom, Pixels(b.top)) << b.part;
    EXPECT_EQ(p.traits, TraitBlocksBullets | TraitIgnoreMap) << b.part;
  }
  EXPECT_EQ(Boss[kHeart].status, NpcAlive | NpcChargeToBody);
  for (int s : kSatellites) {
    EXPECT_EQ(Boss[s].life, 1000) << s;
    EXPECT_FALSE(Boss[s].traits & TraitShootable) << "shut in state 10";
    EXPECT_EQ(Boss[s].spriteRect.top, layout::core1::Satellite(2).top);
  }
}

// A satellite takes every hit with its sound and shake, and its life is 1000 again at once.
TEST_F(CoreTest, SatellitesTakeHitsButNeverDie) {
  SetBossState(200);
  ASSERT_GT(Until(211, 500), 0);
  Npc& s = Boss[2];
  ASSERT_TRUE(s.traits & TraitShootable) << "out with the opening";
  for (int i = 0; i < 300; ++i) {
    Hush();
    ShootPart(s, 3);
    HitBossWithBullets();
    ResetBullets();
    if (i == 0) {
      EXPECT_TRUE(Heard(SoundArmourStruck));
      EXPECT_EQ(s.shake, 8);
      EXPECT_EQ(s.life, 996);
    }
    BossFrames(1);
    ASSERT_TRUE(s.status & NpcAlive) << "hit " << i;
    EXPECT_EQ(s.life, 1000);
  }
  EXPECT_EQ(Core().life, 650) << "a satellite's damage is its own";
}

// Closed for 400 frames, then open; three openings, then the storm, then closed again. Each
// change the core makes itself shakes the room, sends the satellites out and throws smoke from
// the shell; the script's own change does not.
TEST_F(CoreTest, ItOpensThreeTimesThenStirsAStorm) {
  const Npc& c = Core();
  SetBossState(200);
  BossFrames(1);
  EXPECT_EQ(GameCamera.quake, 0) << "the script's change is quiet";
  EXPECT_FALSE(Boss[kHeart].traits & TraitShootable);
  const std::vector<int32_t> want = {210, 200, 210, 200, 210, 200, 220, 200};
  for (size_t k = 0; k < want.size(); ++k) {
    const size_t smoke = OfType(NpcSmoke).size();
    int frames = 0;
    while (c.state != want[k] && frames < 500) {
      CoreFrames(1);
      ++frames;
    }
    // 401 frames a phase, the first of them its entry below.
    EXPECT_EQ(frames, 400) << "to " << want[k];
    EXPECT_GE(GameCamera.quake, 19);
    EXPECT_EQ(OfType(NpcSmoke).size() - smoke, 8u);
    for (int s : kSatellites) EXPECT_EQ(Boss[s].state, 101) << "out to a point of its own";
    BossFrames(1);
    EXPECT_EQ(c.state, want[k] + 1);
    EXPECT_EQ((Boss[kHeart].traits & TraitShootable) != 0, want[k] != 200) << want[k];
  }
}

// Open, it shoots ten leftward shots in its first 200 frames and marks its heart for the
// companion every 100 frames; it closes early once it has lost more than 200 since opening.
TEST_F(CoreTest, TheOpenPhaseShootsAndEndsEarlyWhenHurtEnough) {
  const Npc& c = Core();
  SetBossState(200);
  ASSERT_GT(Until(211, 500), 0);
  EXPECT_EQ(c.counter2, 650);
  const size_t shots = OfType(NpcLeftwardShot).size();
  BossFrames(98);
  EXPECT_EQ(CompanionTargetPoint.timer, 0);
  BossFrames(1);
  EXPECT_NEAR(CompanionTargetPoint.x, Boss[kHeart].x, 128) << "the heart, before it moved on";
  EXPECT_GE(CompanionTargetPoint.timer, 80);
  EXPECT_LE(CompanionTargetPoint.timer, 100);
  BossFrames(150);
  const std::vector<const Npc*> all = OfType(NpcLeftwardShot);
  EXPECT_EQ(all.size() - shots, 9u) << "at frames 20, 40, ..., 180 of the phase";
  for (const Npc* s : all) {
    EXPECT_LT(s->x, c.x + Pixels(16));
    EXPECT_GT(s->x, c.x - Pixels(49 + 10));
  }
  // Shots at the heart: the core loses their damage (the satellites moved out of the way).
  for (int sat : kSatellites) Boss[sat].x = 0;
  Hush();
  ShootPart(Boss[kHeart], 3);
  HitBossWithBullets();
  ResetBullets();
  EXPECT_EQ(c.life, 646);
  // Down to exactly 200 below the opening's life it stays open; below that it closes.
  Core().life = 450;
  BossFrames(1);
  EXPECT_EQ(c.state, 211);
  Core().life = 449;
  BossFrames(1);
  EXPECT_EQ(c.state, 200) << "closed early, at frame 252 of 400";
  BossFrames(1);
  EXPECT_FALSE(Boss[kHeart].traits & TraitShootable);
}

// In every phase the satellites strike in turn at frames 80, 110, 140, 170 and 200: they light
// up, dash right and shoot twice at the player.
TEST_F(CoreTest, SatellitesStrikeInTurn) {
  SetBossState(200);
  const size_t shots = OfType(NpcEnemyShot6).size();
  BossFrames(79);
  EXPECT_EQ(Boss[1].state, 10);
  BossFrames(1);
  EXPECT_EQ(Boss[1].state, 121) << "satellite 1 at frame 80";
  BossFrames(30);
  EXPECT_EQ(Boss[2].state, 121);
  BossFrames(90);
  for (int s : kSatellites) EXPECT_GE(Boss[s].state, 121) << s;
  BossFrames(30);
  EXPECT_EQ(OfType(NpcEnemyShot6).size() - shots, 10u) << "two from each";
  for (const Npc* shot : OfType(NpcEnemyShot6)) {
    EXPECT_LT(shot->vx, 0) << "at the player, on the left";
  }
}

// The storm signals the water, pushes the player left every frame with wind all about him and
// throws three big shots at him; it ends closed, the signal and the loop undone.
TEST_F(CoreTest, TheStormPushesThePlayerAndFloodsTheStage) {
  Npc& c = Core();
  SetBossState(200);
  BossFrames(1);
  c.counter1 = 3;  // the fourth turn comes next
  ASSERT_GT(Until(221, 500), 0);
  EXPECT_EQ(c.stateTimer, 1);
  EXPECT_EQ(SharedTargetPoint.y, 1);
  EXPECT_EQ(AmbientLoopMode(), 1);
  const size_t streaks = OfType(NpcWindStreak).size();
  GamePlayer.vx = 0;
  BossFrames(1);
  EXPECT_EQ(GamePlayer.vx, -32);
  EXPECT_TRUE(GamePlayer.status & StatusPushed);
  EXPECT_EQ(OfType(NpcWindStreak).size() - streaks, 1u) << "a streak of wind every frame";
  const size_t big = OfType(NpcDrifter).size();
  CoreFrames(297);
  EXPECT_EQ(OfType(NpcDrifter).size() - big, 0u);
  CoreFrames(1);
  EXPECT_EQ(OfType(NpcDrifter).size() - big, 1u) << "at 300";
  CoreFrames(100);
  EXPECT_EQ(OfType(NpcDrifter).size() - big, 3u) << "at 350 and 400";
  for (const Npc* d : OfType(NpcDrifter)) {
    EXPECT_LT(d->vx, 0) << "at the player";
    EXPECT_NEAR(d->vx * d->vx + d->vy * d->vy, 1536 * 1536, 2 * 1536 * 12) << "three units";
  }
  CoreFrames(2);
  EXPECT_EQ(c.state, 201) << "closed after 400 frames";
  EXPECT_EQ(SharedTargetPoint.y, 0);
  EXPECT_EQ(AmbientLoopMode(), 0);
}

// In its phases the core keeps after the point 160 px right of the player, accelerating by 4
// on each axis up to 128.
TEST_F(CoreTest, ItDriftsAfterThePlayer) {
  Npc& c = Core();
  SetBossState(200);
  BossFrames(1);
  EXPECT_EQ(c.vx, -4) << "the player is more than 160 px to its left";
  EXPECT_EQ(c.vy, 4) << "and below it";
  BossFrames(100);
  EXPECT_EQ(c.vx, -128);
  EXPECT_EQ(c.vy, 128);
  BossFrames(400);
  EXPECT_LT(c.x - (GamePlayer.x + Pixels(160)), Pixels(40));
}

// Beaten (the script's 500): it can no longer be hurt or stop bullets, the satellites fly off
// right and are gone past the map's edge, and it trembles on its way to (1008, 176) px. The
// script's 600 then shrinks the shell away over 112 frames.
TEST_F(CoreTest, BeatenItsSatellitesFlyOffAndItsShellFallsAway) {
  Npc& c = Core();
  SetBossState(200);
  ASSERT_GT(Until(211, 500), 0);
  SetBossState(500);
  BossFrames(1);
  for (int i = 0; i <= kHeart; ++i) {
    EXPECT_FALSE(Boss[i].traits & (TraitShootable | TraitBlocksBullets)) << i;
  }
  for (int s : kSatellites) EXPECT_EQ(Boss[s].state, 201) << s;
  BossFrames(300);
  for (int s : kSatellites) EXPECT_EQ(Boss[s].status, 0) << "gone past the right edge";
  BossFrames(2000);
  EXPECT_NEAR(c.x, Pixels(1008), Pixels(2)) << "trembling a pixel either way";
  EXPECT_EQ(c.y, Pixels(176));

  SetBossState(600);
  BossFrames(1);
  const Npc& left = Boss[kShellLeft];
  EXPECT_EQ(left.spriteRect.bottom - left.spriteRect.top, 111);
  BossFrames(100);
  EXPECT_EQ(left.spriteRect.bottom - left.spriteRect.top, 11);
  BossFrames(11);
  EXPECT_EQ(left.spriteRect.right, 0) << "gone for good";
  EXPECT_EQ(Boss[kShellRight].spriteRect.right, 0);
  BossFrames(100);
  EXPECT_EQ(left.spriteRect.right, 0);
}

// The core itself has no contact damage: what kills a player who stands still are its shots.
TEST_F(CoreTest, APlayerStandingStillIsKilled) {
  UseGameTypeTable();
  SetBossState(200);
  int frame = 0;
  for (; frame < 6000 && GamePlayer.life > 0; ++frame) Fight(1);
  EXPECT_LE(GamePlayer.life, 0) << "after " << frame << " frames";
}

}  // namespace
