// Start-up to the first title frame, headless, on the game's own data: the program starts, loads
// its shared data and builds its sounds, plays the opening (its pacing costs no real time on the
// virtual clock) and presents the title.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "shell/game.h"
#include "shell/program.h"
#include "support/figures.h"
#include "support/game_home.h"

namespace {

std::string g_home;

void BM_StartupToTitle(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessReset(g_home);
    uint64_t start = PlatMicroseconds();
    uint64_t title = 0;
    HeadlessOnPresent([&](int frame) {
      if (title == 0 && CurrentGameMode == ModeTitle) {
        title = PlatMicroseconds();
        HeadlessScheduleMessage(frame + 1, {PlatMsgClose, 0, 0});
      }
    });
    HeadlessScheduleMessage(5000, {PlatMsgClose, 0, 0});  // never reached when all is well
    RunProgram();
    if (title == 0) {
      state.SkipWithError("the title never appeared");
      break;
    }
    state.SetIterationTime((title - start) / 1e6);
  }
}
BENCHMARK(BM_StartupToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (!MakeHomeWithBuildData(&g_home)) return 1;
  auto medians = RunBenchmarks(argc, argv);
  PrintFigure("startup_to_title_ms", MedianMs(medians, "BM_StartupToTitle"), "ms");
  return 0;
}
