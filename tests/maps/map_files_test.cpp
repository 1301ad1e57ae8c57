// The map and attribute readers: what they accept, and that a refused file changes nothing.
#include "world/map_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The dimensions and the number of tile bytes are separate arguments, so a header can promise more
// tiles than follow: 3 x 2 with five tiles makes a truncated file.
std::vector<uint8_t> MapBytes(const char* tag, int16_t w, int16_t h, size_t tiles,
                              uint8_t tag_byte = 0) {
  // The high bytes are taken from an unsigned copy, so a negative size keeps its bit pattern: -1
  // is stored as FF FF, low byte first.
  std::vector<uint8_t> b = {uint8_t(tag[0]),   uint8_t(tag[1]),          uint8_t(tag[2]),
                            tag_byte,          uint8_t(w & 0xFF),        uint8_t(uint16_t(w) >> 8),
                            uint8_t(h & 0xFF), uint8_t(uint16_t(h) >> 8)};
  // The factor is odd, so 256 tiles in a row all differ and a shifted or swapped read is noticed.
  // The first three are 1, 38 and 75.
  for (size_t i = 0; i < tiles; ++i) b.push_back(uint8_t(i * 37 + 1));
  return b;
}

// An open file holding `bytes`, positioned at its start.
FILE* FileOf(const std::vector<uint8_t>& bytes) {
  FILE* f = std::tmpfile();
  // An empty vector may hand out a null pointer, so nothing is written for it and the file stays
  // empty.
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

struct MapLoad {
  bool ok;
  MapFileHeader header;
  std::vector<uint8_t> tiles;
  std::string error;
};

// Runs the in-memory and the file reader on the same bytes; both must agree.
MapLoad LoadBoth(const std::vector<uint8_t>& bytes, int32_t capacity) {
  // The starting values are ones the tests can recognise afterwards: a width of -7 or a tile of
  // 0xEE means that the reader did not write there.
  MapLoad a{false, {-7, -7, 0xEE}, std::vector<uint8_t>(capacity, 0xEE), ""};
  MapLoad b = a;
  const char* why = "";
  a.ok = ParseMapFile(bytes.data(), bytes.size(), a.tiles.data(), capacity, &a.header, &why);
  // The reason is copied before the file reader reuses the same pointer; on success it is replaced
  // by an empty text, so the two results can be compared either way.
  a.error = a.ok ? "" : why;
  FILE* f = FileOf(bytes);
  b.ok = ReadMapFile(f, b.tiles.data(), capacity, &b.header, &why);
  b.error = b.ok ? "" : why;
  std::fclose(f);
  EXPECT_EQ(a.ok, b.ok);
  EXPECT_EQ(a.error, b.error);
  // Compares the full buffers, including the part beyond the map's tiles.
  EXPECT_EQ(a.tiles, b.tiles);
  EXPECT_EQ(a.header.width, b.header.width);
  EXPECT_EQ(a.header.height, b.header.height);
  return a;
}

TEST(MapFile, ReadsTilesRowByRowAndKeepsTheTagByte) {
  std::vector<uint8_t> bytes = MapBytes("PXM", 3, 2, 6, 0x5A);
  bytes.push_back(0x99);  // trailing bytes are ignored
  MapLoad m = LoadBoth(bytes, 16);
  ASSERT_TRUE(m.ok) << m.error;
  EXPECT_EQ(m.header.width, 3);
  EXPECT_EQ(m.header.height, 2);
  EXPECT_EQ(m.header.tagByte, 0x5A);
  // Tile data starts right after the 8-byte header, so tile i is file byte 8 + i.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.tiles[i], bytes[8 + i]) << i;
  EXPECT_EQ(m.tiles[6], 0xEE) << "nothing beyond width x height is written";
}

TEST(MapFile, AcceptsTheFullBufferAndEmptyMaps) {
  // 640 x 480 is 307200 tiles, which fills the game's buffer exactly; the limit itself must be
  // accepted.
  MapLoad full = LoadBoth(MapBytes("PXM", 640, 480, MapTileCapacity), MapTileCapacity);
  EXPECT_TRUE(full.ok) << full.error;
  // A width of 0 makes 0 x 5 = 0 tiles, so a file that is a header and nothing more is complete.
  MapLoad empty = LoadBoth(MapBytes("PXM", 0, 5, 0), 4);
  EXPECT_TRUE(empty.ok) << empty.error;
  EXPECT_EQ(empty.tiles, std::vector<uint8_t>(4, 0xEE));
}

TEST(MapFile, RefusesBadFilesWithoutTouchingTheBuffer) {
  // Several cases fix the order of the checks. With -2 x -2 the product is 4, which matches the
  // tiles present and fits in 16, so the signs must be tested one by one. The 641 x 480 file
  // carries no tiles at all, yet the expected reason is the buffer and not the missing data, so
  // capacity is judged first.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int32_t capacity;
    const char* error;
  } cases[] = {
      {"empty file", {}, 16, "shorter than the 8-byte map header"},
      {"short header", {'P', 'X', 'M', 0, 3}, 16, "shorter than the 8-byte map header"},
      {"wrong tag", MapBytes("PXE", 2, 2, 4), 16, "tag \"PXM\""},
      {"negative width", MapBytes("PXM", -1, 2, 4), 16, "negative"},
      {"negative height", MapBytes("PXM", 2, -3, 4), 16, "negative"},
      {"both negative, product positive", MapBytes("PXM", -2, -2, 4), 16, "negative"},
      {"more tiles than the buffer", MapBytes("PXM", 5, 4, 20), 16, "more tiles"},
      {"one past the game's buffer", MapBytes("PXM", 641, 480, 0), MapTileCapacity, "more tiles"},
      {"largest dimensions", MapBytes("PXM", 32767, 32767, 0), MapTileCapacity, "more tiles"},
      {"truncated tiles", MapBytes("PXM", 3, 2, 5), 16, "ends before the last tile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapLoad m = LoadBoth(c.bytes, c.capacity);
    EXPECT_FALSE(m.ok);
    EXPECT_NE(m.error.find(c.error), std::string::npos) << m.error;
    EXPECT_EQ(m.header.width, -7);
    // The truncated case has five usable tiles, and none of them may reach the caller's buffer.
    EXPECT_EQ(m.tiles, std::vector<uint8_t>(c.capacity, 0xEE));
  }
}

TEST(MapFile, WriterOutputReadsBackAndRefusesWhatCannotLoad) {
  uint8_t tiles[12];
  for (int i = 0; i < 12; ++i) tiles[i] = uint8_t(255 - i);
  uint8_t out[32];
  size_t n = WriteMapFile({4, 3, 0x10}, tiles, out, sizeof out);
  // 8 header bytes and 4 x 3 = 12 tiles; the call with room for 19 below is one byte short.
  ASSERT_EQ(n, 20u);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 8),
            (std::vector<uint8_t>{'P', 'X', 'M', 0x10, 4, 0, 3, 0}));
  MapLoad m = LoadBoth(std::vector<uint8_t>(out, out + n), 12);
  ASSERT_TRUE(m.ok);
  EXPECT_EQ(m.tiles, std::vector<uint8_t>(tiles, tiles + 12));

  EXPECT_EQ(WriteMapFile({4, 3, 0}, tiles, out, 19), 0u) << "output too small";
  EXPECT_EQ(WriteMapFile({-1, 3, 0}, tiles, out, sizeof out), 0u);
  // 641 x 480 is 307680 tiles, more than the game holds, and it must be refused before the writer
  // reads past the 12 tiles passed in.
  EXPECT_EQ(WriteMapFile({641, 480, 0}, tiles, out, sizeof out), 0u);
}

