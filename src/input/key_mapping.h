// The logical key masks: what game code tests against KeyHeld and KeyTrigger. Each is a set of
// KeyBits and counts as pressed when any of its bits is set. Fixed at start-up from the settings.
#pragma once

#include "input/keys.h"
#include "input/settings.h"

extern KeyBits KeyJump;
extern KeyBits KeyShot;
extern KeyBits KeyArmsNext;
extern KeyBits KeyArmsPrev;
extern KeyBits KeyItem;
extern KeyBits KeyMap;
extern KeyBits KeyOk;
extern KeyBits KeyCancel;
extern KeyBits KeyLeft;
extern KeyBits KeyUp;
extern KeyBits KeyRight;
extern KeyBits KeyDown;
// What gamepad buttons 1-8 press (index 0 is button 1); 0 for a button with no function.
extern KeyBits PadButtonKeys[8];

// Gamepad button functions as stored in the settings record.
enum PadFunction : int32_t {
  PadFunctionJump = 1,
  PadFunctionShot = 2,
  PadFunctionArmsNext = 3,
  PadFunctionItem = 4,
  PadFunctionMap = 5,
  PadFunctionArmsPrev = 6,
};

// Sets every mask from the record, starting from the initial masks (Z jumps and confirms, X
// attacks and cancels, S/A weapons, Q inventory, W map, the arrows). Asks whether the marker
// file "s_reverse" exists, which swaps the weapon keys.
void ApplyKeyMapping(const Settings& settings);
