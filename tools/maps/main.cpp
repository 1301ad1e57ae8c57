// mwmap: Tiled maps and tilesets to the game's map, entity and attribute files, and back.
#include <cstdio>
#include <cstring>
#include <string>

#include "maps/maps.h"

namespace {

// Returns 2 so that main can return the call itself; a conversion that fails gives 1 instead.
int Usage() {
  std::fprintf(stderr,
               "usage: mwmap compile MAP.tmx OUT.pxm OUT.pxe [OUT.pxa]\n"
               "       mwmap tileset TILESET.tsx OUT.pxa\n"
               "       mwmap decompile MAP.pxm MAP.pxe TILESET.pxa OUT.tmx OUT.tsx "
               "[--image PATH]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string command = argv[1];
  std::string error;
  bool ok;
  // argc counts the program and the command too: 5 means three paths, 6 adds the .pxa. Without it
  // the empty string makes CompileMap skip that file.
  if (command == "compile" && (argc == 5 || argc == 6)) {
    ok = CompileMap(argv[2], argv[3], argv[4], argc == 6 ? argv[5] : "", &error);
  } else if (command == "tileset" && argc == 4) {
    ok = CompileTileset(argv[2], argv[3], &error);
  } else if (command == "decompile" && (argc == 7 || argc == 9)) {
    std::string image;
    if (argc == 9) {
      if (std::strcmp(argv[7], "--image") != 0) return Usage();
      image = argv[8];
    }
    ok = DecompileStage(argv[2], argv[3], argv[4], argv[5], argv[6], image, &error);
  } else {
    return Usage();
  }
  if (!ok) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
