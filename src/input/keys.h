// KeyHeld and KeyTrigger: one bit per physical key, set and cleared by the keyboard's key
// messages by virtual-key number (and overwritten by the gamepad while it is active). Game code
// tests them with the masks of input/key_mapping.h or with the fixed Escape, F1 and F2 bits.
#pragma once

#include <cstdint>

using KeyBits = uint32_t;

enum KeyBit : KeyBits {
  KeyBitLeftArrow = 0x1,
  KeyBitRightArrow = 0x2,
  KeyBitUpArrow = 0x4,
  KeyBitDownArrow = 0x8,
  KeyBitW = 0x10,
  KeyBitX = 0x20,
  KeyBitZ = 0x40,
  KeyBitS = 0x80,
  KeyBitA = 0x100,
  KeyBitShift = 0x200,
  KeyBitF1 = 0x400,
  KeyBitF2 = 0x800,
  KeyBitQ = 0x1000,
  KeyBitEscape = 0x8000,
  KeyBitComma = 0x10000,
  KeyBitPeriod = 0x20000,
  KeyBitSlash = 0x40000,
  KeyBitL = 0x80000,
  KeyBitOemPlus = 0x100000,
};

constexpr int kVirtualKeyF5 = 116;

extern KeyBits KeyHeld;
extern KeyBits KeyTrigger;

// The bit of a virtual key, 0 for keys outside the table (F5 has none: its key-down switches
// the gamepad off).
KeyBits KeyBitForVirtualKey(int vk);
// From the window procedure, which drops auto-repeated key-downs.
void OnKeyDown(int vk);
void OnKeyUp(int vk);
// Once at the top of every frame that reads keys: KeyTrigger = the keys held now that were not
// held at the previous call. A second call in the same frame would lose the presses.
void UpdateKeyTrigger();
void ClearKeyTrigger();
// Nothing held or triggered, the gamepad inactive and uncalibrated: for a fresh run.
void ResetKeys();
