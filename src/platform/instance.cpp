/*
 * Takes an exclusive flock on the file without waiting, and keeps the descriptor open because
 * closing it would drop the lock.
 */
#include "platform/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace {
int g_lock_fd = -1;
}

bool PlatAcquireSingleInstance(const char* name) {
  // Already held here: locking through a newly opened descriptor would be refused.
  if (g_lock_fd >= 0) return true;
  std::string path = std::string(PlatRuntimeFolder()) + "/" + name + ".lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no lock file possible: don't stop the game for it
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  g_lock_fd = fd;
  return true;
}

void PlatReleaseSingleInstance() {
  if (g_lock_fd < 0) return;
  ::flock(g_lock_fd, LOCK_UN);
  ::close(g_lock_fd);
  g_lock_fd = -1;
}
