// Saving and loading in the running game: the round trip, a profile laid out by hand, short
// and broken files, the stage that cannot be entered, the script commands and a new game.
#include <sys/stat.h>

#include <climits>

#include "audio/music.h"
#include "common/game_state.h"
#include "npc/boss.h"
#include "player/player.h"
#include "player/status_display.h"
#include "player/weapons.h"
#include "save/new_game.h"
#include "save/save_fixture.h"
#include "save/time_record.h"
#include "screens/item_list.h"
#include "screens/stage_select_list.h"
#include "script/flags.h"
#include "script/script.h"
#include "support/file_size_limit.h"
#include "world/map.h"
#include "world/map_system.h"
#include "world/stage.h"

namespace {

namespace at = profile_at;

class ProfilePlayTest : public SaveTest {};

// Everything a profile holds is back after a save and a load, and the held weapon's picture is
// rebuilt for the selected weapon.
TEST_F(ProfilePlayTest, SaveAndLoadGiveBackTheSameGame) {
  std::vector<uint8_t> saved;
  Play(NewGame, 3, [&](int n) {
    if (n == 0) {
      ASSERT_TRUE(ChangeStage(14, 100, 7, 4));
      ChangeMusic(12);
      Player& p = GamePlayer;
      p.x = 7 * 8192 + 300;
      p.y = 4 * 8192 - 5;
      p.direction = DirLeft;
      p.maxLife = 20;
      p.life = 13;
      p.stars = 2;
      p.equipment = EquipMapSystem | EquipStars;
      p.moveMode = MoveFree;
      ActionFrameCounter = 4242;
      ClearWeapons();
      AddWeapon(2, 0);
      AddWeapon(5, 40);
      WeaponList[1].level = 2;
      WeaponList[1].exp = 7;
      WeaponList[1].ammo = 22;
      SelectedWeapon = 1;
      for (int i = 0; i < kItemSlotCount; ++i) ItemList[i] = 40 + i;
      SelectedItem = 5;
      AddStageSelectEntry(2, 1002);
      AddStageSelectEntry(6, 1006);
      for (int i = 0; i < kMapFlagCount; ++i) MapFlags[i] = i % 3 == 0;
      ClearGameFlags();
      for (int f : {1, 100, 4000, 7999}) SetFlag(f);
      ASSERT_TRUE(SaveProfile());
      saved = GameAsBytes();
    } else if (n == 1) {
      // Another game altogether, then the load; each hides a boss bar left showing.
      Boss[0].life = 50;
      ShowBossLifeBar();
      ASSERT_TRUE(StartNewGame());
      EXPECT_FALSE(BossLifeBar.shown) << "a new game hides the boss bar";
      ChangeMusic(9);
      ASSERT_EQ(CurrentStage, 13);
      Boss[0].life = 50;
      ShowBossLifeBar();
      ASSERT_TRUE(LoadProfile());
      EXPECT_FALSE(BossLifeBar.shown) << "a load hides the boss bar";
      EXPECT_EQ(GameAsBytes(), saved);
      EXPECT_EQ(CurrentStage, 14);
      EXPECT_EQ(CurrentMusic(), 12);
      const Player& p = GamePlayer;
      EXPECT_EQ(p.status, StatusActive);
      EXPECT_EQ(p.air, 1000);
      EXPECT_EQ(p.lifeBarShown, 13);
      const Rect held = HeldWeaponRect(5, DirLeft, 0, 0, 0);
      EXPECT_EQ(p.weaponRect.left, held.left);
      EXPECT_EQ(p.weaponRect.top, held.top);
      EXPECT_EQ(p.weaponRect.right, held.right);
      EXPECT_EQ(p.weaponRect.bottom, held.bottom);
      EXPECT_EQ(WeaponList[1].maxAmmo, 40);
    }
  });
}

// Compatibility: a profile laid out by hand from the file's table, not by our writer, is what
// Continue loads.
TEST_F(ProfilePlayTest, AProfileLaidOutByHandLoads) {
  home_.Write("Prof1.dat", ShackProfile().bytes);
  Play(ContinueOnTitle, 1, [&](int) {
    EXPECT_EQ(CurrentStage, 14);
    EXPECT_EQ(CurrentMusic(), 12);
    const Player& p = GamePlayer;
    EXPECT_EQ(p.x, 5 * 8192);
    EXPECT_EQ(p.direction, DirLeft);
    EXPECT_EQ(p.maxLife, 10);
    EXPECT_EQ(p.life, 5);
    EXPECT_EQ(p.equipment, EquipMapSystem);
    EXPECT_EQ(ActionFrameCounter, 6000) << "counted on after this frame";
    EXPECT_EQ(WeaponList[0].type, 2);
    EXPECT_EQ(WeaponList[0].level, 2);
    EXPECT_EQ(WeaponList[1].type, 5);
    EXPECT_EQ(WeaponList[1].maxAmmo, 30);
    EXPECT_EQ(WeaponList[1].ammo, 12);
    EXPECT_EQ(SelectedWeapon, 1);
    EXPECT_EQ(ItemList[0], 1);
    EXPECT_EQ(ItemList[2], 5);
    EXPECT_EQ(ItemList[3], 0);
    EXPECT_EQ(SelectedItem, 2);
    EXPECT_EQ(StageSelectList[0].key, 3);
    EXPECT_EQ(StageSelectList[0].event, 1003);
    EXPECT_EQ(MapFlags[14], 1);
    EXPECT_EQ(MapFlags[120], 1);
    EXPECT_TRUE(GetFlag(100));
    EXPECT_TRUE(GetFlag(7999));
    EXPECT_FALSE(GetFlag(101));
  });
}

TEST_F(ProfilePlayTest, AFileOfOneHundredBytesLoadsWithTheRestZero) {
  ProfileBytes f = ShackProfile();
  f.bytes.resize(100);
  home_.Write("Prof1.dat", f.bytes);
  Play(ContinueDirectly, 1, [&](int) {
    EXPECT_EQ(CurrentStage, 14);
    EXPECT_EQ(GamePlayer.life, 5);
    EXPECT_EQ(WeaponList[1].type, 5) << "both weapons lie within the first 100 bytes";
    for (int32_t item : ItemList) EXPECT_EQ(item, 0);
    for (const StageSelectEntry& e : StageSelectList) EXPECT_EQ(e.key, 0);
    for (uint8_t m : MapFlags) EXPECT_EQ(m, 0);
    for (uint8_t g : GameFlags) EXPECT_EQ(g, 0);
  });
}

// A file that cannot be a profile changes nothing of the running game.
TEST_F(ProfilePlayTest, AFileThatIsNotAProfileChangesNothing) {
  home_.Write("short.dat", std::string("Ma041"));
  home_.Write("other.dat", std::string(1540, 'x'));
  ProfileBytes far = ShackProfile();
  far.Put32(at::kStage, 101);
  home_.Write("far.dat", far.bytes);
  ::mkdir(home_.File("folder.dat").c_str(), 0755);
  const struct {
    const char* file;
    ProfileLoadResult result;
  } cases[] = {{"missing.dat", ProfileUnreadable},
               {"folder.dat", ProfileUnreadable},
               {"short.dat", ProfileNotAProfile},
               {"other.dat", ProfileNotAProfile},
               {"far.dat", ProfileRefused}};
  Play(NewGame, 2, [&](int n) {
    if (n != 1) return;
    SetFlag(55);
    AddWeapon(3, 0);
    const std::vector<uint8_t> before = GameAsBytes();
    const int32_t read_pos = CurrentScript.readPos;
    const int song = CurrentMusic();
    for (const auto& c : cases) {
      ProfileLoadResult result = ProfileLoaded;
      EXPECT_FALSE(LoadProfile(home_.File(c.file).c_str(), &result)) << c.file;
      EXPECT_EQ(result, c.result) << c.file;
      EXPECT_EQ(GameAsBytes(), before) << c.file;
      EXPECT_EQ(CurrentStage, 13) << c.file;
      EXPECT_EQ(CurrentMusic(), song) << c.file;
      EXPECT_EQ(CurrentScript.readPos, read_pos) << c.file;
    }
  });
}

// Continue with a profile whose stage cannot be entered: the lists it loaded give way to a new
// game.
TEST_F(ProfilePlayTest, AStageThatCannotBeEnteredStartsANewGame) {
  ProfileBytes f = ShackProfile();
  f.Put32(at::kStage, 20);  // no files for it
  home_.Write("Prof1.dat", f.bytes);
  Play(ContinueOnTitle, 1, [&](int) {
    EXPECT_EQ(CurrentStage, 13);
    EXPECT_EQ(GamePlayer.x, 10 * 8192);
    EXPECT_EQ(WeaponList[0].type, 0);
    EXPECT_EQ(ItemList[0], 0);
    EXPECT_FALSE(GetFlag(100));
    EXPECT_EQ(MapFlags[14], 0);
    EXPECT_EQ(MapFlags[120], 1) << "a new game clears the map flags of the 101 stages only";
  });
}

// Map flags above the stage table's 101 are saved and loaded, and a new game keeps them.
TEST_F(ProfilePlayTest, MapFlagsBeyondTheStagesSurviveANewGame) {
  Play(NewGame, 2, [&](int n) {
    if (n != 1) return;
    for (int i = 0; i < kMapFlagCount; ++i) MapFlags[i] = 1;
    ASSERT_TRUE(SaveProfile());
    ASSERT_TRUE(StartNewGame());
    for (int i = 0; i < kMapFlagCount; ++i) EXPECT_EQ(MapFlags[i], i > 100 ? 1 : 0) << i;
    ClearMapFlags();
    ASSERT_TRUE(LoadProfile());
    for (int i = 101; i < kMapFlagCount; ++i) EXPECT_EQ(MapFlags[i], 1) << i;
  });
}

// Fields out of range reach the game mended: the position far outside the map is brought onto
// it, and play goes on.
TEST_F(ProfilePlayTest, AProfileWithFieldsOutOfRangePlaysOn) {
  ProfileBytes f = ShackProfile();
  f.Put32(at::kX, INT_MAX - 5);
  f.Put32(at::kY, INT_MIN + 5);
  f.Put32(at::kSong, 900);
  f.Put16(at::kMaxLife, 0);
  f.Put16(at::kLife, -20);
  f.Put32(at::kWeapon, 77);
  f.Put32(at::kItem, -4);
  f.Put32(at::Weapon(0, 0), 14);
  f.Put32(at::Weapon(1, 1), 1000);
  f.Put32(at::Weapon(1, 2), INT_MAX);
  f.Put32(at::kPlayTime, INT_MAX);
  home_.Write("Prof1.dat", f.bytes);
  Play(ContinueDirectly, 60, [&](int n) {
    if (n != 0) return;
    EXPECT_EQ(CurrentStage, 14);
    EXPECT_EQ(GamePlayer.x, 29 * 8192) << "the last tile column of 30";
    EXPECT_GE(GamePlayer.y, 0) << "brought to the top row, and falling since";
    EXPECT_LT(GamePlayer.y, 0x1000);
    EXPECT_EQ(GamePlayer.maxLife, 3);
    EXPECT_EQ(GamePlayer.life, 1);
    EXPECT_EQ(WeaponList[0].type, 5);
    EXPECT_EQ(WeaponList[0].level, 3);
    EXPECT_EQ(WeaponList[0].exp, WeaponExpThreshold(5, 3));
    EXPECT_EQ(WeaponList[1].type, 0);
    EXPECT_EQ(SelectedWeapon, 0);
    EXPECT_EQ(SelectedItem, 0);
    EXPECT_EQ(CurrentMusic(), 0);
  });
}

// The script commands: <SVP tells the event whether it saved, <LDP loads or starts anew, <STC
// keeps the best time.
class SaveCommandsTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    WriteStageScript(home_, "Start",
                     "#0200\r\n<END\r\n#0300\r\n<SVP<END\r\n#0301\r\n<LDP\r\n"
                     "#0302\r\n<STC<END\r\n");
  }
  // Starts event `event` of the start stage on the second frame of play and calls `then` once
  // the script has ended again.
  void RunEvent(int event, const std::function<void()>& before, const std::function<void()>& then) {
    bool started = false, done = false;
    Play(NewGame, 40, [&](int n) {
      if (n == 1) {
        before();
        StartEvent(event);
        started = true;
      } else if (started && !done && CurrentScript.mode == ScriptIdle) {
        done = true;
        then();
      }
    });
    EXPECT_TRUE(done) << "event " << event << " ended";
  }
};

