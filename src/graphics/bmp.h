// Reading the bitmap format the game's pictures are stored in: uncompressed 1, 4, 8, 16, 24 and
// 32 bits per pixel (with bit-field masks for 16 and 32), bottom-up or top-down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top to bottom
};

// Largest side accepted; keeps a hostile header from asking for gigabytes.
constexpr int kMaxBitmapSide = 8192;

// False (with a reason) for anything malformed: a zero or negative width, a zero height,
// pixel rows the file doesn't hold, unsupported compression.
bool DecodeBmp(const uint8_t* data, size_t size, Image* out, std::string* error);
