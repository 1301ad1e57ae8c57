/*
 * Collects update and draw times in microseconds, one pair for each present while enabled. The
 * marks run draw start, present start, present end: with a frame start at 1000, a draw start at
 * 1400 and a present at 3000, the update is 400 and the draw 1600.
 */
#include "common/frame_stats.h"

#include "platform/clock.h"

namespace {

bool g_on = false;
uint64_t g_frame_start = 0;
uint64_t g_draw_start = 0;
std::vector<uint32_t> g_update;
std::vector<uint32_t> g_draw;

}  // namespace

void EnableFrameStats(bool on) {
  g_on = on;
  g_update.clear();
  g_draw.clear();
  if (on) {
    g_update.reserve(1 << 16);
    g_draw.reserve(1 << 16);
  }
  // Both marks begin equal, so a present with no draw mark before it counts wholly as draw time.
  g_frame_start = g_draw_start = PlatMicroseconds();
}

void MarkFrameDrawStart() {
  if (g_on) g_draw_start = PlatMicroseconds();
}

void MarkFramePresentStart() {
  if (!g_on) return;
  uint64_t now = PlatMicroseconds();
  // Keeps the unsigned subtraction below from wrapping.
  if (g_draw_start < g_frame_start) g_draw_start = g_frame_start;
  g_update.push_back(static_cast<uint32_t>(g_draw_start - g_frame_start));
  g_draw.push_back(static_cast<uint32_t>(now - g_draw_start));
}

void MarkFramePresentEnd() {
  if (g_on) g_frame_start = g_draw_start = PlatMicroseconds();
}

const std::vector<uint32_t>& FrameUpdateMicros() { return g_update; }
const std::vector<uint32_t>& FrameDrawMicros() { return g_draw; }
