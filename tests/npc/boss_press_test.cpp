// Boss slot 8, the press: hung in its place, its fight (the weak spot whose damage goes to the
// press, the blocks that stop bullets, the lightning and the ghosts on their timers, a row of
// blocks broken away for every 70 life lost), its defeat breaking through the floor, and the
// scripts' other uses of it (dropped down a shaft, lying there, put away), and a player who
// stands still.
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "npc/boss_fixture.h"
#include "player/player.h"
#include "world/map.h"

namespace {

constexpr int kCornerLeft = 1, kCornerRight = 2, kWeakSpot = 3;

class PressTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    // The press's room: the blocks round it in columns 8-12 of rows 1-8, the floor in row 14.
    TextMap rows = Room(20, 31);
    for (int y = 1; y <= 8; ++y) {
      for (int x = 8; x <= 12; ++x) rows[y][x] = '#';
    }
    rows[14] = std::string(20, '#');
    SetMap(rows);
    PlaceAt(3, 13);
    Settle();
    InitBoss(8);
    BossFrames(1);
  }
  Npc& Press() { return Boss[0]; }
  // How many of columns first..last of `row` are still solid.
  static int SolidIn(int row, int first, int last) {
    int n = 0;
    for (int x = first; x <= last; ++x) n += GetTileAttribute(x, row) == 0x41;
    return n;
  }
  int Until(int32_t state, int limit = 1000) {
    for (int f = 1; f <= limit; ++f) {
      BossFrames(1);
      if (Press().state == state) return f;
    }
    return -1;
  }
};

TEST_F(PressTest, ItHangsInItsPlaceUntilTheFight) {
  const Npc& p = Press();
  BossFrames(1);
  EXPECT_EQ(p.state, 11);
  EXPECT_EQ(p.x, Pixels(160));
  EXPECT_EQ(p.y, 0x9400);
  EXPECT_EQ(p.life, 700);
  EXPECT_EQ(p.traits, 0x8248);
  EXPECT_EQ(p.contactDamage, 10);
  EXPECT_EQ(Boss[kWeakSpot].y, p.y + Pixels(40));
  EXPECT_FALSE(Boss[kWeakSpot].traits & TraitShootable);
  BossFrames(300);
  EXPECT_EQ(p.state, 11) << "until the script calls the fight";
}

// The fight: its blocks stop bullets, its weak spot takes them for it; lightning at once and
// every 300 frames, ghosts from the right at 1 and 161 and from the left at 81 and 241.
TEST_F(PressTest, InTheFightItsWeakSpotTakesTheShotsAndItCallsLightningAndGhosts) {
  Npc& p = Press();
  BossFrames(1);
  SetBossState(100);
  BossFrames(1);
  EXPECT_EQ(p.state, 101);
  EXPECT_TRUE(Boss[kCornerLeft].traits & TraitBlocksBullets);
  EXPECT_TRUE(Boss[kCornerRight].traits & TraitBlocksBullets);
  EXPECT_EQ(Boss[kCornerRight].x, p.x + Pixels(24));
  EXPECT_EQ(Boss[kCornerLeft].y, p.y + Pixels(52));
  ASSERT_TRUE(Boss[kWeakSpot].traits & TraitShootable);
  EXPECT_EQ(OfType(NpcLightningPillar).size(), 1u);
  Hush();
  ShootPart(Boss[kWeakSpot], 3);
  HitBossWithBullets();
  ResetBullets();
  EXPECT_EQ(p.life, 696);
  EXPECT_EQ(p.shake, 8);
  EXPECT_TRUE(Heard(SoundArmourStruck));

  std::vector<int32_t> ghosts_x;
  size_t pillars = OfType(NpcLightningPillar).size();
  for (int frame = 0; frame < 400; ++frame) {
    const size_t ghosts = OfType(NpcGhostLauncher).size();
    BossFrames(1);
    if (OfType(NpcGhostLauncher).size() > ghosts) {
      ghosts_x.push_back(OfType(NpcGhostLauncher).back()->x);
    }
  }
  EXPECT_EQ(OfType(NpcLightningPillar).size() - pillars, 1u) << "at 300";
  // The fight's timer starts at -100 and comes round from 300 to 0: at frames 100, 180, 260,
  // 340 and, round again, 400 of these.
  const std::vector<int32_t> want = {Pixels(272), Pixels(48), Pixels(272), Pixels(48), Pixels(272)};
  EXPECT_EQ(ghosts_x, want);
}

