#include "world/map_system.h"

#include <algorithm>
#include <cstring>

#include "common/types.h"
#include "graphics/blit.h"
#include "graphics/fps.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "screens/escape_screen.h"
#include "world/map.h"
#include "world/map_name.h"

uint8_t MapFlags[kMapFlagCount] = {};

namespace {

// The map canvas holds one pixel per tile, so larger maps show their top-left 320 x 240 tiles.
constexpr int kCanvasWidth = 320;
constexpr int kCanvasHeight = 240;
constexpr Rect kPlayerDot = {0, 57, 1, 58};  // on the interface sheet
constexpr int kOpeningFrames = 8;            // the frame grows over f = 0 to 8
constexpr int kRowsPerFrame = 2;

Rect MapColour(int n) { return {240 + n, 24, 241 + n, 25}; }

// The black frame of the opening and closing animation at step f of 8.
Rect FrameRect(int w, int h, int f) {
  return {160 - (w * f / 8) / 2, 120 - (h * f / 8) / 2, 160 + (w * f / 8) / 2,
          120 + (h * f / 8) / 2};
}

// A fill that reaches past the screen is cut to it rather than dropped.
void FillOnScreen(Rect r) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, kScreenWidth);
  r.bottom = std::min(r.bottom, kScreenHeight);
  FillRect(r, 0);
}

// Escape pauses; the escape screen's quit or restart ends the map screen with it.
bool EscapeEnds(int* result) {
  if (!(KeyHeld & KeyBitEscape)) return false;
  int r = RunEscapeScreen();
  if (r == EscapeQuit || r == EscapeReset) {
    *result = r;
    return true;
  }
  return false;
}

// One frame of the opening or closing animation; false ends the map screen with *result.
bool AnimateFrame(int w, int h, int f, int* result) {
  UpdateKeyTrigger();
  if (EscapeEnds(result)) return false;
  BlitRectOpaque(ScreenClipRect, 0, 0, GameClipRect, SurfScreenCapture);
  Rect frame = FrameRect(w, h, f);
  DrawMapName(true);
  FillOnScreen(frame);
  DrawFps();
  if (!PresentFrame()) {
    *result = 0;
    return false;
  }
  return true;
}

}  // namespace

void ClearMapFlags() { std::memset(MapFlags, 0, sizeof MapFlags); }

void SetMapFlag(int stage) {
  if (stage >= 0 && stage < kMapFlagCount) MapFlags[stage] = 1;
}

bool TestMapFlag(int stage) { return stage >= 0 && stage < kMapFlagCount && MapFlags[stage]; }

void DrawMapRow(int row) {
  int16_t width = 0;
  GetMapData(nullptr, &width, nullptr);
  const int columns = std::min<int>(width, kCanvasWidth);
  for (int k = 0; k < columns; ++k) {
    const uint8_t colour = GetTileAttributeInfo(GetTileAttribute(k, row)).mapColour;
    BlitSurfaceToSurface(k, row, MapColour(colour), SurfMapCanvas, SurfTextBox);
  }
}

int RunMapSystem(int32_t x, int32_t y) {
  int16_t map_w = 0, map_h = 0;
  GetMapData(nullptr, &map_w, &map_h);
  const int w = std::min<int>(map_w, kCanvasWidth);
  const int h = std::min<int>(map_h, kCanvasHeight);
  const int px = (x / kSubpixelsPerPixel + 8) / 16;
  const int py = (y / kSubpixelsPerPixel + 8) / 16;
  int result = 1;

  for (int f = 0; f <= kOpeningFrames; ++f) {
    if (!AnimateFrame(w, h, f, &result)) return result;
  }

  Rect open = FrameRect(w, h, kOpeningFrames);
  Rect frame = {open.left - 1, open.top - 1, open.left - 1 + w + 2, open.top - 1 + h + 2};
  FillSurfaceRect({0, 0, w, h}, 0, SurfMapCanvas);
  int next_row = 0;
  uint8_t blink = 0;

  for (;;) {
    UpdateKeyTrigger();
    if (KeyTrigger & (KeyOk | KeyCancel)) break;
    if (EscapeEnds(&result)) return result;
    BlitRectOpaque(ScreenClipRect, 0, 0, GameClipRect, SurfScreenCapture);
    FillOnScreen(frame);
    for (int i = 0; i < kRowsPerFrame && next_row < h; ++i) DrawMapRow(next_row++);
    BlitRect(ScreenClipRect, frame.left + 1, frame.top + 1, {0, 0, w, h}, SurfMapCanvas);
    DrawMapName(true);
    ++blink;
    if ((blink / 8) % 2 == 1) {
      BlitRect(ScreenClipRect, px + frame.left + 1, py + frame.top + 1, kPlayerDot, SurfTextBox);
    }
    DrawFps();
    if (!PresentFrame()) return 0;
  }

  for (int f = kOpeningFrames; f >= -1; --f) {
    if (!AnimateFrame(w, h, f, &result)) return result;
  }
  return 1;
}
