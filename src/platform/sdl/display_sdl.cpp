// Presenting frames. The frame is composed in software; here it is enlarged by the largest
// whole number of game pixels that fits the window's actual output, centred, with black bars.
// With a hardware renderer a streaming texture is enlarged by the graphics hardware (nearest
// neighbour); without one the frame is enlarged straight into the window's framebuffer and
// only the picture's rectangle is sent on, the bars being drawn once per change of layout.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/display.h"
#include "platform/sdl/sdl_internal.h"

namespace sdl {

namespace {

// Scratch rows for a framebuffer that is not 32-bit xRGB (the frame is enlarged here first).
std::vector<uint32_t> g_convert;

bool OutputSize(int* w, int* h) {
  Backend& b = B();
  if (b.renderer) return SDL_GetRendererOutputSize(b.renderer, w, h) == 0;
  SDL_Surface* s = b.window ? SDL_GetWindowSurface(b.window) : nullptr;
  if (s == nullptr) return false;
  *w = s->w;
  *h = s->h;
  return true;
}

// Places the picture in the current output; the strip (when shown) is above the area.
void Place() {
  Backend& b = B();
  int w = 0, h = 0;
  if (!OutputSize(&w, &h)) return;
  b.output_width = w;
  b.output_height = h;
  const int top = std::min(b.strip_height, h);
  b.picture = PlatFitPicture(0, top, w, h - top);
  b.full_repaint = true;
}

bool IsXrgb(const SDL_PixelFormat* f) {
  return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
}

// Copies xRGB rows into the surface at (x, y), converting when its format differs.
void PutRows(SDL_Surface* s, int x, int y, int w, int h, const uint32_t* src, int src_pitch) {
  uint8_t* dst = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch +
                 static_cast<size_t>(x) * s->format->BytesPerPixel;
  SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, src, src_pitch * 4, s->format->format, dst,
                    s->pitch);
}

void SoftwarePresent(const uint32_t* pixels, int pitch) {
  Backend& b = B();
  SDL_Surface* s = SDL_GetWindowSurface(b.window);
  if (s == nullptr) return;
  if (s->w != b.output_width || s->h != b.output_height) {
    Place();
    if (b.strip_height > 0) DrawMenuStrip();
  }
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  const PlatPicture& p = b.picture;
  const bool repaint = b.full_repaint || b.strip_dirty;
  if (repaint) {
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    const int strip_rows = std::min(b.strip_height, s->h);
    if (strip_rows > 0 && b.strip_width == s->w) {
      PutRows(s, 0, 0, s->w, strip_rows, b.strip_pixels.data(), b.strip_width);
    }
  }
  if (p.width > 0 && p.height > 0) {
    if (IsXrgb(s->format)) {
      uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                                  static_cast<size_t>(p.y) * s->pitch) +
                      p.x;
      PlatScaleNearest(pixels, b.view_width, b.view_height, pitch, dst, p.width, p.height,
                       s->pitch / 4);
    } else {
      g_convert.resize(static_cast<size_t>(p.width) * p.height);
      PlatScaleNearest(pixels, b.view_width, b.view_height, pitch, g_convert.data(), p.width,
                       p.height, p.width);
      PutRows(s, p.x, p.y, p.width, p.height, g_convert.data(), p.width);
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (repaint) {
    SDL_UpdateWindowSurface(b.window);
  } else {
    const SDL_Rect r = {p.x, p.y, p.width, p.height};
    SDL_UpdateWindowSurfaceRects(b.window, &r, 1);
  }
  b.full_repaint = false;
  b.strip_dirty = false;
}

void HardwarePresent(const uint32_t* pixels, int pitch) {
  Backend& b = B();
  int w = 0, h = 0;
  if (OutputSize(&w, &h) && (w != b.output_width || h != b.output_height)) {
    Place();
    if (b.strip_height > 0) DrawMenuStrip();
  }
  if (b.view_texture) SDL_UpdateTexture(b.view_texture, nullptr, pixels, pitch * 4);
  if (b.strip_dirty && b.strip_height > 0 && b.strip_width > 0) {
    int tw = 0;
    if (b.strip_texture) SDL_QueryTexture(b.strip_texture, nullptr, nullptr, &tw, nullptr);
    if (b.strip_texture && tw != b.strip_width) {
      SDL_DestroyTexture(b.strip_texture);
      b.strip_texture = nullptr;
    }
    if (b.strip_texture == nullptr) {
      b.strip_texture =
          SDL_CreateTexture(b.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                            b.strip_width, b.strip_height);
    }
    if (b.strip_texture) {
      SDL_UpdateTexture(b.strip_texture, nullptr, b.strip_pixels.data(), b.strip_width * 4);
    }
  }
  SDL_SetRenderDrawColor(b.renderer, 0, 0, 0, 255);
  SDL_RenderClear(b.renderer);
  if (b.strip_texture && b.strip_height > 0) {
    const SDL_Rect strip = {0, 0, b.strip_width, b.strip_height};
    SDL_RenderCopy(b.renderer, b.strip_texture, nullptr, &strip);
  }
  const PlatPicture& p = b.picture;
  if (b.view_texture && p.width > 0) {
    const SDL_Rect view = {p.x, p.y, p.width, p.height};
    SDL_RenderCopy(b.renderer, b.view_texture, nullptr, &view);
  }
  SDL_RenderPresent(b.renderer);
  b.full_repaint = false;
  b.strip_dirty = false;
}

}  // namespace

void PresentPixels(const uint32_t* pixels, int pitch) {
  Backend& b = B();
  if (b.window == nullptr || b.view_width == 0) return;
  if (b.renderer) {
    HardwarePresent(pixels, pitch);
  } else {
    SoftwarePresent(pixels, pitch);
  }
}

void RepaintWindow() {
  Backend& b = B();
  if (b.last_frame.empty()) return;
  b.full_repaint = true;
  PresentPixels(b.last_frame.data(), b.view_width);
}

void OnOutputChanged() {
  Backend& b = B();
  if (b.view_width == 0) return;
  Place();
  if (b.strip_height > 0) DrawMenuStrip();
  RepaintWindow();
}

void WindowToLogical(int x, int y, int* lx, int* ly) {
  const PlatPicture& p = B().picture;
  if (p.width <= 0 || p.height <= 0) {
    *lx = *ly = -1;
    return;
  }
  // Floor division, so points left of or above the picture stay negative.
  auto floor_div = [](int64_t a, int64_t d) {
    return static_cast<int>(a >= 0 ? a / d : -((-a + d - 1) / d));
  };
  *lx = floor_div(static_cast<int64_t>(x - p.x) * 320, p.width);
  *ly = floor_div(static_cast<int64_t>(y - p.y) * 240, p.height);
}

}  // namespace sdl

