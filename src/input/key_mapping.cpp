#include "input/key_mapping.h"

#include "common/folders.h"

KeyBits KeyJump = KeyBitZ;
KeyBits KeyShot = KeyBitX;
KeyBits KeyArmsNext = KeyBitS;
KeyBits KeyArmsPrev = KeyBitA;
KeyBits KeyItem = KeyBitQ;
KeyBits KeyMap = KeyBitW;
KeyBits KeyOk = KeyBitZ;
KeyBits KeyCancel = KeyBitX;
KeyBits KeyLeft = KeyBitLeftArrow;
KeyBits KeyUp = KeyBitUpArrow;
KeyBits KeyRight = KeyBitRightArrow;
KeyBits KeyDown = KeyBitDownArrow;
KeyBits PadButtonKeys[8] = {};

void ApplyKeyMapping(const Settings& settings) {
  KeyJump = KeyBitZ;
  KeyShot = KeyBitX;
  KeyArmsNext = KeyBitS;
  KeyArmsPrev = KeyBitA;
  KeyItem = KeyBitQ;
  KeyMap = KeyBitW;
  KeyOk = KeyBitZ;
  KeyCancel = KeyBitX;
  KeyLeft = KeyBitLeftArrow;
  KeyUp = KeyBitUpArrow;
  KeyRight = KeyBitRightArrow;
  KeyDown = KeyBitDownArrow;

  // Values other than 0 and 1 keep the initial keys.
  if (settings.jump_attack == 0) {
    KeyJump = KeyBitZ;
    KeyShot = KeyBitX;
  } else if (settings.jump_attack == 1) {
    KeyJump = KeyBitX;
    KeyShot = KeyBitZ;
  }

  if (settings.confirm == 0) {
    KeyOk = KeyJump;
    KeyCancel = KeyShot;
  } else if (settings.confirm == 1) {
    KeyOk = KeyShot;
    KeyCancel = KeyJump;
  }

  if (FileExists("s_reverse")) {
    KeyArmsNext = KeyBitA;
    KeyArmsPrev = KeyBitS;
  }

  if (settings.movement_layout == 1) {
    // Up is L or the key numbered 0xBB beside it, whichever the keyboard offers.
    KeyLeft = KeyBitComma;
    KeyUp = KeyBitL | KeyBitOemPlus;
    KeyRight = KeyBitSlash;
    KeyDown = KeyBitPeriod;
  }

  // Button functions 1-6 take the masks as they stand now; other values give no function.
  const KeyBits by_function[7] = {0, KeyJump, KeyShot, KeyArmsNext, KeyItem, KeyMap, KeyArmsPrev};
  static_assert(PadFunctionJump == 1 && PadFunctionShot == 2 && PadFunctionArmsNext == 3 &&
                PadFunctionItem == 4 && PadFunctionMap == 5 && PadFunctionArmsPrev == 6);
  for (int i = 0; i < 8; ++i) {
    const int32_t f = settings.pad_buttons[i];
    PadButtonKeys[i] = f >= 1 && f <= 6 ? by_function[f] : 0;
  }
}
