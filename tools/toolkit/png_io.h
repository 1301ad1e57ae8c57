// PNG reading and writing for the tools (libpng). Pixels are 0x00RRGGBB; with alpha, pixels
// whose alpha is below 128 read as 0 (transparent in the game's colour key).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/bmp.h"

bool ReadPng(const std::string& path, Image* out, std::string* error);
bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height, int pitch,
              std::string* error);
// With an alpha channel in which black (the game's colour key) is transparent: icons.
bool WritePngKeyed(const std::string& path, const uint32_t* pixels, int width, int height,
                   int pitch, std::string* error);
