/*
 * Looks resources up by type and name in two tables in turn, a replaceable extra one and then the
 * built-in one, and reads the version numbers through the same lookup.
 */
#include "platform/resources.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

namespace {

const PlatResource* g_extra = nullptr;
size_t g_extra_count = 0;

const PlatResource* Find(const PlatResource* table, size_t count, const char* type,
                         const char* name) {
  for (size_t i = 0; i < count; ++i) {
    if (::strcasecmp(table[i].type, type) == 0 && ::strcasecmp(table[i].name, name) == 0) {
      return &table[i];
    }
  }
  return nullptr;
}

}  // namespace

// Keeps the pointer, not a copy, so the table must outlive its use; a count of 0 turns it off.
void PlatSetExtraResources(const PlatResource* table, size_t count) {
  g_extra = table;
  g_extra_count = count;
}

bool PlatFindResource(const char* type, const char* name, const uint8_t** data, size_t* size) {
  const PlatResource* r = Find(g_extra, g_extra_count, type, name);
  if (r == nullptr) r = Find(kMwResources, kMwResourceCount, type, name);
  if (r == nullptr) return false;
  *data = r->data;
  *size = r->size;
  return true;
}

bool PlatGetFileVersion(int version[4]) {
  const uint8_t* data;
  size_t size;
  // At most 63 bytes, so the terminator that sscanf needs still fits in text.
  if (!PlatFindResource("VERSION", "1", &data, &size) || size > 63) return false;
  char text[64];
  std::memcpy(text, data, size);
  text[size] = '\0';
  return std::sscanf(text, "%d.%d.%d.%d", &version[0], &version[1], &version[2], &version[3]) == 4;
}
