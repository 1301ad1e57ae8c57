/*
 * Builds test pictures in memory: Pattern computes a row-by-row list of pixels, and MakeBmp24
 * turns such a list into the bytes of a BMP file.
 */
#include "support/bitmaps.h"

std::vector<unsigned char> MakeBmp24(int width, int height, const std::vector<uint32_t>& px) {
  // Rows are padded to a multiple of four bytes: width 1 needs 3 and takes 4.
  const int stride = (width * 3 + 3) & ~3;
  std::vector<unsigned char> out(54 + stride * height, 0);
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, static_cast<uint32_t>(out.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  out[26] = 1;
  out[28] = 24;
  for (int y = 0; y < height; ++y) {
    // The file stores the bottom row first, so picture row 0 goes last.
    unsigned char* row = &out[54 + (height - 1 - y) * stride];
    for (int x = 0; x < width; ++x) {
      uint32_t p = px[y * width + x];
      row[x * 3] = p & 0xFF;
      row[x * 3 + 1] = (p >> 8) & 0xFF;
      row[x * 3 + 2] = (p >> 16) & 0xFF;
    }
  }
  return out;
}

std::vector<uint32_t> Pattern(int width, int height, uint32_t (*colour)(int x, int y)) {
  std::vector<uint32_t> px(width * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) px[y * width + x] = colour(x, y);
  }
  return px;
}
