#include "npc/npc_table.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "npc/npc.h"
#include "platform/files.h"

namespace {
NpcTypeInfo* g_rows = nullptr;
int32_t g_row_count = 0;

int32_t ToSubpixels(uint8_t pixels) { return static_cast<int32_t>(pixels) * kSubpixelsPerPixel; }

NpcBox ToBox(const NpcTypeBox& b) {
  return {ToSubpixels(b.front), ToSubpixels(b.top), ToSubpixels(b.back), ToSubpixels(b.bottom)};
}
}  // namespace

bool LoadNpcTypeTable(const char* path) {
  FreeNpcTypeTable();
  FILE* file = PlatOpenFile(path, "rb");
  if (file == nullptr) return false;
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
    std::fclose(file);
    return false;
  }
  // The whole file is read before a row is taken, so a short read fails the load.
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  const size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  if (got != bytes.size()) return false;

  const size_t rows = NpcTableRowCount(bytes.size());
  if (rows < kNpcTypeCount) return false;
  NpcTypeInfo* table = new (std::nothrow) NpcTypeInfo[rows];
  if (table == nullptr) return false;
  size_t count = 0;
  std::string error;
  if (!ParseNpcTable(bytes.data(), bytes.size(), table, rows, &count, &error)) {
    delete[] table;
    return false;
  }
  g_rows = table;
  g_row_count = static_cast<int32_t>(count);
  return true;
}

void FreeNpcTypeTable() {
  delete[] g_rows;
  g_rows = nullptr;
  g_row_count = 0;
}

int32_t NpcTypeRowCount() { return g_row_count; }

const NpcTypeInfo* GetNpcTypeInfo(int32_t type) {
  if (g_rows == nullptr || type < 0 || type >= g_row_count) return nullptr;
  return &g_rows[type];
}

void ApplyNpcType(Npc* npc) {
  const NpcTypeInfo* row = GetNpcTypeInfo(npc->type);
  if (row == nullptr) return;
  npc->surface = row->surface;
  npc->hurtSound = row->hurtSound;
  npc->deathSound = row->deathSound;
  npc->contactDamage = row->contactDamage;
  npc->size = row->size;
  npc->life = row->life;
  npc->hitBox = ToBox(row->hitBox);
  npc->viewBox = ToBox(row->viewBox);
}