TEST_F(SaveCommandsTest, SavingTellsTheEventWhetherTheFileWasWritten) {
  RunEvent(
      300, [] { SetSkipFlag(kSaveFailedSkipFlag); },
      [&] {
        EXPECT_TRUE(home_.Exists("Prof1.dat"));
        EXPECT_FALSE(GetSkipFlag(kSaveFailedSkipFlag));
      });
  const auto good = home_.Read("Prof1.dat");
  HeadlessReset(home_.path());
  {
    // A full disk: the new profile does not fit.
    FileSizeLimit limit(1000);
    RunEvent(
        300, [] { GamePlayer.life = 1; },
        [&] {
          EXPECT_TRUE(GetSkipFlag(kSaveFailedSkipFlag));
          EXPECT_EQ(home_.Read("Prof1.dat"), good) << "the last good save stands";
        });
  }
}

TEST_F(SaveCommandsTest, LoadingWithoutAProfileStartsANewGame) {
  RunEvent(
      301, [] { SetFlag(55); },
      [&] {
        EXPECT_EQ(CurrentStage, 13);
        EXPECT_FALSE(GetFlag(55)) << "a new game";
      });
  home_.Write("Prof1.dat", ShackProfile().bytes);
  HeadlessReset(home_.path());
  RunEvent(
      301, [] {},
      [&] {
        EXPECT_EQ(CurrentStage, 14);
        EXPECT_EQ(GamePlayer.life, 5);
        EXPECT_TRUE(GetFlag(100));
      });
}

TEST_F(SaveCommandsTest, TheTimeRecordKeepsTheBestTime) {
  RunEvent(
      302,
      [] {
        SetEquipment(EquipTimer, true);
        TimerCounter = 4321;
      },
      [&] {
        EXPECT_EQ(LoadTimeRecord(), 4321);
        EXPECT_FALSE(GetSkipFlag(kSaveFailedSkipFlag));
      });
}

}  // namespace
