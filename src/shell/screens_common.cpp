/*
 * Shows black frames until the time is up or PresentFrame fails; with 0 ms it draws none and
 * succeeds.
 */
#include "shell/screens_common.h"

#include "graphics/blit.h"
#include "graphics/fps.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "platform/clock.h"

bool ShowBlackFor(uint32_t ms) {
  const uint32_t start = PlatTicks();
  while (PlatTicks() - start < ms) {
    FillRect(ScreenClipRect, 0);
    DrawFps();
    if (!PresentFrame()) return false;
  }
  return true;
}
