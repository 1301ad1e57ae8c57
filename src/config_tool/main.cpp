// maconfig: the settings dialog. It writes Config.dat where the game reads it at its next
// start: the folder of the player's files, by the game's own rule (beside the executable in
// the portable layout, else the user's data folder).
#include <limits.h>
#include <unistd.h>

#include <string>

#include "config_tool/config_dialog.h"
#include "platform/files.h"

namespace {

std::string ExecutableFolder() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, n);
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

}  // namespace

int main() {
  // The command line is not read, GTK's own options included.
  if (!gtk_init_check(nullptr, nullptr)) {
    g_printerr("maconfig: no display to show the settings on\n");
    return 1;
  }
  ConfigDialog* dialog = CreateConfigDialog(PlatPlayerFolderFor(ExecutableFolder()));
  RunConfigDialog(dialog);
  DestroyConfigDialog(dialog);
  return 0;  // closed, saved or not; a failed write was shown in the dialog
}
