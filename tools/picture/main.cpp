// mwpicture: compiles a picture or a sheet manifest to a 24-bit BMP.
//   mwpicture INPUT OUTPUT.bmp [--trailer TEXT]
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "picture/picture.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: mwpicture INPUT(.sheet|.png|.txt) OUTPUT.bmp [--trailer TEXT]\n");
    return 2;
  }
  std::string input = argv[1], output = argv[2], trailer;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--trailer") == 0 && i + 1 < argc) {
      trailer = argv[++i];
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
  if (input.size() > 6 && input.compare(input.size() - 6, 6, ".sheet") == 0) {
    ok = BuildSheet(input, &sheet, &error) && CheckFramesHaveArt(sheet, input, &error);
  } else {
    ok = LoadPicture(input, &sheet.image, &error);
  }
  if (!ok) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::vector<uint8_t> bmp = EncodeBmp24(sheet.image, trailer);
  std::ofstream out(output, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bmp.data()), bmp.size());
  if (!out) {
    std::fprintf(stderr, "%s: cannot be written\n", output.c_str());
    return 1;
  }
  return 0;
}
