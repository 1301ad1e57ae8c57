// Dialogs: native message boxes for messages and the Yes/No question, and the track-mute
// dialog as a small modal overlay drawn over the game view.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/sdl_internal.h"
#include "platform/text.h"
#include "platform/window.h"

void PlatShowMessageBox(const char* text, const char* caption) {
  std::string t = PlatSjisToUtf8(text);
  std::string c = PlatSjisToUtf8(caption);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, c.c_str(), t.c_str(), sdl::B().window) !=
      0) {
    // With no box to show it in, the message still reaches the terminal.
    std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
  }
}

// ---- the mute overlay ----

namespace {

// Layout in logical pixels of the 320x240 view; scaled by the view's magnification.
constexpr int kPanelLeft = 40, kPanelTop = 66, kPanelRight = 280, kPanelBottom = 174;
// Box i starts at 62 + 26 x i, so box 7 spans 244 to 256, inside the panel's right edge at 280.
constexpr int kBoxTop = 100, kBoxSize = 12, kBoxLeft = 62, kBoxStep = 26;
constexpr int kButtonTop = 146, kButtonBottom = 164;
constexpr int kOkLeft = 84, kOkRight = 150, kCancelLeft = 170, kCancelRight = 236;

// A private copy of the frame to draw on. Fill and Frame take logical coordinates and multiply
// them by scale; width, height and px are in output pixels, with rows exactly width apart.
struct Canvas {
  std::vector<uint32_t> px;
  int width;
  int height;
  int scale;

