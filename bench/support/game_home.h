// The build's own game data for benchmarks that run the real program or read its tables.
#pragma once

#include <string>

#include "npc/npc_table.h"

// build/game/data, found from this program's place in build/bin; "" when it cannot be found.
std::string BuildDataFolder();
// A fresh temporary folder standing for the executable's folder, with the build's data folder
// linked in as "data". False when it cannot be made.
bool MakeHomeWithBuildData(std::string* home);
// Loads the game's own character type table from the build's data folder; false without it.
// Inline, so that the benchmarks of the real program on a display need none of the game.
inline bool LoadBuildNpcTable() {
  const std::string data = BuildDataFolder();
  return !data.empty() && LoadNpcTypeTable((data + "/npc.tbl").c_str());
}
