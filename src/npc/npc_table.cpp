/*
 * Keeps the one character type table in memory and serves its rows by type number. Loading drops
 * the old table, reads the whole file into a byte buffer, has ParseNpcTable decode and check it,
 * and only then sets the shared pointer and count. GetNpcTypeInfo and ApplyNpcType depend on that
 * pair, so a load must succeed before characters can be given their traits.
 */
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

bool LoadNpcTypeTable(const char* path, FileError* error) {
  // Dropping the old table first means every failure below leaves no table held, rather than a
  // stale one.
  FreeNpcTypeTable();
  FILE* file = PlatOpenFile(path, "rb");
  if (file == nullptr) {
    SetOpenError(error, path);
    return false;
  }
  // Stays -1 if the seek fails, so one test below covers a failed seek and a failed ftell.
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
    std::fclose(file);
    SetFileError(error, path, "the file's length cannot be read");
    return false;
  }
  const size_t rows = NpcTableRowCount(static_cast<size_t>(size));
  // Checked before anything is allocated, so an oversized file costs no memory.
  if (rows > kNpcTableRowLimit) {
    std::fclose(file);
    const std::string why = std::to_string(size) + " bytes hold " + std::to_string(rows) +
                            " rows, more than the " + std::to_string(kNpcTableRowLimit) +
                            " types a character can have";
    SetFileError(error, path, why.c_str());
    return false;
  }
  // The whole file is read before a row is taken, so a short read fails the load.
  std::vector<uint8_t> bytes;
  try {
    bytes.resize(static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    std::fclose(file);
    SetFileError(error, path, "not enough memory to read it");
    return false;
  }
  // An empty file skips the read and passes the length test with 0 bytes; ParseNpcTable then
  // refuses it for having too few rows.
  const size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  if (got != bytes.size()) {
    SetFileError(error, path, "the file cannot be read to its end");
    return false;
  }

  NpcTypeInfo* table = new (std::nothrow) NpcTypeInfo[rows < 1 ? 1 : rows];
  if (table == nullptr) {
    SetFileError(error, path, "not enough memory for its rows");
    return false;
  }
  size_t count = 0;
  std::string why;
  if (!ParseNpcTable(bytes.data(), bytes.size(), table, rows, &count, &why)) {
    // The array is not yet in g_rows, so FreeNpcTypeTable could not release it later.
    delete[] table;
    SetFileError(error, path, why.c_str());
    return false;
  }
  g_rows = table;
  g_row_count = static_cast<int32_t>(count);
  return true;
}

void FreeNpcTypeTable() {
  // Pointers handed out by GetNpcTypeInfo die here, so none may be kept across a reload.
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
  // This is the type's full life, so applying a row to a live character also undoes its damage.
  npc->life = row->life;
  npc->hitBox = ToBox(row->hitBox);
  npc->viewBox = ToBox(row->viewBox);
}
