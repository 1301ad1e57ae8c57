// mwpicture: compiles a picture or a sheet manifest to a 24-bit BMP, or a preview PNG.
//   mwpicture INPUT OUTPUT.bmp [--trailer TEXT]
//   mwpicture INPUT OUTPUT.png [--zoom N] [--icon]
//                                             a preview, every pixel N x N (default 1); with
//                                             --icon black is transparent (the program icons)
//   mwpicture --header LAYOUT.txt... OUTPUT.h the layouts' header for the game code (the
//                                             sheets of every layout given, in order)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "picture/layout.h"
#include "picture/picture.h"
#include "toolkit/png_io.h"

namespace {

// The comparison is case-sensitive: "A.PNG" does not end with ".png". The length test must come
// first, or the unsigned subtraction would wrap for a short string.
bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::strlen(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// A failed open leaves the stream in a failed state and the write does nothing, so the one test
// afterwards reports both cases.
bool WriteFile(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) {
    std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
    return false;
  }
  return true;
}

// Returns the exit code for main. Layouts are merged in argument order and the output is opened
// last, so a bad layout leaves an existing header untouched.
int WriteHeader(const std::vector<std::string>& layout_paths, const std::string& output) {
  Layout all;
  std::string names;
  for (const std::string& path : layout_paths) {
    Layout layout;
    std::string error;
    if (!LoadLayout(path, &layout, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    for (const LayoutSheet& sheet : layout.sheets) {
      // One namespace per sheet key in the header, so a key may appear in one layout only.
      if (all.Find(sheet.key) != nullptr) {
        std::fprintf(stderr, "%s:%d: sheet %s is already declared by another layout\n",
                     path.c_str(), sheet.line, sheet.key.c_str());
        return 1;
      }
      all.sheets.push_back(sheet);
    }
    // Only the file name goes into the header's first comment, so calling with another directory
    // does not change the text. Two layouts read "a.txt and b.txt".
    size_t slash = path.rfind('/');
    if (!names.empty()) names += " and ";
    names += slash == std::string::npos ? path : path.substr(slash + 1);
  }
  std::string text = GenerateLayoutHeader(all, names);
  return WriteFile(output, text.data(), text.size()) ? 0 : 1;
}

}  // namespace

// Exits with 0 on success, 1 when reading, checking or writing fails, and 2 for a wrong command
// line.
int main(int argc, char** argv) {
  // Four arguments, the program's name included, guarantee at least one layout. The range stops
  // before the last argument, which is the output.
  if (argc >= 4 && std::strcmp(argv[1], "--header") == 0) {
    return WriteHeader(std::vector<std::string>(argv + 2, argv + argc - 1), argv[argc - 1]);
  }
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: mwpicture INPUT(.sheet|.png|.txt) OUTPUT.bmp [--trailer TEXT]\n"
                 "       mwpicture INPUT OUTPUT.png [--zoom N] [--icon]\n"
                 "       mwpicture --header LAYOUT.txt... OUTPUT.h\n");
    return 2;
  }
  std::string input = argv[1], output = argv[2], trailer;
  int zoom = 1;
  bool icon = false;
  for (int i = 3; i < argc; ++i) {
    // An option that lacks its value fails the i + 1 test and ends up as an unknown option.
    if (std::strcmp(argv[i], "--trailer") == 0 && i + 1 < argc) {
      trailer = argv[++i];
    } else if (std::strcmp(argv[i], "--icon") == 0) {
      icon = true;
    } else if (std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc) {
      // atoi gives 0 for text that is no number, which the range test then refuses.
      zoom = std::atoi(argv[++i]);
      if (zoom < 1 || zoom > 16) {
        std::fprintf(stderr, "mwpicture: --zoom takes 1 to 16\n");
        return 2;
      }
    } else {
      std::fprintf(stderr, "mwpicture: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (trailer.size() > 16) {
    std::fprintf(stderr, "mwpicture: the trailer marker is at most 16 bytes\n");
    return 2;
  }
  Sheet sheet;
  std::string error;
  bool ok;
  if (EndsWith(input, ".sheet")) {
    // The art check runs only if the sheet was built, and a failure of either stops before any
    // output is written. Plain pictures have no such check.
    ok = BuildSheet(input, &sheet, &error) && CheckFramesHaveArt(sheet, input, &error);
  } else {
    ok = LoadPicture(input, &sheet.image, &error);
  }
  if (!ok) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (EndsWith(output, ".png")) {
    const Image& img = sheet.image;
    // The cast comes first so that the whole product is computed in size_t and not in int.
    std::vector<uint32_t> big(static_cast<size_t>(img.width) * zoom * img.height * zoom);
    // Each output pixel copies the source pixel that its coordinates divide down to. At zoom 3,
    // output (7, 4) reads source (2, 1).
    for (int y = 0; y < img.height * zoom; ++y) {
      for (int x = 0; x < img.width * zoom; ++x)
        big[static_cast<size_t>(y) * img.width * zoom + x] =
            img.pixels[static_cast<size_t>(y / zoom) * img.width + x / zoom];
    }
    const auto write = icon ? WritePngKeyed : WritePng;
    if (!write(output, big.data(), img.width * zoom, img.height * zoom, img.width * zoom, &error)) {
      std::fprintf(stderr, "%s: %s\n", output.c_str(), error.c_str());
      return 1;
    }
    return 0;
  }
  // The trailer goes only into a BMP; --zoom and --icon affect only the PNG branch above.
  std::vector<uint8_t> bmp = EncodeBmp24(sheet.image, trailer);
  return WriteFile(output, bmp.data(), bmp.size()) ? 0 : 1;
}
