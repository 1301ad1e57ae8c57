#include "graphics/surface.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "common/error_log.h"
#include "common/folders.h"
#include "graphics/bmp.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/resources.h"

Rect ScreenClipRect = {0, 0, kScreenWidth, kScreenHeight};
const Rect GameClipRect = {0, 0, kScreenWidth, kScreenHeight};

namespace {

struct Display {
  bool ready = false;
  int magnification = 1;
  bool fullscreen = false;
  bool primary_lost = false;
  Surface back;
  Surface slots[kSurfaceCount];
  SurfaceInfo info[kSurfaceCount];
};

Display g_display;
std::string g_trailer_marker;  // ImageTrailerMarker: empty as configured

void SetInfo(int id, const char* name, int w, int h, int32_t origin, bool system_memory) {
  SurfaceInfo& i = g_display.info[id];
  std::memset(&i, 0, sizeof i);
  std::snprintf(i.name, sizeof i.name, "%s", name);
  i.width = w;
  i.height = h;
  i.origin = origin;
  i.system_memory = system_memory ? 1 : 0;
}

// False, leaving the surface empty, when its memory cannot be had.
bool Allocate(Surface* s, int w, int h) {
  try {
    s->pixels.assign(static_cast<size_t>(w) * h, 0);
  } catch (const std::bad_alloc&) {
    *s = Surface();
    return false;
  }
  s->width = w;
  s->height = h;
  s->exists = true;
  s->lost = false;
  return true;
}

// Copies an image into a surface, every pixel a mag x mag block, cut at the surface's edges.
void CopyStretched(const Image& img, Surface* s, int mag) {
  int w = img.width * mag < s->width ? img.width * mag : s->width;
  int h = img.height * mag < s->height ? img.height * mag : s->height;
  for (int y = 0; y < h; ++y) {
    const uint32_t* src = &img.pixels[static_cast<size_t>(y / mag) * img.width];
    uint32_t* dst = &s->pixels[static_cast<size_t>(y) * s->width];
    if (mag == 1) {
      std::memcpy(dst, src, w * sizeof(uint32_t));
    } else {
      for (int x = 0; x < w; ++x) dst[x] = src[x / mag];
    }
  }
}

bool ReadResourceBytes(void* context, uint64_t offset, void* out, size_t size) {
  std::memcpy(out, static_cast<const uint8_t*>(context) + offset, size);
  return true;
}

// A resource bitmap, cut to `limit`.
bool DecodeResource(const char* name, SurfaceSize limit, Image* img) {
  const uint8_t* data;
  size_t size;
  if (!PlatFindResource("BITMAP", name, &data, &size)) return false;
  const BmpSource source = {size, ReadResourceBytes, const_cast<uint8_t*>(data)};
  return ReadBmp(source, limit.width, limit.height, img, nullptr);
}

std::string BitmapPath(const char* name) { return DataFolder() + "\\" + name + ".bmp"; }

// CheckImageTrailer, with the reason when it fails.
bool CheckTrailer(const char* path, std::string* why) {
  FILE* f = PlatOpenFile(path, "rb");
  if (f == nullptr) {
    if (why) *why = std::string("cannot be opened (") + std::strerror(errno) + ")";
    return false;
  }
  size_t n = g_trailer_marker.size();
  char buf[16];
  bool ok = std::fseek(f, -static_cast<long>(n), SEEK_END) == 0 && std::fread(buf, 1, n, f) == n &&
            std::memcmp(buf, g_trailer_marker.data(), n) == 0;
  std::fclose(f);
  if (!ok && why) *why = "does not end with the image trailer marker";
  return ok;
}

// The slots the Parts give a size of their own; every other holds up to the logical screen.
SurfaceSize LimitOf(int id) {
  switch (id) {
    case SurfTileset:
      return {256, 256};
    case SurfMapName:
      return {160, 16};
    case SurfDamageNumbers:
      return {40, 240};
    case SurfTextLine0:
    case SurfTextLine0 + 1:
    case SurfTextLine0 + 2:
    case SurfTextLine0 + 3:
      return {216, 16};
    default:
      return {kScreenWidth, kScreenHeight};
  }
}

}  // namespace

