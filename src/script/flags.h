// The story's persistent yes/no flags and the skip flags that last until the program ends.
// Flag n is bit (n % 8) of byte n / 8, bit 0 the least significant; the profile stores the
// 1000 bytes of GameFlags exactly as they lie here.
#pragma once

#include <cstdint>

constexpr int kGameFlagCount = 8000;
constexpr int kSkipFlagCount = 64;

extern uint8_t GameFlags[kGameFlagCount / 8];
extern uint8_t SkipFlags[kSkipFlagCount / 8];

// Numbers outside 0-7999 (game) or 0-63 (skip) come only from scripts and stored characters;
// setting or clearing one does nothing and testing one answers false.
void SetFlag(int32_t n);
void ClearFlag(int32_t n);
bool GetFlag(int32_t n);
void SetSkipFlag(int32_t n);
void ClearSkipFlag(int32_t n);
bool GetSkipFlag(int32_t n);

// A new game (and the start of the action mode) clears the game flags; the skip flags are
// cleared once, at program start, and survive new games, loads and restarts.
void ClearGameFlags();
void ClearSkipFlags();
