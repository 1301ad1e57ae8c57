#include "platform/picture_fit.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kGridWidth = 320;
constexpr int kGridHeight = 240;

// The source pixel under the centre of output pixel i, as graphics hardware samples it, so
// both present paths show the same picture.
int SourceIndex(int i, int src_size, int dst_size) {
  return static_cast<int>((2 * static_cast<int64_t>(i) + 1) * src_size /
                          (2 * static_cast<int64_t>(dst_size)));
}

// Each source pixel repeated K times, with K known to the compiler so it can unroll and
// vectorise the loop: this runs for every row of every presented frame.
template <int K>
void RepeatPixels(const uint32_t* __restrict src, int src_width, uint32_t* __restrict dst) {
  for (int x = 0; x < src_width; ++x) {
    const uint32_t p = src[x];
    for (int i = 0; i < K; ++i) dst[x * K + i] = p;
  }
}

// One output row from one source row.
void ScaleRow(const uint32_t* src, int src_width, uint32_t* dst, int dst_width,
              const std::vector<int>& columns) {
  if (dst_width % src_width == 0) {
    // Whole-number enlargement, the common case.
    switch (dst_width / src_width) {
      case 1:
        std::memcpy(dst, src, sizeof(uint32_t) * src_width);
        return;
      case 2:
        return RepeatPixels<2>(src, src_width, dst);
      case 3:
        return RepeatPixels<3>(src, src_width, dst);
      case 4:
        return RepeatPixels<4>(src, src_width, dst);
      case 5:
        return RepeatPixels<5>(src, src_width, dst);
      case 6:
        return RepeatPixels<6>(src, src_width, dst);
      default:
        break;
    }
  }
  for (int x = 0; x < dst_width; ++x) dst[x] = src[columns[x]];
}

}  // namespace

PlatPicture PlatFitPicture(int area_left, int area_top, int area_width, int area_height) {
  const int scale = std::max(0, std::min(area_width / kGridWidth, area_height / kGridHeight));
  int width = scale * kGridWidth, height = scale * kGridHeight;
  if (scale == 0) {
    // Too small for one game pixel each: keep the shape.
    width = std::max(0, std::min(area_width, area_height * kGridWidth / kGridHeight));
    height = width * kGridHeight / kGridWidth;
  }
  return {area_left + (area_width - width) / 2, area_top + (area_height - height) / 2, width,
          height, scale};
}

void PlatScaleNearest(const uint32_t* src, int src_width, int src_height, int src_pitch,
                      uint32_t* dst, int dst_width, int dst_height, int dst_pitch) {
  if (src_width <= 0 || src_height <= 0 || dst_width <= 0 || dst_height <= 0) return;
  std::vector<int> columns;
  if (dst_width % src_width != 0 || dst_width / src_width > 6) {
    columns.resize(dst_width);
    for (int x = 0; x < dst_width; ++x) {
      columns[x] = SourceIndex(x, src_width, dst_width);
    }
  }
  int previous = -1;
  for (int y = 0; y < dst_height; ++y) {
    const int sy = SourceIndex(y, src_height, dst_height);
    uint32_t* row = dst + static_cast<size_t>(y) * dst_pitch;
    if (sy == previous) {
      // The same source row again: copy the row just made.
      std::memcpy(row, row - dst_pitch, sizeof(uint32_t) * dst_width);
    } else {
      ScaleRow(src + static_cast<size_t>(sy) * src_pitch, src_width, row, dst_width, columns);
      previous = sy;
    }
  }
}
