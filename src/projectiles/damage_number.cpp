/*
 * Keeps a ring of signed figures that float over a body. ShowDamageNumber adds to a matching
 * figure or takes the next slot, then composes the text into that slot's strip of the canvas.
 * ActDamageNumbers ages and raises the figures, and DrawDamageNumbers copies the strips to the
 * screen. The figures hold pointers to the body's coordinates, which must stay valid while a
 * figure is active.
 */
#include "projectiles/damage_number.h"

#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/surface.h"

DamageNumber DamageNumbers[kDamageNumberCount];
int32_t NextDamageNumber = 0;

namespace {

constexpr int32_t kCanvasWidth = 40;
constexpr int32_t kStripHeight = 8;

// Zero matches neither sign, so a value of 0 does not merge with anything.
bool SameSign(int32_t a, int32_t b) { return (a < 0 && b < 0) || (a > 0 && b > 0); }

// Eight pixels for the sign and eight per digit: 7 needs 16, 57 needs 24.
int32_t WidthFor(int32_t magnitude) {
  if (magnitude < 10) return 16;
  if (magnitude < 100) return 24;
  if (magnitude < 1000) return 32;
  return 40;
}

// Draws strip i: the sign at its left edge, then the digits right-aligned without leading
// zeros, in the row of glyphs for the sign.
void Compose(int i, int32_t value, int32_t width) {
  const int32_t top = kStripHeight * i;
  // The whole strip is cleared first, or a shorter figure would keep digits of the one before it.
  FillSurfaceRect({0, top, kCanvasWidth, top + kStripHeight}, 0, SurfDamageNumbers);
  const bool negative = value < 0;
  BlitSurfaceToSurface(kCanvasWidth - width, top,
                       negative ? layout::textbox::Minus : layout::textbox::Plus, SurfDamageNumbers,
                       SurfTextBox);
  // Widened before negating, since -INT32_MIN does not fit in 32 bits.
  int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
  if (magnitude > kDamageNumberShownLimit) magnitude = kDamageNumberShownLimit;
  int32_t place = 1000;
  bool started = false;
  for (int32_t x = 8; x <= 32; x += 8, place /= 10) {
    const int32_t digit = static_cast<int32_t>(magnitude / place % 10);
    // Skips leading zeros but keeps the ones place, so 0 still shows a digit. For 57 the sign is
    // at 16, 5 at 24 and 7 at 32; in 105 the middle zero is drawn because started is set.
    if (digit == 0 && !started && place != 1) continue;
    started = true;
    BlitSurfaceToSurface(
        x, top, negative ? layout::textbox::NegativeDigit(digit) : layout::textbox::Digit(digit),
        SurfDamageNumbers, SurfTextBox);
  }
}

}  // namespace

void ShowDamageNumber(const int32_t* x, const int32_t* y, int32_t value) {
  int found = -1;
  for (int i = 0; i < kDamageNumberCount; ++i) {
    const DamageNumber& d = DamageNumbers[i];
    // Compares addresses, not positions, so two bodies at the same spot keep separate figures.
    if (d.active && d.followX == x && SameSign(d.value, value)) {
      found = i;
      break;
    }
  }
  int i = found;
  if (i < 0) {
    // Takes the next slot in turn even if its figure is still showing, so a 17th figure replaces
    // the oldest slot.
    i = NextDamageNumber;
    NextDamageNumber = (NextDamageNumber + 1) % kDamageNumberCount;
    DamageNumber& d = DamageNumbers[i];
    d.timer = 0;
    d.rise = 0;
    d.value = value;
  } else {
    DamageNumber& d = DamageNumbers[i];
    // Ends the rise and restarts the hold: a figure merged after 10 frames stays at -0xA00.
    d.timer = 32;
    // Saturates rather than wrapping, so a long fight keeps its sign.
    const int64_t sum = static_cast<int64_t>(d.value) + value;
    d.value = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
  }
  DamageNumber& d = DamageNumbers[i];
  const int64_t magnitude = d.value < 0 ? -static_cast<int64_t>(d.value) : d.value;
  const int32_t width =
      WidthFor(magnitude > kDamageNumberShownLimit ? kDamageNumberShownLimit
                                                   : static_cast<int32_t>(magnitude));
  d.active = 1;
  d.followX = x;
  d.followY = y;
  // Rebuilt on a merge too, which undoes any rows already cut off by ActDamageNumbers.
  d.spriteRect = {kCanvasWidth - width, kStripHeight * i, kCanvasWidth, kStripHeight * i + 8};
  Compose(i, d.value, width);
}

void ActDamageNumbers() {
  for (DamageNumber& d : DamageNumbers) {
    if (!d.active) continue;
    ++d.timer;
    // Rises on frames 1 to 31, 0x1F00 in all.
    if (d.timer < 32) d.rise -= 0x100;
    // From frame 73 the strip loses a row per frame from its top while its screen position stays,
    // so the figure slides up out of sight by frame 80.
    if (d.timer > 72) ++d.spriteRect.top;
    if (d.timer > 80) d.active = 0;
  }
}

void DrawDamageNumbers(int32_t camera_x, int32_t camera_y) {
  const int32_t cam_x = camera_x / kSubpixelsPerPixel;
  const int32_t cam_y = camera_y / kSubpixelsPerPixel;
  for (const DamageNumber& d : DamageNumbers) {
    if (!d.active) continue;
    const Rect& r = d.spriteRect;
    BlitRect(ScreenClipRect, *d.followX / kSubpixelsPerPixel - (r.right - r.left) / 2 - cam_x,
             *d.followY / kSubpixelsPerPixel - 4 + d.rise / kSubpixelsPerPixel - cam_y, r,
             SurfDamageNumbers);
  }
}

void ClearDamageNumbers() {
  for (DamageNumber& d : DamageNumbers) d = DamageNumber();
  NextDamageNumber = 0;
}
