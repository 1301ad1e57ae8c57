// Playing the slice: the recorded playthrough (tests/fixtures/playthrough/slice.input), from the
// loading picture to the title after the death, headless on the game's own data. Reports the
// process's peak resident memory over the runs (the game, its data and this harness together)
// and the time one playthrough takes to compute on the virtual clock.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "mwrun/input_script.h"
#include "platform/headless/headless.h"
#include "shell/program.h"
#include "support/figures.h"

namespace {

std::string g_home;
InputScript g_input;

// A home folder whose data folder is the build's.
bool MakeHome() {
  char tmpl[] = "/tmp/mwbench.XXXXXX";
  if (!::mkdtemp(tmpl)) return false;
  g_home = tmpl;
  char self[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return false;
  std::string exe(self, n);
  std::string data = exe.substr(0, exe.rfind('/')) + "/../game/data";
  char real[PATH_MAX];
  if (!::realpath(data.c_str(), real)) return false;
  return ::symlink(real, (g_home + "/data").c_str()) == 0;
}

bool ReadRecording() {
  std::ifstream in(MW_PLAYTHROUGH);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (!ParseInputScript(text.str(), MW_PLAYTHROUGH, &g_input, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  return !g_input.messages.empty();
}

void BM_PlayTheSlice(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessReset(g_home);
    for (const ScriptedKeys& k : g_input.keys) HeadlessHoldKey(k.from, k.to, k.key);
    for (const ScriptedMessage& m : g_input.messages) HeadlessScheduleMessage(m.frame, m.message);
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
  if (!MakeHome() || !ReadRecording()) return 1;
  auto medians = RunBenchmarks(argc, argv);
  PrintFigure("play_slice_ms", MedianMs(medians, "BM_PlayTheSlice"), "ms");
  PrintFigure("play_peak_rss_mb", PeakRssMb(), "MB");
  return 0;
}
