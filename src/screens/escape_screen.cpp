#include "screens/escape_screen.h"

#include "graphics/blit.h"
#include "graphics/fps.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "input/keys.h"

namespace {
constexpr Rect kEscapePanel = {0, 128, 208, 144};  // on the interface sheet
}

int RunEscapeScreen() {
  for (;;) {
    // The Escape press that opened the screen is already held here, so it does not count.
    UpdateKeyTrigger();
    if (KeyTrigger & KeyBitEscape) {
      ClearKeyTrigger();
      return EscapeQuit;
    }
    if (KeyTrigger & KeyBitF1) {
      ClearKeyTrigger();
      return EscapeContinue;
    }
    if (KeyTrigger & KeyBitF2) {
      ClearKeyTrigger();
      return EscapeReset;
    }
    FillRect(GameClipRect, 0);
    BlitRect(GameClipRect, 56, 112, kEscapePanel, SurfTextBox);
    DrawFps();
    if (!PresentFrame()) {
      ClearKeyTrigger();
      return EscapeQuit;
    }
  }
}
