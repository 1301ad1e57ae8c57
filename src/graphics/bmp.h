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

// Decodes the picture's top-left max_width x max_height pixels at most (the whole picture when
// it is smaller). False (with a reason) for anything malformed: a zero or negative width, a zero
// height, pixel rows the file doesn't hold, unsupported compression, a side past kMaxBitmapSide.
// A picture that is cut is still checked whole: its file must hold every row its header
// declares. Memory used is that of the cut picture and one row of it.
bool ReadBmp(const BmpSource& source, int max_width, int max_height, Image* out,
             std::string* error);

// The same on a file open for reading; its length is taken from the file.
bool ReadBmpFile(FILE* file, int max_width, int max_height, Image* out, std::string* error);

// A whole bitmap held in memory, not cut.
bool DecodeBmp(const uint8_t* data, size_t size, Image* out, std::string* error);
