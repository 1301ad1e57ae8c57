#include "input/gamepad.h"

#include "input/key_mapping.h"
#include "input/keys.h"
#include "platform/gamepad.h"

int GamepadActive = 0;
PadPosition PadNeutral = {0, 0};

namespace {

// Whether the previous read found a pad; the first read of a pad that arrives afterwards
// (plugged in after start-up, or again after being pulled out) is its rest position.
bool g_pad_seen = false;

void SetOrClear(KeyBits mask, int on) {
  if (on) {
    KeyHeld |= mask;
  } else {
    KeyHeld &= ~mask;
  }
}

}  // namespace

bool InitGamepad() { return PlatInitGamepad(); }

bool CalibrateGamepad() {
  PlatPadReading r;
  if (PlatReadGamepad(&r) != PlatPadRead) {
    g_pad_seen = false;
    return false;
  }
  PadNeutral = {r.x, r.y};
  g_pad_seen = true;
  return true;
}

bool ReadGamepad(PadState* state) {
  *state = {};
  PlatPadReading r;
  switch (PlatReadGamepad(&r)) {
    case PlatPadNone:
      g_pad_seen = false;
      return false;
    case PlatPadLost:
      // Nothing valid was read: released and centred, so no pad bit stays stuck in KeyHeld.
      g_pad_seen = false;
      return true;
    case PlatPadRead:
      break;
  }
  if (!g_pad_seen) {
    PadNeutral = {r.x, r.y};
    g_pad_seen = true;
  }
  for (int i = 0; i < 32; ++i) state->buttons[i] = (r.buttons >> i) & 1;
  if (r.x < PadNeutral.x - AxisDeadZone || (r.dpad & PlatPadDpadLeft)) {
    state->left = 1;
  } else if (r.x > PadNeutral.x + AxisDeadZone || (r.dpad & PlatPadDpadRight)) {
    state->right = 1;
  }
  if (r.y < PadNeutral.y - AxisDeadZone || (r.dpad & PlatPadDpadUp)) {
    state->up = 1;
  } else if (r.y > PadNeutral.y + AxisDeadZone || (r.dpad & PlatPadDpadDown)) {
    state->down = 1;
  }
  return true;
}

void ApplyGamepadToKeys() {
  PadState s;
  if (!ReadGamepad(&s)) return;
  KeyHeld &= KeyBitEscape | KeyBitF1 | KeyBitF2;
  SetOrClear(KeyLeft, s.left);
  SetOrClear(KeyRight, s.right);
  SetOrClear(KeyUp, s.up);
  SetOrClear(KeyDown, s.down);
  // Every button mask was dropped above, before the pressed ones are set again: two buttons
  // sharing a function keep it pressed while either is held.
  for (int i = 0; i < 8; ++i) {
    if (s.buttons[i]) KeyHeld |= PadButtonKeys[i];
  }
}

void SwitchGamepadOff() {
  // Whatever the pad held is let go, so no direction stays stuck once the keyboard takes over.
  if (GamepadActive && g_pad_seen) KeyHeld &= KeyBitEscape | KeyBitF1 | KeyBitF2;
  GamepadActive = 0;
}

void ResetGamepad() {
  GamepadActive = 0;
  PadNeutral = {0, 0};
  g_pad_seen = false;
}
