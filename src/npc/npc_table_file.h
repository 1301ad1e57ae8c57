// The character type table file npc.tbl: one NpcTypeInfo row per character type, stored as ten
// columns one after another (each column one value per row, in type order), little-endian, no
// header. With N rows the columns start at byte 0 (traits, 2 bytes each), 2N (life, 2), 4N
// (surface, 1), 5N (deathSound, 1), 6N (hurtSound, 1), 7N (size, 1), 8N (exp, 4), 12N
// (contactDamage, 4), 16N (hitBox, 4) and 20N (viewBox, 4); N is the file size divided by 24, and
// bytes after 24 * N are ignored. Note that the death sound column comes before the hurt sound.
//
// This file only converts between bytes and rows; the table the game holds is loaded elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Property bits of a character, as the table and the entity files give them.
enum NpcTrait : uint16_t {
  TraitSolidSoft = 0x0001,            // the player is pushed out of its box
  TraitIgnoreStopTiles = 0x0002,      // passes tile attribute 0x44, which stops characters
  TraitBlocksBullets = 0x0004,        // a bullet touching it is spent without harming it
  TraitIgnoreMap = 0x0008,            // no map collision at all
  TraitSpringyTop = 0x0010,           // throws a player landing on it upwards
  TraitShootable = 0x0020,            // bullets damage it
  TraitSolidHard = 0x0040,            // solid body with the hard rules
  TraitHurtsMovingSide = 0x0080,      // hurts the player only on the side it moves towards
  TraitEventOnTouch = 0x0100,         // touching it starts its event
  TraitEventOnDeath = 0x0200,         // running out of life starts its event instead of dying
  TraitUnused = 0x0400,               // no effect
  TraitAppearWhenFlagSet = 0x0800,    // placed at stage load only when its flag is set
  TraitFaceRight = 0x1000,            // placed facing right
  TraitInteractive = 0x2000,          // inspecting it starts its event; it never hurts
  TraitAppearWhenFlagClear = 0x4000,  // placed at stage load only when its flag is clear
  TraitShowDamage = 0x8000,           // shows floating damage numbers
};

// Extents from a character's centre in pixels. Front is the side it faces.
struct NpcTypeBox {
  uint8_t front;
  uint8_t top;
  uint8_t back;
  uint8_t bottom;
};

// One row of the type table: what every new character of the type starts with.
struct NpcTypeInfo {
  uint16_t traits;
  uint16_t life;
  uint8_t surface;  // SurfaceId of the sprite sheet
  uint8_t hurtSound;
  uint8_t deathSound;
  uint8_t size;  // 0 to 3: smoke at death and the map-collision neighbourhood
  int32_t exp;
  int32_t contactDamage;
  NpcTypeBox hitBox;
  NpcTypeBox viewBox;
};

// Bytes one row takes in the file, all columns together.
constexpr size_t kNpcTableRowBytes = 24;
// Types that have a behaviour routine (0 to 360); a table must have a row for each.
constexpr size_t kNpcTypeCount = 361;
// Value limits a row must keep, because they index the game's own tables: the surface table,
// the sound-effect slots (SoundId 0 to 159) and the four character sizes.
constexpr int kNpcTableSurfaceLimit = 40;
constexpr int kNpcTableSoundLimit = 160;
constexpr int kNpcTableSizeLimit = 4;

// Rows a table file of `size` bytes holds.
constexpr size_t NpcTableRowCount(size_t size) { return size / kNpcTableRowBytes; }

// Reads every row of a table file held in `data` into `rows`, which has room for `capacity`
// rows, and sets *row_count. Fails with a reason, leaving *row_count at 0, when the file holds
// fewer than kNpcTypeCount rows, more rows than `capacity`, or a row whose surface, sounds or
// size are outside their limits. Reads nothing past data + size.
bool ParseNpcTable(const uint8_t* data, size_t size, NpcTypeInfo* rows, size_t capacity,
                   size_t* row_count, std::string* error);

// Checks one row's indices; false with a reason naming `type` when one is out of range.
bool CheckNpcTypeInfo(const NpcTypeInfo& row, size_t type, std::string* error);

// The file bytes of `count` rows: 24 * count bytes, the layout above.
std::vector<uint8_t> EncodeNpcTable(const NpcTypeInfo* rows, size_t count);
