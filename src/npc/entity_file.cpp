/*
 * Turns the bytes of a .pxe file into PlacedEntity rows and back. Both readers pass the header
 * through CheckHeader, compare the bytes that remain with what the declared count needs, and only
 * then decode rows one at a time; the caller's EntityFileInfo is filled last, once the rows are in
 * place. The writer stores the same fields at the same offsets, so DecodeRow and WriteEntityFile
 * must change together.
 */
#include "npc/entity_file.h"

#include <cstring>

namespace {

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
int16_t ReadI16(const uint8_t* p) { return static_cast<int16_t>(ReadU16(p)); }

int32_t ReadI32(const uint8_t* p) {
  // Each byte is widened to unsigned before its shift: a top byte of 0x80 or more moved up 24 bits
  // would not fit a signed int.
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) |
                              (static_cast<uint32_t>(p[3]) << 24));
}

void PutU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v & 0xFF);
  p[1] = static_cast<uint8_t>(v >> 8);
}

void PutI32(uint8_t* p, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

PlacedEntity DecodeRow(const uint8_t* p) {
  PlacedEntity row;
  row.x = ReadI16(p);
  row.y = ReadI16(p + 2);
  row.flagId = ReadI16(p + 4);
  row.eventId = ReadI16(p + 6);
  row.type = ReadI16(p + 8);
  row.traits = ReadU16(p + 10);
  return row;
}

// Checks the header; on success *info holds the declared count, the rows to copy and the tag
// byte, and *needed the bytes of rows the file must hold after the header.
bool CheckHeader(const uint8_t* data, size_t size, int32_t capacity, EntityFileInfo* info,
                 uint64_t* needed, const char** error) {
  if (size < EntityFileHeaderSize) {
    *error = "the file is shorter than the 8-byte entity header";
    return false;
  }
  if (std::memcmp(data, "PXE", 3) != 0) {
    *error = "the file does not start with the tag \"PXE\"";
    return false;
  }
  info->tagByte = data[3];
  info->count = ReadI32(data + 4);
  int32_t rows = info->count < 0 ? 0 : info->count;
  // With 400 rows declared and a capacity of 342, placed is 342, yet needed still covers all 400
  // rows (4800 bytes), so a file cut short beyond the copied rows is refused too.
  info->placed = rows < capacity ? rows : (capacity < 0 ? 0 : capacity);
  *needed = static_cast<uint64_t>(rows) * EntityRowSize;
  return true;
}

// Bytes left from the file's current position to its end, or -1 when it can't be told.
long BytesLeft(FILE* file) {
  long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
  long end = std::ftell(file);
  // The position is put back because ReadEntityFile goes on reading rows from it.
  if (std::fseek(file, here, SEEK_SET) != 0 || end < here) return -1;
  return end - here;
}

constexpr const char* kTruncated = "the file ends before the last row its header declares";

}  // namespace

bool ParseEntityFile(const uint8_t* data, size_t size, PlacedEntity* rows, int32_t capacity,
                     EntityFileInfo* out, const char** error) {
  EntityFileInfo info;
  uint64_t needed;
  if (!CheckHeader(data, size, capacity, &info, &needed, error)) return false;
  // CheckHeader has already refused sizes below 8, so this unsigned subtraction cannot wrap.
  if (size - EntityFileHeaderSize < needed) {
    *error = kTruncated;
    return false;
  }
  const uint8_t* p = data + EntityFileHeaderSize;
  for (int32_t k = 0; k < info.placed; ++k) rows[k] = DecodeRow(p + k * EntityRowSize);
  *out = info;
  return true;
}

bool ReadEntityFile(FILE* file, PlacedEntity* rows, int32_t capacity, EntityFileInfo* out,
                    const char** error) {
  uint8_t header[EntityFileHeaderSize];
  size_t got = std::fread(header, 1, sizeof header, file);
  EntityFileInfo info;
  uint64_t needed;
  // A short read leaves got below 8, and CheckHeader returns on that before it looks at the
  // unfilled bytes.
  if (!CheckHeader(header, got, capacity, &info, &needed, error)) return false;
  long left = BytesLeft(file);
  if (left < 0) {
    *error = "the file's length cannot be read";
    return false;
  }
  if (static_cast<uint64_t>(left) < needed) {
    *error = kTruncated;
    return false;
  }
  for (int32_t k = 0; k < info.placed; ++k) {
    uint8_t raw[EntityRowSize];
    // A read can still fail after the length check; rows decoded so far then stay in the caller's
    // array and *out is left unset.
    if (std::fread(raw, 1, sizeof raw, file) != sizeof raw) {
      *error = "the rows cannot be read";
      return false;
    }
    rows[k] = DecodeRow(raw);
  }
  *out = info;
  return true;
}

// 342 rows take 8 + 342 * 12 = 4112 bytes and an empty list takes 8, so 0 can only mean a negative
// count.
size_t GetEntityFileSize(int32_t count) {
  if (count < 0) return 0;
  return EntityFileHeaderSize + static_cast<size_t>(count) * EntityRowSize;
}

size_t WriteEntityFile(const PlacedEntity* rows, int32_t count, uint8_t tagByte, uint8_t* out,
                       size_t out_capacity) {
  if (count < 0) return 0;
  size_t size = GetEntityFileSize(count);
  // Tested before the first byte is stored, so a buffer that is too small is left untouched.
  if (size > out_capacity) return 0;
  std::memcpy(out, "PXE", 3);
  out[3] = tagByte;
  PutI32(out + 4, count);
  for (int32_t k = 0; k < count; ++k) {
    uint8_t* p = out + EntityFileHeaderSize + k * EntityRowSize;
    const PlacedEntity& r = rows[k];
    PutU16(p, static_cast<uint16_t>(r.x));
    PutU16(p + 2, static_cast<uint16_t>(r.y));
    PutU16(p + 4, static_cast<uint16_t>(r.flagId));
    PutU16(p + 6, static_cast<uint16_t>(r.eventId));
    PutU16(p + 8, static_cast<uint16_t>(r.type));
    PutU16(p + 10, r.traits);
  }
  return size;
}
