// The yardstick for noisy machines: copying one composed 640x480 frame (1.2 MB), the work of
// a plain memory copy. bench/run_all.sh divides the draw, update and present figures of the
// same run by it, so their ratios hold when the machine's speed changes between runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "support/figures.h"

namespace {

void BM_FrameCopy(benchmark::State& state) {
  std::vector<uint32_t> from(640 * 480), to(640 * 480);
  for (size_t i = 0; i < from.size(); ++i) from[i] = static_cast<uint32_t>(i * 2654435761u);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameCopy);

}  // namespace

int main(int argc, char** argv) {
  auto medians = RunBenchmarks(argc, argv);
  PrintFigure("frame_copy_ms", MedianMs(medians, "BM_FrameCopy"), "ms");
  return 0;
}
