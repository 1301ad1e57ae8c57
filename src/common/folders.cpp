/*
 * Derives the player's folder and the data folder from the executable's folder, hands them out by
 * reference, and opens or writes player files by name inside the first. SetProgramFolders has to
 * run first, since both names are empty until then; it also allows the write-failure message box
 * to appear again.
 */
#include "common/folders.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/window.h"

namespace {
std::string g_exe_folder;
std::string g_data_folder;
bool g_write_failure_told = false;
}  // namespace

void SetProgramFolders(const std::string& exe_folder) {
  g_exe_folder = PlatPlayerFolderFor(exe_folder);
  // Portable: ExeFolder's "\data", as the game names it; installed: the prefix's data.
  g_data_folder =
      PlatIsInstalledLayout(exe_folder) ? PlatDataFolderFor(exe_folder) : exe_folder + "\\data";
  g_write_failure_told = false;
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

bool WritePlayerFile(const char* name, const void* data, size_t size) {
  const std::string path = g_exe_folder + "/" + name;
  // Cleared so that a failure which sets no errno is reported as "write failed", not with a stale
  // code.
  errno = 0;
  if (WriteFileAtomically(path.c_str(), data, size)) return true;
  // Saved before the printing below can change it.
  const int error = errno;
  std::fprintf(stderr, "marrowen: could not write %s: %s\n", path.c_str(),
               error ? std::strerror(error) : "write failed");
  // Later failures of the run go to stderr only.
  if (!g_write_failure_told) {
    g_write_failure_told = true;
    const std::string text = "Marrowen could not write " + path +
                             ". Your progress and settings in that folder are as they were "
                             "before; make sure the folder can be written to.";
    PlatShowMessageBox(text.c_str(), "Marrowen");
  }
  return false;
}
