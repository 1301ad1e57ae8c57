// Ketch fighting beside the courier (type 180): his gun and bubble, his run to the player or to
// where an enemy attacked from, his jumps, his look far above or below, his rest.
#include <gtest/gtest.h>

#include <vector>

#include "npc/cast_fixture.h"
#include "npc/idioms.h"
#include "npc/routines.h"
#include "script/flags.h"

namespace {

class CastAllyTest : public CastTest {
 protected:
  // The live children of the ally of each type.
  int Kit(const Npc& ally, int type) const {
    int count = 0;
    for (const Npc& c : Npcs) {
      count += (c.status & NpcAlive) && c.type == type && c.parent == &ally && ParentAlive(c);
    }
    return count;
  }
};

// Made, he takes his gun (type 181, or 182 once flag 563 is set) and his bubble (183) where he
// stands; state 20 puts him at the player and gives them again, the old ones gone.
TEST_F(CastAllyTest, HeTakesHisGunAndBubble) {
  Room();
  Npc& ally = Spawn(NpcCompanionFighter, 9, 17, DirLeft, 0);
  NpcFrame();
  EXPECT_EQ(Kit(ally, NpcCompanionGun), 1);
  EXPECT_EQ(Kit(ally, NpcCompanionGun2), 0);
  EXPECT_EQ(Kit(ally, NpcCompanionBubble), 1);
  EXPECT_EQ(ally.x, 9 * kTile) << "where he stands";

  SetFlag(563);
  GamePlayer.x = 4 * kTile;
  GamePlayer.y = 12 * kTile;
  ally.state = 20;
  NpcFrame();
  EXPECT_EQ(ally.x, 4 * kTile);
  EXPECT_EQ(Kit(ally, NpcCompanionGun), 0) << "the old gun is gone";
  EXPECT_EQ(Kit(ally, NpcCompanionGun2), 1);
  EXPECT_EQ(Kit(ally, NpcCompanionBubble), 1);
  EXPECT_EQ(LiveOfType(NpcCompanionBubble), 1);
  ClearFlag(563);
}

// He runs to the player with acceleration 32 up to 768, and within 16 px of the player slows
// to a stop by 32 a frame.
TEST_F(CastAllyTest, HeRunsToThePlayerAndStopsBesideHim) {
  Room();
  Npc& ally = Spawn(NpcCompanionFighter, 3, 17, DirLeft, 0);
  GamePlayer.x = ally.x;
  GamePlayer.y = ally.y;
  NpcFrames(5);
  ASSERT_EQ(ally.vx, 0);
  GamePlayer.x = 15 * kTile;
  GamePlayer.y = ally.y;
  std::vector<int32_t> speeds;
  for (int i = 0; i < 200; ++i) {
    NpcFrame();
    speeds.push_back(ally.vx);
  }
  EXPECT_EQ(ally.direction, DirRight);
  EXPECT_EQ(speeds[0], 32);
  EXPECT_EQ(speeds[1], 64);
  EXPECT_EQ(speeds[23], 768) << "capped";
  EXPECT_EQ(speeds.back(), 0) << "stopped";
  EXPECT_LT(std::abs(ally.x - GamePlayer.x), 16 * kPx + 768 * 24);
  bool slowing = false;
  for (size_t i = 1; i < speeds.size(); ++i) {
    if (speeds[i] < speeds[i - 1]) {
      slowing = true;
      EXPECT_EQ(speeds[i], std::max(speeds[i - 1] - 32, 0)) << i;
    }
  }
  EXPECT_TRUE(slowing);
}

// While an enemy's report runs (the companion target point's timer), he runs to that point
// instead, counting the timer down and counter2 up (his gun fires as it becomes 10); when it
// runs out he comes back to the player.
TEST_F(CastAllyTest, HeRunsWhereAnEnemyAttackedFrom) {
  Room();
  Npc& ally = Spawn(NpcCompanionFighter, 9, 17, DirLeft, 0);
  GamePlayer.x = 15 * kTile;
  GamePlayer.y = ally.y;
  NpcFrames(5);
  CompanionTargetPoint = {2 * kTile, 17 * kTile, 30};
  for (int i = 1; i <= 30; ++i) {
    NpcFrame();
    EXPECT_EQ(CompanionTargetPoint.timer, 30 - i);
    EXPECT_EQ(ally.counter2, i);
    EXPECT_EQ(ally.targetX, 2 * kTile);
  }
  EXPECT_EQ(ally.direction, DirLeft);
  EXPECT_LT(ally.vx, 0);
  NpcFrame();
  EXPECT_EQ(ally.counter2, 0);
  EXPECT_EQ(ally.targetX, GamePlayer.x) << "the player again";
}

// Pressed against a wall for 10 frames he jumps (vy -1536, sound 15).
TEST_F(CastAllyTest, HeJumpsAfterTenFramesAgainstAWall) {
  SetMap({"....................", "....................", "....................",
          "..........#.........", "..........#.........", "..........#.........",
          "####################"});
  Npc& ally = Spawn(NpcCompanionFighter, 8, 5, DirRight, 0);
  GamePlayer.x = 16 * kTile;
  GamePlayer.y = 5 * kTile;
  int jumped = 0, against = 0;
  for (int i = 0; i < 120 && jumped == 0; ++i) {
    Hush();
    NpcFrame();
    if (ally.hitFlags & HitRightWall) ++against;
    if (ally.vy < 0) jumped = i;
  }
  ASSERT_GT(jumped, 0);
  EXPECT_EQ(ally.vy, -1536 + 51);
  EXPECT_TRUE(Started(SoundJump));
  EXPECT_GE(against, 10);
  EXPECT_LE(against, 11);
}

// More than 160 px from the player's height, his target is far above or below the player, at
// the player's x.
TEST_F(CastAllyTest, FarFromThePlayersHeightHeLooksFarAboveOrBelow) {
  Room();
  Npc& ally = Spawn(NpcCompanionFighter, 9, 5, DirLeft, 0);
  NpcFrame();
  struct Case {
    int32_t player_dy;  // pixels below him
    int sign;           // of the target's offset from the player: +1 below, -1 above, 0 none
  };
  for (const Case& c : {Case{200, 1}, Case{-200, -1}, Case{100, 0}}) {
    GamePlayer.x = 14 * kTile;
    GamePlayer.y = ally.y + c.player_dy * kPx;
    NpcFrame();
    EXPECT_EQ(ally.targetX, GamePlayer.x) << c.player_dy;
    const int32_t off = ally.targetY - GamePlayer.y;
    EXPECT_EQ(off > 0 ? 1 : off < 0 ? -1 : 0, c.sign) << c.player_dy;
    if (c.sign != 0) {
      EXPECT_GT(std::abs(off), 320 * kPx) << "far";
    }
  }
}

// State 40: he rests, collapsed, for 1000 frames, then he is at the player with his kit.
TEST_F(CastAllyTest, AfterResting1000FramesHeRejoinsThePlayer) {
  Room();
  Npc& ally = Spawn(NpcCompanionFighter, 9, 17, DirLeft, 0);
  NpcFrame();
  GamePlayer.x = 3 * kTile;
  GamePlayer.y = 10 * kTile;
  ally.state = 40;
  NpcFrames(999);
  EXPECT_EQ(FrameName(ally), "KetchLeft(8)");
  EXPECT_EQ(ally.x, 9 * kTile);
  NpcFrames(2);
  EXPECT_EQ(ally.state, 10);
  EXPECT_EQ(ally.x, 3 * kTile);
  EXPECT_EQ(Kit(ally, NpcCompanionGun), 1);
  EXPECT_EQ(LiveOfType(NpcCompanionGun), 1);
}

}  // namespace