  // The right and bottom edges are excluded: at scale 2, l = 40 and r = 280 paint columns 80 to
  // 559. Clipping is only at the right and bottom of the canvas, so l and t must not be negative.
  void Fill(int l, int t, int r, int b, uint32_t c) {
    for (int y = t * scale; y < b * scale && y < height; ++y) {
      for (int x = l * scale; x < r * scale && x < width; ++x) px[y * width + x] = c;
    }
  }
  // The border is one logical pixel thick and lies within the rectangle, so it covers the edge of
  // an earlier Fill with the same bounds.
  void Frame(int l, int t, int r, int b, uint32_t c) {
    Fill(l, t, r, t + 1, c);
    Fill(l, b - 1, r, b, c);
    Fill(l, t, l + 1, b, c);
    Fill(r - 1, t, r, b, c);
  }
};

// Excludes the right and bottom edges as Canvas::Fill does, so a button is hit exactly where it is
// drawn.
bool Inside(int x, int y, int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; }

// Starts from last_frame on every call and changes only the copy, so repeated redraws don't dim
// the game picture further and the caller can present it again afterwards.
void DrawOverlay(const int flags[8], PlatFont* font) {
  sdl::Backend& b = sdl::B();
  Canvas c = {b.last_frame, b.view_width, b.view_height, b.view_width / 320};
  // A view narrower than 320 divides to 0, which would make each Fill paint nothing.
  if (c.scale < 1) c.scale = 1;
  // Dim the frame behind the panel.
  for (uint32_t& p : c.px) p = (p >> 1) & 0x7F7F7F;
  c.Fill(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, 0xECECEC);
  c.Frame(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, 0x404040);
  c.Fill(kPanelLeft + 1, kPanelTop + 1, kPanelRight - 1, kPanelTop + 18, 0x3C5A8C);
  // Text is drawn straight into the canvas's pixels. PlatDrawText gets output pixels, hence the
  // multiplication by s, which Fill and Frame do for themselves.
  PlatPixels target = {c.px.data(), c.width, c.height, c.width};
  int s = c.scale;
  PlatDrawText(font, "Mute", target, (kPanelLeft + 6) * s, (kPanelTop + 3) * s, 0xFFFFFF);
  for (int i = 0; i < 8; ++i) {
    int l = kBoxLeft + i * kBoxStep;
    c.Fill(l, kBoxTop, l + kBoxSize, kBoxTop + kBoxSize, 0xFFFFFF);
    c.Frame(l, kBoxTop, l + kBoxSize, kBoxTop + kBoxSize, 0x404040);
    // The mark is inset by 3 on each side, a 6x6 square in the 12x12 box.
    if (flags[i]) c.Fill(l + 3, kBoxTop + 3, l + kBoxSize - 3, kBoxTop + kBoxSize - 3, 0x202020);
    char label[2] = {static_cast<char>('0' + i), 0};
    PlatDrawText(font, label, target, (l + 3) * s, (kBoxTop + kBoxSize + 3) * s, 0x202020);
  }
  c.Fill(kOkLeft, kButtonTop, kOkRight, kButtonBottom, 0xD8D8D8);
  c.Frame(kOkLeft, kButtonTop, kOkRight, kButtonBottom, 0x404040);
  c.Fill(kCancelLeft, kButtonTop, kCancelRight, kButtonBottom, 0xD8D8D8);
  c.Frame(kCancelLeft, kButtonTop, kCancelRight, kButtonBottom, 0x404040);
  PlatDrawText(font, "OK", target, (kOkLeft + 27) * s, (kButtonTop + 3) * s, 0x202020);
  PlatDrawText(font, "Cancel", target, (kCancelLeft + 15) * s, (kButtonTop + 3) * s, 0x202020);
  sdl::PresentPixels(c.px.data(), c.width);
}

// The question overlay: the text with Yes and No, for when no native message box can be shown.
constexpr int kAskTop = 90, kAskBottom = 150, kYesLeft = 84, kYesRight = 150;
constexpr int kNoLeft = 170, kNoRight = 236, kAskButtonTop = 122, kAskButtonBottom = 140;

void DrawQuestion(const char* text, PlatFont* font) {
  sdl::Backend& b = sdl::B();
  Canvas c = {b.last_frame, b.view_width, b.view_height, b.view_width / 320};
  if (c.scale < 1) c.scale = 1;
  // Halves each colour channel at once; the mask removes the bit shifted in from the channel
  // above. 0xFF80FF shifts to 0x7FC07F and is masked to 0x7F407F.
  for (uint32_t& p : c.px) p = (p >> 1) & 0x7F7F7F;
  c.Fill(kPanelLeft, kAskTop, kPanelRight, kAskBottom, 0xECECEC);
  c.Frame(kPanelLeft, kAskTop, kPanelRight, kAskBottom, 0x404040);
  PlatPixels target = {c.px.data(), c.width, c.height, c.width};
  int s = c.scale;
  PlatDrawText(font, text, target, (kPanelLeft + 10) * s, (kAskTop + 8) * s, 0x202020);
  c.Fill(kYesLeft, kAskButtonTop, kYesRight, kAskButtonBottom, 0xD8D8D8);
  c.Frame(kYesLeft, kAskButtonTop, kYesRight, kAskButtonBottom, 0x404040);
  c.Fill(kNoLeft, kAskButtonTop, kNoRight, kAskButtonBottom, 0xD8D8D8);
  c.Frame(kNoLeft, kAskButtonTop, kNoRight, kAskButtonBottom, 0x404040);
  PlatDrawText(font, "Yes", target, (kYesLeft + 24) * s, (kAskButtonTop + 3) * s, 0x202020);
  PlatDrawText(font, "No", target, (kNoLeft + 27) * s, (kAskButtonTop + 3) * s, 0x202020);
  sdl::PresentPixels(c.px.data(), c.width);
}

// Modal loop that draws, waits for one event and repeats until result is 0 or 1. It takes events
// straight from SDL's queue, and those it doesn't handle are dropped. With no window or view there
// is nowhere to ask, so the answer is no.
bool RunQuestionOverlay(const char* text) {
  sdl::Backend& b = sdl::B();
  if (b.window == nullptr || b.view_width == 0) return false;
  int s = b.view_width >= 640 ? 2 : 1;
  PlatFont* font = PlatCreateFont("", 12 * s, 6 * s);
  int result = -1;
  while (result < 0) {
    DrawQuestion(text, font);
    SDL_Event e;
    // On failure e holds no event and must not be examined.
    if (!SDL_WaitEvent(&e)) continue;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      sdl::OnOutputChanged();
    } else if (e.type == SDL_QUIT ||
               (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
      result = 0;
      // This loop has taken the close off SDL's queue, so it is posted on for the game; the
      // question itself counts as answered no.
      PlatPostMessage({PlatMsgClose, 0, 0});
    } else if (e.type == SDL_KEYDOWN) {
      SDL_Keycode k = e.key.keysym.sym;
      if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_y) result = 1;
      if (k == SDLK_ESCAPE || k == SDLK_n) result = 0;
    } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
      int x = 0, y = 0;
      // Converts the click to the 320x240 coordinates that the button constants use.
      sdl::WindowToLogical(e.button.x, e.button.y, &x, &y);
      if (Inside(x, y, kYesLeft, kAskButtonTop, kYesRight, kAskButtonBottom)) result = 1;
      if (Inside(x, y, kNoLeft, kAskButtonTop, kNoRight, kAskButtonBottom)) result = 0;
    }
  }
  PlatReleaseFont(font);
  // Puts the undimmed frame back; b is a reference, so a size change during the loop is taken into
  // account.
  sdl::PresentPixels(b.last_frame.data(), b.view_width);
  return result == 1;
}

}  // namespace

