// What the program carries: byte arrays compiled from content/ at build time, found by type and
// name without regard to case.
#pragma once

#include <cstddef>
#include <cstdint>

struct PlatResource {
  const char* type;  // "BITMAP", "ORG", "WAVE", "VERSION", ...
  const char* name;
  const uint8_t* data;
  size_t size;
};

// The table built from content/ (defined by the generated resources library).
extern const PlatResource kMwResources[];
extern const size_t kMwResourceCount;

bool PlatFindResource(const char* type, const char* name, const uint8_t** data, size_t* size);
// Resources looked up before the built-in table; tests and tools use it for fixtures.
void PlatSetExtraResources(const PlatResource* table, size_t count);
// The program's file-version numbers: major, minor, build, revision.
bool PlatGetFileVersion(int version[4]);
