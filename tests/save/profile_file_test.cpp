// The profile's bytes: what the game writes, field by field at the table's offsets, and what
// it reads from bytes laid out by hand.
#include <gtest/gtest.h>

#include <cstring>

#include "audio/music.h"
#include "common/game_state.h"
#include "player/player.h"
#include "player/weapons.h"
#include "save/profile.h"
#include "save/profile_bytes.h"
#include "screens/item_list.h"
#include "screens/stage_select_list.h"
#include "script/flags.h"
#include "support/test_home.h"
#include "world/map_system.h"
#include "world/stage.h"

namespace {

namespace at = profile_at;

// A running game with a distinct value in every saved field.
void SetDistinctGame() {
  // The plain assignments and the Clear calls have an order to keep: InitPlayer runs before the
  // player's fields are set, and the lists and flags are emptied before they are filled, or
  // leftovers could mix with the expected values.
  CurrentStage = 16;
  ChangeMusic(12);
  InitPlayer();
  Player& p = GamePlayer;
  p.x = 0x12345;
  // A negative position shows that the sign survives the trip through the file.
  p.y = -0x2000;
  p.direction = DirLeft;
  p.maxLife = 37;
  p.stars = 2;
  p.life = 21;
  // Bit 30 is set beside two named flags so that the whole 32-bit word has to be written.
  p.equipment = EquipMapSystem | EquipTimer | 0x40000000u;
  p.moveMode = MoveFree;
  ActionFrameCounter = 987654;
  ClearWeapons();
  WeaponList[0] = {2, 3, 10, 0, 0};
  WeaponList[1] = {5, 2, 7, 50, 43};
  // Slot 7 is filled while slots 2 to 6 stay empty. The writer must keep weapons in their slots,
  // since packing them would move this one to slot 2.
  WeaponList[7] = {13, 1, 9, 0, 0};
  SelectedWeapon = 1;
  ClearItems();
  for (int i = 0; i < kItemSlotCount; ++i) ItemList[i] = 100 + i;
  SelectedItem = 31;
  ClearStageSelectList();
  for (int i = 0; i < kStageSelectCount; ++i) StageSelectList[i] = {i + 1, 2000 + i};
  ClearMapFlags();
  MapFlags[0] = 1;
  MapFlags[100] = 1;
  MapFlags[127] = 1;
  ClearGameFlags();
  SetFlag(0);
  SetFlag(7);
  SetFlag(8);
  SetFlag(7999);
}

TEST(ProfileFile, TheWriterPutsEveryFieldWhereTheTableSays) {
  TestHome home;
  SetDistinctGame();
  // Makes sure that the music change took effect; otherwise the song field below would be compared
  // with a song that never started.
  ASSERT_EQ(CurrentMusic(), 12);
  ASSERT_TRUE(SaveProfile());
  ProfileBytes f;
  f.bytes = home.Read("Prof1.dat");
  // The size is asserted before anything is indexed, because the reads below go up to the last
  // byte, 0x21C + 999 = 1539.
  ASSERT_EQ(f.bytes.size(), 1540u);
  EXPECT_EQ(std::memcmp(f.bytes.data(), "Ma041220", 8), 0);
  EXPECT_EQ(f.Get32(at::kStage), 16);
  EXPECT_EQ(f.Get32(at::kSong), 12);
  EXPECT_EQ(f.Get32(at::kX), 0x12345);
  EXPECT_EQ(f.Get32(at::kY), -0x2000);
  EXPECT_EQ(f.Get32(at::kDirection), DirLeft);
  EXPECT_EQ(f.Get16(at::kMaxLife), 37);
  EXPECT_EQ(f.Get16(at::kStars), 2);
  EXPECT_EQ(f.Get16(at::kLife), 21);
  EXPECT_EQ(f.Get16(at::kZero), 0);
  EXPECT_EQ(f.Get32(at::kWeapon), 1);
  EXPECT_EQ(f.Get32(at::kItem), 31);
  EXPECT_EQ(static_cast<uint32_t>(f.Get32(at::kEquipment)),
            EquipMapSystem | EquipTimer | 0x40000000u);
  EXPECT_EQ(f.Get32(at::kMoveMode), MoveFree);
  EXPECT_EQ(f.Get32(at::kPlayTime), 987654);
  const int32_t weapons[3][5] = {{2, 3, 10, 0, 0}, {5, 2, 7, 50, 43}, {13, 1, 9, 0, 0}};
  const int slots[3] = {0, 1, 7};
  for (int w = 0; w < 3; ++w) {
    for (int field = 0; field < 5; ++field) {
      EXPECT_EQ(f.Get32(at::Weapon(slots[w], field)), weapons[w][field])
          << "slot " << slots[w] << " field " << field;
    }
  }
  // The first slot of the gap is still empty, so the weapon from slot 7 was not moved up.
  EXPECT_EQ(f.Get32(at::Weapon(2, 0)), 0);
  for (int i = 0; i < kItemSlotCount; ++i) EXPECT_EQ(f.Get32(at::kItems + 4 * i), 100 + i);
  for (int i = 0; i < kStageSelectCount; ++i) {
    // A destination takes eight bytes, the key in the first four and the event in the last four.
    EXPECT_EQ(f.Get32(at::kStageSelect + 8 * i), i + 1);
    EXPECT_EQ(f.Get32(at::kStageSelect + 8 * i + 4), 2000 + i);
  }
  for (int i = 0; i < 128; ++i) {
    // Map flags take a whole byte each, unlike the game flags below, which are packed eight to a
    // byte.
    EXPECT_EQ(f.bytes[at::kMapFlags + i], i == 0 || i == 100 || i == 127 ? 1 : 0) << i;
  }
  EXPECT_EQ(std::memcmp(f.bytes.data() + at::kFlagMark, "FLAG", 4), 0);
  // Flags 0, 7 and 8: bits 0 and 7 of byte 0, bit 0 of byte 1; 7999: bit 7 of byte 999.
  EXPECT_EQ(f.bytes[at::kGameFlags], 0x81);
  EXPECT_EQ(f.bytes[at::kGameFlags + 1], 0x01);
  EXPECT_EQ(f.bytes[at::kGameFlags + 999], 0x80);
  // An assertion rather than an expectation: one misplaced bit stops the loop instead of reporting
  // up to 997 bytes.
  for (int i = 2; i < 999; ++i) ASSERT_EQ(f.bytes[at::kGameFlags + i], 0) << i;
}

// A profile laid out by hand decodes into the same fields; the bytes at 0x022 and the "FLAG"
// mark are not read.
TEST(ProfileFile, BytesLaidOutByHandDecodeFieldByField) {
  ProfileBytes f = ProfileBytes::Tagged();
  f.Put32(at::kStage, 11);
  f.Put32(at::kSong, 9);
  f.Put32(at::kX, 0x40000);
  f.Put32(at::kY, 0x1C000);
  f.Put32(at::kDirection, DirRight);
  f.Put16(at::kMaxLife, 12);
  f.Put16(at::kStars, 3);
  f.Put16(at::kLife, 8);
  // A nonzero value in the two bytes that the writer leaves at zero, to show that the decoder
  // passes over them.
  f.Put16(at::kZero, -1);
  f.Put32(at::kWeapon, 1);
  f.Put32(at::kItem, 2);
  f.Put32(at::kEquipment, EquipBarrier);
  f.Put32(at::kMoveMode, MoveNormal);
  f.Put32(at::kPlayTime, 3000);
  f.Put32(at::Weapon(0, 0), 3);
  f.Put32(at::Weapon(1, 0), 10);
  f.Put32(at::Weapon(1, 4), 77);
  // From here on the last element of each table is set, where a wrong offset or count would show.
  // Item 31 ends at 0x158, where the destinations start; the event of destination 7 ends at 0x198,
  // where the map flags start; map flag 127 is the byte before the mark, and game flag byte 999 is
  // the last of the file.
  f.Put32(at::kItems + 4 * 31, 9);
  f.Put32(at::kStageSelect + 8 * 7 + 4, 4321);
  f.bytes[at::kMapFlags + 127] = 1;
  std::memcpy(f.bytes.data() + at::kFlagMark, "XXXX", 4);
  f.bytes[at::kGameFlags + 999] = 0x80;

  // The tag is checked on its own because DecodeProfile returns just a record, with no sign of
  // whether the bytes were a profile.
  ASSERT_TRUE(HasProfileTag(f.bytes.data(), f.bytes.size()));
  const ProfileRecord r = DecodeProfile(f.bytes.data(), f.bytes.size());
  EXPECT_EQ(r.stage, 11);
  EXPECT_EQ(r.song, 9);
  EXPECT_EQ(r.x, 0x40000);
  EXPECT_EQ(r.y, 0x1C000);
  EXPECT_EQ(r.direction, DirRight);
  EXPECT_EQ(r.maxLife, 12);
  EXPECT_EQ(r.stars, 3);
  EXPECT_EQ(r.life, 8);
  EXPECT_EQ(r.selectedWeapon, 1);
  EXPECT_EQ(r.selectedItem, 2);
  EXPECT_EQ(r.equipment, EquipBarrier);
  EXPECT_EQ(r.moveMode, MoveNormal);
  EXPECT_EQ(r.playTime, 3000);
  EXPECT_EQ(r.weapons[0].type, 3);
  EXPECT_EQ(r.weapons[1].type, 10);
  EXPECT_EQ(r.weapons[1].ammo, 77);
  EXPECT_EQ(r.items[31], 9);
  EXPECT_EQ(r.stageSelect[7].event, 4321);
  EXPECT_EQ(r.mapFlags[127], 1);
  EXPECT_EQ(r.gameFlags[999], 0x80);

  // Re-encoded, only the ignored bytes differ: zero at 0x022 and the mark restored.
  uint8_t again[kProfileSize];
  // Encoding the record again catches what the field checks above leave out: a stray value decoded
  // into any other saved field would appear as a byte that differs.
  EncodeProfile(r, again);
  std::vector<uint8_t> expected = f.bytes;
  expected[at::kZero] = expected[at::kZero + 1] = 0;
  std::memcpy(expected.data() + at::kFlagMark, "FLAG", 4);
  EXPECT_EQ(std::vector<uint8_t>(again, again + kProfileSize), expected);
}

TEST(ProfileFile, AShortFileReadsZeroBeyondItsEnd) {
  ProfileBytes f = ProfileBytes::Tagged();
  // The bytes after the tag are filled with a nonzero pattern, also beyond the 100 passed as the
  // length. A decoder that ignored the length would read 0x5A there, not zero.
  for (size_t i = 8; i < f.bytes.size(); ++i) f.bytes[i] = 0x5A;
  const ProfileRecord r = DecodeProfile(f.bytes.data(), 100);
  EXPECT_EQ(r.stage, 0x5A5A5A5A);
  // Bytes 96-99 hold weapon slot 2's type; its level would start at byte 100.
  EXPECT_EQ(r.weapons[2].type, 0x5A5A5A5A);
  EXPECT_EQ(r.weapons[2].level, 0);
  for (int32_t item : r.items) EXPECT_EQ(item, 0);
  for (const StageSelectEntry& e : r.stageSelect) EXPECT_EQ(e.key, 0);
  for (uint8_t m : r.mapFlags) EXPECT_EQ(m, 0);
  for (uint8_t g : r.gameFlags) EXPECT_EQ(g, 0);
}

TEST(ProfileFile, TheTagIsTheFirstEightBytes) {
  ProfileBytes f = ProfileBytes::Tagged();
  EXPECT_TRUE(HasProfileTag(f.bytes.data(), 8));
  // The eighth byte is present in the buffer, so the refusal rests on the length passed in.
  EXPECT_FALSE(HasProfileTag(f.bytes.data(), 7)) << "too short to hold it";
  // Changes the last character of the tag alone, from '0' to '1', so a comparison of fewer than
  // eight bytes would still accept it.
  f.bytes[7] = '1';
  EXPECT_FALSE(HasProfileTag(f.bytes.data(), f.bytes.size()));
}

}  // namespace
