// The window and its message queue over SDL: SDL events become the messages the shell's window
// procedure expects.
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "platform/resources.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/window.h"

namespace {

std::deque<PlatMessage> g_queue;
// Once the quit message has been taken, every later wait ends with it too, so loops that
// pass over one ending still end at their next frame.
bool g_quit = false;
bool g_minimised = false;
// The paths of the last files dropped on the window, by the number their message carries.
constexpr int kDropsKept = 16;
std::string g_dropped[kDropsKept];
int g_drop_count = 0;

constexpr int kStripHeight = 20;
// The window's outer rectangle before Alt+Enter took it full screen: its placement meanwhile.
PlatRect g_windowed_outer = {0, 0, 0, 0};

// The bounds of the display the window is on.
SDL_Rect DisplayBounds() {
  SDL_Window* w = sdl::B().window;
  int index = w ? SDL_GetWindowDisplayIndex(w) : 0;
  SDL_Rect r = {0, 0, 640, 480};
  if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &r) != 0) SDL_GetDisplayBounds(0, &r);
  return r;
}

// Full screen is the desktop's: a borderless window covering the display, which a window
// manager also marks full screen. Where there is no window manager to do it, the window is
// placed and sized here, so it covers the screen with or without one.
void FitToDisplay() {
  SDL_Window* w = sdl::B().window;
  if (w == nullptr) return;
  const SDL_Rect d = DisplayBounds();
  int x = 0, y = 0, cw = 0, ch = 0;
  SDL_GetWindowPosition(w, &x, &y);
  SDL_GetWindowSize(w, &cw, &ch);
  if (x == d.x && y == d.y && cw == d.w && ch == d.h) return;
  SDL_SetWindowFullscreen(w, 0);
  SDL_SetWindowPosition(w, d.x, d.y);
  SDL_SetWindowSize(w, d.w, d.h);
  SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The window's icon from the program's "ICON_MINI" picture, enlarged four times for window
// managers that show it larger; its black is transparent.
void SetWindowIcon(SDL_Window* window) {
  const uint8_t* data = nullptr;
  size_t size = 0;
  if (!PlatFindResource("ICON", "ICON_MINI", &data, &size)) return;
  SDL_Surface* bmp = SDL_LoadBMP_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
  if (bmp == nullptr) return;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(bmp, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(bmp);
  if (rgb == nullptr) return;
  constexpr int kZoom = 4;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, rgb->w * kZoom, rgb->h * kZoom, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  if (icon != nullptr) {
    auto* px = static_cast<uint32_t*>(icon->pixels);
    PlatScaleNearest(static_cast<const uint32_t*>(rgb->pixels), rgb->w, rgb->h, rgb->pitch / 4, px,
                     icon->w, icon->h, icon->pitch / 4);
    for (int i = 0; i < icon->h * icon->pitch / 4; ++i) {
      px[i] = (px[i] & 0xFFFFFF) == 0 ? 0 : (px[i] | 0xFF000000u);
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  SDL_FreeSurface(rgb);
}

// Turns one SDL event into messages; events with no meaning to the game are dropped.
void Translate(const SDL_Event& e) {
  sdl::Backend& b = sdl::B();
  switch (e.type) {
    case SDL_QUIT:
      g_queue.push_back({PlatMsgClose, 0, 0});
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          g_queue.push_back({PlatMsgClose, 0, 0});
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          g_queue.push_back({PlatMsgActivate, PlatActive, g_minimised ? 1 : 0});
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          g_queue.push_back({PlatMsgActivate, PlatInactive, 0});
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          g_minimised = true;
          g_queue.push_back({PlatMsgActivate, PlatActive, 1});
          break;
        case SDL_WINDOWEVENT_RESTORED:
          g_minimised = false;
          g_queue.push_back({PlatMsgActivate, PlatActive, 0});
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          sdl::RepaintWindow();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // A window manager (or the user) resized the window, or full screen changed.
          sdl::OnOutputChanged();
          break;
        default:
          break;
      }
      break;
    case SDL_DISPLAYEVENT:
      // The screen was reconfigured: a full-screen window follows it.
      if (b.fullscreen) FitToDisplay();
      break;
    case SDL_KEYDOWN:
      // Alt+Enter switches between full screen and the window; the game never sees it.
      if (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT) &&
          !(e.key.keysym.mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_GUI))) {
        if (!e.key.repeat) sdl::ToggleFullScreen();
        break;
      }
      [[fallthrough]];
    case SDL_KEYUP: {
      int vk = sdl::VirtualKeyFromScancode(e.key.keysym.scancode);
      if (vk == 0) break;
      g_queue.push_back(
          {e.type == SDL_KEYDOWN ? PlatMsgKeyDown : PlatMsgKeyUp, vk, e.key.repeat ? 1 : 0});
      break;
    }
    case SDL_MOUSEMOTION:
      if (b.strip_height > 0) sdl::UpdateMenuHover(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && b.strip_height > 0) {
        int command = sdl::MenuCommandAt(e.button.x, e.button.y);
        if (command != 0) g_queue.push_back({PlatMsgCommand, command, 0});
      }
      break;
    case SDL_DROPFILE:
      if (e.drop.file != nullptr) {
        g_dropped[g_drop_count % kDropsKept] = e.drop.file;
        g_queue.push_back({PlatMsgDropFile, g_drop_count, 0});
        ++g_drop_count;
        SDL_free(e.drop.file);
      }
      break;
    case SDL_DROPTEXT:
      // Dropped text is no file; SDL hands it over to be freed all the same.
      SDL_free(e.drop.file);
      break;
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT:
      // Text input should be off; if the input method opened anyway, say so.
      g_queue.push_back({PlatMsgImeNotify, PlatImeSetOpenStatus, 0});
      break;
    default:
      break;
  }
}

void Drain() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Translate(e);
}

}  // namespace

