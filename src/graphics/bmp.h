// Reading the bitmap format the game's pictures are stored in: uncompressed 1, 4, 8, 16, 24 and
// 32 bits per pixel (with bit-field masks for 16 and 32), bottom-up or top-down.
//
// A picture can be read cut to a size: only the pixels inside the cut are read and stored, so a
// picture far larger than the surface it is meant for costs no more memory than the surface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top to bottom
};

// Largest side accepted; keeps a hostile header from asking for gigabytes.
constexpr int kMaxBitmapSide = 8192;

// Where the bytes of a bitmap come from: `read` copies `size` bytes at `offset` into `out` and
// is false when they are not all there. `total` is the length of the whole file.
struct BmpSource {
  uint64_t total;
  bool (*read)(void* context, uint64_t offset, void* out, size_t size);
  void* context;
};

// What the headers say, checked: the picture's size and how its pixels are stored.
struct BmpLayout {
  int width;
  int height;
  int bits_per_pixel;
  bool top_down;
  uint64_t pixel_offset;
  uint64_t stride;  // bytes per stored row
  uint32_t masks[3];
  uint32_t palette_size;
  uint32_t palette[256];
};

// Reads and checks the headers and the palette. False (with a reason) for anything malformed:
// a zero or negative width, a zero height, pixel rows the file doesn't hold, unsupported
// compression, a side past kMaxBitmapSide.
bool ReadBmpLayout(const BmpSource& source, BmpLayout* out, std::string* error);

// The first `width` pixels (at most the picture's width) of row y, counted from the top, read
// straight from the source; false when they cannot be read.
bool ReadBmpRow(const BmpSource& source, const BmpLayout& layout, int y, int width, uint32_t* out);

// Decodes the picture's top-left max_width x max_height pixels at most (the whole picture when
// it is smaller). A picture that is cut is still checked whole: its file must hold every row its
// header declares. Memory used is that of the cut picture.
bool ReadBmp(const BmpSource& source, int max_width, int max_height, Image* out,
             std::string* error);

// A whole bitmap held in memory, not cut.
bool DecodeBmp(const uint8_t* data, size_t size, Image* out, std::string* error);

// Sources over a whole file in memory, and over a file open for reading (false when its length
// cannot be told).
BmpSource MemoryBmpSource(const uint8_t* data, size_t size);
bool FileBmpSource(FILE* file, BmpSource* out);
