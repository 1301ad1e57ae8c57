// The game's observable state as "name=value" fields, for the runner's --trace and the replay
// tests: state, not pixels, so a font or picture change does not disturb a recorded trace.
#pragma once

#include <cstdint>
#include <string>

// One line of space-separated fields, in a fixed order. The boss's fields (boss_state,
// boss_life, boss_x, boss_y, boss_parts, boss_hash) are there only while the stage has a boss.
std::string DescribeGameState();
// FNV-1a of the description.
uint64_t HashGameState();
