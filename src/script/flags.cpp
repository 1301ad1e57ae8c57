/*
 * Both flag sets are packed bit arrays reached through the same three helpers, which take an array
 * together with its flag count. The range test lives in those helpers, so each public function
 * must pass the count that belongs to its array.
 */
#include "script/flags.h"

#include <cstring>

uint8_t GameFlags[kGameFlagCount / 8] = {};
uint8_t SkipFlags[kSkipFlagCount / 8] = {};

namespace {

void Set(uint8_t* bytes, int count, int32_t n) {
  if (n >= 0 && n < count) bytes[n / 8] = static_cast<uint8_t>(bytes[n / 8] | (1u << (n % 8)));
}

void Clear(uint8_t* bytes, int count, int32_t n) {
  if (n >= 0 && n < count) bytes[n / 8] = static_cast<uint8_t>(bytes[n / 8] & ~(1u << (n % 8)));
}

bool Get(const uint8_t* bytes, int count, int32_t n) {
  // The range test comes first, so a bad number never indexes the array.
  return n >= 0 && n < count && (bytes[n / 8] >> (n % 8)) & 1u;
}

}  // namespace

void SetFlag(int32_t n) { Set(GameFlags, kGameFlagCount, n); }
void ClearFlag(int32_t n) { Clear(GameFlags, kGameFlagCount, n); }
bool GetFlag(int32_t n) { return Get(GameFlags, kGameFlagCount, n); }
void SetSkipFlag(int32_t n) { Set(SkipFlags, kSkipFlagCount, n); }
void ClearSkipFlag(int32_t n) { Clear(SkipFlags, kSkipFlagCount, n); }
bool GetSkipFlag(int32_t n) { return Get(SkipFlags, kSkipFlagCount, n); }

void ClearGameFlags() { std::memset(GameFlags, 0, sizeof GameFlags); }
void ClearSkipFlags() { std::memset(SkipFlags, 0, sizeof SkipFlags); }
