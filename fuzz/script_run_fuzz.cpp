// The script engine on arbitrary script files: each input is loaded and descrambled like a
// file, an event is looked up and run for a bounded number of frames with keys taken from the
// input, and the text box is drawn every frame. Reading must stay inside the text, the lines
// inside their 64 bytes and the box's slots in their places, and every frame must end.
//
// Input: byte 0 picks the event (odd: the first event the text holds; even: the number in
// bytes 1-2), byte 2 seeds the keys, the rest is the script file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/folders.h"
#include "common/game_state.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "input/key_mapping.h"
#include "platform/headless/headless.h"
#include "script/interpreter.h"
#include "script/script.h"
#include "script/text_box.h"

namespace {

constexpr int kFrames = 200;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

std::string g_home;

bool SetUp() {
  // A folder of its own stands for the executable's: what the script's failures write to the
  // error log goes there, and goes with the process.
  char tmpl[] = "/tmp/mwscriptfuzz.XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) return false;
  g_home = tmpl;
  std::atexit([] { std::filesystem::remove_all(g_home); });
  HeadlessReset(g_home);
  SetProgramFolders(g_home);
  InitDisplay(DisplayWindowed1x, 0);
  // A screen with a loop of its own (the map system) reads the keys again at each frame it
  // presents and waits for OK or cancel: OK is pressed and released at alternate presents, so
  // such a screen ends as it would for a player tapping the key.
  HeadlessOnPresent([](int frame) {
    if (frame % 2 == 0) {
      KeyHeld |= KeyOk;
    } else {
      KeyHeld &= ~KeyOk;
    }
  });
  CreateTextFont("");
  MakeGenericSurface(320, 240, SurfTextBox, true);
  MakeGenericSurface(288, 240, SurfFace, true);
  MakeGenericSurface(256, 64, SurfArmsImage, true);
  MakeGenericSurface(256, 128, SurfItemImage, true);
  return InitScriptEngine();
}

int32_t FirstEvent() {
  for (int32_t i = 0; i < ScriptTextSize(); ++i) {
    if (ScriptByteAt(i) == '#') return ReadScriptNumber(i + 1);
  }
  return 0;
}

void CheckState() {
  const ScriptState& s = CurrentScript;
  Check(s.readPos >= 0 && s.readPos <= ScriptTextSize());
  Check(s.mode >= ScriptIdle && s.mode <= ScriptWaitLanding);
  Check(s.column >= 0 && s.column < kLineColumns);
  for (int i = 0; i < kTextLineSlots; ++i) {
    Check(std::memchr(LineText[i], 0, kLineTextSize) != nullptr);
    Check(s.lineY[i] >= -16 && s.lineY[i] <= 48 && s.lineY[i] % 4 == 0);
  }
  Check(s.yesNoChoice == 0 || s.yesNoChoice == 1);
  Check(ScriptStepsLastFrame() <= kScriptStepsPerFrame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = SetUp();
  Check(ready);
  if (size < 3) return 0;
  const bool first_event = data[0] & 1;
  const int32_t number = (data[1] | data[2] << 8) % 10000;
  uint32_t keys = data[2] * 2654435761u + 1;
  if (!LoadScriptBytes(data + 3, size - 3, "fuzz.tsc")) return 0;

  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  StartEvent(first_event ? FirstEvent() : number);
  CheckState();
  KeyBits held = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    keys = keys * 214013 + 2531011;
    const uint32_t r = keys >> 16;
    KeyBits now = 0;
    if (r & 0x0100) now |= KeyOk;
    if (r & 0x0200) now |= KeyCancel;
    if (r & 0x0400) now |= KeyLeft;
    if (r & 0x0800) now |= KeyRight;
    KeyTrigger = now & ~held;
    KeyHeld = held = now;
    const int result = UpdateScript();
    Check(result == 0 || result == 1 || result == 2);
    DrawTextBox();
    if ((r & 0x7000) == 0) RestoreTextLines();
    CheckState();
    if (result != 1 || CurrentScript.mode == ScriptIdle) break;
  }
  KeyHeld = KeyTrigger = 0;
  // Forgets the message boxes this input showed, so nothing it made outlives it.
  HeadlessClearScript();
  return 0;
}
