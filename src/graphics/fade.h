// The fade: a 20 x 15 grid of animated 16 x 16 tiles that sweeps the screen covered or
// uncovered in one of five directions; once covered, the screen is filled with the fade colour.
#pragma once

#include <cstdint>

constexpr int kFadeColumns = 20;
constexpr int kFadeRows = 15;
constexpr int kFadeFrames = 16;  // tile frames 0 (clear) to 15 (solid)
constexpr int kFadeLength = 37;  // updates that finish every cell of any sweep

enum FadeMode : int32_t { FadeNone = 0, FadeUncovering = 1, FadeCovering = 2 };
// 0 from the right, 1 from the bottom, 2 from the left, 3 from the top, 4 corners/centre.
enum FadeDirection : int32_t {
  FadeLeftward = 0,
  FadeUpward = 1,
  FadeRightward = 2,
  FadeDownward = 3,
  FadeCorners = 4
};

struct FadeState {
  int32_t mode;
  int32_t mask;  // FadeMask: the whole screen is filled with the fade colour
  int32_t count;
  int8_t frame[kFadeRows][kFadeColumns];
  uint8_t started[kFadeRows][kFadeColumns];
  uint8_t direction;
  uint32_t colour;
};

extern FadeState Fade;

// Clears everything and fetches the fade colour; at the start of the opening and action modes.
void InitFade();
void StartFadeOut(int direction);
void StartFadeIn(int direction);
void SetFadeMask();
void ClearFade();
bool IsFading();
void UpdateFade();
void DrawFade();
