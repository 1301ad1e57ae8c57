/*
 * Converts stage maps and attribute tables between their file bytes and the caller's storage. A
 * map's header goes through ParseMapHeader whether it comes from memory or an open file, and the
 * tile count it approves is compared with the bytes that remain before a tile is copied. The
 * attribute reader likewise fills a raw buffer and hands it to the memory parser. Readers fail
 * with false and a pointer to a string literal, so the caller frees nothing; writers fail with 0.
 */
#include "world/map_files.h"

#include <cstring>

namespace {

// Low byte first, whatever the machine's own order: 0x40 0x01 gives 0x0140, or 320. 0xFF 0xFF
// gives -1, which is how a negative dimension reaches the header check.
int16_t ReadI16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

void PutI16(uint8_t* p, int16_t v) {
  p[0] = static_cast<uint8_t>(v & 0xFF);
  p[1] = static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}

// Bytes left from the file's current position to its end, or -1 when it can't be told.
long BytesLeft(FILE* file) {
  // The position is noted and put back, so that ReadMapFile goes on reading at the first tile.
  long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
  long end = std::ftell(file);
  if (std::fseek(file, here, SEEK_SET) != 0 || end < here) return -1;
  return end - here;
}

}  // namespace

size_t GetMapFileSize(int16_t width, int16_t height) {
  if (width < 0 || height < 0) return 0;
  return MapFileHeaderSize + static_cast<size_t>(width) * static_cast<size_t>(height);
}

bool ParseMapHeader(const uint8_t* data, size_t size, int32_t capacity, MapFileHeader* out,
                    const char** error) {
  if (size < MapFileHeaderSize) {
    *error = "the file is shorter than the 8-byte map header";
    return false;
  }
  if (std::memcmp(data, "PXM", 3) != 0) {
    *error = "the file does not start with the tag \"PXM\"";
    return false;
  }
  int16_t width = ReadI16(data + 4);
  int16_t height = ReadI16(data + 6);
  if (width < 0 || height < 0) {
    *error = "the map's width or height is negative";
    return false;
  }
  // A 640 x 480 map, 307200 tiles, just passes with MapTileCapacity; 641 x 480 does not. A width
  // or height of 0 passes too and gives a map without tiles.
  if (static_cast<int64_t>(width) * height > capacity) {
    *error = "the map has more tiles than the tile buffer holds";
    return false;
  }
  out->width = width;
  out->height = height;
  out->tagByte = data[3];
  return true;
}

bool ParseMapFile(const uint8_t* data, size_t size, uint8_t* tiles, int32_t capacity,
                  MapFileHeader* out, const char** error) {
  MapFileHeader header;
  if (!ParseMapHeader(data, size, capacity, &header, error)) return false;
  size_t count = static_cast<size_t>(header.width) * static_cast<size_t>(header.height);
  // The subtraction cannot wrap, because ParseMapHeader has already refused a size below 8. A 20 x
  // 15 map needs 300 bytes here, a 308-byte file.
  if (size - MapFileHeaderSize < count) {
    *error = "the file ends before the last tile its header declares";
    return false;
  }
  if (count > 0) std::memcpy(tiles, data + MapFileHeaderSize, count);
  *out = header;
  return true;
}

bool ReadMapFile(FILE* file, uint8_t* tiles, int32_t capacity, MapFileHeader* out,
                 const char** error) {
  uint8_t raw[MapFileHeaderSize];
  size_t got = std::fread(raw, 1, sizeof raw, file);
  MapFileHeader header;
  // A short read needs no test of its own: its byte count is passed as the size, and fewer than 8
  // is refused.
  if (!ParseMapHeader(raw, got, capacity, &header, error)) return false;
  size_t count = static_cast<size_t>(header.width) * static_cast<size_t>(header.height);
  long left = BytesLeft(file);
  if (left < 0) {
    *error = "the file's length cannot be read";
    return false;
  }
  // Tested before the read because fread writes straight into the caller's buffer; a truncated
  // file is refused while the old tiles are intact.
  if (static_cast<size_t>(left) < count) {
    *error = "the file ends before the last tile its header declares";
    return false;
  }
  if (count > 0 && std::fread(tiles, 1, count, file) != count) {
    *error = "the tiles cannot be read";
    return false;
  }
  *out = header;
  return true;
}

size_t WriteMapFile(const MapFileHeader& header, const uint8_t* tiles, uint8_t* out,
                    size_t out_capacity) {
  if (header.width < 0 || header.height < 0) return 0;
  if (static_cast<int64_t>(header.width) * header.height > MapTileCapacity) return 0;
  size_t size = GetMapFileSize(header.width, header.height);
  if (size > out_capacity) return 0;
  std::memcpy(out, "PXM", 3);
  out[3] = header.tagByte;
  PutI16(out + 4, header.width);
  PutI16(out + 6, header.height);
  if (size > MapFileHeaderSize)
    std::memcpy(out + MapFileHeaderSize, tiles, size - MapFileHeaderSize);
  return size;
}

bool ParseAttributeFile(const uint8_t* data, size_t size, uint8_t attributes[MapAttributeCount],
                        const char** error) {
  if (size < MapAttributeCount) {
    *error = "the attribute file is shorter than 256 bytes";
    return false;
  }
  std::memcpy(attributes, data, MapAttributeCount);
  return true;
}

bool ReadAttributeFile(FILE* file, uint8_t attributes[MapAttributeCount], const char** error) {
  // Read into a local copy first, so a short file leaves the caller's table alone.
  uint8_t raw[MapAttributeCount];
  size_t got = std::fread(raw, 1, sizeof raw, file);
  return ParseAttributeFile(raw, got, attributes, error);
}

size_t WriteAttributeFile(const uint8_t attributes[MapAttributeCount], uint8_t* out,
                          size_t out_capacity) {
  if (out_capacity < MapAttributeCount) return 0;
  std::memcpy(out, attributes, MapAttributeCount);
  return MapAttributeCount;
}
