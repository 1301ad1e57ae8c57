/*
 * Copies and fills pixel rectangles on the back buffer and on numbered surfaces. Sprite drawing
 * goes through ClippedCopy, which trims the source in logical pixels, scales by Magnification()
 * and passes pointers to the pixel copy routines. The other copies and the fills scale without
 * trimming, so a rectangle that does not fit is dropped whole. Before pixels are touched, Inside
 * must accept the scaled rectangles and g_pixel_writes must be on.
 */
#include "graphics/blit.h"

#include <cstddef>

#include "graphics/pixel_copy.h"
#include "graphics/surface.h"

namespace {

BlitObserver g_observer = nullptr;
bool g_pixel_writes = true;

// The right and bottom edges are exclusive, so r == width still fits. Empty and reversed
// rectangles fail, so the first-pixel index computed after a passed check lies within the surface.
bool Inside(const Surface& s, int l, int t, int r, int b) {
  return l >= 0 && t >= 0 && r <= s.width && b <= s.height && r > l && b > t;
}

// The clipping rule every sprite relies on: the source is cut where the destination passes
// the clip edges, so a sprite half off an edge keeps its visible part where it was.
void ClippedCopy(const Rect& clip, int x, int y, const Rect& src, int id, bool keyed) {
  // Runs ahead of the slot check, so draws from an empty slot are reported too.
  if (g_observer) g_observer(id, src);
  Surface* s = GetSurface(id);
  if (s == nullptr || !s->exists) return;
  Rect r = src;
  const int w = src.right - src.left;
  const int h = src.bottom - src.top;
  // The right cut comes before the left one because it needs the x the caller gave. With
  // clip.right 320, x 312 and w 16 it takes 328 - 320 = 8 columns off; once x has moved to
  // clip.left, x + w is no longer the sprite's right edge.
  if (x + w > clip.right) r.right -= x + w - clip.right;
  if (x < clip.left) {
    // With x -5 and clip.left 0, the copy starts 5 columns into the source and lands at 0.
    r.left += clip.left - x;
    x = clip.left;
  }
  if (y + h > clip.bottom) r.bottom -= y + h - clip.bottom;
  if (y < clip.top) {
    r.top += clip.top - y;
    y = clip.top;
  }
  if (r.right <= r.left || r.bottom <= r.top) return;
  const int m = Magnification();
  const int sl = r.left * m, st = r.top * m, sr = r.right * m, sb = r.bottom * m;
  const int dl = x * m, dt = y * m, dr = dl + (sr - sl), db = dt + (sb - st);
  Surface& back = BackBuffer();
  if (!Inside(*s, sl, st, sr, sb) || !Inside(back, dl, dt, dr, db) || !g_pixel_writes) return;
  uint32_t* dst = &back.pixels[static_cast<size_t>(dt) * back.width + dl];
  const uint32_t* from = &s->pixels[static_cast<size_t>(st) * s->width + sl];
  if (keyed) {
    CopyPixelsKeyed(dst, back.width, from, s->width, sr - sl, sb - st);
  } else {
    CopyPixelsOpaque(dst, back.width, from, s->width, sr - sl, sb - st);
  }
}

void Fill(Surface* s, const Rect& rect, uint32_t colour) {
  const int m = Magnification();
  const int l = rect.left * m, t = rect.top * m, r = rect.right * m, b = rect.bottom * m;
  if (s == nullptr || !s->exists || !Inside(*s, l, t, r, b) || !g_pixel_writes) return;
  FillPixels(&s->pixels[static_cast<size_t>(t) * s->width + l], s->width, r - l, b - t, colour);
}

}  // namespace

void SetBlitObserver(BlitObserver observer) { g_observer = observer; }

void SetPixelWrites(bool on) { g_pixel_writes = on; }

void BlitRect(const Rect& clip, int x, int y, const Rect& src, int id) {
  ClippedCopy(clip, x, y, src, id, true);
}

void BlitRectOpaque(const Rect& clip, int x, int y, const Rect& src, int id) {
  ClippedCopy(clip, x, y, src, id, false);
}

void BlitSurfaceToSurface(int x, int y, const Rect& src, int dst_id, int src_id) {
  Surface* d = GetSurface(dst_id);
  Surface* s = GetSurface(src_id);
  if (d == nullptr || s == nullptr || !d->exists || !s->exists) return;
  const int m = Magnification();
  const int sl = src.left * m, st = src.top * m, sr = src.right * m, sb = src.bottom * m;
  const int dl = x * m, dt = y * m, dr = dl + (sr - sl), db = dt + (sb - st);
  if (!Inside(*s, sl, st, sr, sb) || !Inside(*d, dl, dt, dr, db) || !g_pixel_writes) return;
  // Comes after the checks, so a dropped copy reports no change to the slot.
  SurfacePixelsChanged(dst_id);
  CopyPixelsKeyed(&d->pixels[static_cast<size_t>(dt) * d->width + dl], d->width,
                  &s->pixels[static_cast<size_t>(st) * s->width + sl], s->width, sr - sl, sb - st);
}

void CaptureScreen(int id, const Rect& rect) {
  Surface* d = GetSurface(id);
  Surface& back = BackBuffer();
  if (d == nullptr || !d->exists || !back.exists) return;
  const int m = Magnification();
  const int l = rect.left * m, t = rect.top * m, r = rect.right * m, b = rect.bottom * m;
  // The same coordinates serve both surfaces, so the slot must reach as far as the rectangle's
  // screen position, not merely match its size.
  if (!Inside(back, l, t, r, b) || !Inside(*d, l, t, r, b) || !g_pixel_writes) return;
  SurfacePixelsChanged(id);
  CopyPixelsOpaque(&d->pixels[static_cast<size_t>(t) * d->width + l], d->width,
                   &back.pixels[static_cast<size_t>(t) * back.width + l], back.width, r - l, b - t);
}

void FillRect(const Rect& rect, uint32_t colour) { Fill(&BackBuffer(), rect, colour); }

void FillSurfaceRect(const Rect& rect, uint32_t colour, int id) {
  Fill(GetSurface(id), rect, colour);
  // The slot is marked even when Fill drew nothing, for instance with pixel writes off.
  MarkSurfaceGeneric(id);
}