TEST(AttributeFile, ReadsTheFirst256BytesAndRefusesShortFiles) {
  // 255 and 256 stand on either side of the required size, and 300 shows that a longer file is
  // accepted with its extra bytes left unread.
  struct Case {
    size_t size;
    bool ok;
  } cases[] = {{256, true}, {300, true}, {255, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::vector<uint8_t> bytes(c.size);
    // The exclusive or gives each of the first 256 positions its own value, so a byte read from
    // the wrong place is caught.
    for (size_t i = 0; i < c.size; ++i) bytes[i] = uint8_t(i ^ 0x5C);
    uint8_t a[MapAttributeCount], b[MapAttributeCount];
    std::fill(a, a + MapAttributeCount, 0xEE);
    std::fill(b, b + MapAttributeCount, 0xEE);
    const char* why = nullptr;
    EXPECT_EQ(ParseAttributeFile(bytes.data(), bytes.size(), a, &why), c.ok);
    FILE* f = FileOf(bytes);
    EXPECT_EQ(ReadAttributeFile(f, b, &why), c.ok);
    std::fclose(f);
    for (int i = 0; i < MapAttributeCount; ++i) {
      // After a refusal the fill value must still stand in all 256 places, since a partly copied
      // table would be as wrong as a full one.
      uint8_t want = c.ok ? uint8_t(i ^ 0x5C) : 0xEE;
      ASSERT_EQ(a[i], want) << i;
      ASSERT_EQ(b[i], want) << i;
    }
  }
}

}  // namespace
