// The layout reader on any text: it must refuse or read, and what it reads must turn into a
// header and pass through the art check without reading outside the picture.
#include <cstddef>
#include <cstdint>
#include <string>

#include "picture/layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Layout layout;
  std::string error;
  if (!ParseLayout(text, "layout.txt", &layout, &error)) {
    if (error.rfind("layout.txt:", 0) != 0) __builtin_trap();
    return 0;
  }
  GenerateLayoutHeader(layout, "layout.txt");
  Image img;
  img.width = 40;
  img.height = 24;
  img.pixels.assign(static_cast<size_t>(img.width) * img.height, 0);
  for (size_t i = 0; i < img.pixels.size(); i += 7) img.pixels[i] = 0xFFFFFF;
  for (const LayoutSheet& sheet : layout.sheets) {
    for (const LayoutFrame& f : sheet.frames) {
      if (f.marks.size() != static_cast<size_t>(f.count)) __builtin_trap();
    }
    CheckLayoutFrames(layout, sheet, img, &error);
  }
  return 0;
}
