// Clock, folders and the SDL start-up shared by the window and the display.
#include <limits.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/instance.h"
#include "platform/sdl/sdl_internal.h"

namespace sdl {

namespace {

// With no display SDL falls back to video drivers that show nothing; unless one was asked for
// by name, that counts as no display at all.
bool ShowsNothing() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver == nullptr || (asked != nullptr && *asked != '\0')) return false;
  return SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0 ||
         SDL_strcmp(driver, "evdev") == 0;
}

}  // namespace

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
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  if (ShowsNothing()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_SetError("DISPLAY and WAYLAND_DISPLAY name none that can be opened");
    return false;
  }
  return true;
}

namespace {

// A software OpenGL renders on the processor, as slowly as our own path and with a much
// larger memory footprint: it counts as no hardware renderer.
bool IsSoftwareRenderer(const char* name) {
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software", "lavapipe"}) {
    if (SDL_strcasestr(name, soft) != nullptr) return true;
  }
  return false;
}

// Runs in a child process: 0 when an OpenGL context renders on real hardware.
int ProbeInChild() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || ShowsNothing()) return 1;
  SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (w == nullptr) return 1;
  SDL_GLContext context = SDL_GL_CreateContext(w);
  if (context == nullptr) return 1;
  using GetString = const unsigned char* (*)(unsigned);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  if (name == nullptr) return 1;
  return IsSoftwareRenderer(reinterpret_cast<const char*>(name)) ? 1 : 0;
}

}  // namespace

bool HardwareRendererAvailable() {
  // SDL's own choice of render driver, where the user made one, is taken as it stands.
  const char* forced = SDL_getenv("SDL_RENDER_DRIVER");
  if (forced != nullptr && *forced != '\0') return SDL_strcasecmp(forced, "software") != 0;
  if (SDL_WasInit(SDL_INIT_VIDEO)) return false;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) ::_exit(ProbeInChild());
  // A driver that hangs must not hold the game up: after 5 s the answer is no.
  for (int waited = 0; waited < 5000; waited += 10) {
    int status = 0;
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0) return false;
    ::usleep(10000);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return false;
}

int DisplayRefreshRate() {
  SDL_DisplayMode mode;
  SDL_Window* w = B().window;
  const int index = w ? SDL_GetWindowDisplayIndex(w) : 0;
  if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) != 0) return 0;
  return mode.refresh_rate;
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
