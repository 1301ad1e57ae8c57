/*
 * Finds the game data relative to the running executable and either links it into a fresh
 * temporary home or loads the character table straight from it; an empty folder path signals
 * failure.
 */
#include "support/game_home.h"

#include <stdlib.h>
#include <unistd.h>

#include <climits>

#include "npc/npc_table.h"

std::string BuildDataFolder() {
  char self[PATH_MAX];
  // readlink adds no terminator, so the returned length sets the string's end.
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "";
  const std::string exe(self, static_cast<size_t>(n));
  const std::string data = exe.substr(0, exe.rfind('/')) + "/../game/data";
  char real[PATH_MAX];
  if (::realpath(data.c_str(), real) == nullptr) return "";
  return real;
}

bool MakeHomeWithBuildData(std::string* home) {
  const std::string data = BuildDataFolder();
  if (data.empty()) return false;
  char tmpl[] = "/tmp/mwbench.XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) return false;
  *home = tmpl;
  return ::symlink(data.c_str(), (*home + "/data").c_str()) == 0;
}

bool LoadBuildNpcTable() {
  const std::string data = BuildDataFolder();
  return !data.empty() && LoadNpcTypeTable((data + "/npc.tbl").c_str());
}
