// State shared by the SDL backend's files. Nothing outside src/platform/sdl/ includes this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture_fit.h"
#include "platform/window.h"

namespace sdl {

struct Backend {
  SDL_Window* window = nullptr;
  // Hardware path: the frame goes to a streaming texture the renderer enlarges. Software path
  // (no renderer): the frame is enlarged straight into the window's own framebuffer.
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* view_texture = nullptr;
  SDL_Texture* strip_texture = nullptr;
  bool hardware = false;  // chosen before the window is made
  bool vsync = false;
  PlatWindowProc proc = nullptr;
  PlatWindowConfig config = {};
  bool fullscreen = false;           // the window's present state (Alt+Enter changes it)
  SDL_Rect windowed = {0, 0, 0, 0};  // where the window was before it went full screen
  int strip_height = 0;              // the menu strip above the view, while windowed with a menu
  int view_width = 0;                // the frame in pixels
  int view_height = 0;
  std::vector<uint32_t> last_frame;    // kept to repaint on expose, resize and under dialogs
  std::vector<uint32_t> strip_pixels;  // the strip, as wide as the window
  int strip_width = 0;
  bool strip_dirty = false;
  // Where the picture is in the window, in output pixels, and whether the whole window must
  // be drawn again (bars and strip) before the next frame.
  PlatPicture picture = {0, 0, 0, 0, 0};
  int output_width = 0;
  int output_height = 0;
  bool full_repaint = true;
};

Backend& B();

bool EnsureVideo();
// Whether the machine has a graphics renderer worth using (a software OpenGL is none); asked
// once, before video is set up, in a child process, so its libraries never load here.
bool HardwareRendererAvailable();
// The display's refresh rate in Hz, 0 when unknown.
int DisplayRefreshRate();

// Menu strip: drawing and hit-testing.
void DrawMenuStrip();
int MenuCommandAt(int x, int y);
void UpdateMenuHover(int x, int y);
// The window changed size or state: the picture is placed again and everything repainted.
void OnOutputChanged();
// Shows the last frame (and the strip and bars) again.
void RepaintWindow();
// Shows pixels of the frame's size (the game's, or a dialog's over it).
void PresentPixels(const uint32_t* pixels, int pitch);
// A window position to logical 320x240 coordinates of the view (may fall outside it).
void WindowToLogical(int x, int y, int* lx, int* ly);
// Alt+Enter: full screen to windowed and back.
void ToggleFullScreen();
// Scancode to the game's virtual-key numbers, by physical position; 0 when unmapped.
int VirtualKeyFromScancode(SDL_Scancode code);

}  // namespace sdl
