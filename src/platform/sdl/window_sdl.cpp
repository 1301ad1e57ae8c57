// The window and its message queue over SDL: SDL events become the messages the shell's window
// procedure expects.
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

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
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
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
  if (!sdl::EnsureVideo()) {
    std::fprintf(stderr, "%s: no display to open a window on (%s)\n", config.title, SDL_GetError());
    return false;
  }
  sdl::Backend& b = sdl::B();
  b.config = config;
  b.proc = proc;
  b.strip_height = (config.menu && !config.fullscreen) ? 20 : 0;
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The display draws with SDL's software renderer, which keeps this window; an OpenGL
  // renderer would replace it with a new one, losing the messages sent to the first.
  const int width = config.client_width, height = config.client_height + b.strip_height;
  b.window = SDL_CreateWindow(config.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, flags);
  if (b.window == nullptr) return false;
  SDL_StopTextInput();
  proc({PlatMsgCreate, 0, 0});
  // A new visible window is the active one, as on a desktop; focus events follow from here.
  g_queue.push_back({PlatMsgActivate, PlatActive, 0});
  SDL_RaiseWindow(b.window);
  return true;
}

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
