// Floating damage and experience numbers: 16 signed figures shown over the character or the
// player they follow. A new figure of the same sign for the same body adds to the one shown.
// The figures are composed, when made or changed, into the 40 x 240 canvas of slot 29, one
// 8-pixel strip per figure.
#pragma once

#include <cstdint>

#include "common/types.h"

constexpr int kDamageNumberCount = 16;
// The canvas has four digit places; larger magnitudes show as this.
constexpr int32_t kDamageNumberShownLimit = 9999;

struct DamageNumber {
  int32_t active;
  const int32_t* followX;  // the followed body's x and y, read when drawn
  const int32_t* followY;
  int32_t rise;  // subpixels, 0 or less
  int32_t value;
  int32_t timer;    // frames shown
  Rect spriteRect;  // on the canvas
};

extern DamageNumber DamageNumbers[kDamageNumberCount];
extern int32_t NextDamageNumber;

// Shows `value` over the body whose x and y these are, or adds it to the figure of the same
// sign already shown for it. A value of 0 starts a figure of its own.
void ShowDamageNumber(const int32_t* x, const int32_t* y, int32_t value);
void ActDamageNumbers();
void DrawDamageNumbers(int32_t camera_x, int32_t camera_y);
// All inactive, the next slot 0. On a stage change, a new game and a load.
void ClearDamageNumbers();
