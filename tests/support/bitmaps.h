// Small bitmaps made in code for tests.
#pragma once

#include <cstdint>
#include <vector>

// A 24-bit bottom-up BMP of the given pixels (0x00RRGGBB, rows top to bottom).
std::vector<unsigned char> MakeBmp24(int width, int height, const std::vector<uint32_t>& pixels);
// A width x height picture whose pixel (x, y) is `colour(x, y)`.
std::vector<uint32_t> Pattern(int width, int height, uint32_t (*colour)(int x, int y));
