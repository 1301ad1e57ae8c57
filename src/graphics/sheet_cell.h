// Pictures numbered on a sheet of equal cells, `per_row` to a row: cell n is the w x h rectangle
// at ((n % per_row) * w, (n / per_row) * h). A number read from a script or a profile picks a
// cell only when the whole cell lies on the sheet, so no number shows another picture.
#pragma once

#include <cstdint>

#include "common/types.h"

// False (and *out untouched) when n is negative or its cell is not wholly inside slot `id`
// (its logical size: a sheet's own size, as loaded at start-up).
bool SheetCell(int id, int32_t n, int32_t w, int32_t h, int32_t per_row, Rect* out);
