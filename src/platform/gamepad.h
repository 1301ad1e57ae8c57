// The gamepad: a pad with the standard game-controller layout. Buttons 1-8 are A, B, X, Y, left
// shoulder, right shoulder, back and start; the left stick and the D-pad give the directions.
// Pads may be plugged in and pulled out while the game runs; the first one found is used.
#pragma once

#include <cstdint>

// Stick axes read -kPlatPadAxisMax..kPlatPadAxisMax, 0 at rest, negative left and up.
constexpr int32_t kPlatPadAxisMax = 32767;

enum PlatPadDpadBit : uint32_t {
  PlatPadDpadLeft = 0x1,
  PlatPadDpadRight = 0x2,
  PlatPadDpadUp = 0x4,
  PlatPadDpadDown = 0x8,
};

struct PlatPadReading {
  int32_t x;  // left stick
  int32_t y;
  uint32_t dpad;     // PlatPadDpadBit
  uint32_t buttons;  // bit i: button i + 1
};

enum PlatPadResult : int {
  PlatPadRead = 0,  // the reading holds the pad's state
  PlatPadLost = 1,  // the pad went away during this read; the reading holds nothing
  PlatPadNone = 2,  // no pad is attached
};

// Starts the game-controller service and opens a pad if one is attached; false when the
// service can't run. Later reads pick up a pad plugged in after this.
bool PlatInitGamepad();
// One poll. With no pad open, looks for a newly attached one first.
PlatPadResult PlatReadGamepad(PlatPadReading* reading);
