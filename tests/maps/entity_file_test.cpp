// The entity file reader: rows decoded field by field, the array's capacity respected, and a
// refused file leaving the caller's rows as they were.
#include "npc/entity_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Masking before the cast keeps the low 16 bits of v and sends the low byte first, so signed and
// unsigned fields can share one helper: -2 goes out as FE FF and 0xFFFF as FF FF.
void Put16(std::vector<uint8_t>* b, int v) {
  b->push_back(uint8_t(v & 0xFF));
  b->push_back(uint8_t((v >> 8) & 0xFF));
}

// The header takes count while rows decides how many 12-byte rows follow, so a test can make the
// two disagree: EntityBytes(3, 2) declares three rows but is 8 + 2 x 12 = 32 bytes long.
std::vector<uint8_t> EntityBytes(int32_t count, int rows, const char* tag = "PXE") {
  std::vector<uint8_t> b = {uint8_t(tag[0]), uint8_t(tag[1]), uint8_t(tag[2]), 0};
  // The count is made unsigned before the shift, so a negative one is stored as its two's
  // complement bytes: -5 becomes FB FF FF FF.
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(count) >> (8 * i)));
  for (int k = 0; k < rows; ++k) {
    Put16(&b, k);
    Put16(&b, k + 1);
    Put16(&b, 1000 + k);
    Put16(&b, 2000 + k);
    // The remainder keeps the type within 0 to 360 for long files; row 361 starts again at 0.
    Put16(&b, k % 361);
    Put16(&b, 0x1000 | k);
  }
  return b;
}

// EntityBytes numbers its rows from 0, so an x that is still -77 cannot have come from one of its
// rows.
constexpr int kSentinel = -77;

struct EntityLoad {
  bool ok;
  EntityFileInfo info;
  std::vector<PlacedEntity> rows;
  std::string error;
};

// Runs the in-memory and the file reader on the same bytes; both must agree.
EntityLoad LoadBoth(const std::vector<uint8_t>& bytes, int32_t capacity) {
  PlacedEntity blank = {kSentinel, kSentinel, kSentinel, kSentinel, kSentinel, 0xEEEE};
  EntityLoad a{false, {kSentinel, kSentinel, 0}, std::vector<PlacedEntity>(capacity, blank), ""};
  // Copied before either reader runs, so both start from the same blank rows and header.
  EntityLoad b = a;
  const char* why = "";
  a.ok = ParseEntityFile(bytes.data(), bytes.size(), a.rows.data(), capacity, &a.info, &why);
  // Both readers report through the same pointer, so the first reason is copied out before the
  // second call can replace it.
  a.error = a.ok ? "" : why;
  FILE* f = std::tmpfile();
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  // The write leaves the position at the end, where the reader would find no bytes.
  std::rewind(f);
  b.ok = ReadEntityFile(f, b.rows.data(), capacity, &b.info, &why);
  b.error = b.ok ? "" : why;
  std::fclose(f);
  EXPECT_EQ(a.ok, b.ok);
  EXPECT_EQ(a.error, b.error);
  EXPECT_EQ(a.info.count, b.info.count);
  EXPECT_EQ(a.info.placed, b.info.placed);
  // The comparison covers the whole capacity, so a stray write past the placed rows by just one of
  // the readers shows up too.
  EXPECT_EQ(0, std::memcmp(a.rows.data(), b.rows.data(), capacity * sizeof(PlacedEntity)));
  return a;
}

TEST(EntityFile, DecodesSignedFieldsAndUnsignedTraits) {
  std::vector<uint8_t> b = {'P', 'X', 'E', 0x7F, 1, 0, 0, 0};
  // The values follow the field order x, y, flagId, eventId, type, traits. The last one tells the
  // signedness apart: read as signed it would be -1, not 0xFFFF.
  for (int v : {-1, -32768, 32767, -2, 360, 0xFFFF}) Put16(&b, v);
  EntityLoad e = LoadBoth(b, 4);
  ASSERT_TRUE(e.ok) << e.error;
  EXPECT_EQ(e.info.count, 1);
  EXPECT_EQ(e.info.placed, 1);
  EXPECT_EQ(e.info.tagByte, 0x7F);
  EXPECT_EQ(e.rows[0].x, -1);
  EXPECT_EQ(e.rows[0].y, -32768);
  EXPECT_EQ(e.rows[0].flagId, 32767);
  EXPECT_EQ(e.rows[0].eventId, -2);
  EXPECT_EQ(e.rows[0].type, 360);
  EXPECT_EQ(e.rows[0].traits, 0xFFFF);
  EXPECT_EQ(e.rows[1].x, kSentinel);
}

