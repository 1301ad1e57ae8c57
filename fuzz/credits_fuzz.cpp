// The credits reader on arbitrary credit.tsc files: each input is descrambled and read like the
// file, one command a frame, with the lines rising, drawn and repainted, for a bounded number of
// frames. The script is held in a buffer of exactly its size, so any read past its end is
// caught; the reading position stays inside it, every line's text stays terminated and no
// more than the 16 lines are ever in use.
//
// Input: byte 0 sets game flags 0-7 (for the flag jumps), the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "graphics/surface.h"
#include "graphics/text.h"
#include "platform/headless/headless.h"
#include "screens/credits.h"
#include "script/flags.h"

namespace {

constexpr int kFrames = 600;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool SetUp() {
  HeadlessReset(".");
  InitDisplay(DisplayWindowed1x, 0);
  CreateTextFont("");
  MakeGenericSurface(320, 240, SurfCreditsText, false);
  MakeGenericSurface(160, 240, SurfCreditsPicture, false);
  MakeGenericSurface(320, 240, SurfCasts, false);
  ClearCredits();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = SetUp();
  Check(ready);
  if (size < 1) return 0;
  ClearGameFlags();
  for (int f = 0; f < 8; ++f) {
    if (data[0] & (1 << f)) SetFlag(f);
  }
  StartCreditsFromBytes(data + 1, size - 1);  // no cast sheet here: false, and it runs on
  for (int frame = 0; frame < kFrames; ++frame) {
    UpdateCredits();
    UpdateIllustration();
    UpdateCreditLines();
    DrawIllustration();
    DrawCreditLines();
    if (frame % 97 == 0) RestoreCreditLines();
    Check(Credits.pos >= 0 && Credits.pos <= Credits.size);
    Check(Credits.mode >= CreditsStopped && Credits.mode <= CreditsWaiting);
    for (const CreditLine& line : CreditLines) {
      Check(std::memchr(line.text, 0, sizeof line.text) != nullptr);
    }
  }
  return 0;
}
