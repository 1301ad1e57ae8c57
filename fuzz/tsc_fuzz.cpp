// Script files on arbitrary bytes: the descrambler must touch exactly the bytes it is given and
// be undone by the scrambler; the unscrambler and the compiler must refuse or succeed, never
// read out of bounds, and whatever they accept must round-trip to the same file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "script/script_compiler.h"
#include "script/tsc_codec.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A buffer of exactly the input's size, so any access past it is caught.
  std::unique_ptr<uint8_t[]> text(new uint8_t[size ? size : 1]);
  if (size) std::memcpy(text.get(), data, size);
  DescrambleScript(text.get(), size);
  if (size) Check(text[ScriptKeyIndex(size)] == data[ScriptKeyIndex(size)]);
  ScrambleScript(text.get(), size);
  Check(size == 0 || std::memcmp(text.get(), data, size) == 0);

  // As a script file: an accepted file compiles back to itself whenever its text compiles.
  std::string source, error;
  if (UnscrambleScript(data, size, "fuzz.tsc", &source, &error)) {
    CompiledScript compiled;
    ScriptToolMessages messages;
    if (CompileScript(source, "fuzz.txt", nullptr, &compiled, &messages)) {
      const std::vector<uint8_t> file = ScrambleScriptText(compiled.text);
      Check(file.size() == size && (size == 0 || std::memcmp(file.data(), data, size) == 0));
    }
  }

  // As source text: what compiles unscrambles and compiles again to the same text.
  CompiledScript compiled;
  ScriptToolMessages messages;
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (CompileScript(input, "fuzz.txt", nullptr, &compiled, &messages)) {
    const std::vector<uint8_t> file = ScrambleScriptText(compiled.text);
    Check(UnscrambleScript(file.data(), file.size(), "fuzz.tsc", &source, &error));
    CompiledScript again;
    Check(CompileScript(source, "fuzz.txt", nullptr, &again, &messages));
    Check(again.text == compiled.text);
  }
  return 0;
}
