#include "script/tsc_codec.h"

uint8_t GetScriptKey(const uint8_t* bytes, size_t length) {
  if (length == 0) return 0;
  uint8_t key = bytes[ScriptKeyIndex(length)];
  return key != 0 ? key : kScriptFallbackKey;
}

namespace {

// Adds `delta` to every byte but the key byte; the key byte is the same in both forms of the
// text, so scrambling and descrambling find the same key.
void ShiftAllButKey(uint8_t* bytes, size_t length, uint8_t delta) {
  const size_t middle = ScriptKeyIndex(length);
  for (size_t i = 0; i < middle; ++i) bytes[i] = static_cast<uint8_t>(bytes[i] + delta);
  for (size_t i = middle + 1; i < length; ++i) bytes[i] = static_cast<uint8_t>(bytes[i] + delta);
}

}  // namespace

void DescrambleScript(uint8_t* bytes, size_t length) {
  if (length == 0) return;
  const uint8_t key = GetScriptKey(bytes, length);
  ShiftAllButKey(bytes, length, static_cast<uint8_t>(256 - key));
}

void ScrambleScript(uint8_t* bytes, size_t length) {
  if (length == 0) return;
  ShiftAllButKey(bytes, length, GetScriptKey(bytes, length));
}
