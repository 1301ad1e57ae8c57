// Fixed-cell text: each single-byte character of a Shift-JIS string takes one cell, each
// double-byte character two.
#pragma once

#include <cstdint>
#include <string>

struct PlatFont;

// A 32-bit pixel buffer to draw into; pitch counts pixels.
struct PlatPixels {
  uint32_t* pixels;
  int width;
  int height;
  int pitch;
};

// face is a font family name (Shift-JIS or ASCII); an empty or unknown name gives the system's
// monospace face. Glyphs fit a cell of cell_width x cell_height pixels. Null on failure.
PlatFont* PlatCreateFont(const char* face, int cell_height, int cell_width);
void PlatReleaseFont(PlatFont* font);
// Draws one line with its top-left at (x, y), clipped to the buffer; background untouched.
void PlatDrawText(PlatFont* font, const char* sjis, const PlatPixels& target, int x, int y,
                  uint32_t pixel);
// Family name of the face the font resolved to (for tests and diagnostics).
std::string PlatFontFamily(const PlatFont* font);

// Number of cells a Shift-JIS string takes.
int SjisCellCount(const char* sjis);
// True when c starts a double-byte Shift-JIS character.
bool IsSjisLeadByte(uint8_t c);
// Shift-JIS (code page 932) to UTF-8; bytes that don't convert become '?'.
std::string PlatSjisToUtf8(const char* sjis);
// UTF-8 to Shift-JIS; false when some character has no Shift-JIS form.
bool PlatUtf8ToSjis(const char* utf8, std::string* out);
