#include "world/map_name.h"

#include <cstring>

#include "graphics/blit.h"
#include "graphics/surface.h"
#include "graphics/text.h"

namespace {

// Where the name sits on its 160 x 16 surface.
constexpr Rect kNameRect = {0, 0, 160, 12};
constexpr int kShowFrames = 160;  // drawn while the counter is 0-160: 161 frames
constexpr uint32_t kShadowColour = 0x220011;
constexpr uint32_t kNameColour = 0xFEFFFF;

// The name the single letter "u" stands for, kept with every byte one less than its character
// so it does not show in the program's text.
constexpr unsigned char kHiddenName[] = {0x53, 0x67, 0x64, 0x1F, 0x4A, 0x64, 0x64, 0x6F,
                                         0x64, 0x71, 0x26, 0x72, 0x1F, 0x4B, 0x60, 0x72,
                                         0x73, 0x1F, 0x4B, 0x68, 0x66, 0x67, 0x73};

struct MapNameState {
  char name[kMapNameLength + 1];
  bool showing;
  int counter;
};

MapNameState g_name = {{}, false, 0};

void PaintName() {
  FillSurfaceRect(kNameRect, 0, SurfMapName);
  const int length = static_cast<int>(std::strlen(g_name.name));
  const int x = (160 - 6 * length) / 2 + 6;
  DrawTextToSurface(x, 1, g_name.name, kShadowColour, SurfMapName);
  DrawTextToSurface(x, 0, g_name.name, kNameColour, SurfMapName);
}

}  // namespace

void SetMapName(const char* name) {
  g_name.showing = false;
  g_name.counter = 0;
  if (std::strcmp(name, "u") == 0) {
    static_assert(sizeof kHiddenName <= kMapNameLength);
    for (size_t i = 0; i < sizeof kHiddenName; ++i) g_name.name[i] = kHiddenName[i] + 1;
    g_name.name[sizeof kHiddenName] = '\0';
  } else {
    std::strncpy(g_name.name, name, kMapNameLength);
    g_name.name[kMapNameLength] = '\0';
  }
  PaintName();
}

const char* GetMapName() { return g_name.name; }

void ShowMapName() {
  g_name.showing = true;
  g_name.counter = 0;
}

void DrawMapName(bool in_map_system) {
  if (in_map_system) {
    FillRect({0, 7, 320, 24}, 0);
    BlitRect(ScreenClipRect, 74, 10, kNameRect, SurfMapName);
    return;
  }
  if (!g_name.showing) return;
  BlitRect(ScreenClipRect, 74, 80, kNameRect, SurfMapName);
  if (++g_name.counter > kShowFrames) g_name.showing = false;
}

void RedrawMapName() { PaintName(); }
