// The entity reader on arbitrary bytes: never more rows than the array holds or the file
// carries, and the in-memory and file readers agree.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "npc/entity_file.h"

namespace {
PlacedEntity g_memory[EntityRowCapacity];
PlacedEntity g_file[EntityRowCapacity];
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EntityFileInfo a, b;
  const char* why = nullptr;
  bool ok = ParseEntityFile(data, size, g_memory, EntityRowCapacity, &a, &why);
  if (ok) {
    if (a.placed < 0 || a.placed > EntityRowCapacity) __builtin_trap();
    if (a.placed > a.count && a.count >= 0) __builtin_trap();
    if (a.count < 0 && a.placed != 0) __builtin_trap();
    if (size < GetEntityFileSize(a.placed)) __builtin_trap();
  }
  if (size == 0) return 0;
  FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!f) return 0;
  bool file_ok = ReadEntityFile(f, g_file, EntityRowCapacity, &b, &why);
  std::fclose(f);
  if (file_ok != ok) __builtin_trap();
  if (ok && (a.count != b.count || a.placed != b.placed ||
             std::memcmp(g_memory, g_file, a.placed * sizeof(PlacedEntity)) != 0)) {
    __builtin_trap();
  }
  return 0;
}
