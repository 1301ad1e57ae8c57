// Playing the slice: the recorded playthrough (tests/fixtures/playthrough/slice.input), from the
// loading picture to the retry after the death, headless on the game's own data. Reports the
// process's peak resident memory over the runs (the game, its data and this harness together)
// and the time one playthrough takes to compute on the virtual clock.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "mwrun/input_script.h"
#include "platform/headless/headless.h"
#include "shell/program.h"
#include "support/figures.h"
#include "support/game_home.h"

namespace {

std::string g_home;
InputScript g_input;

bool ReadRecording() {
  std::string error;
  if (!ReadInputScript(MW_PLAYTHROUGH, &g_input, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  return !g_input.messages.empty();
}

void BM_PlayTheSlice(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessReset(g_home);
    ScheduleInputScript(g_input);
    RunProgram();
  }
}
BENCHMARK(BM_PlayTheSlice)->Unit(benchmark::kMillisecond)->Iterations(1);

double PeakRssMb() {
  struct rusage usage = {};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
  if (!MakeHomeWithBuildData(&g_home) || !ReadRecording()) return 1;
  auto medians = RunBenchmarks(argc, argv);
  PrintFigure("play_slice_ms", MedianMs(medians, "BM_PlayTheSlice"), "ms");
  PrintFigure("play_peak_rss_mb", PeakRssMb(), "MB");
  return 0;
}
