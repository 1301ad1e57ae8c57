// The text pictures of the picture compiler on any text: pixel-art and fonts must refuse or
// read, and what they read has the size it claims.
#include <cstddef>
#include <cstdint>
#include <string>

#include "picture/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Image img;
  std::string error;
  if (ParsePixelArt(text, "art.txt", &img, &error)) {
    if (img.pixels.size() != static_cast<size_t>(img.width) * img.height) __builtin_trap();
  }
  Font font;
  if (ParseFont(text, "a.font", &font, &error)) {
    if (font.pictures.size() != font.glyphs.size()) __builtin_trap();
    for (const Image& g : font.pictures) {
      if (g.height != font.cell_h || g.width < 1 || g.width > font.cell_w ||
          g.pixels.size() != static_cast<size_t>(g.width) * g.height)
        __builtin_trap();
    }
  }
  return 0;
}
