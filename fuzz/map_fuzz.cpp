// The map reader on arbitrary bytes: it loads only what the file holds and the buffer fits,
// and the in-memory and file readers agree.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "world/map_files.h"

namespace {
uint8_t g_memory[MapTileCapacity];
uint8_t g_file[MapTileCapacity];
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MapFileHeader a, b;
  const char* why = nullptr;
  bool ok = ParseMapFile(data, size, g_memory, MapTileCapacity, &a, &why);
  if (ok) {
    size_t tiles = static_cast<size_t>(a.width) * static_cast<size_t>(a.height);
    if (a.width < 0 || a.height < 0 || tiles > MapTileCapacity) __builtin_trap();
    if (size < MapFileHeaderSize + tiles) __builtin_trap();
    if (std::memcmp(g_memory, data + MapFileHeaderSize, tiles) != 0) __builtin_trap();
  } else if (why == nullptr) {
    __builtin_trap();
  }
  if (size == 0) return 0;
  FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!f) return 0;
  bool file_ok = ReadMapFile(f, g_file, MapTileCapacity, &b, &why);
  std::fclose(f);
  if (file_ok != ok) __builtin_trap();
  if (ok && (a.width != b.width || a.height != b.height ||
             std::memcmp(g_memory, g_file, static_cast<size_t>(a.width) * a.height) != 0)) {
    __builtin_trap();
  }
  return 0;
}