bool InitDisplay(int kind, int bits_per_pixel) {
  Display& d = g_display;
  d = Display();
  d.magnification = kind == DisplayWindowed1x ? 1 : 2;
  d.fullscreen = kind == DisplayFullScreen;
  int w = kScreenWidth * d.magnification;
  int h = kScreenHeight * d.magnification;
  if (!PlatInitDisplay(w, h, d.fullscreen, bits_per_pixel)) return false;
  if (!Allocate(&d.back, w, h)) return false;
  d.ready = true;
  return true;
}

void EndDisplay() {
  for (int i = 0; i < kSurfaceCount; ++i) ReleaseSurface(i);
  PlatEndDisplay();
  g_display = Display();
}

int Magnification() { return g_display.magnification; }

namespace {

// Loads a bitmap file for slot `id`, cut to `limit`, with the checks and error-log lines of a
// file load: (path, 0) trailer, ("surface no", id), ("existing", id) when the slot must be free,
// (path, 1) bitmap missing or unreadable. Path lines say why: "Npc/NpcSym.bmp: not a bitmap".
bool ReadBitmapFile(const char* name, int id, bool slot_must_be_free, Image* img) {
  std::string path = BitmapPath(name);
  std::string why;
  if (!CheckTrailer(path.c_str(), &why)) {
    AppendFileErrorLog(path.c_str(), why.c_str(), 0);
    return false;
  }
  if (id < 0 || id > kSurfaceCount - 1) {
    AppendErrorLog("surface no", id);
    return false;
  }
  if (slot_must_be_free && g_display.slots[id].exists) {
    AppendErrorLog("existing", id);
    return false;
  }
  // A slot that exists is drawn into at its own size; a new one takes the picture's, up to
  // the slot's limit.
  SurfaceSize limit = LimitOf(id);
  if (g_display.slots[id].exists) limit = {g_display.info[id].width, g_display.info[id].height};
  FILE* file = PlatOpenFile(path.c_str(), "rb");
  if (file == nullptr) {
    FileError error;
    SetOpenError(&error, path.c_str());
    AppendFileErrorLog(error, 1);
    return false;
  }
  const bool ok = ReadBmpFile(file, limit.width, limit.height, img, &why);
  std::fclose(file);
  if (!ok) {
    AppendFileErrorLog(path.c_str(), why.c_str(), 1);
    return false;
  }
  return true;
}

// Fills a new slot with an image, enlarged; false when its memory cannot be had.
bool Fill(int id, const Image& img, const char* name, int32_t origin) {
  int mag = g_display.magnification;
  if (!Allocate(&g_display.slots[id], img.width * mag, img.height * mag)) return false;
  CopyStretched(img, &g_display.slots[id], mag);
  SetInfo(id, name, img.width, img.height, origin, false);
  return true;
}

// Draws an image into an existing slot without changing its size.
void Redraw(int id, const Image& img, const char* name, int32_t origin) {
  CopyStretched(img, &g_display.slots[id], g_display.magnification);
  SurfaceInfo& i = g_display.info[id];
  i.origin = origin;
  std::snprintf(i.name, sizeof i.name, "%s", name);
}

}  // namespace

bool LoadSurfaceFromResource(const char* name, int id) {
  if (id < 0 || id >= kSurfaceCount || g_display.slots[id].exists) return false;
  Image img;
  if (!DecodeResource(name, LimitOf(id), &img)) return false;
  return Fill(id, img, name, OriginResource);
}

bool LoadSurfaceFromFile(const char* name, int id) {
  Image img;
  if (!ReadBitmapFile(name, id, true, &img)) return false;
  if (Fill(id, img, name, OriginFile)) return true;
  char why[64];
  std::snprintf(why, sizeof why, "not enough memory for its %d x %d surface", img.width,
                img.height);
  AppendFileErrorLog(BitmapPath(name).c_str(), why, 1);
  return false;
}

bool MakeGenericSurface(int width, int height, int id, bool system_memory) {
  if (id < 0 || id > kSurfaceCount - 1 || g_display.slots[id].exists) return false;
  if (width <= 0 || height <= 0) return false;
  const SurfaceSize limit = LimitOf(id);
  if (width > limit.width || height > limit.height) return false;
  int mag = g_display.magnification;
  if (!Allocate(&g_display.slots[id], width * mag, height * mag)) return false;
  SetInfo(id, "generic", width, height, OriginGeneric, system_memory);
  return true;
}

