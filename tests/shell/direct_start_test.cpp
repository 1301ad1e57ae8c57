// Starting play directly on a stage with a chosen weapon list (the runner's --start and
// --weapons), and what the action loop then does with the weapon keys and the shoot key.
#include <string>
#include <vector>

#include "common/game_state.h"
#include "player/player.h"
#include "player/weapons.h"
#include "projectiles/bullet.h"
#include "shell/direct_start.h"
#include "shell/game.h"
#include "shell/shell_fixture.h"
#include "world/stage.h"

namespace {

// Checks how start, weapon and life texts become a DirectStart, then what a whole run does with
// one. The parse tests call the parsers alone and look at the result or the error text. The run
// test hands the parsed request over before RunProgram; a callback on each presented frame
// schedules the keys and records the state, and the expectations read that record once the program
// has ended.
constexpr int kA = 65, kS = 83, kX = 88;

TEST(DirectStartParseTest, ReadsTheStartAndTheWeapons) {
  DirectStart d;
  std::string error;
  // Weapon 5:2:50 is type 5 at level 2 with a maximum of 50, and it starts full; 1:3 has no third
  // part, so its maximum is 0.
  ASSERT_TRUE(ParseDirectStart("12:90:10,8", "1:3,5:2:50,13:1", &d, &error)) << error;
  EXPECT_TRUE(d.requested);
  EXPECT_EQ(d.stage, 12);
  EXPECT_EQ(d.event, 90);
  EXPECT_EQ(d.tileX, 10);
  EXPECT_EQ(d.tileY, 8);
  EXPECT_EQ(d.weapons[0].type, 1);
  EXPECT_EQ(d.weapons[0].level, 3);
  EXPECT_EQ(d.weapons[0].maxAmmo, 0);
  EXPECT_EQ(d.weapons[1].type, 5);
  EXPECT_EQ(d.weapons[1].level, 2);
  EXPECT_EQ(d.weapons[1].maxAmmo, 50);
  EXPECT_EQ(d.weapons[1].ammo, 50);
  EXPECT_EQ(d.weapons[2].type, 13);
  EXPECT_EQ(d.weapons[3].type, 0);
  // The same d is parsed into again, so slot 0 going from type 1 to 0 shows that an earlier list
  // is cleared. Tiles -1 and 300 are accepted: the parser sets no range on them.
  ASSERT_TRUE(ParseDirectStart("0:0:-1,300", "", &d, &error)) << "no weapons, odd tiles";
  EXPECT_EQ(d.weapons[0].type, 0);
  EXPECT_EQ(d.maxLife, 0) << "a new game's life unless asked";
}

// --life: the life a player can have, 1 to 232, and nothing else.
TEST(DirectStartParseTest, ReadsTheLife) {
  struct Case {
    const char* text;
    int32_t want;  // 0: refused
  };
  const Case cases[] = {{"1", 1},   {"20", 20}, {"232", 232}, {"0", 0},
                        {"233", 0}, {"-5", 0},  {"ten", 0},   {"", 0}};
  for (const Case& c : cases) {
    DirectStart d = {};
    std::string error;
    EXPECT_EQ(ParseDirectStartLife(c.text, &d, &error), c.want != 0) << c.text;
    // For a refused text want is 0, so this also checks that the bad number was not left in
    // maxLife.
    EXPECT_EQ(d.maxLife, c.want) << c.text;
    if (c.want == 0) {
      EXPECT_NE(error, "") << c.text;
    }
  }
}

TEST(DirectStartParseTest, RefusesWhatItCannotStart) {
  struct Case {
    const char* start;
    const char* weapons;
    const char* why;  // a piece of the message
  };
  // The last row lists nine different types, each at level 1, so it is their number that gets it
  // refused and not a repeat.
  const Case cases[] = {
      {"12:90", "", "STAGE:EVENT:X,Y"},
      {"12:90:10", "", "STAGE:EVENT:X,Y"},
      {"12:x:10,8", "", "STAGE:EVENT:X,Y"},
      {"12:90:10,8,1", "", "STAGE:EVENT:X,Y"},
      {"101:90:10,8", "", "stage 101"},
      {"-1:90:10,8", "", "stage -1"},
      {"12:10000:10,8", "", "event 10000"},
      {"12:90:10,8", "1", "TYPE:LEVEL"},
      {"12:90:10,8", "1:2:3:4", "TYPE:LEVEL"},
      {"12:90:10,8", "6:1", "weapon type 6"},
      {"12:90:10,8", "14:1", "weapon type 14"},
      {"12:90:10,8", "0:1", "weapon type 0"},
      {"12:90:10,8", "2:4", "level 4"},
      {"12:90:10,8", "2:0", "level 0"},
      {"12:90:10,8", "5:1:-3", "negative"},
      {"12:90:10,8", "2:1,2:3", "given twice"},
      {"12:90:10,8", "1:1,2:1,3:1,4:1,5:1,7:1,9:1,10:1,12:1", "more than 8"},
  };
  for (const Case& c : cases) {
    DirectStart d = {};
    std::string error;
    EXPECT_FALSE(ParseDirectStart(c.start, c.weapons, &d, &error)) << c.start << " " << c.weapons;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    // d starts zeroed for each case, so a refused text must not have marked it as requested.
    EXPECT_FALSE(d.requested);
  }
}

class DirectStartTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    UseDisplayMode(DisplayModeWindow320);
    // Stage 14 has a script with event 90 alone, the event the test below starts with, and it ends
    // at once.
    WriteFixtureStage(home_,
                      {"Hamlet", "Shack", "bk0", "Grave", "Brute", 30, 16, "#0090\r\n<END\r\n"});
  }
  // The request is held outside the fixture and would otherwise reach the next test.
  void TearDown() override { ClearDirectStart(); }
};

