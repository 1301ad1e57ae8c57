// The boss framework: setting up a slot, the frame's routine and shake, drawing from the
// second sheet, damage charged to part 0, the script's <BOA and <BSL, and the life bar with its
// drain, its pieces and its hiding.
#include <gtest/gtest.h>

#include <cstring>

#include "common/game_state.h"
#include "graphics/surface.h"
#include "npc/boss.h"
#include "npc/boss_fixture.h"
#include "npc/routines.h"
#include "projectiles/damage_number.h"
#include "save/play_state.h"
#include "script/interpreter.h"
#include "script/script.h"

namespace {

using BossFrameworkTest = BossTest;

bool AllPartsFree(int from = 0) {
  for (int i = from; i < kBossPartCount; ++i) {
    if (Boss[i].status != 0) return false;
  }
  return true;
}

// Every slot 0-9 gives part 0 alone, live, of that type; any other number leaves all free.
TEST_F(BossFrameworkTest, InitBossSetsUpPartZeroOfTheSlotAndNothingElse) {
  struct Case {
    int32_t slot;
    bool live;
  };
  const Case cases[] = {{0, true},   {1, true},   {4, true},    {9, true},
                        {-1, false}, {10, false}, {127, false}, {-128, false}};
  for (const Case& c : cases) {
    for (Npc& part : Boss) {
      part.status = NpcAlive;
      part.life = 5;
      part.state = 7;
    }
    InitBoss(c.slot);
    if (c.live) {
      EXPECT_EQ(Boss[0].status, NpcAlive) << c.slot;
      EXPECT_EQ(Boss[0].type, c.slot);
      EXPECT_EQ(Boss[0].life, 0);
      EXPECT_EQ(Boss[0].state, 0);
      EXPECT_TRUE(AllPartsFree(1)) << c.slot;
    } else {
      EXPECT_TRUE(AllPartsFree()) << c.slot;
      // Nothing runs: the parts stay as they are, frame after frame.
      BossFrames(3);
      EXPECT_TRUE(AllPartsFree()) << c.slot;
    }
  }
}

// A new boss at a stage load is a new record: a character that took the old part 0 as its
// parent does not follow the new one.
TEST_F(BossFrameworkTest, APartBroughtToLifeIsANewGeneration) {
  InitBoss(0);
  Npc* child = SpawnNpc(NpcSmoke, 0, 0, 0, 0, DirLeft, &Boss[0], kSpawnedNpcFirstSlot);
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(ParentAlive(*child));
  InitBoss(0);
  EXPECT_FALSE(ParentAlive(*child));
  ReviveBossPart(Boss[3]);
  CopyBossPart(4, 3);
  EXPECT_NE(Boss[3].generation, Boss[4].generation);
  EXPECT_EQ(Boss[4].status, NpcAlive);
}

// The routine runs on part 0 while it is live and only for a slot of the table; every part's
// shake counts down whatever the routine does.
TEST_F(BossFrameworkTest, ActBossCountsDownEveryShake) {
  InitBoss(0);
  Boss[0].shake = 2;
  Boss[7].shake = 8;  // a part not live still counts down
  ActBoss();
  EXPECT_EQ(Boss[0].shake, 1);
  EXPECT_EQ(Boss[7].shake, 7);
  BossFrames(10);
  EXPECT_EQ(Boss[0].shake, 0);
  EXPECT_EQ(Boss[7].shake, 0);

  // A type outside the slots (a record written by hand) runs nothing.
  const Npc before = Boss[0];
  Boss[0].type = 42;
  ActBoss();
  Boss[0].type = before.type;
  EXPECT_EQ(std::memcmp(&before, &Boss[0], sizeof before), 0);
}

// Parts are drawn 19 down to 0 from the second sheet, placed by their view box and facing,
// shaken sideways while they shake.
TEST_F(BossFrameworkTest, PartsDrawFromTheSecondSheetWithPartZeroOnTop) {
  InitBoss(0);
  auto place = [](Npc& p, int32_t x, int32_t y, Rect r, int32_t direction) {
    p.status = NpcAlive;
    p.x = Pixels(x);
    p.y = Pixels(y);
    p.direction = direction;
    p.viewBox = {Pixels(4), Pixels(6), Pixels(10), Pixels(2)};
    p.surface = SurfStageNpc1;  // ignored: parts always draw from slot 22
    p.spriteRect = r;
  };
  place(Boss[0], 100, 100, {0, 0, 16, 8}, DirLeft);
  place(Boss[5], 100, 100, {100, 50, 116, 58}, DirLeft);
  place(Boss[2], 200, 50, {20, 30, 34, 38}, DirRight);
  DrawBoss(0, 0);
  // Part 0 over part 5: facing left, the picture's left edge is x - front, its top y - top.
  EXPECT_EQ(ScreenAt(96, 94), SheetPixel(SurfStageNpc2, 0, 0));
  EXPECT_EQ(ScreenAt(111, 101), SheetPixel(SurfStageNpc2, 15, 7));
  // Facing right the left edge is x - back.
  EXPECT_EQ(ScreenAt(190, 44), SheetPixel(SurfStageNpc2, 20, 30));
  // The camera is subtracted in whole pixels; a shake moves the picture 1 px either way.
  Boss[0].shake = 2;  // (2 / 2) % 2 == 1: one pixel right
  Boss[5].status = 0;
  DrawBoss(Pixels(10), Pixels(20));
  EXPECT_EQ(ScreenAt(87, 74), SheetPixel(SurfStageNpc2, 0, 0));
  Boss[0].shake = 4;  // one pixel left
  DrawBoss(0, 0);
  EXPECT_EQ(ScreenAt(95, 94), SheetPixel(SurfStageNpc2, 0, 0));
}

// A shot on a hit box whose damage goes to the body lowers the body's life, shakes both for 8
// frames, and the number rises over the body once the shaking is over.
TEST_F(BossFrameworkTest, AShotOnAChargedHitBoxHurtsPartZeroAndShowsItsNumber) {
  InitBoss(0);
  Npc& body = Boss[0];
  body.x = Pixels(120);
  body.y = Pixels(100);
  body.life = 50;
  body.traits = TraitShowDamage | TraitEventOnDeath;
  body.hurtSound = SoundMachineHurt;
  Npc& box = Boss[11];
  ReviveBossPart(box, NpcAlive | NpcChargeToBody);
  box.x = Pixels(150);
  box.y = Pixels(100);
  box.traits = TraitShootable | TraitIgnoreMap;
  box.hitBox = {8, 8, 8, 8};
  Hush();
  ShootPart(box, 3);
  HitBossWithBullets();
  EXPECT_EQ(body.life, 46);
  EXPECT_EQ(box.life, 0) << "the box itself is not charged";
  EXPECT_EQ(body.shake, 8);
  EXPECT_EQ(box.shake, 8);
  EXPECT_TRUE(Heard(SoundMachineHurt)) << "the body's hurt sound";
  EXPECT_EQ(body.damageTally, -4);

  // While the body shakes its number waits; the shake is over after 8 frames.
  for (int f = 0; f < 7; ++f) {
    ActBoss();
    DrawBoss(0, 0);
  }
  EXPECT_EQ(DamageNumbersShown(), 0);
  EXPECT_EQ(body.shake, 1);
  EXPECT_EQ(box.shake, 1);
  ActBoss();
  DrawBoss(0, 0);
  ASSERT_EQ(DamageNumbersShown(), 1);
  for (const DamageNumber& d : DamageNumbers) {
    if (!d.active) continue;
    EXPECT_EQ(d.followX, &body.x) << "over part 0, not over the box that was hit";
    EXPECT_EQ(d.value, -4);
  }
  EXPECT_EQ(body.damageTally, 0);
}

// <BOA on a stage with no boss changes part 0's state and nothing else; nothing runs or draws.
TEST_F(BossFrameworkTest, BoaWithoutABossOnlySetsPartZerosState) {
  SetMap(Room(20, 15));
  InitBoss(kBossSlotNone);
  LoadEvents("#0100\n<BOA0100<END\n");
  const Npc before = Boss[0];
  StartEvent(100);
  UpdateScript();
  EXPECT_EQ(Boss[0].state, 100);
  Npc after = Boss[0];
  after.state = before.state;
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  EXPECT_TRUE(AllPartsFree(1));
  const int characters = LiveCount();
  for (uint32_t& p : BackBuffer().pixels) p = kUntouched;
  for (int f = 0; f < 30; ++f) {
    Fight(1);
    DrawBoss(0, 0);
  }
  EXPECT_EQ(Boss[0].state, 100);
  EXPECT_TRUE(AllPartsFree(1));
  EXPECT_EQ(LiveCount(), characters);
  for (uint32_t p : BackBuffer().pixels) ASSERT_EQ(p, kUntouched) << "nothing is drawn";
}

// ---- The life bar ----

class BossLifeBarTest : public BossTest {
 protected:
  // Draws the bar `frames` times.
  void Draw(int frames) {
    for (int i = 0; i < frames; ++i) DrawBossLifeBar();
  }
};

// Watching boss part 0: the maximum and the shown life start at its present life; a life drop
// is drained from the shown life only after 30 frames below it, then by 1 a frame; the count
// starts again whenever the life is not below the shown value.
TEST_F(BossLifeBarTest, TheShownLifeDrainsAfterThirtyFramesThenOneAFrame) {
  InitBoss(1);
  Boss[0].life = 400;
  ShowBossLifeBar();
  EXPECT_TRUE(BossLifeBar.shown);
  EXPECT_EQ(BossLifeBar.maximum, 400);
  EXPECT_EQ(BossLifeBar.displayed, 400);
  Boss[0].life = 390;
  Draw(30);
  EXPECT_EQ(BossLifeBar.displayed, 400) << "30 frames below: not yet";
  Draw(1);
  EXPECT_EQ(BossLifeBar.displayed, 399);
  Draw(4);
  EXPECT_EQ(BossLifeBar.displayed, 395);
  // The life rises back above the shown value: the count starts over.
  Boss[0].life = 398;
  Draw(1);
  EXPECT_EQ(BossLifeBar.drainCount, 0);
  EXPECT_EQ(BossLifeBar.displayed, 395);
  Boss[0].life = 380;
  Draw(30);
  EXPECT_EQ(BossLifeBar.displayed, 395);
  Draw(15);
  EXPECT_EQ(BossLifeBar.displayed, 380);
  Draw(5);
  EXPECT_EQ(BossLifeBar.displayed, 380) << "no lower than the life";
}

// The five pieces: the box's top and bottom, the drain and the life cut to their widths
// (life x 198 / maximum), and the label.
TEST_F(BossLifeBarTest, ItDrawsTheBoxTheDrainTheLifeAndTheLabel) {
  InitBoss(1);
  Boss[0].life = 200;
  ShowBossLifeBar();
  Boss[0].life = 100;           // life width 99
  BossLifeBar.displayed = 150;  // drain width 148
  for (uint32_t& p : BackBuffer().pixels) p = kUntouched;
  DrawBossLifeBar();
  const int box = SurfTextBox;
  EXPECT_EQ(ScreenAt(32, 220), SheetPixel(box, 0, 0));
  EXPECT_EQ(ScreenAt(275, 227), SheetPixel(box, 243, 7));
  EXPECT_EQ(ScreenAt(32, 228), SheetPixel(box, 0, 16));
  EXPECT_EQ(ScreenAt(275, 235), SheetPixel(box, 243, 23));
  EXPECT_EQ(ScreenAt(72, 224), SheetPixel(box, 0, 24)) << "the life over the drain";
  EXPECT_EQ(ScreenAt(72 + 98, 231), SheetPixel(box, 98, 31));
  EXPECT_EQ(ScreenAt(72 + 99, 224), SheetPixel(box, 99, 32)) << "the drain beyond the life";
  EXPECT_EQ(ScreenAt(72 + 147, 231), SheetPixel(box, 147, 39));
  EXPECT_EQ(ScreenAt(72 + 148, 224), SheetPixel(box, 72 + 148 - 32, 4))
      << "the box beyond the drain";
  EXPECT_EQ(ScreenAt(40, 224), SheetPixel(box, 0, 48)) << "the label";
  EXPECT_EQ(ScreenAt(71, 231), SheetPixel(box, 31, 55));

  // A life raised above the maximum fills the bar and no more.
  Boss[0].life = 300;
  BossLifeBar.displayed = 300;
  DrawBossLifeBar();
  EXPECT_EQ(ScreenAt(72 + 197, 224), SheetPixel(box, 197, 24));
  EXPECT_EQ(ScreenAt(72 + 198, 224), SheetPixel(box, 72 + 198 - 32, 4));
}

// <BSL with an event watches the first of the 512 slots carrying it, in use or not; the bar
// follows that slot's life and hides once it is 0 or less. With no slot of that event nothing
// changes.
TEST_F(BossLifeBarTest, AnNpcBarFollowsItsSlotAndHidesAtZero) {
  Npcs[40].eventId = 555;  // a free slot
  Npcs[40].life = 60;
  Npcs[41].eventId = 555;
  Npcs[41].status = NpcAlive;
  Npcs[41].life = 99;
  LoadEvents("#0100\n<BSL0555<END\n#0101\n<BSL0777<END\n#0102\n<BSL0000<END\n");
  StartEvent(100);
  UpdateScript();
  ASSERT_TRUE(BossLifeBar.shown);
  EXPECT_EQ(BossLifeBar.life, &Npcs[40].life);
  EXPECT_EQ(BossLifeBar.maximum, 60);

  // No slot with event 777: the bar stays on slot 40.
  StartEvent(101);
  UpdateScript();
  EXPECT_EQ(BossLifeBar.life, &Npcs[40].life);
  EXPECT_FALSE(ShowNpcLifeBar(777));

  Npcs[40].life = 30;
  Draw(31);
  EXPECT_EQ(BossLifeBar.displayed, 59);
  EXPECT_TRUE(BossLifeBar.shown);
  for (int32_t life : {0, -5}) {
    ASSERT_TRUE(ShowNpcLifeBar(555));
    Npcs[40].life = life;
    for (uint32_t& p : BackBuffer().pixels) p = kUntouched;
    DrawBossLifeBar();
    EXPECT_FALSE(BossLifeBar.shown) << life;
    EXPECT_EQ(ScreenAt(32, 220), kUntouched) << "nothing drawn at " << life;
    Npcs[40].life = 10;
    DrawBossLifeBar();
    EXPECT_FALSE(BossLifeBar.shown) << "hidden stays hidden";
  }

  // <BSL0000 watches the boss.
  InitBoss(2);
  Boss[0].life = 300;
  StartEvent(102);
  UpdateScript();
  EXPECT_EQ(BossLifeBar.life, &Boss[0].life);
  EXPECT_EQ(BossLifeBar.maximum, 300);
}

// A bar attached to a body with no life yet has no maximum to measure by: it hides instead of
// dividing by it.
TEST_F(BossLifeBarTest, ABarWithNoMaximumHides) {
  Npcs[300].eventId = 9;
  ASSERT_TRUE(ShowNpcLifeBar(9));
  Npcs[300].life = 50;
  DrawBossLifeBar();
  EXPECT_FALSE(BossLifeBar.shown);
}

// The play state's reset, a new game and each mode's start hide the bar.
TEST_F(BossLifeBarTest, ResetPlayStateHidesTheBar) {
  InitBoss(1);
  Boss[0].life = 10;
  ShowBossLifeBar();
  ResetPlayState();
  EXPECT_FALSE(BossLifeBar.shown);
  EXPECT_EQ(BossLifeBar.life, nullptr);
}

}  // namespace
