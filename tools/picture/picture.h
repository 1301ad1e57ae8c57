// The picture compiler: PNG, text pixel-art and sheet manifests to the 24-bit bitmaps the game
// loads.
//
// Text pixel-art (.txt): a legend of "c = RRGGBB" lines (c is any one character; '#' starts a
// comment line), a line "---", then rows of legend characters, all the same width.
//
// Font (.font): lines "cell W H" (the glyph cell), "space N" (the advance of a space, default
// half the cell), "gap N" (pixels between glyphs, default 1) and "glyphs CHARS" (the characters
// of the cells in reading order; repeat the line to go on), '#' starting a comment line, then a
// line "---" and rows of the glyph picture: '.' is no ink, any other character ink. A glyph is as
// wide as its rightmost ink column.
//
// Sheet manifest (.sheet), one directive per line, '#' starts a comment (outside quotes):
//   size W H                       the sheet's size (required, first)
//   fill RRGGBB                    background (default black, which is transparent)
//   layout FILE KEY                the layout file (relative to the manifest) and the key of this
//                                  sheet in it: its frames become places (below), and every one
//                                  must have art unless the layout marks it (see layout.h)
//   place FILE AT [OPTIONS]        a PNG or pixel-art picture, relative to the manifest
//   copy FROM AT [OPTIONS]         a rectangle of the sheet as drawn so far ("@NAME[i]" or
//                                  "L T R B"), e.g. a left-facing frame mirrored to the right
//   text FONT AT "TEXT" [OPTIONS]  a line of text in a font (.font file)
//   frame NAME L T R B             names a rectangle the code draws; it must have art
// AT is "X Y", or a layout frame "@NAME" / "@NAME[i]" (its top-left), which may be followed by
// an offset "DX DY". Place and copy options: "part L T R B" (only that rectangle of the picture),
// "swap RRGGBB RRGGBB" (recolour; repeatable), "rotate 90|180|270" (clockwise), "mirror"
// (left-right), "flip" (upside down), "scale N", applied in that order.
// Text options: "colour RRGGBB" (default FFFFFF), "shadow RRGGBB" (one pixel down and right),
// "outline RRGGBB" (the four neighbours), "scale N", "centre W" / "right W" (aligned within W
// pixels from AT).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "graphics/bmp.h"
#include "picture/layout.h"

struct SheetFrame {
  std::string name;
  int left, top, right, bottom;
  int line;
};

struct Sheet {
  Image image;
  std::vector<SheetFrame> frames;
  Layout layout;           // empty unless the manifest names one
  std::string layout_key;  // this sheet's key in it
};

struct Font {
  int cell_w = 0, cell_h = 0;
  int space = 0, gap = 1;
  std::string glyphs;
  std::vector<Image> pictures;  // one per glyph, as wide as its ink; non-zero pixels are ink
};

// Every loader reports errors as "file:line: what is wrong".
bool ParsePixelArt(const std::string& text, const std::string& file, Image* out,
                   std::string* error);
bool LoadPicture(const std::string& path, Image* out, std::string* error);
bool ParseFont(const std::string& text, const std::string& file, Font* out, std::string* error);
bool BuildSheet(const std::string& manifest_path, Sheet* out, std::string* error);
// A frame with no opaque pixel is an error: it would draw nothing. With a layout, every frame it
// gives the sheet is checked as well (see CheckLayoutFrames), and all its faults are reported.
bool CheckFramesHaveArt(const Sheet& sheet, const std::string& file, std::string* error);

// 24-bit bottom-up BMP, rows padded to 4 bytes, followed by `trailer` when it is not empty.
std::vector<uint8_t> EncodeBmp24(const Image& image, const std::string& trailer);
