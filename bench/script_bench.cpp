// Descrambling a script as large as the script buffer holds, as a stage change does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "script/tsc_codec.h"
#include "support/figures.h"

namespace {

void BM_DescrambleFullBuffer(benchmark::State& state) {
  std::vector<uint8_t> text(kScriptBufferSize - 1);
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<uint8_t>(' ' + i % 90);
  ScrambleScript(text.data(), text.size());
  // The key byte is never changed, so descrambling the same bytes again is the same work.
  for (auto _ : state) {
    DescrambleScript(text.data(), text.size());
    benchmark::DoNotOptimize(text.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_DescrambleFullBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const auto medians = RunBenchmarks(argc, argv);
  PrintFigure("tsc_descramble_full_buffer_us", MedianMs(medians, "BM_DescrambleFullBuffer") * 1000,
              "us");
  return 0;
}