bool PlatInitDisplay(int width, int height, bool fullscreen, int bits_per_pixel) {
  sdl::Backend& b = sdl::B();
  if (b.window == nullptr) return false;
  b.view_width = width;
  b.view_height = height;
  if (b.hardware) {
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    // Vertical sync only where every 17 ms frame has a refresh of its own to wait for, so
    // the game's step never follows the display's.
    b.vsync = sdl::DisplayRefreshRate() >= 59;
    if (b.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    b.renderer = SDL_CreateRenderer(b.window, -1, flags);
    SDL_RendererInfo info;
    if (b.renderer && (SDL_GetRendererInfo(b.renderer, &info) != 0 ||
                       (info.flags & SDL_RENDERER_ACCELERATED) == 0)) {
      SDL_DestroyRenderer(b.renderer);
      b.renderer = nullptr;
    }
    if (b.renderer) {
      b.view_texture = SDL_CreateTexture(b.renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, width, height);
      if (b.view_texture == nullptr) {
        SDL_DestroyRenderer(b.renderer);
        b.renderer = nullptr;
      } else {
        SDL_SetTextureBlendMode(b.view_texture, SDL_BLENDMODE_NONE);
      }
    }
    // No usable renderer after all: the framebuffer path below.
    if (b.renderer == nullptr) b.hardware = false;
    // Where a driver was asked for by name, say which path the frames take.
    if (const char* asked = SDL_getenv("SDL_RENDER_DRIVER"); asked && *asked) {
      SDL_RendererInfo used;
      if (b.renderer && SDL_GetRendererInfo(b.renderer, &used) == 0) {
        std::fprintf(stderr, "marrowen: presenting with the %s renderer%s\n", used.name,
                     b.vsync ? ", vertical sync" : "");
      } else {
        std::fprintf(stderr, "marrowen: render driver %s not usable; presenting in software\n",
                     asked);
      }
    }
  }
  if (b.renderer == nullptr && SDL_GetWindowSurface(b.window) == nullptr) return false;
  b.last_frame.assign(static_cast<size_t>(width) * height, 0);
  sdl::OnOutputChanged();
  return true;
}

void PlatEndDisplay() {
  sdl::Backend& b = sdl::B();
  if (b.view_texture) SDL_DestroyTexture(b.view_texture);
  if (b.strip_texture) SDL_DestroyTexture(b.strip_texture);
  if (b.renderer) SDL_DestroyRenderer(b.renderer);
  b.view_texture = nullptr;
  b.strip_texture = nullptr;
  b.renderer = nullptr;
  b.view_width = b.view_height = 0;
  b.last_frame.clear();
}

void PlatPresent(const uint32_t* pixels, int pitch) {
  sdl::Backend& b = sdl::B();
  if (b.view_width == 0) return;
  // A frame like the one on screen is not sent again (a paused game, a held picture).
  bool same = !b.full_repaint && !b.strip_dirty;
  for (int y = 0; y < b.view_height; ++y) {
    uint32_t* row = &b.last_frame[static_cast<size_t>(y) * b.view_width];
    const uint32_t* src = pixels + static_cast<size_t>(y) * pitch;
    if (same && std::memcmp(row, src, b.view_width * 4) == 0) continue;
    same = false;
    std::memcpy(row, src, b.view_width * 4);
  }
  if (same) return;
  sdl::PresentPixels(b.last_frame.data(), b.view_width);
}

// The pixels live in the game's own memory, so nothing is ever lost; a reset render device
// only needs the texture made again, which SDL does for streaming textures.
bool PlatTakeSurfaceLoss() { return false; }
