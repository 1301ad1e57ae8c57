// Config.dat from arbitrary bytes: accepted exactly when it is at least a whole record with the
// magic, and whatever is accepted maps to keys and a display mode without reading past the
// record (the font name always ends inside its field).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/folders.h"
#include "input/key_mapping.h"
#include "input/settings.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    static char tmpl[] = "/tmp/mwsettingsfuzz.XXXXXX";
    if (::mkdtemp(tmpl) == nullptr) __builtin_trap();
    SetProgramFolders(tmpl);
    std::atexit([] {
      std::remove((std::string(tmpl) + "/Config.dat").c_str());
      std::remove(tmpl);
    });
    return std::string(tmpl);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/Config.dat";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  Settings s;
  bool ok = ReadSettings(Folder().c_str(), &s);
  bool expected = size >= sizeof(Settings) && std::memcmp(data, "MARROWEN20041206", 17) == 0;
  if (ok != expected) __builtin_trap();
  if (!ok) return 0;
  if (std::memchr(s.font_name, 0, sizeof s.font_name) == nullptr) __builtin_trap();
  ApplyKeyMapping(s);
  int32_t mode = EffectiveDisplayMode(s);
  if (mode < 0 || mode > 4) __builtin_trap();
  for (KeyBits k : PadButtonKeys) {
    if (k & ~(KeyBitZ | KeyBitX | KeyBitS | KeyBitA | KeyBitQ | KeyBitW)) __builtin_trap();
  }
  return 0;
}
