// The stage's map file (.pxm) and tile-attribute file (.pxa): readers that validate a file
// into storage the caller owns, and writers. No globals, no drawing, no allocation, so the
// stage loader can use them during play and the map tools can link them alone (mw_formats).
//
// .pxm, little-endian: "PXM", one byte the game ignores, width and height as signed 16-bit
// numbers, then width x height tile numbers, row by row from the top.
// .pxa: 256 bytes, byte n the attribute of tile number n.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The tile buffer is allocated once with room for a 640 x 480 map.
constexpr int32_t MapTileCapacity = 307200;
constexpr int MapAttributeCount = 256;
constexpr size_t MapFileHeaderSize = 8;

struct MapFileHeader {
  int16_t width;
  int16_t height;
  uint8_t tagByte;  // the byte after "PXM"; kept so a map rewritten by the tools is unchanged
};

// Bytes a .pxm of that size takes (header included); 0 for negative dimensions.
size_t GetMapFileSize(int16_t width, int16_t height);

// Reads and checks the 8-byte header. False, with *error set to a fixed message, when the tag
// is not "PXM", a dimension is negative or width x height exceeds `capacity`.
bool ParseMapHeader(const uint8_t* data, size_t size, int32_t capacity, MapFileHeader* out,
                    const char** error);

// A whole .pxm in memory: checks the header as above and that the file holds every tile it
// declares, then copies the tiles into `tiles` (room for `capacity`). On failure nothing is
// written to `tiles` or `out`. Bytes after the tiles are ignored.
bool ParseMapFile(const uint8_t* data, size_t size, uint8_t* tiles, int32_t capacity,
                  MapFileHeader* out, const char** error);

// The same from an open file, read from its current position; for the stage loader, which
// reads straight into the tile buffer. The file's length is checked before any tile is read.
bool ReadMapFile(FILE* file, uint8_t* tiles, int32_t capacity, MapFileHeader* out,
                 const char** error);

// Writes a .pxm into `out` (room for `out_capacity` bytes); returns the bytes written, 0 when
// the dimensions are negative, exceed MapTileCapacity or don't fit in `out`.
size_t WriteMapFile(const MapFileHeader& header, const uint8_t* tiles, uint8_t* out,
                    size_t out_capacity);

// A .pxa in memory: the first 256 bytes become the attribute table. A shorter file is refused
// (nothing written); bytes after the 256th are ignored.
bool ParseAttributeFile(const uint8_t* data, size_t size, uint8_t attributes[MapAttributeCount],
                        const char** error);
bool ReadAttributeFile(FILE* file, uint8_t attributes[MapAttributeCount], const char** error);

// Writes the 256-byte .pxa into `out`; returns MapAttributeCount, or 0 when it doesn't fit.
size_t WriteAttributeFile(const uint8_t attributes[MapAttributeCount], uint8_t* out,
                          size_t out_capacity);
