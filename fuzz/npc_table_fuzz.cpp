// The character type table reader on arbitrary bytes: it must refuse or read, never read out of
// bounds or write past the room it is given, and what it reads must write back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "npc/npc_table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Room for a few rows more than the types, so files both within and beyond it are tried.
  static NpcTypeInfo rows[kNpcTypeCount + 8];
  constexpr size_t kRoom = sizeof(rows) / sizeof(rows[0]);
  size_t count = 12345;
  std::string error;
  bool ok = ParseNpcTable(data, size, rows, kRoom, &count, &error);
  if (!ok) {
    if (count != 0 || error.empty()) __builtin_trap();
    return 0;
  }
  if (count != NpcTableRowCount(size) || count < kNpcTypeCount || count > kRoom) __builtin_trap();
  for (size_t i = 0; i < count; ++i) {
    if (!CheckNpcTypeInfo(rows[i], i, &error)) __builtin_trap();
  }
  std::vector<uint8_t> again = EncodeNpcTable(rows, count);
  if (again.size() != count * kNpcTableRowBytes) __builtin_trap();
  if (std::memcmp(again.data(), data, again.size()) != 0) __builtin_trap();
  return 0;
}