// A row of its blocks breaks away, from row 8 up, each time its life falls below 70 times the
// row; row 1 is the last that can break.
TEST_F(PressTest, ItsBlocksBreakAwayAsItWeakens) {
  Npc& p = Press();
  SetBossState(100);
  BossFrames(1);
  p.life = 630;  // 9 x 70: not below
  BossFrames(1);
  EXPECT_EQ(SolidIn(8, 8, 12), 5);
  p.life = 629;
  Hush();
  BossFrames(1);
  EXPECT_EQ(SolidIn(8, 8, 12), 0);
  EXPECT_EQ(SolidIn(7, 8, 12), 5);
  EXPECT_TRUE(Heard(SoundCrash));
  p.life = 1;
  BossFrames(10);
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(SolidIn(row, 8, 12), 0) << row;
  EXPECT_EQ(p.counter2, 1);
  EXPECT_EQ(SolidIn(14, 0, 19), 20) << "the floor holds";
}

// Beaten it shudders for 100 frames (cracking at 95, breaking up at 98), its lightning gone,
// then falls: deadly as it drops, it smashes columns 7-13 of the floor, bounces and falls on
// out of the room.
TEST_F(PressTest, BeatenItBreaksThroughTheFloor) {
  Npc& p = Press();
  SetBossState(100);
  BossFrames(1);
  SetBossState(500);
  BossFrames(1);
  EXPECT_FALSE(Boss[kWeakSpot].traits & TraitShootable);
  EXPECT_TRUE(OfType(NpcLightningPillar).empty());
  BossFrames(93);
  EXPECT_EQ(p.animFrame, 0);
  BossFrames(1);
  EXPECT_EQ(p.animFrame, 1);
  BossFrames(3);
  EXPECT_EQ(p.animFrame, 2);
  EXPECT_EQ(Until(510, 10), 3) << "after 100 frames";
  BossFrames(1);
  EXPECT_EQ(p.contactDamage, 127);
  int frames = 0;
  while (p.counter1 == 0 && frames < 200) {
    BossFrames(1);
    ++frames;
  }
  EXPECT_GT(p.y, Pixels(160));
  EXPECT_EQ(p.vy, -512);
  EXPECT_EQ(p.contactDamage, 0);
  EXPECT_EQ(SolidIn(14, 7, 13), 0);
  EXPECT_EQ(SolidIn(14, 0, 6) + SolidIn(14, 14, 19), 13) << "the rest of the floor holds";
  EXPECT_GT(Until(520, 300), 0);
  EXPECT_GT(p.y, Pixels(480));
}

// The scripts' press: dropped from 64 px it falls 4 px a frame (88 frames) to 413 px, where it
// lands with five puffs and lies smoking, harmless and no longer solid; put away, it leaves its
// blocks and goes to the corner.
TEST_F(PressTest, DroppedItLiesAtTheFootOfTheShaftAndPutAwayItGoes) {
  Npc& p = Press();
  SetBossState(30);
  BossFrames(1);
  EXPECT_EQ(p.y, Pixels(68));
  EXPECT_EQ(p.animFrame, 2);
  const size_t smoke = OfType(NpcSmoke).size();
  EXPECT_EQ(Until(20, 200), 87);
  EXPECT_EQ(p.y, 0x33A00);
  EXPECT_EQ(OfType(NpcSmoke).size() - smoke, 5u);
  BossFrames(1);
  EXPECT_EQ(p.state, 21);
  EXPECT_EQ(p.contactDamage, 0);
  EXPECT_FALSE(p.traits & TraitSolidHard);
  SetBossState(100);
  BossFrames(1);
  ASSERT_TRUE(Boss[kCornerLeft].status & NpcAlive);
  SetBossState(5);
  BossFrames(1);
  EXPECT_EQ(p.state, 6);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(Boss[kCornerLeft].status, 0);
  EXPECT_EQ(Boss[kCornerRight].status, 0);
}

// It never moves in its fight: what kills a player who stands still below it is its lightning,
// striking down under it every 300 frames, and the ghosts it sends from both sides.
TEST_F(PressTest, APlayerStandingStillIsKilled) {
  UseGameTypeTable();
  PlaceAt(10, 13);
  Settle();
  GamePlayer.life = GamePlayer.maxLife = 30;
  SetBossState(100);
  int frame = 0;
  for (; frame < 6000 && GamePlayer.life > 0; ++frame) Fight(1);
  EXPECT_LE(GamePlayer.life, 0) << "after " << frame << " frames";
}

}  // namespace
