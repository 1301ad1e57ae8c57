// The fixtures of the symbols sheet: the dropped item, the computer, the raised sign, the
// terminal's trigger box, the hidden pick-up and the experience capsule bursting at their life
// thresholds, the breakable machine, and the time bomb from arming to its blast.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/game_state.h"
#include "npc/sym_fixture.h"
#include "player/player.h"
#include "world/camera.h"
#include "world/map.h"

namespace {

using SymFixturesTest = SymTest;

const TextMap kRoom = {"....................", "....................", "....................",
                       "....................", "....................", "....................",
                       "....................", "....................", "....................",
                       "....................", "....................", "####################"};

uint8_t TileAt(int tx, int ty) {
  uint8_t* tiles = nullptr;
  int16_t width = 0;
  GetMapData(&tiles, &width, nullptr);
  return tiles[tx + ty * width];
}

// It falls with gravity 64 to the floor; brought in facing right it hops out of four puffs.
TEST_F(SymFixturesTest, TheDroppedItemFallsAndHopsIn) {
  SetMap(kRoom);
  PlayerFarAway();
  Npc& item = Launch(NpcDroppedItem, 5, 2, 0, 0);
  NpcFrame();
  EXPECT_EQ(item.vy, 64);
  EXPECT_TRUE(LiveOf(NpcSmoke).empty());
  NpcFrames(100);
  EXPECT_TRUE(item.hitFlags & HitFloor);
  EXPECT_TRUE(Same(item.spriteRect, layout::npcsym::DroppedItem));
  ClearNpcs();
  Npc& brought = Launch(NpcDroppedItem, 5, 10, 0, 0, DirRight);
  NpcFrame();
  EXPECT_EQ(brought.vy, -512 + 64);
  EXPECT_EQ(LiveOf(NpcSmoke).size(), 4u);
}

// Facing right the screen loops pictures 1-3 at 4 ticks each; facing left it shows picture 0.
// The raised sign hangs a tile up, its picture by facing.
TEST_F(SymFixturesTest, ComputersAndRaisedSignsShowTheirPictures) {
  PlayerFarAway();
  Npc& still = Launch(NpcComputer, 3, 3, 0, 0, DirLeft);
  Npc& running = Launch(NpcComputer, 6, 3, 0, 0, DirRight, 1);
  std::string loop;
  for (int i = 0; i < 24; ++i) {
    ActNpcs();
    EXPECT_TRUE(Same(still.spriteRect, layout::npcsym::Computer(0)));
    for (int f = 1; f <= 3; ++f) {
      if (Same(running.spriteRect, layout::npcsym::Computer(f))) loop += static_cast<char>('0' + f);
    }
  }
  EXPECT_EQ(loop, "111222233331111222233331");

  ClearNpcs();
  Npc& left = Launch(NpcRaisedSign, 3, 5, 0, 0, DirLeft);
  Npc& right = Launch(NpcRaisedSign, 6, 5, 0, 0, DirRight, 1);
  NpcFrames(3);
  EXPECT_EQ(left.y, Tiles(4));
  EXPECT_EQ(right.y, Tiles(4));
  EXPECT_TRUE(Same(left.spriteRect, layout::npcsym::RaisedSign(0)));
  EXPECT_TRUE(Same(right.spriteRect, layout::npcsym::RaisedSign(1)));
}

// The terminal lights up (sound 43) only with the player's centre strictly inside 8 px across,
// 16 px above and 8 px below it; lit, it stays lit and flickers between its two screens.
TEST_F(SymFixturesTest, TheTerminalLightsUpWhenThePlayerStandsAtIt) {
  struct Case {
    int dx, dy;  // the player's centre from the terminal's, pixels
    bool lights;
  } cases[] = {{0, 0, true},   {7, 0, true},    {-7, 0, true}, {8, 0, false}, {-8, 0, false},
               {0, -15, true}, {0, -16, false}, {0, 7, true},  {0, 8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    ClearNpcs();
    Hush();
    Npc& t = Launch(NpcTerminal, 10, 10, 0, 0);
    GamePlayer.x = t.x + Pixels(c.dx);
    GamePlayer.y = t.y + Pixels(c.dy);
    ActNpcs();
    EXPECT_EQ(Heard(SoundMechanism), c.lights);
    EXPECT_EQ(!Same(t.spriteRect, layout::npcsym::Terminal(0)), c.lights);
  }
  ClearNpcs();
  Npc& t = Launch(NpcTerminal, 10, 10, 0, 0);
  GamePlayer.x = t.x;
  GamePlayer.y = t.y;
  ActNpcs();
  PlayerFarAway();
  bool saw[3] = {false, false, false};
  for (int i = 0; i < 60; ++i) {
    ActNpcs();
    for (int f = 0; f < 3; ++f) saw[f] |= Same(t.spriteRect, layout::npcsym::Terminal(f));
  }
  EXPECT_FALSE(saw[0]) << "once lit it stays lit";
  EXPECT_TRUE(saw[1] && saw[2]);
}

// Shot below 990 it bursts (eight puffs, sound 70) into a heart facing left, ammunition facing
// right, that never flashes out; at 990 nothing happens.
TEST_F(SymFixturesTest, TheHiddenPickupBurstsBelow990) {
  SetMap(kRoom);
  PlayerFarAway();
  struct Case {
    int direction;
    int pickup;
  } cases[] = {{DirLeft, NpcHeartPickup}, {DirRight, NpcAmmoPickup}};
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& hidden = Launch(NpcHiddenPickup, 5, 10, 0, 0, c.direction);
    hidden.life = 990;
    NpcFrames(5);
    ASSERT_EQ(hidden.status, NpcAlive);
    EXPECT_TRUE(Hidden(hidden));
    hidden.life = 989;
    Hush();
    ActNpcs();
    EXPECT_EQ(hidden.status, 0);
    EXPECT_TRUE(Heard(SoundHeavyStrike));
    EXPECT_EQ(LiveOf(NpcSmoke).size(), 8u);
    std::vector<Npc*> got = LiveOf(c.pickup);
    ASSERT_EQ(got.size(), 1u) << c.pickup;
    NpcFrames(700);
    EXPECT_EQ(got[0]->status, NpcAlive) << "a pick-up that never expires";
  }
}

// At 101 life the capsule waits; at 100 it releases its flag number of experience as crystals,
// with eight puffs and sound 25, and is gone.
TEST_F(SymFixturesTest, TheCapsuleReleasesItsFlagNumberOfExperience) {
  SetMap(kRoom);
  PlayerFarAway();
  Npc& capsule = Launch(NpcExperienceCapsule, 5, 5, 0, 0);
  capsule.flagId = 27;
  capsule.life = 101;
  NpcFrames(3);
  ASSERT_EQ(capsule.status, NpcAlive);
  EXPECT_TRUE(LiveOf(NpcExpCrystal).empty());
  capsule.life = 100;
  Hush();
  ActNpcs();
  EXPECT_EQ(capsule.status, 0);
  EXPECT_TRUE(Heard(SoundLeap));
  EXPECT_EQ(LiveOf(NpcSmoke).size(), 8u);
  int total = 0;
  for (const Npc* c : LiveOf(NpcExpCrystal)) total += c->exp;
  EXPECT_EQ(total, 27);
  EXPECT_EQ(LiveOf(NpcExpCrystal).size(), 4u) << "20, 5, 1, 1";
}

// State 10 bursts it (sound 72, eight puffs flung left) and it is gone; state 20 runs it.
TEST_F(SymFixturesTest, TheBreakableMachineRunsAndBursts) {
  PlayerFarAway();
  Npc& machine = Launch(NpcBreakableMachine, 5, 5, 0, 0);
  NpcFrames(10);
  EXPECT_TRUE(Same(machine.spriteRect, layout::npcsym::Machine(0)));
  machine.state = 20;
  bool ran = false;
  for (int i = 0; i < 10; ++i) {
    ActNpcs();
    ran |= Same(machine.spriteRect, layout::npcsym::Machine(1));
  }
  EXPECT_TRUE(ran);
  machine.state = 10;
  Hush();
  ActNpcs();
  EXPECT_EQ(machine.status, 0);
  EXPECT_TRUE(Heard(SoundBigEnemyDefeated));
  const std::vector<Npc*> puffs = LiveOf(NpcSmoke);
  ASSERT_EQ(puffs.size(), 8u);
  for (const Npc* p : puffs) {
    EXPECT_LE(p->vx, -512 * 20 / 21) << "flung to the left";
    EXPECT_EQ(p->direction, DirRight) << "a puff that keeps the speed it is given";
  }
}

// Placed between two tiles (side by side facing left, one above the other facing right); armed
// below 969 (sound 22, no longer shootable, stopping bullets); counts down 4, 3, 2, 1 in digits
// 50 frames apart; at 200 the blast: a 24 px box dealing 12, sound 26, 40 puffs, quake 10, the
// two tiles cleared and its death requested.
TEST_F(SymFixturesTest, TheTimeBombArmsCountsDownAndExplodes) {
  struct Case {
    int direction;
    int32_t dx, dy;      // its offset from its tile
    int ax, ay, bx, by;  // the two tiles it clears
  } cases[] = {{DirLeft, 8, 0, 5, 6, 6, 6}, {DirRight, 0, 8, 5, 6, 5, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE("direction " + std::to_string(c.direction));
    SetMap({"##########", "##########", "##########", "##########", "##########", "##########",
            "##########", "##########", "##########", "##########"});
    PlayerFarAway();
    ClearNpcs();
    NpcTypeInfo row = Row(NpcTimeBomb);
    row.traits = TraitShootable | TraitIgnoreMap;
    row.life = 1000;
    SetRow(NpcTimeBomb, row);
    Npc& bomb = Launch(NpcTimeBomb, 5, 6, 0, 0, c.direction);
    ActNpcs();
    EXPECT_EQ(bomb.x, Tiles(5) + Pixels(c.dx));
    EXPECT_EQ(bomb.y, Tiles(6) + Pixels(c.dy));
    bomb.life = 969;
    NpcFrames(10);
    EXPECT_TRUE(bomb.traits & TraitShootable) << "not armed at 969";
    bomb.life = 968;
    Hush();
    std::vector<int> digits;
    std::vector<int> digit_frames;
    for (int frame = 1; frame <= 200; ++frame) {
      const size_t before = LiveOf(NpcCountdownDigit).size();
      ActNpcs();
      if (frame == 1) {
        EXPECT_TRUE(Heard(SoundCountdownTick));
        EXPECT_FALSE(bomb.traits & TraitShootable);
        EXPECT_TRUE(bomb.traits & TraitBlocksBullets);
      }
      if (LiveOf(NpcCountdownDigit).size() > before) {
        digits.push_back(LiveOf(NpcCountdownDigit).back()->direction);
        digit_frames.push_back(frame);
      }
      ASSERT_FALSE(bomb.status & NpcDeathPending) << frame;
    }
    EXPECT_EQ(digits, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(digit_frames, (std::vector<int>{1, 51, 101, 151}));
    const int smoke = static_cast<int>(LiveOf(NpcSmoke).size());
    GameCamera.quake = 0;
    Hush();
    ActNpcs();
    EXPECT_TRUE(bomb.status & NpcDeathPending);
    EXPECT_EQ(bomb.contactDamage, 12);
    EXPECT_EQ(bomb.hitBox.back, Pixels(24));
    EXPECT_EQ(bomb.hitBox.top, Pixels(24));
    EXPECT_TRUE(Heard(SoundThud));
    EXPECT_EQ(GameCamera.quake, 10);
    // 40 of its own and three from each tile it clears.
    EXPECT_EQ(static_cast<int>(LiveOf(NpcSmoke).size()) - smoke, 40 + 3 + 3);
    EXPECT_EQ(TileAt(c.ax, c.ay), 0);
    EXPECT_EQ(TileAt(c.bx, c.by), 0);
    int cleared = 0;
    for (int ty = 0; ty < 10; ++ty) {
      for (int tx = 0; tx < 10; ++tx) cleared += TileAt(tx, ty) == 0 ? 1 : 0;
    }
    EXPECT_EQ(cleared, 2) << "only the two it sits between";
  }
}

// A bomb on the map's last column clears only the tile inside the map.
TEST_F(SymFixturesTest, ABombAtTheMapsEdgeChangesOnlyTilesInsideIt) {
  SetMap({"####", "####", "####"});
  PlayerFarAway();
  Npc& bomb = Launch(NpcTimeBomb, 3, 1, 0, 0, DirLeft);
  ActNpcs();
  bomb.state = 2;  // armed, at the end of its countdown
  bomb.stateTimer = 200;
  ActNpcs();
  EXPECT_EQ(TileAt(3, 1), 0);
  EXPECT_EQ(TileAt(2, 1), 0x41) << "left of it is not where it sits";
  EXPECT_EQ(TileAt(3, 0), 0x41);
  EXPECT_TRUE(bomb.status & NpcDeathPending);
}

// The blast hurts a player within its 24 px box by 12.
TEST_F(SymFixturesTest, TheBlastHurtsAPlayerWithin24Pixels) {
  SetMap(kRoom);
  PlaceAt(8, 10);
  Settle();
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  GamePlayer.maxLife = GamePlayer.life = 40;
  Npc& bomb = Launch(NpcTimeBomb, 7, 10, 0, 0, DirRight);  // 16 px left of the player
  Frame();
  bomb.state = 2;
  bomb.stateTimer = 200;
  Frame();
  EXPECT_EQ(GamePlayer.life, 40 - 12);
}

// It flickers while it shakes: hidden on every other pair of frames of its shake.
TEST_F(SymFixturesTest, TheBombFlickersWhileItShakes) {
  PlayerFarAway();
  Npc& bomb = Launch(NpcTimeBomb, 5, 5, 0, 0);
  std::string shown;
  bomb.shake = 9;
  for (int i = 0; i < 10; ++i) {
    const uint8_t shake = bomb.shake;
    ActNpcs();  // shake counts down after the routine, as the pass does
    shown += Hidden(bomb) ? '-' : 'o';
    EXPECT_EQ(Hidden(bomb), shake != 0 && (shake / 2) % 2 == 1) << int(shake);
  }
  EXPECT_EQ(shown, "oo--oo--oo");
}

}  // namespace