bool PlatDroppedFile(int id, char* path, size_t size) {
  // Only the last few numbers are kept; an older one has been reused.
  if (id < 0 || id >= g_drop_count || id + kDropsKept < g_drop_count) return false;
  const std::string& p = g_dropped[id % kDropsKept];
  if (p.size() >= size) return false;
  std::memcpy(path, p.c_str(), p.size() + 1);
  return true;
}

bool PlatCreateWindow(const PlatWindowConfig& config, PlatWindowProc proc) {
  sdl::Backend& b = sdl::B();
  // Asked before video starts here: the question loads graphics libraries, in a child.
  b.hardware = sdl::HardwareRendererAvailable();
  if (!sdl::EnsureVideo()) {
    std::fprintf(stderr, "%s: no display to open a window on (%s)\n", config.title, SDL_GetError());
    return false;
  }
  b.config = config;
  b.proc = proc;
  b.fullscreen = config.fullscreen;
  b.strip_height = (config.menu && !config.fullscreen) ? kStripHeight : 0;
  b.windowed = {0, 0, 0, 0};
  // A renderer needs a window made for it; made otherwise, SDL would replace the window with
  // a new one, losing the messages sent to the first.
  Uint32 flags = SDL_WINDOW_SHOWN | (b.hardware ? SDL_WINDOW_OPENGL : 0);
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  int width = config.client_width, height = config.client_height + b.strip_height;
  if (config.fullscreen) {
    // Made at the display's place and size, so it covers the screen even where no window
    // manager acts on the full-screen request.
    SDL_Rect d = {0, 0, width, height};
    SDL_GetDisplayBounds(0, &d);
    x = d.x;
    y = d.y;
    width = d.w;
    height = d.h;
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
  } else {
    flags |= SDL_WINDOW_RESIZABLE;
  }
  b.window = SDL_CreateWindow(config.title, x, y, width, height, flags);
  if (b.window == nullptr) return false;
  if (!config.fullscreen) SDL_SetWindowMinimumSize(b.window, 320, 240 + b.strip_height);
  SetWindowIcon(b.window);
  SDL_StopTextInput();
  proc({PlatMsgCreate, 0, 0});
  // A new visible window is the active one, as on a desktop; focus events follow from here.
  g_queue.push_back({PlatMsgActivate, PlatActive, 0});
  SDL_RaiseWindow(b.window);
  return true;
}

namespace sdl {

void ToggleFullScreen() {
  Backend& b = B();
  SDL_Window* w = b.window;
  if (w == nullptr) return;
  if (!b.fullscreen) {
    SDL_GetWindowPosition(w, &b.windowed.x, &b.windowed.y);
    SDL_GetWindowSize(w, &b.windowed.w, &b.windowed.h);
    PlatGetWindowRect(&g_windowed_outer);
    b.fullscreen = true;
    b.strip_height = 0;
    SDL_SetWindowBordered(w, SDL_FALSE);
    SDL_SetWindowResizable(w, SDL_FALSE);
    FitToDisplay();
    SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(SDL_DISABLE);
  } else {
    b.fullscreen = false;
    SDL_SetWindowFullscreen(w, 0);
    SDL_SetWindowBordered(w, SDL_TRUE);
    SDL_SetWindowResizable(w, SDL_TRUE);
    b.strip_height = b.config.menu ? kStripHeight : 0;
    SDL_Rect r = b.windowed;
    if (r.w <= 0 || r.h <= 0) {
      // A run that began full screen: the window of the frame's own size, centred.
      const SDL_Rect d = DisplayBounds();
      r.w = b.config.client_width;
      r.h = b.config.client_height + b.strip_height;
      r.x = d.x + (d.w - r.w) / 2;
      r.y = d.y + (d.h - r.h) / 2;
    }
    SDL_SetWindowMinimumSize(w, 320, 240 + b.strip_height);
    SDL_SetWindowSize(w, r.w, r.h);
    SDL_SetWindowPosition(w, r.x, r.y);
    SDL_ShowCursor(SDL_ENABLE);
  }
  OnOutputChanged();
}

}  // namespace sdl

