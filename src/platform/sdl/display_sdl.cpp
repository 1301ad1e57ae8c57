// Presenting frames: the composed pixels go to a streaming texture, copied once per frame
// below the menu strip (windowed) or scaled by whole pixels and letterboxed (full screen).
#include "platform/display.h"
#include "platform/sdl/sdl_internal.h"

namespace sdl {

void RepaintWindow() {
  Backend& b = B();
  if (b.renderer == nullptr) return;
  SDL_SetRenderDrawColor(b.renderer, 0, 0, 0, 255);
  SDL_RenderClear(b.renderer);
  if (b.strip_texture && b.strip_height > 0) {
    SDL_Rect strip = {0, 0, b.view_width, b.strip_height};
    SDL_RenderCopy(b.renderer, b.strip_texture, nullptr, &strip);
  }
  if (b.view_texture) {
    SDL_Rect view = {0, b.strip_height, b.view_width, b.view_height};
    SDL_RenderCopy(b.renderer, b.view_texture, nullptr, &view);
  }
  SDL_RenderPresent(b.renderer);
}

void PresentPixels(const uint32_t* pixels, int pitch) {
  Backend& b = B();
  if (b.view_texture == nullptr) return;
  SDL_UpdateTexture(b.view_texture, nullptr, pixels, pitch * 4);
  RepaintWindow();
}

}  // namespace sdl

bool PlatInitDisplay(int width, int height, bool fullscreen, int bits_per_pixel) {
  sdl::Backend& b = sdl::B();
  if (b.window == nullptr) return false;
  // The frame is composed in software already; SDL's software renderer only copies (and in full
  // screen scales) it to the window, without loading a graphics driver, whose libraries would
  // double the memory the game needs on machines that render OpenGL in software.
  b.renderer = SDL_CreateRenderer(b.window, -1, SDL_RENDERER_SOFTWARE);
  if (b.renderer == nullptr) b.renderer = SDL_CreateRenderer(b.window, -1, 0);
  if (b.renderer == nullptr) return false;
  b.view_width = width;
  b.view_height = height;
  if (fullscreen) {
    SDL_RenderSetLogicalSize(b.renderer, width, height);
    SDL_RenderSetIntegerScale(b.renderer, SDL_TRUE);
  }
  b.view_texture = SDL_CreateTexture(b.renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height);
  if (b.view_texture == nullptr) return false;
  SDL_SetTextureBlendMode(b.view_texture, SDL_BLENDMODE_NONE);
  b.last_frame.assign(static_cast<size_t>(width) * height, 0);
  if (b.strip_height > 0) sdl::DrawMenuStrip();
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
}

void PlatPresent(const uint32_t* pixels, int pitch) {
  sdl::Backend& b = sdl::B();
  for (int y = 0; y < b.view_height; ++y) {
    SDL_memcpy(&b.last_frame[static_cast<size_t>(y) * b.view_width],
               pixels + static_cast<size_t>(y) * pitch, b.view_width * 4);
  }
  sdl::PresentPixels(b.last_frame.data(), b.view_width);
}

// The pixels live in the game's own memory, so nothing is ever lost; a reset render device
// only needs the texture made again, which SDL does for streaming textures.
bool PlatTakeSurfaceLoss() { return false; }
