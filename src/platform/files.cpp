#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// Finds a directory entry equal to name without regard to ASCII case.
bool FindFolded(const std::string& dir, const std::string& name, std::string* found) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return false;
  bool ok = false;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      *found = e->d_name;
      ok = true;
      break;
    }
  }
  ::closedir(d);
  return ok;
}

std::string g_alias_from;
std::string g_alias_to;

}  // namespace

void PlatSetFolderAlias(const std::string& from, const std::string& to) {
  g_alias_from = from;
  g_alias_to = to;
}

std::string PlatResolvePath(const char* path) {
  std::string p(path);
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  if (!g_alias_from.empty() && p.compare(0, g_alias_from.size(), g_alias_from) == 0 &&
      (p.size() == g_alias_from.size() || p[g_alias_from.size()] == '/')) {
    p = g_alias_to + p.substr(g_alias_from.size());
  }
  if (p.empty() || Exists(p)) return p;

  // Walk the components: exact name first, then a case-folded match. Once a component is
  // missing altogether the rest is kept as given.
  const bool absolute = p[0] == '/';
  std::string out = absolute ? "" : ".";
  bool resolving = true;
  size_t pos = 0;
  while (pos <= p.size()) {
    size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string comp = p.substr(pos, next - pos);
    pos = next + 1;
    if (comp.empty()) continue;
    std::string candidate = out + "/" + comp;
    if (resolving && !Exists(candidate)) {
      std::string found;
      if (FindFolded(out.empty() ? "/" : out, comp, &found)) {
        candidate = out + "/" + found;
      } else {
        resolving = false;
      }
    }
    out = candidate;
  }
  return absolute ? out : out.substr(2);
}

FILE* PlatOpenFile(const char* path, const char* mode) {
  return std::fopen(PlatResolvePath(path).c_str(), mode);
}

long PlatFileSize(const char* path) {
  struct stat st;
  if (::stat(PlatResolvePath(path).c_str(), &st) != 0) return -1;
  return static_cast<long>(st.st_size);
}

bool PlatGetFileStamp(FILE* file, PlatFileStamp* out) {
  struct stat st;
  if (file == nullptr || ::fstat(::fileno(file), &st) != 0) return false;
  out->device = st.st_dev;
  out->inode = st.st_ino;
  out->size = st.st_size;
  out->modified_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  out->changed_ns = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  // The file system's clock ticks more coarsely than writes can follow one another: a file
  // written within the last second could be written again with the same stamp.
  timespec now;
  if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
  const int64_t now_ns = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  return now_ns - out->modified_ns >= 1000000000;
}

bool PlatRemoveFile(const char* path) { return ::unlink(PlatResolvePath(path).c_str()) == 0; }

bool PlatReadFile(const char* path, std::vector<uint8_t>* out, size_t max_size) {
  FILE* f = PlatOpenFile(path, "rb");
  if (f == nullptr) return false;
  out->clear();
  uint8_t buf[65536];
  bool ok = true;
  for (;;) {
    size_t n = std::fread(buf, 1, sizeof buf, f);
    if (n == 0) break;
    if (out->size() + n > max_size) {
      ok = false;
      break;
    }
    out->insert(out->end(), buf, buf + n);
  }
  if (std::ferror(f)) ok = false;
  std::fclose(f);
  return ok;
}

bool WriteFileAtomically(const char* path, const void* data, size_t size) {
  const std::string target = PlatResolvePath(path);
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "./" : target.substr(0, slash + 1);
  // Beside the target, so the rename stays on one file system.
  std::string temp = target + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  // mkstemp makes the file private; the finished file gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  size_t done = 0;
  while (ok && done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder's entry.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

namespace {

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The installed data folder relative to the executable's (set by the build from its install
// folders).
#ifndef MW_INSTALLED_DATA
#define MW_INSTALLED_DATA "../share/marrowen/data"
#endif

bool MakeFolders(const std::string& path) {
  for (size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos == path.size() || path[pos] == '/') {
      const std::string part = path.substr(0, pos);
      if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
  }
  return IsFolder(path);
}

std::string UserDataFolder() {
  // Only an absolute XDG_DATA_HOME counts; otherwise ~/.local/share.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/marrowen";
  std::string home;
  if (const char* h = std::getenv("HOME"); h != nullptr && h[0] == '/') {
    home = h;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    home = pw->pw_dir;
  }
  if (home.empty()) home = "/tmp";
  return home + "/.local/share/marrowen";
}

}  // namespace

bool PlatIsInstalledLayout(const std::string& exe_folder) {
  return !IsFolder(exe_folder + "/data") && IsFolder(exe_folder + "/" + MW_INSTALLED_DATA);
}

std::string PlatDataFolderFor(const std::string& exe_folder) {
  if (PlatIsInstalledLayout(exe_folder)) return exe_folder + "/" + MW_INSTALLED_DATA;
  return exe_folder + "/data";
}

std::string PlatPlayerFolderFor(const std::string& exe_folder) {
  if (!PlatIsInstalledLayout(exe_folder) && ::access(exe_folder.c_str(), W_OK | X_OK) == 0) {
    return exe_folder;
  }
  std::string folder = UserDataFolder();
  MakeFolders(folder);  // a failure shows when the first file is written
  return folder;
}
