// Control panel of the headless gamepad: a scripted pad that can be plugged in, pulled out,
// held in a state or held per frame (frames as HeadlessFrame counts them).
#pragma once

#include <cstdint>

#include "platform/gamepad.h"

struct HeadlessPadInput {
  int32_t x;  // stick, -32767..32767
  int32_t y;
  uint32_t dpad;     // PlatPadDpadBit
  uint32_t buttons;  // bit i: button i + 1
};

// Back to the start: the service works, no pad attached, nothing held, no reads counted.
void HeadlessPadReset();
// false: PlatInitGamepad fails (no controller service).
void HeadlessPadSetServiceAvailable(bool available);
// Plugs the pad in (reads return its state) or pulls it out: the first read after that is
// lost, the later ones find no pad.
void HeadlessPadAttach(bool attached);
// The same at the start of a frame (applied at the first read in or after that frame).
void HeadlessPadAttachAt(int frame, bool attached);
// The state read from now on where no frame range applies.
void HeadlessPadSetState(const HeadlessPadInput& input);
// Held from frame `from` to frame `to`, both included: buttons and D-pad add to the base
// state; a non-zero stick replaces it.
void HeadlessPadHold(int from, int to, const HeadlessPadInput& input);
// Reads so far (every PlatReadGamepad call), and the last frame one was made in (-1: none).
int HeadlessPadReadCount();
int HeadlessPadLastReadFrame();
