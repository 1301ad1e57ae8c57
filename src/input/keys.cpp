#include "input/keys.h"

#include "input/gamepad.h"

KeyBits KeyHeld = 0;
KeyBits KeyTrigger = 0;

namespace {
KeyBits g_previous = 0;
}

KeyBits KeyBitForVirtualKey(int vk) {
  switch (vk) {
    case 37: return KeyBitLeftArrow;
    case 39: return KeyBitRightArrow;
    case 38: return KeyBitUpArrow;
    case 40: return KeyBitDownArrow;
    case 87: return KeyBitW;
    case 88: return KeyBitX;
    case 90: return KeyBitZ;
    case 83: return KeyBitS;
    case 65: return KeyBitA;
    case 16: return KeyBitShift;
    case 112: return KeyBitF1;
    case 113: return KeyBitF2;
    case 81: return KeyBitQ;
    case 27: return KeyBitEscape;
    case 188: return KeyBitComma;
    case 190: return KeyBitPeriod;
    case 191: return KeyBitSlash;
    case 76: return KeyBitL;
    case 187: return KeyBitOemPlus;
    default: return 0;
  }
}

void OnKeyDown(int vk) { KeyHeld |= KeyBitForVirtualKey(vk); }
void OnKeyUp(int vk) { KeyHeld &= ~KeyBitForVirtualKey(vk); }

void UpdateKeyTrigger() {
  KeyTrigger = KeyHeld & ~g_previous;
  g_previous = KeyHeld;
}

void ClearKeyTrigger() { KeyTrigger = 0; }

void ResetKeys() {
  KeyHeld = 0;
  KeyTrigger = 0;
  g_previous = 0;
  ResetGamepad();
}