void PlatDestroyWindow() {
  sdl::Backend& b = sdl::B();
  if (b.window) SDL_DestroyWindow(b.window);
  b.window = nullptr;
  b.proc = nullptr;
}

void PlatSetWindowTitle(const char* title) {
  if (sdl::B().window) SDL_SetWindowTitle(sdl::B().window, title);
}

void PlatHideCursor() { SDL_ShowCursor(SDL_DISABLE); }

void PlatCloseInputMethod() { SDL_StopTextInput(); }

bool PlatHasMessage() {
  if (g_quit) return true;
  if (g_queue.empty()) Drain();
  return !g_queue.empty();
}

bool PlatWaitMessage(PlatMessage* message) {
  if (g_quit) {
    *message = {PlatMsgQuit, 0, 0};
    return false;
  }
  while (g_queue.empty()) {
    SDL_Event e;
    if (SDL_WaitEvent(&e)) Translate(e);
  }
  *message = g_queue.front();
  g_queue.pop_front();
  if (message->type == PlatMsgQuit) g_quit = true;
  return !g_quit;
}

void PlatDispatchMessage(const PlatMessage& message) {
  if (sdl::B().proc) sdl::B().proc(message);
}

void PlatPostMessage(const PlatMessage& message) { g_queue.push_back(message); }
void PlatPostQuitMessage() { g_queue.push_back({PlatMsgQuit, 0, 0}); }

// ---- placement ----

namespace {

void Borders(int* top, int* left, int* bottom, int* right) {
  *top = *left = *bottom = *right = 0;
  if (sdl::B().window) SDL_GetWindowBordersSize(sdl::B().window, top, left, bottom, right);
}

}  // namespace

bool PlatGetWindowRect(PlatRect* rect) {
  SDL_Window* w = sdl::B().window;
  if (w == nullptr) return false;
  if (sdl::B().fullscreen && !sdl::B().config.fullscreen && sdl::B().windowed.w > 0) {
    *rect = g_windowed_outer;
    return true;
  }
  int x, y, cw, ch, top, left, bottom, right;
  SDL_GetWindowPosition(w, &x, &y);
  SDL_GetWindowSize(w, &cw, &ch);
  Borders(&top, &left, &bottom, &right);
  *rect = {x - left, y - top, x + cw + right, y + ch + bottom};
  return true;
}

bool PlatGetWindowPlacement(int* show_state, PlatRect* normal_rect) {
  SDL_Window* w = sdl::B().window;
  if (w == nullptr) return false;
  Uint32 flags = SDL_GetWindowFlags(w);
  if (sdl::B().fullscreen) flags &= ~static_cast<Uint32>(SDL_WINDOW_MAXIMIZED);
  *show_state = (flags & SDL_WINDOW_MAXIMIZED)   ? PlatShowMaximized
                : (flags & SDL_WINDOW_MINIMIZED) ? PlatShowMinimized
                                                 : PlatShowNormal;
  return PlatGetWindowRect(normal_rect);
}

void PlatMoveWindow(int left, int top) {
  int bt, bl, bb, br;
  Borders(&bt, &bl, &bb, &br);
  if (sdl::B().window) SDL_SetWindowPosition(sdl::B().window, left + bl, top + bt);
}

void PlatSetWindowRect(const PlatRect& rect) {
  int bt, bl, bb, br;
  Borders(&bt, &bl, &bb, &br);
  SDL_Window* w = sdl::B().window;
  if (w == nullptr) return;
  SDL_SetWindowPosition(w, rect.left + bl, rect.top + bt);
  SDL_SetWindowSize(w, rect.right - rect.left - bl - br, rect.bottom - rect.top - bt - bb);
}

bool PlatShowWindow(int show_state) {
  SDL_Window* w = sdl::B().window;
  if (w == nullptr) return false;
  SDL_ShowWindow(w);
  if (show_state == PlatShowMaximized) {
    SDL_MaximizeWindow(w);
  } else if (show_state == PlatShowMinimized) {
    SDL_MinimizeWindow(w);
  }
  return true;
}

bool PlatGetWorkArea(PlatRect* area) {
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) != 0) return false;
  *area = {r.x, r.y, r.x + r.w, r.y + r.h};
  return true;
}

PlatMetrics PlatGetMetrics() {
  PlatMetrics m = {640, 480, 640, 480, 136, 39};
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    m.screen_width = mode.w;
    m.screen_height = mode.h;
  }
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) == 0) {
    m.maximized_width = r.w;
    m.maximized_height = r.h;
  }
  return m;
}