TEST(EntityFile, PlacesOnlyTheRowsThatFit) {
  // Here count is what the header declares and placed is that number held between 0 and capacity:
  // six rows with room for four give 6 and 4, while -5 is accepted and places none.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int32_t capacity;
    int32_t count, placed;
  } cases[] = {
      {"count 0", EntityBytes(0, 0), 4, 0, 0},
      {"all rows fit", EntityBytes(3, 3), 4, 3, 3},
      {"more rows than room", EntityBytes(6, 6), 4, 6, 4},
      {"the game's capacity", EntityBytes(400, 400), EntityRowCapacity, 400, EntityRowCapacity},
      {"negative count", EntityBytes(-5, 2), 4, -5, 0},
      {"most negative count", EntityBytes(INT32_MIN, 0), 4, INT32_MIN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntityLoad e = LoadBoth(c.bytes, c.capacity);
    ASSERT_TRUE(e.ok) << e.error;
    EXPECT_EQ(e.info.count, c.count);
    EXPECT_EQ(e.info.placed, c.placed);
    for (int k = 0; k < c.capacity; ++k) {
      if (k < c.placed) {
        EXPECT_EQ(e.rows[k].x, k);
        EXPECT_EQ(e.rows[k].eventId, 2000 + k);
        EXPECT_EQ(e.rows[k].traits, 0x1000 | k);
      } else {
        EXPECT_EQ(e.rows[k].x, kSentinel) << "row " << k << " was written";
      }
    }
  }
}

TEST(EntityFile, RefusesBadFilesWithoutTouchingTheRows) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"empty file", {}, "shorter than the 8-byte"},
      {"short header", {'P', 'X', 'E', 0, 1, 0}, "shorter than the 8-byte"},
      {"wrong tag", EntityBytes(1, 1, "PXM"), "tag \"PXE\""},
      {"a row missing", EntityBytes(3, 2), "ends before the last row"},
      {"half a row",
       [] {
         std::vector<uint8_t> b = EntityBytes(1, 1);
         // Cuts the 20-byte file to 14, leaving 6 of the row's 12 bytes.
         b.resize(b.size() - 6);
         return b;
       }(),
       "ends before the last row"},
      {"count far beyond the file", EntityBytes(INT32_MAX, 3), "ends before the last row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntityLoad e = LoadBoth(c.bytes, 4);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.error.find(c.error), std::string::npos) << e.error;
    // A refusal must leave the info struct alone as well as the rows.
    EXPECT_EQ(e.info.count, kSentinel);
    for (const PlacedEntity& r : e.rows) EXPECT_EQ(r.x, kSentinel);
  }
}

TEST(EntityFile, WriterOutputReadsBack) {
  PlacedEntity rows[2] = {{-3, 7, -1, 400, 360, 0x8800}, {32767, -32768, 7999, -9, 0, 0xFFFF}};
  uint8_t out[64];
  ASSERT_EQ(GetEntityFileSize(2), 32u);
  // Two rows need 8 + 2 x 12 = 32 bytes, so 31 is the largest size that must fail; failure is
  // reported as 0 bytes written.
  EXPECT_EQ(WriteEntityFile(rows, 2, 0, out, 31), 0u) << "output too small";
  EXPECT_EQ(WriteEntityFile(rows, -1, 0, out, sizeof out), 0u);
  size_t n = WriteEntityFile(rows, 2, 0x20, out, sizeof out);
  ASSERT_EQ(n, 32u);
  EntityLoad e = LoadBoth(std::vector<uint8_t>(out, out + n), 2);
  ASSERT_TRUE(e.ok) << e.error;
  EXPECT_EQ(e.info.tagByte, 0x20);
  EXPECT_EQ(0, std::memcmp(e.rows.data(), rows, sizeof rows));
}

}  // namespace
