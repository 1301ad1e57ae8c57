/*
 * Turns a ProfileRecord into the bytes of a saved game and back, one field at a time through the
 * offset constants, so the struct's padding and the machine's byte order stay out of the file.
 * EncodeProfile and DecodeProfile must change together, as both rely on the same offsets. Decoding
 * checks neither the tag nor any range: ReadProfile calls HasProfileTag before it and MendProfile
 * after it.
 */
#include "save/profile_file.h"

#include <cstring>

const char kProfileTag[kProfileTagSize + 1] = "Ma041220";

namespace {

constexpr size_t kStageAt = 0x008;
constexpr size_t kSongAt = 0x00C;
constexpr size_t kXAt = 0x010;
constexpr size_t kYAt = 0x014;
constexpr size_t kDirectionAt = 0x018;
constexpr size_t kMaxLifeAt = 0x01C;
constexpr size_t kStarsAt = 0x01E;
constexpr size_t kLifeAt = 0x020;
constexpr size_t kSelectedWeaponAt = 0x024;
constexpr size_t kSelectedItemAt = 0x028;
constexpr size_t kEquipmentAt = 0x02C;
constexpr size_t kMoveModeAt = 0x030;
constexpr size_t kPlayTimeAt = 0x034;
constexpr size_t kWeaponsAt = 0x038;
constexpr size_t kItemsAt = 0x0D8;
constexpr size_t kStageSelectAt = 0x158;
constexpr size_t kMapFlagsAt = 0x198;
constexpr size_t kFlagMarkAt = 0x218;
constexpr size_t kGameFlagsAt = 0x21C;
// Each block must end where the next begins: 0x038 plus 8 slots of 5 four-byte fields (160 bytes)
// is 0x0D8. A changed slot count stops the build here instead of shifting old saves.
static_assert(kWeaponsAt + kWeaponSlotCount * 5 * 4 == kItemsAt);
static_assert(kItemsAt + kItemSlotCount * 4 == kStageSelectAt);
static_assert(kStageSelectAt + kStageSelectCount * 8 == kMapFlagsAt);
static_assert(kMapFlagsAt + kMapFlagCount == kFlagMarkAt);
static_assert(kGameFlagsAt + kGameFlagCount / 8 == kProfileSize);

// Low byte first: 1540 (0x604) is stored as 04 06 00 00. Negative values arrive modulo 2^32, so -1
// becomes four FF bytes and Get32 returns -1.
void Put32(uint8_t* out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(uint8_t* out, size_t at, uint16_t v) {
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}
int32_t Get32(const uint8_t* in, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
  return static_cast<int32_t>(v);
}
int16_t Get16(const uint8_t* in, size_t at) {
  // The narrowing cast restores the sign: FF FF joins to 65535 and becomes -1.
  return static_cast<int16_t>(in[at] | in[at + 1] << 8);
}

}  // namespace

void EncodeProfile(const ProfileRecord& r, uint8_t out[kProfileSize]) {
  // Clears the two bytes at 0x022, which no field below writes.
  std::memset(out, 0, kProfileSize);
  std::memcpy(out, kProfileTag, kProfileTagSize);
  Put32(out, kStageAt, r.stage);
  Put32(out, kSongAt, r.song);
  Put32(out, kXAt, r.x);
  Put32(out, kYAt, r.y);
  Put32(out, kDirectionAt, r.direction);
  Put16(out, kMaxLifeAt, r.maxLife);
  Put16(out, kStarsAt, r.stars);
  Put16(out, kLifeAt, r.life);
  Put32(out, kSelectedWeaponAt, r.selectedWeapon);
  Put32(out, kSelectedItemAt, r.selectedItem);
  Put32(out, kEquipmentAt, r.equipment);
  Put32(out, kMoveModeAt, r.moveMode);
  Put32(out, kPlayTimeAt, r.playTime);
  for (int i = 0; i < kWeaponSlotCount; ++i) {
    const WeaponSlot& w = r.weapons[i];
    // Five fields of 4 bytes make 20 per slot, so slot 2 starts at 0x038 + 40 = 0x060.
    const size_t at = kWeaponsAt + i * 20;
    Put32(out, at, w.type);
    Put32(out, at + 4, w.level);
    Put32(out, at + 8, w.exp);
    Put32(out, at + 12, w.maxAmmo);
    Put32(out, at + 16, w.ammo);
  }
  for (int i = 0; i < kItemSlotCount; ++i) Put32(out, kItemsAt + i * 4, r.items[i]);
  for (int i = 0; i < kStageSelectCount; ++i) {
    Put32(out, kStageSelectAt + i * 8, r.stageSelect[i].key);
    Put32(out, kStageSelectAt + i * 8 + 4, r.stageSelect[i].event);
  }
  std::memcpy(out + kMapFlagsAt, r.mapFlags, sizeof r.mapFlags);
  std::memcpy(out + kFlagMarkAt, "FLAG", 4);
  std::memcpy(out + kGameFlagsAt, r.gameFlags, sizeof r.gameFlags);
}

bool HasProfileTag(const uint8_t* bytes, size_t size) {
  // The size is tested first so that memcmp cannot read past a short buffer.
  return size >= kProfileTagSize && std::memcmp(bytes, kProfileTag, kProfileTagSize) == 0;
}

ProfileRecord DecodeProfile(const uint8_t* bytes, size_t size) {
  uint8_t in[kProfileSize] = {};
  // The zeroed full-size copy lets the reads below use fixed offsets without checking `size`;
  // bytes past 1540 are ignored.
  std::memcpy(in, bytes, size < kProfileSize ? size : kProfileSize);
  ProfileRecord r = {};
  r.stage = Get32(in, kStageAt);
  r.song = Get32(in, kSongAt);
  r.x = Get32(in, kXAt);
  r.y = Get32(in, kYAt);
  r.direction = Get32(in, kDirectionAt);
  r.maxLife = Get16(in, kMaxLifeAt);
  r.stars = Get16(in, kStarsAt);
  r.life = Get16(in, kLifeAt);
  r.selectedWeapon = Get32(in, kSelectedWeaponAt);
  r.selectedItem = Get32(in, kSelectedItemAt);
  r.equipment = static_cast<uint32_t>(Get32(in, kEquipmentAt));
  r.moveMode = Get32(in, kMoveModeAt);
  r.playTime = Get32(in, kPlayTimeAt);
  for (int i = 0; i < kWeaponSlotCount; ++i) {
    WeaponSlot& w = r.weapons[i];
    const size_t at = kWeaponsAt + i * 20;
    w.type = Get32(in, at);
    w.level = Get32(in, at + 4);
    w.exp = Get32(in, at + 8);
    w.maxAmmo = Get32(in, at + 12);
    w.ammo = Get32(in, at + 16);
  }
  for (int i = 0; i < kItemSlotCount; ++i) r.items[i] = Get32(in, kItemsAt + i * 4);
  for (int i = 0; i < kStageSelectCount; ++i) {
    r.stageSelect[i].key = Get32(in, kStageSelectAt + i * 8);
    r.stageSelect[i].event = Get32(in, kStageSelectAt + i * 8 + 4);
  }
  std::memcpy(r.mapFlags, in + kMapFlagsAt, sizeof r.mapFlags);
  std::memcpy(r.gameFlags, in + kGameFlagsAt, sizeof r.gameFlags);
  return r;
}
