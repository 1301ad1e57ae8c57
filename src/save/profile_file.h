// The saved game's file: 1540 bytes, little-endian, signed integers, at fixed offsets. The
// record holds the fields as they are read; turning it into bytes and back is all this file
// does, so the layout lives in one place.
//
//   0x000  8     tag "Ma041220" (no terminator)
//   0x008  4     stage number            0x00C  4  song playing
//   0x010  4     player x (subpixels)    0x014  4  player y
//   0x018  4     player direction
//   0x01C  2     maximum life            0x01E  2  stars          0x020  2  life
//   0x022  2     zero (ignored on reading)
//   0x024  4     selected weapon slot    0x028  4  selected item slot
//   0x02C  4     equipment bits          0x030  4  move mode
//   0x034  4     play time (frames of the action mode)
//   0x038  160   weapon list: 8 slots of type, level, experience, maximum ammo, ammo
//   0x0D8  128   item list: 32 item numbers
//   0x158  64    stage-select list: 8 entries of key, event
//   0x198  128   map flags, one byte per stage number
//   0x218  4     the characters "FLAG" (ignored on reading)
//   0x21C  1000  game flags, bit n % 8 of byte n / 8
#pragma once

#include <cstddef>
#include <cstdint>

#include "player/weapons.h"
#include "screens/item_list.h"
#include "screens/stage_select_list.h"
#include "script/flags.h"
#include "world/map_system.h"

constexpr size_t kProfileSize = 1540;
constexpr size_t kProfileTagSize = 8;
extern const char kProfileTag[kProfileTagSize + 1];

struct ProfileRecord {
  int32_t stage;
  int32_t song;
  int32_t x;
  int32_t y;
  int32_t direction;
  int16_t maxLife;
  int16_t stars;
  int16_t life;
  int32_t selectedWeapon;
  int32_t selectedItem;
  uint32_t equipment;
  int32_t moveMode;
  int32_t playTime;
  WeaponSlot weapons[kWeaponSlotCount];
  int32_t items[kItemSlotCount];
  StageSelectEntry stageSelect[kStageSelectCount];
  uint8_t mapFlags[kMapFlagCount];
  uint8_t gameFlags[kGameFlagCount / 8];
};

// The 1540 bytes of a record: the tag, the fields, zero at 0x022 and "FLAG" at 0x218.
void EncodeProfile(const ProfileRecord& record, uint8_t out[kProfileSize]);
// Whether the first bytes are the tag (false when there are fewer than 8).
bool HasProfileTag(const uint8_t* bytes, size_t size);
// The record from up to 1540 bytes; fields beyond `size` read as zero.
ProfileRecord DecodeProfile(const uint8_t* bytes, size_t size);
