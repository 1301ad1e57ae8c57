// The flash: near-white bands over the view, either an explosion's cross that grows from a
// point and then a shrinking band, or a short blinking of the whole screen.
#pragma once

#include <cstdint>

#include "common/types.h"

enum FlashKind : int32_t { FlashExplosion = 1, FlashBlink = 2 };

struct FlashState {
  int32_t active;
  int32_t kind;
  int32_t phase;  // explosion: 0 growing cross, 1 shrinking band
  int32_t x, y;   // the explosion's centre, subpixels in the world
  int32_t speed;  // explosion growth per frame; blink frame counter
  int32_t size;   // half-width of the bands, subpixels
  Rect vertical;
  Rect horizontal;
  uint32_t colour;
};

extern FlashState Flash;

// The flash colour (at mode starts).
void InitFlashColour();
void StartFlash(int32_t x, int32_t y, int kind);
// view_x, view_y: the camera's drawing position of the frame, subpixels.
void UpdateFlash(int32_t view_x, int32_t view_y);
void DrawFlash();
void StopFlash();
