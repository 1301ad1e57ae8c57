// The stage's entity file (.pxe): the characters placed when a stage loads. A reader that
// validates a file into rows the caller owns, and a writer. No globals, no allocation, so the
// NPC manager can use it during play and the map tools can link it alone (mw_formats).
//
// Little-endian: "PXE" and one byte the game ignores, a signed 32-bit row count, then 12-byte
// rows: tile x, tile y, flag, event and type as signed 16-bit numbers, traits unsigned 16-bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr size_t EntityFileHeaderSize = 8;
constexpr size_t EntityRowSize = 12;
// Placed characters fill slots 170 to 511 of the character array.
constexpr int32_t EntityRowCapacity = 342;

struct PlacedEntity {
  int16_t x;        // tile column
  int16_t y;        // tile row
  int16_t flagId;   // game flag tested at placement (traits 0x0800, 0x4000), set at death
  int16_t eventId;  // script event
  int16_t type;     // character type
  uint16_t traits;  // combined with the type's own traits; 0x1000 places it facing right
};

struct EntityFileInfo {
  int32_t count;    // the row count the file declares
  int32_t placed;   // rows copied: min(count, capacity), and 0 for a negative count
  uint8_t tagByte;  // the byte after "PXE"; kept so a file rewritten by the tools is unchanged
};

// A whole .pxe in memory. False, with *error set to a fixed message, when the header is short,
// the tag is not "PXE" or the file holds fewer rows than it declares; nothing is written then.
// Rows beyond `capacity` are not copied, and a negative count places no row.
bool ParseEntityFile(const uint8_t* data, size_t size, PlacedEntity* rows, int32_t capacity,
                     EntityFileInfo* out, const char** error);

// The same from an open file, read from its current position. The file's length is checked
// before any row is copied.
bool ReadEntityFile(FILE* file, PlacedEntity* rows, int32_t capacity, EntityFileInfo* out,
                    const char** error);

// Bytes a file of `count` rows takes.
size_t GetEntityFileSize(int32_t count);

// Writes `count` rows into `out`; returns the bytes written, 0 when count is negative or the
// file doesn't fit in `out_capacity`.
size_t WriteEntityFile(const PlacedEntity* rows, int32_t count, uint8_t tagByte, uint8_t* out,
                       size_t out_capacity);
