/*
 * Turns a cell number into its rectangle on a sheet, refusing cells that don't fit.
 */
#include "graphics/sheet_cell.h"

#include "graphics/surface.h"

bool SheetCell(int id, int32_t n, int32_t w, int32_t h, int32_t per_row, Rect* out) {
  if (n < 0 || w <= 0 || h <= 0 || per_row <= 0) return false;
  const SurfaceInfo& info = GetSurfaceInfo(id);
  // 64 bits keep huge numbers from overflowing before the bounds check; an empty slot measures 0 x
  // 0, so every cell fails.
  const int64_t left = static_cast<int64_t>(n % per_row) * w;
  const int64_t top = static_cast<int64_t>(n / per_row) * h;
  if (left + w > info.width || top + h > info.height) return false;
  *out = {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(left + w),
          static_cast<int32_t>(top + h)};
  return true;
}
