/*
 * Runs the real program headless on one small stage and lets a test act between its frames of
 * play. Play feeds in the keys that lead through the title, counts presented frames of action
 * mode, and closes the program when enough have passed. ShackProfile lays a profile out by hand,
 * while GameAsBytes encodes the live game's state, which gives tests the same byte layout from
 * both sides.
 */
#include "save/save_fixture.h"

#include "player/player.h"
#include "shell/game.h"

void SaveTest::SetUp() {
  ShellTest::SetUp();
  UseDisplayMode(DisplayModeWindow320);
  // Stage 14, "Shack" on the "Hamlet" tileset, 30 x 16 tiles.
  WriteFixtureStage(home_,
                    {"Hamlet", "Shack", "bk0", "Grave", "Brute", 30, 16, "#0100\r\n<END\r\n"});
}

void SaveTest::Play(Start start, int play_frames, const std::function<void(int)>& on_play) {
  if (start == ContinueDirectly) {
    ContinueAtStart();
  } else if (start != OwnKeys) {
    // The opening is skipped, the slot chooser opened and slot 1 chosen; the title starts on
    // continue when slot 1 holds a profile.
    const bool on_continue = home_.Exists("Prof1.dat");
    HeadlessHoldKey(0, 0, kZ);
    // Up is pressed only when the title's starting choice is not the wanted one: NewGame with
    // Prof1.dat present, or ContinueOnTitle without it.
    if (on_continue != (start == ContinueOnTitle)) HeadlessHoldKey(35, 35, kUp);
    HeadlessHoldKey(40, 40, kZ);
    HeadlessHoldKey(45, 45, kZ);
  }
  int n = 0;
  HeadlessOnPresent([&](int frame) {
    // Frames of other modes are not counted, nor are any presented after the quota while the close
    // is pending.
    if (CurrentGameMode != ModeAction || n >= play_frames) return;
    on_play(n);
    if (++n == play_frames) HeadlessScheduleMessage(frame + 1, {PlatMsgClose, 0, 0});
  });
  // A run that never reaches play ends on its own.
  HeadlessScheduleMessage(2000 + play_frames, {PlatMsgClose, 0, 0});
  RunProgram();
  // The callback refers to locals of this function, so it must not outlive the call.
  HeadlessOnPresent(nullptr);
  EXPECT_EQ(n, play_frames) << "frames of play";
}

ProfileBytes SaveTest::ShackProfile() {
  namespace at = profile_at;
  ProfileBytes f = ProfileBytes::Tagged();
  f.Put32(at::kStage, 14);
  f.Put32(at::kSong, 12);
  f.Put32(at::kX, 5 * 8192);
  f.Put32(at::kY, 3 * 8192);
  f.Put32(at::kDirection, DirLeft);
  f.Put16(at::kMaxLife, 10);
  f.Put16(at::kStars, 0);
  f.Put16(at::kLife, 5);
  f.Put32(at::kWeapon, 1);
  f.Put32(at::kItem, 2);
  f.Put32(at::kEquipment, EquipMapSystem);
  f.Put32(at::kMoveMode, MoveNormal);
  f.Put32(at::kPlayTime, 6000);
  const int32_t weapons[2][5] = {{2, 2, 5, 0, 0}, {5, 1, 3, 30, 12}};
  for (int w = 0; w < 2; ++w) {
    for (int field = 0; field < 5; ++field) f.Put32(at::Weapon(w, field), weapons[w][field]);
  }
  for (int i = 0; i < 3; ++i) f.Put32(at::kItems + 4 * i, 1 + 2 * i);
  f.Put32(at::kStageSelect, 3);
  f.Put32(at::kStageSelect + 4, 1003);
  f.bytes[at::kMapFlags + 14] = 1;
  f.bytes[at::kMapFlags + 120] = 1;
  // Flag n is bit n % 8 of byte n / 8: 12 * 8 + 4 = 100.
  f.bytes[at::kGameFlags + 12] = 0x10;   // flag 100
  f.bytes[at::kGameFlags + 999] = 0x80;  // flag 7999
  return f;
}

std::vector<uint8_t> SaveTest::GameAsBytes() {
  std::vector<uint8_t> bytes(kProfileSize);
  EncodeProfile(CaptureProfile(), bytes.data());
  return bytes;
}
