// The picture compiler: PNG, text pixel-art and sheet manifests to the 24-bit bitmaps the game
// loads.
//
// Text pixel-art (.txt): a legend of "c = RRGGBB" lines (c is any one character; '#' starts a
// comment line), a line "---", then rows of legend characters, all the same width.
//
// Sheet manifest (.sheet), one directive per line, '#' starts a comment:
//   size W H                       the sheet's size (required, first)
//   fill RRGGBB                    background (default black, which is transparent)
//   place FILE X Y [scale N]       a PNG or pixel-art picture, relative to the manifest
//   frame NAME L T R B             names a rectangle the code draws; it must have art
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/bmp.h"

struct SheetFrame {
  std::string name;
  int left, top, right, bottom;
  int line;
};

struct Sheet {
  Image image;
  std::vector<SheetFrame> frames;
};

// Every loader reports errors as "file:line: what is wrong".
bool ParsePixelArt(const std::string& text, const std::string& file, Image* out,
                   std::string* error);
bool LoadPicture(const std::string& path, Image* out, std::string* error);
bool BuildSheet(const std::string& manifest_path, Sheet* out, std::string* error);
// A frame with no opaque pixel is an error: it would draw nothing.
bool CheckFramesHaveArt(const Sheet& sheet, const std::string& file, std::string* error);

// 24-bit bottom-up BMP, rows padded to 4 bytes, followed by `trailer` when it is not empty.
std::vector<uint8_t> EncodeBmp24(const Image& image, const std::string& trailer);
