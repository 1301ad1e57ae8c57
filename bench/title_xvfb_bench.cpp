// The real game at its title, full screen on a 1920x1080 screen (bench/run_all.sh starts an
// Xvfb server of that size): the share of one core the whole program uses while the title
// runs, and its peak resident memory. Each repetition starts the game in a fresh folder (the
// build's data linked in), lets the opening run its 500 frames to the title, and then
// measures a few seconds of the title.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/figures.h"
#include "support/game_home.h"

namespace {

constexpr int kSettleMs = 11000;  // start-up, the opening (8.5 s) and its black
constexpr int kMeasureMs = 4000;

double g_peak_rss_mb = 0;

// utime + stime of a process, in seconds.
double CpuSecondsOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(in, line);
  // Fields after the command name in parentheses: 14 and 15 are utime and stime.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string f;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> f; ++i) {
    if (i >= 14) ticks += std::atof(f.c_str());
  }
  return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double PeakRssMbOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0;
}

double WallSeconds() {
  timespec t;
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

void BM_TitleFullScreen(benchmark::State& state) {
  std::string home;
  if (!MakeHomeWithBuildData(&home)) {
    state.SkipWithError("no build data");
    return;
  }
  const std::string game = home + "/marrowen";
  const std::string copy = "cp '" + BuildDataFolder() + "/../marrowen' '" + game + "'";
  if (std::system(copy.c_str()) != 0) {
    state.SkipWithError("no game program");
    return;
  }
  for (auto _ : state) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::usleep(kSettleMs * 1000);
    const double cpu0 = CpuSecondsOf(pid), wall0 = WallSeconds();
    ::usleep(kMeasureMs * 1000);
    const double cpu1 = CpuSecondsOf(pid), wall1 = WallSeconds();
    g_peak_rss_mb = std::max(g_peak_rss_mb, PeakRssMbOf(pid));
    // Reported as "time": the CPU share in percent, as milliseconds per 100 ms.
    state.SetIterationTime((cpu1 - cpu0) / (wall1 - wall0) * 100 / 1000);
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game did not run to a normal end");
      break;
    }
  }
  std::system(("rm -rf '" + home + "'").c_str());
}
BENCHMARK(BM_TitleFullScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  auto medians = RunBenchmarks(argc, argv, 3);
  PrintFigure("title_cpu_percent", MedianMs(medians, "BM_TitleFullScreen"), "%");
  PrintFigure("xvfb_peak_rss_mb", g_peak_rss_mb, "MB");
  return 0;
}
