// The Tiled map and tileset readers on arbitrary text: they refuse with a message or give a
// stage the game can hold, which the map tools then encode.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "maps/maps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  StageMaps stage;
  if (ParseTmx(text, "fuzz.tmx", &stage, &error)) {
    std::vector<uint8_t> pxm, pxe;
    if (!EncodeMap(stage, &pxm, &error)) __builtin_trap();
    if (stage.entities.size() <= static_cast<size_t>(EntityRowCapacity) &&
        !EncodeEntities(stage, &pxe, &error)) {
      __builtin_trap();
    }
  } else if (error.empty()) {
    __builtin_trap();
  }
  TiledTileset tileset;
  error.clear();
  if (!ParseTsx(text, "fuzz.tsx", &tileset, &error) && error.empty()) __builtin_trap();
  return 0;
}
