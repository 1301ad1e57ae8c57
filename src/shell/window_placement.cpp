/*
 * Puts the window back at its saved place and writes that place out again. Restoring reads five
 * integers, holds the rectangle first to the size limits and then to the work area, and shows the
 * window whether or not a file was read. Saving writes the same five integers in the same order,
 * so the two sides must change together.
 */
#include "shell/window_placement.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/folders.h"
#include "platform/files.h"
#include "platform/window.h"

namespace {

int32_t Clamp32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace

bool RestoreWindowPlacement(const char* name, bool resize) {
  int32_t show_state = PlatShowNormal;
  std::string path = ExeFolder() + "\\" + name;
  uint8_t bytes[kWindowPlacementSize];
  FILE* f = PlatOpenFile(path.c_str(), "rb");
  if (f != nullptr) {
    size_t n = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    if (n == sizeof bytes) {
      int32_t v[5];
      std::memcpy(v, bytes, sizeof v);
      // Wide arithmetic: the file may hold any numbers.
      int64_t left = v[0], top = v[1], right = v[2], bottom = v[3];
      show_state = v[4];
      PlatRect work = {0, 0, 0, 0};
      PlatGetWorkArea(&work);
      PlatMetrics m = PlatGetMetrics();
      // Only right and bottom move here, so the corner stays. Reversed edges count as too small:
      // left 100, right 50 and a minimum of 320 give right 420.
      if (right - left < m.min_width) right = left + m.min_width;
      if (bottom - top < m.min_height) bottom = top + m.min_height;
      if (right - left > m.maximized_width) right = left + m.maximized_width;
      if (bottom - top > m.maximized_height) bottom = top + m.maximized_height;
      if (left < work.left) {
        right += work.left - left;
        left = work.left;
      }
      if (top < work.top) {
        bottom += work.top - top;
        top = work.top;
      }
      // Tested after the left edge, so a window wider than the work area keeps its right edge
      // inside.
      if (right > work.right) {
        left -= right - work.right;
        right = work.right;
      }
      if (bottom > work.bottom) {
        top -= bottom - work.bottom;
        bottom = work.bottom;
      }
      PlatRect r = {Clamp32(left), Clamp32(top), Clamp32(right), Clamp32(bottom)};
      if (resize) {
        PlatSetWindowRect(r);
      } else {
        PlatMoveWindow(r.left, r.top);
      }
    }
  }
  // Any other saved state, minimised included, comes back as normal.
  if (show_state == PlatShowMaximized) return PlatShowWindow(PlatShowMaximized);
  PlatShowWindow(PlatShowNormal);
  return true;
}

bool SaveWindowPlacement(const char* name) {
  int show_state = 0;
  PlatRect normal;
  if (!PlatGetWindowPlacement(&show_state, &normal)) return false;
  PlatRect r = normal;
  // A window that is not in the normal state keeps its normal rectangle in the file, not its
  // present one.
  if (show_state == PlatShowNormal && !PlatGetWindowRect(&r)) return false;
  int32_t v[5] = {r.left, r.top, r.right, r.bottom, show_state};
  return WritePlayerFile(name, v, sizeof v);
}
