// The gamepad: while active it decides KeyHeld, every time the message queue runs dry, from its
// directions and its buttons 1-8 through PadButtonKeys.
#pragma once

#include <cstdint>

// Stick readings within this distance of the neutral position count as centred.
constexpr int32_t AxisDeadZone = 10000;

// One read: the directions, then buttons 1-32 (index 0 is button 1; only 1-8 are used).
struct PadState {
  int left;
  int right;
  int up;
  int down;
  int buttons[32];
};

struct PadPosition {
  int32_t x;
  int32_t y;
};

extern int GamepadActive;       // polled into KeyHeld by the message pump
extern PadPosition PadNeutral;  // the stick at rest, read when the pad was first seen

// Starts the pad service; true when it runs. A pad attached now or plugged in later is used.
bool InitGamepad();
// Stores the stick's position as PadNeutral; false (neutral unchanged) when no pad could be
// read. A pad not read here is calibrated at its first read.
bool CalibrateGamepad();
// False when no pad is attached. A read that finds the pad gone reports everything released
// and centred for that poll.
bool ReadGamepad(PadState* state);
// Overwrites KeyHeld from the pad, keeping only Escape, F1 and F2 from the keyboard; leaves
// KeyHeld alone when there is no pad to read.
void ApplyGamepadToKeys();
// The F5 key: the keyboard takes over for the rest of the run. Keys the pad held are released
// (Escape, F1 and F2 stay as they are).
void SwitchGamepadOff();
// Inactive, neutral (0, 0), no pad seen: for a fresh run.
void ResetGamepad();