bool PlatRunYesNoDialog(const char* text) {
  std::string t = PlatSjisToUtf8(text);
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, "No"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
  };
  SDL_MessageBoxData data = {};
  data.flags = SDL_MESSAGEBOX_INFORMATION;
  data.window = sdl::B().window;
  data.title = sdl::B().config.title ? sdl::B().config.title : "";
  data.message = t.c_str();
  data.numbuttons = 2;
  data.buttons = buttons;
  int pressed = 0;
  // Only button id 1 means yes; a box dismissed in some other way gives false.
  if (SDL_ShowMessageBox(&data, &pressed) == 0) return pressed == 1;
  // No native message box on this system (for example an X server without core fonts):
  // ask over the game view instead.
  return RunQuestionOverlay(text);
}

// Edits a copy of the flags in the same kind of modal loop as RunQuestionOverlay. The caller's
// array is written only on OK, so cancelling or closing the window leaves it untouched.
bool PlatRunMuteDialog(int track_mute[8]) {
  sdl::Backend& b = sdl::B();
  if (b.window == nullptr || b.view_width == 0) return false;
  int flags[8];
  // Any non-zero value becomes 1, because the toggles below flip only the lowest bit: 2 would
  // become 3 and stay set.
  for (int i = 0; i < 8; ++i) flags[i] = track_mute[i] ? 1 : 0;
  int s = b.view_width >= 640 ? 2 : 1;
  PlatFont* font = PlatCreateFont("", 12 * s, 6 * s);
  int result = -1;  // -1 open, 0 cancel, 1 ok
  while (result < 0) {
    DrawOverlay(flags, font);
    SDL_Event e;
    if (!SDL_WaitEvent(&e)) continue;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      sdl::OnOutputChanged();
    } else if (e.type == SDL_QUIT ||
               (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
      result = 0;
      PlatPostMessage({PlatMsgClose, 0, 0});
    } else if (e.type == SDL_KEYDOWN) {
      SDL_Keycode k = e.key.keysym.sym;
      // SDL's digit keycodes are consecutive, so the difference is the track index, matching the
      // label under each box.
      if (k >= SDLK_0 && k <= SDLK_7) flags[k - SDLK_0] ^= 1;
      if (k == SDLK_RETURN || k == SDLK_KP_ENTER) result = 1;
      if (k == SDLK_ESCAPE) result = 0;
    } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
      int x = 0, y = 0;
      sdl::WindowToLogical(e.button.x, e.button.y, &x, &y);
      for (int i = 0; i < 8; ++i) {
        int l = kBoxLeft + i * kBoxStep;
        // The target is larger than the box, with 2 more on the sides and top and 14 below to take
        // in the label. Box 0 accepts x 60 to 75 and y 98 to 125; box 1 starts at x 86, so one
        // click can't toggle two.
        if (Inside(x, y, l - 2, kBoxTop - 2, l + kBoxSize + 2, kBoxTop + kBoxSize + 14)) {
          flags[i] ^= 1;
        }
      }
      if (Inside(x, y, kOkLeft, kButtonTop, kOkRight, kButtonBottom)) result = 1;
      if (Inside(x, y, kCancelLeft, kButtonTop, kCancelRight, kButtonBottom)) result = 0;
    }
  }
  PlatReleaseFont(font);
  sdl::PresentPixels(b.last_frame.data(), b.view_width);
  if (result == 1) {
    for (int i = 0; i < 8; ++i) track_mute[i] = flags[i];
  }
  return result == 1;
}
