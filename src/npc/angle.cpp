#include "npc/angle.h"

#include <cmath>
#include <cstdlib>

namespace {

int32_t g_sin[256];

// tan(i * 2pi / 256) * 8192 for the first octant, truncated; the last entry, the diagonal, is
// exactly 8192 so that a vector at 45 degrees lands on it.
constexpr int16_t kTangent[33] = {0,    201,  402,  604,  806,  1010, 1215, 1421, 1629, 1839, 2051,
                                  2267, 2485, 2706, 2931, 3160, 3393, 3631, 3874, 4123, 4378, 4640,
                                  4910, 5187, 5473, 5769, 6075, 6393, 6723, 7066, 7424, 7799, 8192};

// The first tangent entry not below small / large (in 1/8192), 0 to 32. The product is formed
// in 64 bits, so any pair of magnitudes gives the exact ratio.
int32_t OctantStep(int64_t small, int64_t large) {
  const int64_t ratio = small * 8192 / large;
  int32_t k = 0;
  while (k < 32 && ratio > kTangent[k]) ++k;
  return k;
}

struct BuildAtLoad {
  BuildAtLoad() { InitAngleTables(); }
};
const BuildAtLoad g_build_at_load;

}  // namespace

void InitAngleTables() {
  // The turn is the decimal 6.2832, not 2 pi: entries 62 to 66 are all 511.
  for (int i = 0; i < 256; ++i) {
    g_sin[i] = static_cast<int32_t>(std::sin(i * 6.2832 / 256.0) * 512.0);
  }
}

int32_t AngleSin(int32_t angle) { return g_sin[angle & 0xFF]; }

int32_t AngleCos(int32_t angle) { return g_sin[((angle & 0xFF) + 64) & 0xFF]; }

uint8_t AngleOf(int32_t x, int32_t y) {
  if (x == 0 && y == 0) return 0;
  // The vector towards the origin, wide enough that negating INT32_MIN is exact.
  const int64_t vx = -static_cast<int64_t>(x);
  const int64_t vy = -static_cast<int64_t>(y);
  int32_t angle;
  if (vx > 0) {
    if (vy > 0) {
      angle = vx > vy ? OctantStep(vy, vx) : 64 - OctantStep(vx, vy);
    } else {
      angle = vx > -vy ? 256 - OctantStep(-vy, vx) : 192 + OctantStep(vx, -vy);
    }
  } else if (vy > 0) {
    angle = -vx > vy ? 128 - OctantStep(vy, -vx) : 64 + OctantStep(-vx, vy);
  } else {
    angle = -vx > -vy ? 128 + OctantStep(-vy, -vx) : 192 - OctantStep(-vx, -vy);
  }
  return static_cast<uint8_t>(angle & 0xFF);
}
