/*
 * Counts the frames drawn in each second of ticks and shows the last finished count.
 */
#include "graphics/fps.h"

#include <cstdint>

#include "graphics/text.h"
#include "platform/clock.h"

int ShowFps = 0;

namespace {
bool g_started = false;
uint32_t g_base = 0;
int g_count = 0;
int g_rate = 0;
}  // namespace

void ResetFps() {
  g_started = false;
  g_base = 0;
  g_count = 0;
  g_rate = 0;
}

void DrawFps() {
  if (!ShowFps) return;
  uint32_t now = PlatTicks();
  if (!g_started) {
    g_started = true;
    g_base = now;
  }
  ++g_count;
  if (now >= g_base + 1000) {
    // Steps by a whole second instead of to now, so a late frame doesn't shift the later seconds.
    g_base += 1000;
    g_rate = g_count;
    g_count = 0;
  }
  DrawNumber(280, 8, g_rate, false);
}
