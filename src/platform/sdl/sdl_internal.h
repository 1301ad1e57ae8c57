// State shared by the SDL backend's files. Nothing outside src/platform/sdl/ includes this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"

namespace sdl {

struct Backend {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* view_texture = nullptr;
  SDL_Texture* strip_texture = nullptr;
  PlatWindowProc proc = nullptr;
  PlatWindowConfig config = {};
  int strip_height = 0;  // the menu strip above the view, windowed modes only
  int view_width = 0;    // the frame in pixels
  int view_height = 0;
  std::vector<uint32_t> last_frame;  // kept to repaint on expose and under dialogs
};

Backend& B();

bool EnsureVideo();
// Menu strip: drawing and hit-testing.
void DrawMenuStrip();
int MenuCommandAt(int x, int y);
void UpdateMenuHover(int x, int y);
// Shows the last frame (and the strip) again.
void RepaintWindow();
// Copies of the frame area with overlays, used by the mute dialog.
void PresentPixels(const uint32_t* pixels, int pitch);
// Scancode to the game's virtual-key numbers, by physical position; 0 when unmapped.
int VirtualKeyFromScancode(SDL_Scancode code);

}  // namespace sdl
