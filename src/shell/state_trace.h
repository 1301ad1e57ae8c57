// The game's observable state as "name=value" fields, for the runner's --trace and the replay
// tests: state, not pixels, so a font or picture change does not disturb a recorded trace.
#pragma once

#include <cstdint>
#include <string>

// One line of space-separated fields, in a fixed order.
std::string DescribeGameState();
// FNV-1a of the description.
uint64_t HashGameState();
