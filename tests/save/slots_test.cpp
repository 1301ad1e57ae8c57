// The three save slots, the slot chooser's preview, Continue after the program was started
// again, and the title's best time with its record class.
#include "audio/music.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "player/player.h"
#include "player/status_display.h"
#include "player/weapons.h"
#include "save/save_fixture.h"
#include "save/time_record.h"
#include "script/flags.h"
#include "shell/game.h"
#include "world/stage.h"

namespace {

namespace at = profile_at;

class SlotsTest : public SaveTest {};

TEST_F(SlotsTest, AProfileGoesToItsSlotsFileOnly) {
  InitPlayer();
  SetProfileSlotDigit('2');
  EXPECT_STREQ(ProfileName(), "Prof2.dat");
  ASSERT_TRUE(SaveProfile());
  EXPECT_TRUE(home_.Exists("Prof2.dat"));
  EXPECT_TRUE(ProfileExists());
  SetProfileSlotDigit('4');  // not a slot: ignored
  EXPECT_STREQ(ProfileName(), "Prof2.dat");
  SetProfileSlotDigit('1');
  EXPECT_FALSE(home_.Exists("Prof1.dat"));
  EXPECT_FALSE(ProfileExists());
  ProfileRecord r;
  EXPECT_EQ(ReadProfile(nullptr, &r), ProfileUnreadable);
  EXPECT_FALSE(LoadProfile());
}

// Saved, the program ends; started again, Continue on the title brings back the same place,
// life, weapons and flags.
TEST_F(SlotsTest, ContinueAfterARestartLandsWhereTheSaveWasMade) {
  std::vector<uint8_t> saved;
  Play(NewGame, 3, [&](int n) {
    if (n != 2) return;
    ASSERT_TRUE(ChangeStage(14, 100, 12, 5));
    GamePlayer.maxLife = 8;
    GamePlayer.life = 4;
    AddWeapon(3, 0);
    AddWeapon(10, 25);
    SelectedWeapon = 1;
    SetFlag(300);
    ASSERT_TRUE(SaveProfile());
    saved = GameAsBytes();
  });
  HeadlessReset(home_.path());
  Play(ContinueOnTitle, 1, [&](int) {
    EXPECT_EQ(CurrentStage, 14);
    EXPECT_EQ(GamePlayer.x, 12 * 8192);
    EXPECT_EQ(GamePlayer.life, 4);
    EXPECT_EQ(GamePlayer.maxLife, 8);
    EXPECT_EQ(WeaponList[0].type, 3);
    EXPECT_EQ(WeaponList[1].type, 10);
    EXPECT_EQ(WeaponList[1].ammo, 25);
    EXPECT_EQ(SelectedWeapon, 1);
    EXPECT_TRUE(GetFlag(300));
  });
}

// What the slot chooser drew in one frame, by sheet.
std::vector<std::pair<int, Rect>>* g_blits = nullptr;
void RecordBlit(int id, const Rect& r) {
  if (g_blits) g_blits->push_back({id, r});
}
bool Drew(const std::vector<std::pair<int, Rect>>& blits, int id, const Rect& r) {
  for (const auto& [sheet, rect] : blits) {
    if (sheet == id && rect.left == r.left && rect.top == r.top && rect.right == r.right &&
        rect.bottom == r.bottom)
      return true;
  }
  return false;
}

struct ChooserFrame {
  int mode = 0;
  int stage = 0;
  int song = 0;
  uint32_t player_pixel = 0;  // inside the player picture at (44, 14)
  std::vector<std::pair<int, Rect>> blits;
};

// Each slot's preview: its profile loaded (stage and song with it), the player, the lantern,
// the life bar and number and the weapons; an empty slot says so. The cursor wraps both ways,
// and the slot under it when confirmed is the one played.
TEST_F(SlotsTest, TheChooserPreviewsEachSlotAndPlaysTheOneChosen) {
  home_.Write("Prof1.dat", ShackProfile().bytes);
  ProfileBytes third = ShackProfile();
  third.Put32(at::kStage, 13);
  third.Put32(at::kSong, 24);
  third.Put16(at::kLife, 10);
  for (int i = 0; i < 10; ++i) third.Put32(at::kWeapons + 4 * i, 0);
  home_.Write("Prof3.dat", third.bytes);

  HeadlessHoldKey(0, 0, kZ);
  HeadlessHoldKey(40, 40, kZ);  // the chooser opens on slot 1
  HeadlessHoldKey(50, 50, kDown);
  HeadlessHoldKey(60, 60, kDown);
  HeadlessHoldKey(70, 70, kDown);  // wraps to slot 1
  HeadlessHoldKey(80, 80, kUp);    // wraps to slot 3
  HeadlessHoldKey(90, 90, kZ);
  std::vector<ChooserFrame> frames;
  std::vector<std::pair<int, Rect>> blits;
  g_blits = &blits;
  SetBlitObserver(RecordBlit);
  HeadlessOnPresent([&](int) {
    ChooserFrame f;
    f.mode = CurrentGameMode;
    f.stage = CurrentStage;
    f.song = CurrentMusic();
    f.player_pixel = HeadlessLastFrame()[18 * 320 + 48];
    f.blits.swap(blits);
    frames.push_back(std::move(f));
  });
  RunUntilClosedAt(200);
  SetBlitObserver(nullptr);
  g_blits = nullptr;
  ASSERT_GT(frames.size(), 160u);

  const Rect no_profile = {112, 112, 160, 128};
  // Slot 1: half of its life left, the lantern's second colour; a wave shot and a missile.
  for (int f : {48, 75}) {
    SCOPED_TRACE(f);
    EXPECT_EQ(frames[f].stage, 14);
    EXPECT_EQ(frames[f].song, 12);
    EXPECT_EQ(frames[f].player_pixel, SheetColour(SurfMyChar));
    EXPECT_TRUE(Drew(frames[f].blits, SurfTextBox, {16, 144, 32, 160})) << "the lantern";
    EXPECT_TRUE(Drew(frames[f].blits, SurfTextBox, {24, 24, 24 + 5 * 39 / 10, 32}));
    EXPECT_TRUE(Drew(frames[f].blits, SurfArmsImage, {32, 0, 48, 16}));
    EXPECT_TRUE(Drew(frames[f].blits, SurfArmsImage, {80, 0, 96, 16}));
    EXPECT_FALSE(Drew(frames[f].blits, SurfTextBox, no_profile));
  }
  // Slot 2 holds nothing.
  EXPECT_TRUE(Drew(frames[55].blits, SurfTextBox, no_profile));
  EXPECT_NE(frames[55].player_pixel, SheetColour(SurfMyChar));
  EXPECT_EQ(frames[55].stage, 14) << "nothing was loaded for it";
  // Slot 3: full life, no weapons.
  for (int f : {65, 85}) {
    SCOPED_TRACE(f);
    EXPECT_EQ(frames[f].stage, 13);
    EXPECT_EQ(frames[f].song, 24);
    EXPECT_TRUE(Drew(frames[f].blits, SurfTextBox, {0, 144, 16, 160}));
    EXPECT_TRUE(Drew(frames[f].blits, SurfTextBox, {24, 24, 24 + 39, 32}));
    for (const auto& [sheet, rect] : frames[f].blits) EXPECT_NE(sheet, SurfArmsImage);
  }
  EXPECT_STREQ(ProfileName(), "Prof3.dat");
  EXPECT_EQ(frames.back().mode, ModeAction);
  EXPECT_EQ(CurrentStage, 13);
  EXPECT_EQ(GamePlayer.life, 10);
}

// With continue on the title, an empty slot starts a new game that saves into that slot.
TEST_F(SlotsTest, AnEmptySlotChosenForContinueStartsANewGameThatSavesThere) {
  home_.Write("Prof1.dat", ShackProfile().bytes);
  const auto first = home_.Read("Prof1.dat");
  HeadlessHoldKey(0, 0, kZ);
  HeadlessHoldKey(40, 40, kZ);
  HeadlessHoldKey(50, 50, kDown);
  HeadlessHoldKey(60, 60, kZ);
  Play(OwnKeys, 1, [&](int) {
    EXPECT_EQ(CurrentStage, 13);
    EXPECT_EQ(GamePlayer.life, 3);
    ASSERT_TRUE(SaveProfile());
  });
  EXPECT_TRUE(home_.Exists("Prof2.dat"));
  EXPECT_EQ(home_.Read("Prof1.dat"), first);
}

// The best time picks the title's record class: its song, its cursor character, and the time
// shown with the timer at (16, 8).
TEST_F(SlotsTest, TheBestTimeChoosesTheTitlesSongAndCursor) {
  const struct {
    int32_t time;
    int song;
    int cursor_sheet;
  } cases[] = {{0, 24, SurfMyChar},      {18000, 24, SurfMyChar},  {17999, 36, SurfNpcRegu},
               {15000, 36, SurfNpcRegu}, {14999, 40, SurfNpcRegu}, {9000, 41, SurfNpcRegu},
               {8999, 2, SurfNpcRegu}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    HeadlessReset(home_.path());
    if (c.time != 0) {
      const uint8_t keys[4] = {10, 31, 52, 73};
      std::vector<unsigned char> bytes(kTimeRecordSize);
      EncodeTimeRecord(c.time, keys, bytes.data());
      home_.Write(kTimeRecordName, bytes);
    }
    int song = -1;
    int32_t timer = -1;
    uint32_t cursor = 0, clock = 0;
    HeadlessHoldKey(0, 0, kZ);
    HeadlessOnPresent([&](int) {
      if (CurrentGameMode != ModeTitle) return;
      song = CurrentMusic();
      timer = TimerCounter;
      cursor = HeadlessLastFrame()[135 * 320 + 120];
      clock = HeadlessLastFrame()[10 * 320 + 18];
    });
    RunUntilClosedAt(60);
    EXPECT_EQ(song, c.song);
    EXPECT_EQ(timer, c.time);
    EXPECT_EQ(cursor, SheetColour(c.cursor_sheet));
    EXPECT_EQ(clock, c.time ? SheetColour(SurfTextBox) : 0x050505u) << "the best time shown";
  }
}

}  // namespace
