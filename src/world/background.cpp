#include "world/background.h"

#include <cstdio>
#include <cstdlib>

#include "common/folders.h"
#include "common/types.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "platform/files.h"

int32_t BackgroundType = BackgroundFixed;
int32_t BackgroundWidth = 0;
int32_t BackgroundHeight = 0;
int32_t BackgroundScroll = 0;
int32_t WaterLevel = kWaterLevelReset;

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kCoreHeaderSize = 12;  // the old header with 16-bit sizes
constexpr int32_t kAutoScrollStep = 6 * kSubpixelsPerPixel;
constexpr int32_t kBandCycle = 640;

int32_t ReadI32(const unsigned char* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) |
                              (static_cast<uint32_t>(p[3]) << 24));
}

int32_t ReadI16(const unsigned char* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

// The picture's size from its headers; false when the file is not a bitmap or is cut short.
bool ReadBitmapSize(const char* path, int64_t* width, int64_t* height) {
  FILE* file = PlatOpenFile(path, "rb");
  if (file == nullptr) return false;
  unsigned char head[kFileHeaderSize + kInfoHeaderSize] = {};
  const size_t got = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  if (got < kFileHeaderSize || head[0] != 'B' || head[1] != 'M') return false;
  const unsigned char* info = head + kFileHeaderSize;
  const size_t info_got = got - kFileHeaderSize;
  if (info_got >= kCoreHeaderSize && ReadI32(info) == static_cast<int32_t>(kCoreHeaderSize)) {
    *width = ReadI16(info + 4);
    *height = ReadI16(info + 6);
    return true;
  }
  if (info_got < kInfoHeaderSize) return false;
  *width = ReadI32(info + 4);
  *height = ReadI32(info + 8);
  return true;
}

// Copies the picture at (x0 + i w, y0 + j h) for every copy that starts on the screen.
void TileFrom(int x0, int y0) {
  const int w = BackgroundWidth;
  const int h = BackgroundHeight;
  if (w <= 0 || h <= 0) return;
  const Rect src = {0, 0, w, h};
  for (int y = y0; y < kScreenHeight; y += h) {
    for (int x = x0; x < kScreenWidth; x += w)
      BlitRectOpaque(ScreenClipRect, x, y, src, SurfBackground);
  }
}

// One band of types 6 and 7: the strip from `a` to the right edge, then its start after it.
void DrawBand(int top, int bottom, int a) {
  BlitRectOpaque(ScreenClipRect, 0, top, {a, top, 320, bottom}, SurfBackground);
  BlitRectOpaque(ScreenClipRect, 320 - a, top, {0, top, 320, bottom}, SurfBackground);
}

}  // namespace

bool InitBackground(const char* name, int32_t type) {
  char path[1024];
  int n = std::snprintf(path, sizeof path, "%s\\%s.bmp", DataFolder().c_str(), name);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof path) return false;
  // The picture is loaded first, so a picture that cannot be read leaves its line in the error
  // log saying why; one that can has headers the size is then read from.
  if (!ReloadSurfaceFromFile(name, SurfBackground)) return false;
  int64_t width = 0, height = 0;
  if (!ReadBitmapSize(path, &width, &height)) return false;
  // A negative height is a picture stored top row first; its size is the same.
  height = std::llabs(height);
  if (width <= 0 || height <= 0) return false;
  // A picture larger than its surface was cut when loaded; tile only what the surface holds.
  const SurfaceInfo& slot = GetSurfaceInfo(SurfBackground);
  if (width > slot.width) width = slot.width;
  if (height > slot.height) height = slot.height;
  BackgroundWidth = static_cast<int32_t>(width);
  BackgroundHeight = static_cast<int32_t>(height);
  BackgroundType = type;
  WaterLevel = kWaterLevelReset;
  return true;
}

void UpdateBackground() {
  switch (BackgroundType) {
    case BackgroundAutoScroll:
      // Kept within one cycle of the picture (which draws the same), so it never overflows.
      BackgroundScroll += kAutoScrollStep;
      if (BackgroundWidth > 0) BackgroundScroll %= BackgroundWidth * kSubpixelsPerPixel;
      break;
    case BackgroundBands:
    case BackgroundBands2:
      BackgroundScroll = (BackgroundScroll + 1) % kBandCycle;
      break;
    default:
      break;
  }
}

void DrawBackground(int32_t camera_x, int32_t camera_y) {
  const int w = BackgroundWidth;
  const int h = BackgroundHeight;
  if (w <= 0 || h <= 0) return;
  switch (BackgroundType) {
    case BackgroundFixed:
      TileFrom(0, 0);
      break;
    case BackgroundHalfSpeed:
      TileFrom(-((camera_x / 2 / kSubpixelsPerPixel) % w),
               -((camera_y / 2 / kSubpixelsPerPixel) % h));
      break;
    case BackgroundWithCamera:
      TileFrom(-((camera_x / kSubpixelsPerPixel) % w), -((camera_y / kSubpixelsPerPixel) % h));
      break;
    case BackgroundAutoScroll:
      TileFrom(-((BackgroundScroll / kSubpixelsPerPixel) % w), -h);
      break;
    case BackgroundBands:
    case BackgroundBands2: {
      // The counter is below 640 once the update has run on such a stage.
      const int s = BackgroundScroll % kBandCycle;
      BlitRectOpaque(ScreenClipRect, 0, 0, {0, 0, 320, 88}, SurfBackground);
      DrawBand(88, 123, (s / 2) % 320);
      DrawBand(123, 146, s % 320);
      DrawBand(146, 176, (2 * s) % 320);
      DrawBand(176, 240, (4 * s) % 320);
      break;
    }
    default:
      break;
  }
}

void DrawBackgroundFront(int32_t camera_x, int32_t camera_y) {
  if (BackgroundType != BackgroundWater) return;
  constexpr Rect kSurface = {0, 0, 32, 16};
  constexpr Rect kBody = {0, 16, 32, 48};
  const int c0 = camera_x / (32 * kSubpixelsPerPixel);
  for (int r = 0; r < 32; ++r) {
    const int y = 32 * r - camera_y / kSubpixelsPerPixel + WaterLevel / kSubpixelsPerPixel;
    if (y < -32) continue;
    if (y > kScreenHeight) break;
    for (int c = c0; c <= c0 + 10; ++c) {
      const int x = 32 * c - camera_x / kSubpixelsPerPixel;
      BlitRect(ScreenClipRect, x, y, kBody, SurfBackground);
      if (r == 0) BlitRect(ScreenClipRect, x, y, kSurface, SurfBackground);
    }
  }
}
