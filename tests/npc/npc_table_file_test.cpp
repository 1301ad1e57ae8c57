// The binary type table: column layout, the writer against the reader, and what is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "npc/npc_table_file.h"

namespace {

constexpr size_t N = kNpcTypeCount;

void Put16(std::vector<uint8_t>& f, size_t at, uint16_t v) {
  f[at] = static_cast<uint8_t>(v);
  f[at + 1] = static_cast<uint8_t>(v >> 8);
}

void Put32(std::vector<uint8_t>& f, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A file of `rows` rows built byte by byte at the documented column offsets, with distinct
// values in type 1 and the last type and zeros elsewhere.
std::vector<uint8_t> HandBuiltFile(size_t rows) {
  std::vector<uint8_t> f(rows * 24, 0);
  size_t last = rows - 1;
  Put16(f, 0 + 2 * 1, 0x8021);              // traits
  Put16(f, 2 * rows + 2 * 1, 65535);        // life
  f[4 * rows + 1] = 23;                     // surface
  f[5 * rows + 1] = 7;                      // deathSound
  f[6 * rows + 1] = 159;                    // hurtSound
  f[7 * rows + 1] = 3;                      // size
  Put32(f, 8 * rows + 4 * 1, 0xFFFFFFFE);   // exp -2
  Put32(f, 12 * rows + 4 * 1, 0x01020304);  // contactDamage
  f[16 * rows + 4 + 0] = 200;               // hitBox front
  f[16 * rows + 4 + 1] = 1;
  f[16 * rows + 4 + 2] = 2;
  f[16 * rows + 4 + 3] = 255;
  f[20 * rows + 4 + 0] = 9;  // viewBox
  f[20 * rows + 4 + 1] = 10;
  f[20 * rows + 4 + 2] = 11;
  f[20 * rows + 4 + 3] = 12;

  Put16(f, 2 * last, 0x1234);
  Put16(f, 2 * rows + 2 * last, 300);
  f[4 * rows + last] = 39;
  f[5 * rows + last] = 1;
  f[6 * rows + last] = 2;
  f[7 * rows + last] = 1;
  Put32(f, 8 * rows + 4 * last, 2147483647);
  Put32(f, 12 * rows + 4 * last, 0x80000000);
  f[16 * rows + 4 * last + 3] = 4;
  f[20 * rows + 4 * last] = 5;
  return f;
}

TEST(NpcTableFile, ReadsEveryColumnFromItsOffset) {
  std::vector<uint8_t> f = HandBuiltFile(N);
  std::vector<NpcTypeInfo> rows(N);
  size_t count = 0;
  std::string error;
  ASSERT_TRUE(ParseNpcTable(f.data(), f.size(), rows.data(), rows.size(), &count, &error)) << error;
  EXPECT_EQ(count, N);

  const NpcTypeInfo& a = rows[1];
  EXPECT_EQ(a.traits, 0x8021);
  EXPECT_EQ(a.life, 65535);  // unsigned, not -1
  EXPECT_EQ(a.surface, 23);
  EXPECT_EQ(a.deathSound, 7);  // the death column comes first in the file
  EXPECT_EQ(a.hurtSound, 159);
  EXPECT_EQ(a.size, 3);
  EXPECT_EQ(a.exp, -2);
  EXPECT_EQ(a.contactDamage, 0x01020304);
  EXPECT_EQ(a.hitBox.front, 200);  // box bytes are unsigned
  EXPECT_EQ(a.hitBox.top, 1);
  EXPECT_EQ(a.hitBox.back, 2);
  EXPECT_EQ(a.hitBox.bottom, 255);
  EXPECT_EQ(a.viewBox.front, 9);
  EXPECT_EQ(a.viewBox.top, 10);
  EXPECT_EQ(a.viewBox.back, 11);
  EXPECT_EQ(a.viewBox.bottom, 12);

  const NpcTypeInfo& z = rows[N - 1];
  EXPECT_EQ(z.traits, 0x1234);
  EXPECT_EQ(z.life, 300);
  EXPECT_EQ(z.surface, 39);
  EXPECT_EQ(z.deathSound, 1);
  EXPECT_EQ(z.hurtSound, 2);
  EXPECT_EQ(z.size, 1);
  EXPECT_EQ(z.exp, 2147483647);
  EXPECT_EQ(z.contactDamage, INT32_MIN);
  EXPECT_EQ(z.hitBox.bottom, 4);
  EXPECT_EQ(z.viewBox.front, 5);

  const NpcTypeInfo& zero = rows[0];
  EXPECT_EQ(zero.traits | zero.life | zero.surface | zero.exp | zero.hitBox.front, 0);
}

TEST(NpcTableFile, WriterPutsEveryByteWhereTheReaderFindsIt) {
  // 362 rows: the column offsets follow the row count, not a fixed 361.
  for (size_t rows_in_file : {N, N + 1}) {
    SCOPED_TRACE(rows_in_file);
    std::vector<uint8_t> f = HandBuiltFile(rows_in_file);
    std::vector<NpcTypeInfo> rows(rows_in_file);
    size_t count = 0;
    std::string error;
    ASSERT_TRUE(ParseNpcTable(f.data(), f.size(), rows.data(), rows.size(), &count, &error))
        << error;
    ASSERT_EQ(count, rows_in_file);
    EXPECT_EQ(EncodeNpcTable(rows.data(), count), f);
  }
}

TEST(NpcTableFile, RowCountFollowsTheSizeAndIgnoresTrailingBytes) {
  struct Case {
    size_t size;
    size_t capacity;
    bool ok;
    size_t rows;
  } cases[] = {
      {0, N, false, 0},
      {23, N, false, 0},
      {24, N, false, 0},
      {24 * N - 1, N, false, 0},  // one byte short of the last row
      {24 * N, N, true, N},
      {24 * N + 23, N, true, N},           // a partial row after the last is ignored
      {24 * (N + 1), N + 1, true, N + 1},  // more rows than types are kept
      {24 * (N + 1), N, false, 0},         // but never written past the caller's room
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // Exactly the file's bytes on the heap, so a read past the end is caught by the sanitizer.
    std::vector<uint8_t> f(c.size, 0);
    std::vector<NpcTypeInfo> rows(c.capacity);
    size_t count = 99;
    std::string error;
    EXPECT_EQ(ParseNpcTable(f.data(), f.size(), rows.data(), rows.size(), &count, &error), c.ok);
    EXPECT_EQ(count, c.rows);
    EXPECT_EQ(error.empty(), c.ok) << error;
  }
}

TEST(NpcTableFile, TrailingBytesDoNotShiftTheColumns) {
  std::vector<uint8_t> f = HandBuiltFile(N);
  f.insert(f.end(), 23, 0xAA);
  std::vector<NpcTypeInfo> rows(N);
  size_t count = 0;
  std::string error;
  ASSERT_TRUE(ParseNpcTable(f.data(), f.size(), rows.data(), rows.size(), &count, &error));
  EXPECT_EQ(rows[1].life, 65535);
  EXPECT_EQ(rows[N - 1].viewBox.front, 5);
}

TEST(NpcTableFile, RefusesIndicesOutsideTheGamesTables) {
  struct Case {
    size_t column_start;  // in rows
    uint8_t value;
    const char* message;
  } cases[] = {
      {4, 40, "type 200: surface 40 is out of range (0 to 39)"},
      {5, 160, "type 200: deathSound 160 is out of range (0 to 159)"},
      {6, 255, "type 200: hurtSound 255 is out of range (0 to 159)"},
      {7, 4, "type 200: size 4 is out of range (0 to 3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<uint8_t> f(24 * N, 0);
    f[c.column_start * N + 200] = c.value;
    std::vector<NpcTypeInfo> rows(N);
    size_t count = 0;
    std::string error;
    EXPECT_FALSE(ParseNpcTable(f.data(), f.size(), rows.data(), rows.size(), &count, &error));
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(error, c.message);
    // The highest legal value passes.
    f[c.column_start * N + 200] = c.value == 255 ? 159 : c.value - 1;
    EXPECT_TRUE(ParseNpcTable(f.data(), f.size(), rows.data(), rows.size(), &count, &error));
  }
}

}  // namespace
