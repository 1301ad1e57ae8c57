// Profiles written byte by byte at the offsets of the file's table, independently of the
// game's own writer, and read back the same way.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

struct ProfileBytes {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(1540, 0);

  // The tag, "FLAG" at 0x218, the rest zero.
  static ProfileBytes Tagged();
  void Put32(size_t at, int32_t v);
  void Put16(size_t at, int16_t v);
  int32_t Get32(size_t at) const;
  int16_t Get16(size_t at) const;
};

// Offsets of the table.
namespace profile_at {
constexpr size_t kTag = 0x000, kStage = 0x008, kSong = 0x00C, kX = 0x010, kY = 0x014,
                 kDirection = 0x018, kMaxLife = 0x01C, kStars = 0x01E, kLife = 0x020, kZero = 0x022,
                 kWeapon = 0x024, kItem = 0x028, kEquipment = 0x02C, kMoveMode = 0x030,
                 kPlayTime = 0x034, kWeapons = 0x038, kItems = 0x0D8, kStageSelect = 0x158,
                 kMapFlags = 0x198, kFlagMark = 0x218, kGameFlags = 0x21C;
// Field f (0 type, 1 level, 2 experience, 3 maximum ammunition, 4 ammunition) of weapon slot i.
constexpr size_t Weapon(int i, int f) { return kWeapons + 20 * i + 4 * f; }
}  // namespace profile_at