// The state at one presented frame of play; type, level and ammo are -1 when no weapon slot is
// selected.
struct Frame {
  int mode, stage;
  int32_t x, y, selected, type, level, ammo;
  int bullets;
};

TEST_F(DirectStartTest, PlayStartsOnTheStageWithTheWeaponsAndTheKeysWork) {
  DirectStart d;
  std::string error;
  ASSERT_TRUE(ParseDirectStart("14:90:5,3", "2:3,5:1:10", &d, &error)) << error;
  ASSERT_TRUE(ParseDirectStartLife("17", &d, &error)) << error;
  RequestDirectStart(d);
  int16_t life = 0, max_life = 0;
  // From the first frame of play: X fires the needle, S moves to the rockets, X fires one,
  // A goes back (the loading picture's frames come first).
  std::vector<Frame> seen;
  // The first presented frame of play, or -1 before it. Keys are timed from it, so the number of
  // loading frames does not matter.
  int first = -1;
  HeadlessOnPresent([&seen, &first, &life, &max_life](int frame) {
    if (first < 0 && CurrentGameMode != ModeQuit) {
      first = frame;
      HeadlessHoldKey(frame + 20, frame + 20, kX);
      HeadlessHoldKey(frame + 30, frame + 30, kS);
      HeadlessHoldKey(frame + 40, frame + 40, kX);
      HeadlessHoldKey(frame + 50, frame + 50, kA);
      // Closing the window is what lets RunProgram return, about 60 entries into the record.
      HeadlessScheduleMessage(frame + 60, {PlatMsgClose, 0, 0});
    }
    if (first < 0) return;
    if (seen.empty()) {
      life = GamePlayer.life;
      max_life = GamePlayer.maxLife;
    }
    const WeaponSlot* w = SelectedWeaponSlot();
    seen.push_back({CurrentGameMode, CurrentStage, GamePlayer.x, GamePlayer.y, SelectedWeapon,
                    w ? w->type : -1, w ? w->level : -1, w ? w->ammo : -1, CountLiveBullets()});
  });
  RunProgram();
  // The callback refers to this test's locals, so it must be gone before they are.
  HeadlessOnPresent(nullptr);
  // Entry 51 is the last one read below; a shorter record stops the test here.
  ASSERT_GE(seen.size(), 55u);
  EXPECT_EQ(seen[0].mode, ModeAction) << "no opening, no title";
  EXPECT_EQ(seen[0].stage, 14);
  EXPECT_EQ(seen[0].x, 5 * 8192);
  EXPECT_EQ(seen[0].type, WeaponBeam);
  EXPECT_EQ(seen[0].level, 3);
  EXPECT_EQ(life, 17);
  EXPECT_EQ(max_life, 17);
  // A key held for frame f shows in the state presented after it, entry f + 1 here.
  EXPECT_EQ(seen[20].bullets, 0);
  EXPECT_EQ(seen[21].bullets, 1) << "the needle fired";
  EXPECT_EQ(seen[30].selected, 0);
  EXPECT_EQ(seen[31].selected, 1);
  EXPECT_EQ(seen[31].type, WeaponMissile);
  EXPECT_EQ(seen[31].ammo, 10);
  EXPECT_EQ(seen[41].ammo, 9) << "a rocket fired";
  EXPECT_GT(seen[41].bullets, 0);
  EXPECT_EQ(seen[51].selected, 0) << "and back";
  EXPECT_FALSE(DirectStartRequested()) << "used once";
}

}  // namespace
