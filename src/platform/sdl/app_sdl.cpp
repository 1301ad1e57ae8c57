// Clock, folders and the SDL start-up shared by the window and the display.
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/instance.h"
#include "platform/sdl/sdl_internal.h"

namespace sdl {

Backend& B() {
  static Backend b;
  return b;
}

bool EnsureVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // The software renderer writes to the window's own framebuffer, not to one emulated with a
  // graphics driver.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

}  // namespace sdl

uint32_t PlatTicks() { return SDL_GetTicks(); }
void PlatSleep(uint32_t ms) { SDL_Delay(ms); }
uint64_t PlatMicroseconds() {
  return SDL_GetPerformanceCounter() * 1000000ull / SDL_GetPerformanceFrequency();
}

std::string PlatExecutableFolder() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, n);
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

const char* PlatRuntimeFolder() {
  static std::string folder;
  if (folder.empty()) {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    folder = (dir && *dir) ? dir : "/tmp";
  }
  return folder.c_str();
}
