/*
 * Runs a tile-by-tile screen sweep held in the one shared Fade. A start function resets the grid,
 * each UpdateFade starts a line of cells and moves those already started by one frame, and
 * DrawFade paints the result. The mask outranks the tiles: a finished covering sets it, and it
 * then holds the screen filled until a later start, update or clear drops it.
 */
#include "graphics/fade.h"

#include <cstring>

#include "graphics/blit.h"
#include "graphics/surface.h"

FadeState Fade = {};

namespace {

constexpr uint32_t kFadeRgb = 0x200000;  // RGB (0, 0, 32), the dark blue behind the view

void ResetCells(int8_t frame) {
  for (auto& row : Fade.frame) std::memset(row, frame, sizeof row);
  std::memset(Fade.started, 0, sizeof Fade.started);
}

// Distance of a cell from its nearest screen corner.
int CornerDistance(int row, int column) {
  // Columns 9 and 10 are both 9 from a side and row 7 is 7 from either edge, so the largest
  // distance is 16.
  int dx = column < kFadeColumns / 2 ? column : kFadeColumns - 1 - column;
  int dy = row < 7 ? row : kFadeRows - 1 - row;
  return dx + dy;
}

}  // namespace

void InitFade() {
  std::memset(&Fade, 0, sizeof Fade);
  // ToSurfaceColor gives -1 until the display is ready, and the colour then falls back to 0, so
  // the display must be set up first.
  int32_t c = ToSurfaceColor(kFadeRgb);
  Fade.colour = c < 0 ? 0 : static_cast<uint32_t>(c);
}

void StartFadeOut(int direction) {
  Fade.mode = FadeCovering;
  Fade.count = 0;
  Fade.direction = static_cast<uint8_t>(direction);
  Fade.mask = 0;
  ResetCells(0);
}

void StartFadeIn(int direction) {
  Fade.mode = FadeUncovering;
  Fade.count = 0;
  Fade.direction = static_cast<uint8_t>(direction);
  Fade.mask = 1;  // still covered until the first update
  ResetCells(kFadeFrames - 1);
}

void SetFadeMask() { Fade.mask = 1; }

void ClearFade() {
  Fade.mask = 0;
  Fade.mode = FadeNone;
}

bool IsFading() { return Fade.mode != FadeNone; }

void UpdateFade() {
  if (Fade.mode == FadeNone) return;
  const int n = Fade.count;
  if (Fade.mode == FadeUncovering) Fade.mask = 0;
  for (int r = 0; r < kFadeRows; ++r) {
    for (int c = 0; c < kFadeColumns; ++c) {
      bool start = false;
      switch (Fade.direction) {
        case FadeLeftward:
          start = c == kFadeColumns - 1 - n;
          break;
        case FadeUpward:
          start = r == kFadeRows - 1 - n;
          break;
        case FadeRightward:
          start = c == n;
          break;
        case FadeDownward:
          start = r == n;
          break;
        case FadeCorners:
          // Covering starts at the corners; uncovering counts down from 19, so the centre
          // (distance 16) starts at n = 3 and the corners at n = 19.
          start = CornerDistance(r, c) == (Fade.mode == FadeCovering ? n : (kFadeColumns - 1) - n);
          break;
        default:
          break;
      }
      // A cell matches on one update only; the flag keeps it moving on later ones.
      if (start) Fade.started[r][c] = 1;
      if (!Fade.started[r][c]) continue;
      if (Fade.mode == FadeUncovering && Fade.frame[r][c] > 0) --Fade.frame[r][c];
      if (Fade.mode == FadeCovering && Fade.frame[r][c] < kFadeFrames - 1) ++Fade.frame[r][c];
    }
  }
  ++Fade.count;
  // The last line starts at count 19 and needs 15 steps, so it is done at count 33.
  if (Fade.count >= kFadeLength) {
    if (Fade.mode == FadeCovering) Fade.mask = 1;
    Fade.mode = FadeNone;
  }
}

void DrawFade() {
  if (Fade.mask) {
    FillRect(ScreenClipRect, Fade.colour);
    return;
  }
  if (Fade.mode == FadeNone) return;
  for (int r = 0; r < kFadeRows; ++r) {
    for (int c = 0; c < kFadeColumns; ++c) {
      int f = Fade.frame[r][c];
      BlitRect(ScreenClipRect, 16 * c, 16 * r, {16 * f, 0, 16 * f + 16, 16}, SurfFade);
    }
  }
}
