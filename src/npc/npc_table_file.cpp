/*
 * Converts the character type table between its column-by-column file bytes and an array of rows.
 * ColumnsFor works out where each column starts from the row count alone, and both the parser and
 * the encoder use it, so the two directions share one layout. Values are assembled byte by byte,
 * which makes the result independent of the machine's byte order and alignment. The parser also
 * range-checks each row as it is decoded; the encoder writes what it is given.
 */
#include "npc/npc_table_file.h"

#include "graphics/surface.h"

// The limit is a plain number in the header, so this stops the build if the surface table changes
// size without it.
static_assert(kNpcTableSurfaceLimit == kSurfaceCount, "a row's surface indexes the surface table");

namespace {

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Each byte is widened to unsigned before shifting, since a top byte of 0x80 or more shifted by 24
// would not fit a signed int. The bytes 2C 01 00 00 give 300.
int32_t Read32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

void Write16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

void Write32(uint8_t* p, int32_t v) {
  // Shifting the unsigned form keeps the bit pattern of negative values: -1 is written as four FF
  // bytes.
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

NpcTypeBox ReadBox(const uint8_t* p) { return {p[0], p[1], p[2], p[3]}; }

void WriteBox(uint8_t* p, const NpcTypeBox& b) {
  p[0] = b.front;
  p[1] = b.top;
  p[2] = b.back;
  p[3] = b.bottom;
}

// Byte offsets of the ten columns in a file of n rows.
struct Columns {
  size_t traits, life, surface, deathSound, hurtSound, size, exp, contactDamage, hitBox, viewBox;
};

Columns ColumnsFor(size_t n) {
  // The values follow the member order of Columns, so the two must change together. For 361 rows
  // the columns start at 0, 722, 1444, 1805, 2166, 2527, 2888, 4332, 5776 and 7220, and end at
  // 8664.
  return {0, 2 * n, 4 * n, 5 * n, 6 * n, 7 * n, 8 * n, 12 * n, 16 * n, 20 * n};
}

}  // namespace

// Only upper limits are tested because the fields are unsigned. The first bad field is the one
// reported, and *error is written only on failure, when it must not be null.
bool CheckNpcTypeInfo(const NpcTypeInfo& row, size_t type, std::string* error) {
  const char* field = nullptr;
  int value = 0, limit = 0;
  if (row.surface >= kNpcTableSurfaceLimit) {
    field = "surface", value = row.surface, limit = kNpcTableSurfaceLimit;
  } else if (row.hurtSound >= kNpcTableSoundLimit) {
    field = "hurtSound", value = row.hurtSound, limit = kNpcTableSoundLimit;
  } else if (row.deathSound >= kNpcTableSoundLimit) {
    field = "deathSound", value = row.deathSound, limit = kNpcTableSoundLimit;
  } else if (row.size >= kNpcTableSizeLimit) {
    field = "size", value = row.size, limit = kNpcTableSizeLimit;
  } else {
    return true;
  }
  *error = "type " + std::to_string(type) + ": " + field + " " + std::to_string(value) +
           " is out of range (0 to " + std::to_string(limit - 1) + ")";
  return false;
}

bool ParseNpcTable(const uint8_t* data, size_t size, NpcTypeInfo* rows, size_t capacity,
                   size_t* row_count, std::string* error) {
  *row_count = 0;
  // The division drops a partial last row, so n also fixes the column starts: extra bytes at the
  // end do not move them.
  size_t n = NpcTableRowCount(size);
  if (n < kNpcTypeCount) {
    *error = std::to_string(size) + " bytes hold " + std::to_string(n) + " rows; the table needs " +
             std::to_string(kNpcTypeCount) + " (" +
             std::to_string(kNpcTypeCount * kNpcTableRowBytes) + " bytes)";
    return false;
  }
  if (n > capacity) {
    *error = "the table holds " + std::to_string(n) + " rows, more than the " +
             std::to_string(capacity) + " there is room for";
    return false;
  }
  // Every offset below is under 24 * n <= size.
  Columns c = ColumnsFor(n);
  for (size_t i = 0; i < n; ++i) {
    NpcTypeInfo& r = rows[i];
    r.traits = Read16(data + c.traits + 2 * i);
    r.life = Read16(data + c.life + 2 * i);
    r.surface = data[c.surface + i];
    r.deathSound = data[c.deathSound + i];
    r.hurtSound = data[c.hurtSound + i];
    r.size = data[c.size + i];
    r.exp = Read32(data + c.exp + 4 * i);
    r.contactDamage = Read32(data + c.contactDamage + 4 * i);
    r.hitBox = ReadBox(data + c.hitBox + 4 * i);
    r.viewBox = ReadBox(data + c.viewBox + 4 * i);
    // Rows up to and including the bad one have already been written to `rows`, but *row_count is
    // still 0. Callers must go by the count, not by the array's contents.
    if (!CheckNpcTypeInfo(r, i, error)) return false;
  }
  *row_count = n;
  return true;
}

// Makes no range check, so rows that must load again should pass CheckNpcTypeInfo first.
// ParseNpcTable will also refuse the result if count is below kNpcTypeCount.
std::vector<uint8_t> EncodeNpcTable(const NpcTypeInfo* rows, size_t count) {
  std::vector<uint8_t> out(count * kNpcTableRowBytes);
  uint8_t* data = out.data();
  Columns c = ColumnsFor(count);
  for (size_t i = 0; i < count; ++i) {
    const NpcTypeInfo& r = rows[i];
    Write16(data + c.traits + 2 * i, r.traits);
    Write16(data + c.life + 2 * i, r.life);
    data[c.surface + i] = r.surface;
    data[c.deathSound + i] = r.deathSound;
    data[c.hurtSound + i] = r.hurtSound;
    data[c.size + i] = r.size;
    Write32(data + c.exp + 4 * i, r.exp);
    Write32(data + c.contactDamage + 4 * i, r.contactDamage);
    WriteBox(data + c.hitBox + 4 * i, r.hitBox);
    WriteBox(data + c.viewBox + 4 * i, r.viewBox);
  }
  return out;
}
