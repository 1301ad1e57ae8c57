// The bitmap reader on arbitrary bytes: it must refuse or decode, never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "graphics/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Image img;
  std::string error;
  if (DecodeBmp(data, size, &img, &error)) {
    // A decoded image always has exactly width x height pixels.
    if (img.pixels.size() != static_cast<size_t>(img.width) * img.height) __builtin_trap();
  }
  return 0;
}
