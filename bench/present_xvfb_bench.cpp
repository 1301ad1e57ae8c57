// Presenting one composed 640x480 frame to a full-screen window on a 1920x1080 screen, through
// the real SDL backend's software path (bench/run_all.sh starts an Xvfb server of that size):
// the frame enlarged four game pixels to one into the window's framebuffer and the picture's
// rectangle handed to the server. Counted in this process's CPU time, which is what the game
// pays; the server's own copy is its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/display.h"
#include "platform/window.h"
#include "support/figures.h"

namespace {

double CpuSeconds() {
  timespec t;
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

int Proc(const PlatMessage&) { return 1; }

bool g_ready = false;

void BM_Present1080p(benchmark::State& state) {
  if (!g_ready) {
    state.SkipWithError("no display");
    return;
  }
  // Two frames in turn, so every present has a new picture to show.
  std::vector<uint32_t> a(640 * 480), b(640 * 480);
  for (size_t i = 0; i < a.size(); ++i) {
    a[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    b[i] = ~a[i] & 0xFFFFFF;
  }
  bool flip = false;
  for (auto _ : state) {
    const double start = CpuSeconds();
    PlatPresent(flip ? a.data() : b.data(), 640);
    state.SetIterationTime(CpuSeconds() - start);
    flip = !flip;
    while (PlatHasMessage()) {
      PlatMessage m;
      PlatWaitMessage(&m);
    }
  }
}
BENCHMARK(BM_Present1080p)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The software path is the one measured, on any machine.
  ::setenv("SDL_RENDER_DRIVER", "software", 1);
  PlatWindowConfig config = {"Marrowen", 640, 480, true, false};
  g_ready = PlatCreateWindow(config, Proc) && PlatInitDisplay(640, 480, true, 32);
  if (!g_ready) std::fprintf(stderr, "present_xvfb_bench: no display\n");
  auto medians = RunBenchmarks(argc, argv);
  if (g_ready) PrintFigure("present_1080p_ms", MedianMs(medians, "BM_Present1080p"), "ms");
  PlatEndDisplay();
  PlatDestroyWindow();
  return g_ready ? 0 : 1;
}
