#include "platform/files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

bool PlatWriteFileAtomic(const char* path, const void* data, size_t size) {
  std::string target = PlatResolvePath(path);
  std::string temp = target + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(data, 1, size, f) == size;
  ok = (std::fflush(f) == 0) && ok;
  ok = (::fsync(::fileno(f)) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}
