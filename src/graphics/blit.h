// Rectangle copies and fills. Rectangles and positions are logical pixels; every number is
// multiplied by the magnification just before the pixels are touched. A copy or fill whose
// rectangle lies outside its surface, or whose source slot is empty, draws nothing.
#pragma once

#include <cstdint>

#include "common/types.h"

// Colour-keyed copy of `src` of slot `id` to (x, y) of the back buffer, clipped to `clip`.
void BlitRect(const Rect& clip, int x, int y, const Rect& src, int id);
// The same without the colour key.
void BlitRectOpaque(const Rect& clip, int x, int y, const Rect& src, int id);
// Colour-keyed copy between slots, unclipped.
void BlitSurfaceToSurface(int x, int y, const Rect& src, int dst_id, int src_id);
// Copies `rect` of the back buffer to the same place in slot `id`, no colour key.
void CaptureScreen(int id, const Rect& rect);
// Fills a rectangle of the back buffer with a pixel value from ToSurfaceColor.
void FillRect(const Rect& rect, uint32_t colour);
// Fills a rectangle of slot `id`; the slot becomes Generic.
void FillSurfaceRect(const Rect& rect, uint32_t colour, int id);

// Harnesses that run the game for its state alone (the fuzz targets) can switch the writing of
// pixels off: every copy and fill is still clipped and checked against its surfaces as usual,
// only no pixel changes. On at program start.
void SetPixelWrites(bool on);

// Told of every copy to the back buffer (slot and source rectangle, before clipping), so a test
// can check that everything the game draws has art. Null (the default) observes nothing.
using BlitObserver = void (*)(int id, const Rect& src);
void SetBlitObserver(BlitObserver observer);
