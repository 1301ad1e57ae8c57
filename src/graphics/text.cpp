/*
 * Keeps one platform font for drawing text straight into a surface's pixels, which does nothing
 * until CreateTextFont has run, while numbers are blitted digit by digit from a sprite sheet and
 * need no font.
 */
#include "graphics/text.h"

#include "graphics/blit.h"
#include "graphics/surface.h"
#include "platform/text.h"

namespace {
PlatFont* g_font = nullptr;
}

int TextCellWidth() { return Magnification() == 1 ? 6 : 10; }
int TextCellHeight() { return Magnification() == 1 ? 12 : 20; }

void CreateTextFont(const char* face) {
  ReleaseTextFont();
  g_font = PlatCreateFont(face ? face : "", TextCellHeight(), TextCellWidth());
  if (g_font == nullptr) g_font = PlatCreateFont("", TextCellHeight(), TextCellWidth());
}

void ReleaseTextFont() {
  PlatReleaseFont(g_font);
  g_font = nullptr;
}

void DrawTextToSurface(int x, int y, const char* text, uint32_t colour, int id) {
  Surface* s = GetSurface(id);
  if (s == nullptr || !s->exists || g_font == nullptr) return;
  int32_t pixel = ToSurfaceColor(colour);
  if (pixel < 0) return;
  SurfacePixelsChanged(id);
  PlatPixels target = {s->pixels.data(), s->width, s->height, s->width};
  int m = Magnification();
  PlatDrawText(g_font, text, target, x * m, y * m, static_cast<uint32_t>(pixel));
}

void DrawNumber(int x, int y, int value, bool two_digits) {
  static const int kPlaces[4] = {1000, 100, 10, 1};
  if (value > 9999) value = 9999;
  // Sum of the digits so far, non-zero once a leading digit was seen: 305 skips the thousands,
  // then draws 3, 0 and 5 in cells 1 to 3. The units cell is drawn regardless, so 0 still shows.
  int total = 0;
  for (int p = 0; p < 4; ++p) {
    int digit = 0;
    while (value >= kPlaces[p]) {
      value -= kPlaces[p];
      ++digit;
    }
    total += digit;
    if (p == 3 || total != 0 || (p == 2 && two_digits)) {
      BlitRect(GameClipRect, x + 8 * p, y, DigitRect(digit), SurfTextBox);
    }
  }
}
