#include "common/folders.h"

#include <cstdio>

#include "platform/files.h"

namespace {
std::string g_exe_folder;
std::string g_data_folder;
}  // namespace

void SetProgramFolders(const std::string& exe_folder) {
  g_exe_folder = exe_folder;
  g_data_folder = exe_folder + "\\data";
}

const std::string& ExeFolder() { return g_exe_folder; }
const std::string& DataFolder() { return g_data_folder; }

bool FileExists(const char* name) {
  std::string path = g_exe_folder + "\\" + name;
  FILE* f = PlatOpenFile(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}
