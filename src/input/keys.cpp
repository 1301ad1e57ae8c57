/*
 * Turns key-down and key-up events into bits of KeyHeld, from which UpdateKeyTrigger derives the
 * new presses by comparing with the state saved at its last call.
 */
#include "input/keys.h"

#include "input/gamepad.h"

KeyBits KeyHeld = 0;
KeyBits KeyTrigger = 0;

namespace {

KeyBits g_previous = 0;

// The keyboard table: virtual-key number and the bit it holds.
struct KeyTableEntry {
  int vk;
  KeyBits bit;
};

constexpr KeyTableEntry kKeyTable[] = {
    {37, KeyBitLeftArrow}, {39, KeyBitRightArrow}, {38, KeyBitUpArrow},  {40, KeyBitDownArrow},
    {87, KeyBitW},         {88, KeyBitX},          {90, KeyBitZ},        {83, KeyBitS},
    {65, KeyBitA},         {16, KeyBitShift},      {112, KeyBitF1},      {113, KeyBitF2},
    {81, KeyBitQ},         {27, KeyBitEscape},     {188, KeyBitComma},   {190, KeyBitPeriod},
    {191, KeyBitSlash},    {76, KeyBitL},          {187, KeyBitOemPlus},
};

}  // namespace

KeyBits KeyBitForVirtualKey(int vk) {
  for (const KeyTableEntry& e : kKeyTable) {
    if (e.vk == vk) return e.bit;
  }
  return 0;
}

void OnKeyDown(int vk) { KeyHeld |= KeyBitForVirtualKey(vk); }
// A key outside the table maps to 0, whose complement leaves KeyHeld as it was.
void OnKeyUp(int vk) { KeyHeld &= ~KeyBitForVirtualKey(vk); }

void UpdateKeyTrigger() {
  // With Z held before (0x40) and X added (0x60), only 0x20 triggers.
  KeyTrigger = KeyHeld & ~g_previous;
  g_previous = KeyHeld;
}

// g_previous stays, so keys held since the last update do not trigger again at the next.
void ClearKeyTrigger() { KeyTrigger = 0; }

void ResetKeys() {
  KeyHeld = 0;
  KeyTrigger = 0;
  g_previous = 0;
  ResetGamepad();
}
