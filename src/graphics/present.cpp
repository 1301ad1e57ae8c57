/*
 * Waits until the next frame is due, pumping messages on every pass so that a quit ends the wait
 * at once, then shows the back buffer and repairs lost surfaces.
 */
#include "graphics/present.h"

#include "common/frame_stats.h"
#include "graphics/surface.h"
#include "platform/clock.h"
#include "platform/display.h"

namespace {

bool (*g_pump)() = nullptr;
void (*g_restore[3])() = {nullptr, nullptr, nullptr};
uint32_t g_last = 0;

}  // namespace

void SetMessagePump(bool (*pump)()) { g_pump = pump; }
void SetRestoreHook(RestoreHook hook, void (*redraw)()) { g_restore[hook] = redraw; }
uint32_t LastFrameTime() { return g_last; }
void ResetFramePacing() { g_last = 0; }

bool PresentFrame() {
  MarkFramePresentStart();
  uint32_t now;
  for (;;) {
    if (g_pump && !g_pump()) return false;
    now = PlatTicks();
    if (now >= g_last + kFramePeriod) break;
    PlatSleep(1);
  }
  // Late frames are followed by shorter waits, so the long-run rate stays one per 17 ms.
  if (now >= g_last + kFrameResetLag) {
    g_last = now;
  } else {
    // With g_last 1000 and now 1020, g_last becomes 1017, so the next frame is due at 1034, 14 ms
    // away.
    g_last += kFramePeriod;
  }
  Surface& back = BackBuffer();
  if (back.exists) PlatPresent(back.pixels.data(), back.width);
  if (RestoreSurfaces() != 0) {
    // Restoring blanks generic surfaces, so their owners must redraw after it.
    for (auto* redraw : g_restore) {
      if (redraw) redraw();
    }
  }
  MarkFramePresentEnd();
  return true;
}
