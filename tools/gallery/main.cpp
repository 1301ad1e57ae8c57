// mwgallery: runs a gallery (see gallery.h) on the build's data and writes its contact sheet.
//   mwgallery [--data DIR] GALLERY.txt SHEET.png
// Every problem the run finds is printed; the exit status is 1 when there was any, 2 when the
// gallery could not be run.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gallery/gallery.h"
#include "toolkit/png_io.h"

namespace {

// readlink gives back a byte count and no terminating zero, so the string is built from exactly n
// bytes. The result drops the program's own name: /opt/tools/mwgallery gives /opt/tools. When the
// link can't be read, the current folder stands in.
std::string SelfFolder() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string p(buf, n);
  return p.substr(0, p.rfind('/'));
}

// realpath needs the path to exist; when it fails, the path goes back unchanged.
std::string Absolute(const std::string& path) {
  char buf[PATH_MAX];
  return ::realpath(path.c_str(), buf) ? std::string(buf) : path;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data = SelfFolder() + "/../game/data";
  int first = 1;
  // The option counts only as the first argument. After it, `first` is 3, so a full command line
  // has argc 5 and 5 - 3 leaves the two paths.
  if (argc > 2 && std::string(argv[1]) == "--data") {
    data = argv[2];
    first = 3;
  }
  if (argc - first != 2) {
    std::fprintf(stderr, "usage: mwgallery [--data DIR] GALLERY.txt SHEET.png\n");
    return 2;
  }
  Gallery gallery;
  std::string error;
  if (!ReadGalleryFile(argv[first], &gallery, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char tmpl[] = "/tmp/mwgallery.XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) {
    std::perror("mwgallery: temporary folder");
    return 2;
  }
  const std::string home = tmpl;
  // A relative link target would be looked up from the temporary folder, not from where the user
  // stands, hence the absolute path.
  if (::symlink(Absolute(data).c_str(), (home + "/data").c_str()) != 0) {
    std::perror("mwgallery: linking the data folder");
    return 2;
  }
  GalleryResult result;
  // The outcome is kept until the link and then the folder are gone, since rmdir takes only an
  // empty folder.
  const bool ran = RunGallery(gallery, home, &result, &error);
  ::unlink((home + "/data").c_str());
  ::rmdir(home.c_str());
  if (!ran) {
    std::fprintf(stderr, "mwgallery: %s\n", error.c_str());
    return 2;
  }
  for (const std::string& p : result.problems) std::fprintf(stderr, "%s\n", p.c_str());
  const GalleryPicture sheet = ContactSheet(result);
  if (!WritePng(argv[first + 1], sheet.pixels.data(), sheet.width, sheet.height, sheet.width,
                &error)) {
    std::fprintf(stderr, "mwgallery: %s: %s\n", argv[first + 1], error.c_str());
    return 2;
  }
  std::printf("%s: %zu types, %d pictures checked, %zu problems\n", gallery.name.c_str(),
              gallery.types.size(), result.pictures_checked, result.problems.size());
  return result.problems.empty() ? 0 : 1;
}
