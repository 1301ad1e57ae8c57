// Drawing the map: the back and front layers over a screen full of tiles at magnification 2,
// as every action frame does.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "graphics/surface.h"
#include "platform/headless/headless.h"
#include "support/figures.h"
#include "world/map.h"

namespace {

constexpr int kMapSide = 64;

// A 64 x 64 map alternating back-layer and front-layer tiles, with a breakable block now and
// then. As in a real tileset the back tiles are solid pictures and the front tiles have
// transparent parts (here a corner), which only the colour-keyed copy can draw.
void SetUpMapScene() {
  HeadlessReset("/tmp");
  InitDisplay(DisplayWindowed2x, 32);
  MakeGenericSurface(256, 256, SurfTileset, false);
  MakeGenericSurface(320, 240, SurfNpcSym, false);
  Surface* tileset = GetSurface(SurfTileset);
  for (int y = 0; y < tileset->height; ++y) {
    for (int x = 0; x < tileset->width; ++x) {
      const int tile = x / 32 + (y / 32) * 16;  // device pixels at magnification 2
      const bool corner = tile % 2 == 0 && (x % 32) < 4 && (y % 32) < 4;
      tileset->pixels[y * tileset->width + x] = corner ? 0 : 0x00102030u + x * 7 + y * 131;
    }
  }
  Surface* sym = GetSurface(SurfNpcSym);
  for (uint32_t& p : sym->pixels) p = 0x00FFFFFF;
  InitWorld();
  ScanTileset();
  CurrentMap.width = kMapSide;
  CurrentMap.height = kMapSide;
  for (int i = 0; i < kMapSide * kMapSide; ++i) {
    CurrentMap.tiles[i] = static_cast<uint8_t>(1 + (i * 37) % 200);
  }
  for (int t = 0; t < 256; ++t) {
    CurrentMap.attributes[t] = t % 2 ? 0x01 : (t % 10 == 0 ? 0x43 : 0x41);
  }
}

void BM_DrawMapBackAndFront(benchmark::State& state) {
  SetUpMapScene();
  // Mid-map, off the tile grid, so the edge tiles are clipped on all four sides.
  const int32_t camera_x = (300 * 512) + 123, camera_y = (250 * 512) + 77;
  for (auto _ : state) {
    DrawMapBack(camera_x, camera_y);
    DrawMapFront(camera_x, camera_y);
    benchmark::DoNotOptimize(BackBuffer().pixels.data());
    benchmark::ClobberMemory();
  }
  EndWorld();
  EndDisplay();
}
BENCHMARK(BM_DrawMapBackAndFront)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const auto medians = RunBenchmarks(argc, argv);
  PrintFigure("map_draw_ms", MedianMs(medians, "BM_DrawMapBackAndFront"), "ms");
  return 0;
}
