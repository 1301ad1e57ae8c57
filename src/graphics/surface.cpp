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

// The slots the Parts give a size of their own; the cast sheet, loaded at its own size, holds
// two screens of people; every other holds up to the logical screen.
SurfaceSize LimitOf(int id) {
  switch (id) {
    case SurfNpcRegu:
      return {kScreenWidth, 2 * kScreenHeight};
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

// Draws a picture's top-left part into a surface, every pixel a mag x mag block, as far as both
// reach; the rest of the surface is left as it was. The picture is read row by row straight
// from its source, so no copy of it is ever held.
bool DrawPicture(const BmpSource& src, const BmpLayout& layout, Surface* s, int mag) {
  uint32_t row[kScreenWidth];
  const int w = std::min({layout.width, s->width / mag, kScreenWidth});
  const int h = std::min(layout.height, s->height / mag);
  for (int y = 0; y < h; ++y) {
    if (!ReadBmpRow(src, layout, y, w, row)) return false;
    for (int k = 0; k < mag; ++k) {
      uint32_t* dst = &s->pixels[static_cast<size_t>(y * mag + k) * s->width];
      if (mag == 1) {
        std::memcpy(dst, row, w * sizeof(uint32_t));
      } else {
        for (int x = 0; x < w * mag; ++x) dst[x] = row[x / mag];
      }
    }
  }
  return true;
}

// A new slot the size of the picture, up to the slot's limit, with the picture drawn in.
// *why says what failed.
bool FillNewSlot(int id, const BmpSource& src, const BmpLayout& layout, const char* name,
                 int32_t origin, std::string* why) {
  const SurfaceSize limit = LimitOf(id);
  const int w = std::min(layout.width, limit.width);
  const int h = std::min(layout.height, limit.height);
  const int mag = g_display.magnification;
  Surface& s = g_display.slots[id];
  if (!Allocate(&s, w * mag, h * mag)) {
    *why =
        "not enough memory for its " + std::to_string(w) + " x " + std::to_string(h) + " surface";
    return false;
  }
  if (!DrawPicture(src, layout, &s, mag)) {
    s = Surface();
    *why = "the bitmap's pixels cannot be read";
    return false;
  }
  SetInfo(id, name, w, h, origin, false);
  return true;
}

// Draws a picture into an existing slot without changing its size.
bool RedrawSlot(int id, const BmpSource& src, const BmpLayout& layout, const char* name,
                int32_t origin) {
  if (!DrawPicture(src, layout, &g_display.slots[id], g_display.magnification)) return false;
  SurfaceInfo& i = g_display.info[id];
  i.origin = origin;
  std::snprintf(i.name, sizeof i.name, "%s", name);
  return true;
}

// A resource bitmap's bytes and layout.
bool OpenResource(const char* name, BmpSource* src, BmpLayout* layout) {
  const uint8_t* data;
  size_t size;
  if (!PlatFindResource("BITMAP", name, &data, &size)) return false;
  *src = MemoryBmpSource(data, size);
  return ReadBmpLayout(*src, layout, nullptr);
}

// Opens a bitmap file for slot `id` and reads its layout, with the checks and error-log lines
// of a file load: (path, 0) trailer, ("surface no", id), ("existing", id) when the slot must be
// free, (path, 1) bitmap missing or unreadable. Path lines say why ("Npc/NpcSym.bmp: not a
// bitmap (no BM signature),1"). On success the file is left open in *file.
bool OpenBitmapFile(const char* name, int id, bool slot_must_be_free, FILE** file, BmpSource* src,
                    BmpLayout* layout) {
  const std::string path = BitmapPath(name);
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
  *file = PlatOpenFile(path.c_str(), "rb");
  if (*file == nullptr) {
    FileError error;
    SetOpenError(&error, path.c_str());
    AppendFileErrorLog(error, 1);
    return false;
  }
  if (!FileBmpSource(*file, src)) {
    why = "the file's length cannot be read";
  } else if (ReadBmpLayout(*src, layout, &why)) {
    return true;
  }
  std::fclose(*file);
  AppendFileErrorLog(path.c_str(), why.c_str(), 1);
  return false;
}

}  // namespace

bool LoadSurfaceFromResource(const char* name, int id) {
  if (id < 0 || id >= kSurfaceCount || g_display.slots[id].exists) return false;
  BmpSource src;
  BmpLayout layout;
  std::string why;
  return OpenResource(name, &src, &layout) &&
         FillNewSlot(id, src, layout, name, OriginResource, &why);
}

bool LoadSurfaceFromFile(const char* name, int id) {
  FILE* file;
  BmpSource src;
  BmpLayout layout;
  if (!OpenBitmapFile(name, id, true, &file, &src, &layout)) return false;
  std::string why;
  const bool ok = FillNewSlot(id, src, layout, name, OriginFile, &why);
  std::fclose(file);
  if (!ok) AppendFileErrorLog(BitmapPath(name).c_str(), why.c_str(), 1);
  return ok;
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
  BmpSource src;
  BmpLayout layout;
  return OpenResource(name, &src, &layout) && RedrawSlot(id, src, layout, name, OriginResource);
}

bool ReloadSurfaceFromFile(const char* name, int id) {
  FILE* file;
  BmpSource src;
  BmpLayout layout;
  if (!OpenBitmapFile(name, id, false, &file, &src, &layout)) return false;
  // An empty slot has no size to draw into; the load counts as failed.
  bool ok = g_display.slots[id].exists;
  if (ok && !RedrawSlot(id, src, layout, name, OriginFile)) {
    AppendFileErrorLog(BitmapPath(name).c_str(), "the bitmap's pixels cannot be read", 1);
    ok = false;
  }
  std::fclose(file);
  return ok;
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
