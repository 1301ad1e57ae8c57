// Free text drawn in the one fixed-pitch font onto surfaces, and numbers from the digit sprites.
#pragma once

#include <cstdint>

#include "common/types.h"

// Cell size of the text font in device pixels: 12 x 6 at magnification 1, 20 x 10 at 2.
int TextCellWidth();
int TextCellHeight();

// Made once after the display exists; an unknown face still gives a working fixed-pitch font.
void CreateTextFont(const char* face);
void ReleaseTextFont();
// Shift-JIS text with its top-left at logical (x, y) of slot `id`, colour 0x00BBGGRR; the
// background is left untouched; one line, cut at the slot's edges.
void DrawTextToSurface(int x, int y, const char* text, uint32_t colour, int id);

// Digit d of the interface sheet.
constexpr Rect DigitRect(int d) { return {8 * d, 56, 8 * d + 8, 64}; }
// value in a four-cell field from logical (x, y), right-aligned, no leading zeros; with
// two_digits a value below 10 shows a leading zero.
void DrawNumber(int x, int y, int value, bool two_digits);
