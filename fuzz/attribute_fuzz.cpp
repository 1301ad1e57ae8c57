// The attribute reader on arbitrary bytes: a whole table or nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "world/map_files.h"

// Runs the same bytes through the memory reader and then the stream reader, trapping when their
// results differ.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t table[MapAttributeCount];
  // A known fill lets the loop below detect a refused input that still wrote to the table.
  std::memset(table, 0xA5, sizeof table);
  const char* why = nullptr;
  bool ok = ParseAttributeFile(data, size, table, &why);
  // Length alone decides, so surplus bytes after the table are still accepted.
  if (ok != (size >= MapAttributeCount)) __builtin_trap();
  if (ok && std::memcmp(table, data, MapAttributeCount) != 0) __builtin_trap();
  if (!ok) {
    for (uint8_t v : table) {
      if (v != 0xA5) __builtin_trap();
    }
  }
  if (size == 0) return 0;
  FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!f) return 0;
  uint8_t from_file[MapAttributeCount];
  bool file_ok = ReadAttributeFile(f, from_file, &why);
  std::fclose(f);
  // from_file starts uninitialised, so it is compared only after both readers accept.
  if (file_ok != ok || (ok && std::memcmp(table, from_file, sizeof table) != 0)) __builtin_trap();
  return 0;
}
