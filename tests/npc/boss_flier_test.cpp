// Boss slot 5, the wind-stage flier: its set-up, the shoal it calls while out of reach, the
// sweep in from the left at the player's height and back from the right with its waves, its
// hurt picture, its defeat drifting off with the wind, and a player who stands still.
#include <gtest/gtest.h>

#include "content/layout.h"
#include "npc/boss_fixture.h"
#include "npc/routines.h"
#include "player/player.h"
#include "world/camera.h"

namespace {

class FlierTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    SetMap(Room(50, 16));
    PlaceAt(30, 14);
    Settle();
    InitBoss(5);
    BossFrames(1);
  }
  Npc& Flier() { return Boss[0]; }
  int Until(int32_t state, int limit = 2000) {
    for (int f = 1; f <= limit; ++f) {
      BossFrames(1);
      if (Flier().state == state) return f;
    }
    return -1;
  }
  bool Shootable() const { return (Boss[0].traits & TraitShootable) != 0; }
};

// It starts by itself as the stage loads: out of reach for 50 frames calling a dart fish every
// four, placed over the room's right columns; then in from the left at the player's height.
TEST_F(FlierTest, ItCallsTheShoalThenSweepsInAtThePlayersHeight) {
  const Npc& f = Flier();
  EXPECT_EQ(f.state, 100);
  EXPECT_EQ(f.life, 400);
  EXPECT_EQ(f.contactDamage, 10);
  EXPECT_EQ(f.eventId, 1000);
  BossFrames(1);
  EXPECT_EQ(f.state, 101);
  EXPECT_FALSE(Shootable()) << "out of reach";
  EXPECT_EQ(Until(250, 100), 50);
  const std::vector<const Npc*> fish = OfType(NpcDartFish);
  EXPECT_EQ(fish.size(), 13u) << "at frames 4, 8, ..., 48, and one more as it leaves";
  for (const Npc* d : fish) {
    EXPECT_GE(d->x, Tiles(15));
    EXPECT_LE(d->x, Tiles(18));
    EXPECT_GE(d->y, Tiles(2));
    EXPECT_LE(d->y, Tiles(13));
  }
  BossFrames(1);
  EXPECT_EQ(f.state, 251);
  EXPECT_TRUE(Shootable());
  EXPECT_NEAR(f.x, Pixels(240), Pixels(4)) << "from the left";
  EXPECT_NEAR(f.y, GamePlayer.y, Pixels(4)) << "at the player's height";
}

// The rightward leg ends past 720 px, where it turns and calls the fish again; the leftward
// leg comes in from 720 px, follows the player's height and throws three waves at frames 300,
// 310 and 320 of the leg, and ends below 272 px.
TEST_F(FlierTest, ItTurnsAtEachEndAndThrowsWavesOnTheWayBack) {
  Npc& f = Flier();
  ASSERT_GT(Until(251), 0);
  ASSERT_EQ(f.direction, DirRight);
  ASSERT_GT(Until(101), 0);
  EXPECT_GT(f.x, Pixels(720));
  EXPECT_EQ(f.direction, DirLeft);
  EXPECT_FALSE(Shootable());
  ASSERT_GT(Until(250), 0);
  BossFrames(1);
  EXPECT_EQ(f.state, 251);
  EXPECT_NEAR(f.x, Pixels(720), Pixels(2)) << "in again from the right";
  size_t waves = OfType(NpcDelayedWave).size();
  for (int frame = 2; frame <= 320; ++frame) {
    BossFrames(1);
    const size_t now = OfType(NpcDelayedWave).size();
    if (frame == 300 || frame == 310 || frame == 320) {
      EXPECT_EQ(now, waves + 1) << frame;
    } else {
      EXPECT_EQ(now, waves) << frame;
    }
    waves = now;
  }
  for (const Npc* w : OfType(NpcDelayedWave)) EXPECT_LE(w->vx, 0) << "back against the wind";
  EXPECT_GT(Until(100, 400), 0);
  EXPECT_LT(f.x, Pixels(272));
  EXPECT_EQ(f.direction, DirRight);
}

// Hurt, it flickers between its own frames and their lit forms.
TEST_F(FlierTest, HurtItFlickersLit) {
  Npc& f = Flier();
  ASSERT_GT(Until(251), 0);
  int lit = 0, plain = 0;
  f.shake = 20;
  for (int i = 0; i < 8; ++i) {
    BossFrames(1);
    bool is_lit = false;
    for (int cell = 0; cell < 5; ++cell) {
      const Rect r = layout::gill::FlierHurt(cell);
      is_lit |= f.spriteRect.left == r.left && f.spriteRect.top == r.top;
    }
    (is_lit ? lit : plain) += 1;
  }
  EXPECT_GT(lit, 0);
  EXPECT_GT(plain, 0);
}

// Beaten, it loses its reach and its sting, shows its broken form, takes its fish with it and
// drifts left a pixel a frame.
TEST_F(FlierTest, BeatenItBreaksUpAndDriftsOff) {
  Npc& f = Flier();
  ASSERT_GT(Until(251), 0);
  ASSERT_FALSE(OfType(NpcDartFish).empty());
  SetBossState(1000);
  BossFrames(1);
  const int32_t x = f.targetX;
  EXPECT_EQ(f.state, 1001);
  EXPECT_FALSE(Shootable());
  EXPECT_EQ(f.contactDamage, 0);
  EXPECT_TRUE(OfType(NpcDartFish).empty());
  EXPECT_EQ(f.spriteRect.left, layout::gill::FlierDefeated.left);
  EXPECT_EQ(f.spriteRect.top, layout::gill::FlierDefeated.top);
  BossFrames(100);
  EXPECT_EQ(f.targetX, x - Pixels(100));
}

// A player standing on the floor in its path is struck again and again as it sweeps past.
TEST_F(FlierTest, APlayerStandingStillIsKilled) {
  UseGameTypeTable();
  int frame = 0;
  for (; frame < 6000 && GamePlayer.life > 0; ++frame) Fight(1);
  EXPECT_LE(GamePlayer.life, 0) << "after " << frame << " frames";
}

}  // namespace