bool ReloadSurfaceFromResource(const char* name, int id) {
  if (id < 0 || id >= kSurfaceCount || !g_display.slots[id].exists) return false;
  Image img;
  const SurfaceInfo& info = g_display.info[id];
  if (!DecodeResource(name, {info.width, info.height}, &img)) return false;
  Redraw(id, img, name, OriginResource);
  return true;
}

bool ReloadSurfaceFromFile(const char* name, int id) {
  Image img;
  if (!ReadBitmapFile(name, id, false, &img)) return false;
  // An empty slot has no size to draw into; the load counts as failed.
  if (!g_display.slots[id].exists) return false;
  Redraw(id, img, name, OriginFile);
  return true;
}

void ReleaseSurface(int id) {
  if (id < 0 || id >= kSurfaceCount) return;
  g_display.slots[id] = Surface();
  std::memset(&g_display.info[id], 0, sizeof g_display.info[id]);
}

int32_t ToSurfaceColor(uint32_t rgb) {
  if (!g_display.ready) return -1;
  uint32_t r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
  return static_cast<int32_t>((r << 16) | (g << 8) | b);
}

int RestoreSurfaces() {
  Display& d = g_display;
  if (!d.ready) return 0;
  if (PlatTakeSurfaceLoss()) {
    // Everything in display memory loses its pixels; system-memory slots keep theirs.
    d.primary_lost = true;
    d.back.lost = true;
    for (int i = 0; i < kSurfaceCount; ++i) {
      if (d.slots[i].exists && !d.info[i].system_memory) d.slots[i].lost = true;
    }
  }
  int count = 0;
  if (d.primary_lost) {
    d.primary_lost = false;
    ++count;
  }
  if (d.back.lost) {
    d.back.lost = false;
    ++count;
  }
  for (int i = 0; i < kSurfaceCount; ++i) {
    Surface& s = d.slots[i];
    if (!s.exists || !s.lost) continue;
    s.lost = false;
    ++count;
    if (d.info[i].system_memory) continue;
    // Restored memory comes back with undefined contents; refill by origin.
    std::fill(s.pixels.begin(), s.pixels.end(), 0x00FF00FFu);
    switch (d.info[i].origin) {
      case OriginGeneric:
        std::fill(s.pixels.begin(), s.pixels.end(), 0u);
        break;
      case OriginResource: {
        std::string name = d.info[i].name;
        ReloadSurfaceFromResource(name.c_str(), i);
        break;
      }
      case OriginFile: {
        std::string name = d.info[i].name;
        ReloadSurfaceFromFile(name.c_str(), i);
        break;
      }
      default:
        break;
    }
  }
  return count;
}

void SetImageTrailerMarker(const char* marker) {
  g_trailer_marker.assign(marker, std::strlen(marker) > 16 ? 16 : std::strlen(marker));
}

bool CheckImageTrailer(const char* path) { return CheckTrailer(path, nullptr); }

void MarkSurfaceGeneric(int id) {
  if (id >= 0 && id < kSurfaceCount && g_display.slots[id].exists) {
    g_display.info[id].origin = OriginGeneric;
  }
}

const SurfaceInfo& GetSurfaceInfo(int id) {
  static const SurfaceInfo kEmpty = {};
  return (id >= 0 && id < kSurfaceCount) ? g_display.info[id] : kEmpty;
}

Surface* GetSurface(int id) {
  return (id >= 0 && id < kSurfaceCount) ? &g_display.slots[id] : nullptr;
}

Surface& BackBuffer() { return g_display.back; }

SurfaceSize SurfaceSizeLimit(int id) { return LimitOf(id); }

size_t SurfaceBudgetBytes(int magnification) {
  const size_t mag2 = static_cast<size_t>(magnification) * magnification;
  size_t pixels = static_cast<size_t>(kScreenWidth) * kScreenHeight;  // the back buffer
  for (int i = 0; i < kSurfaceCount; ++i) {
    const SurfaceSize limit = LimitOf(i);
    pixels += static_cast<size_t>(limit.width) * limit.height;
  }
  return pixels * mag2 * sizeof(uint32_t);
}

size_t SurfaceBytesInUse() {
  size_t bytes = g_display.back.pixels.size() * sizeof(uint32_t);
  for (const Surface& s : g_display.slots) bytes += s.pixels.size() * sizeof(uint32_t);
  return bytes;
}
