// Colour-keyed sprite copies at magnification 2: our blit against SDL's colour-keyed blit doing
// the same copies on the same buffers, and one busy frame drawn through the game's blits.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "common/folders.h"
#include "common/random.h"
#include "graphics/blit.h"
#include "graphics/pixel_copy.h"
#include "graphics/surface.h"
#include "platform/headless/headless.h"
#include "support/figures.h"

namespace {

constexpr int kMag = 2;
constexpr int kSprites = 600;

struct Copy {
  int sx, sy, dx, dy;  // device pixels
};

// A sheet of 16x16 sprites in which about 40 % of the pixels are transparent, and the copies.
struct Scene {
  std::vector<uint32_t> sheet;  // 320x240 logical, enlarged
  std::vector<uint32_t> back;
  std::vector<Copy> copies;
  int sheet_w = 320 * kMag, sheet_h = 240 * kMag;
  int back_w = 320 * kMag, back_h = 240 * kMag;

  Scene() {
    // Seeded before the sheet and the copy list are drawn, so both come out the same on every run.
    SeedRandom(12345);
    sheet.resize(sheet_w * sheet_h);
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        // Round-ish sprites: the corners of every 16x16 cell are transparent.
        int cx = x % 16 - 8, cy = y % 16 - 8;
        // The OR keeps every opaque pixel non-zero whatever the random part is, so none turns into
        // the key 0. At a cell's corner cx = cy = -8 gives 128, which is not below 50, so that
        // pixel is transparent.
        uint32_t v = (cx * cx + cy * cy < 50) ? (0x00101010u | RandomRange(1, 0xFFFFFF)) : 0;
        for (int dy = 0; dy < kMag; ++dy) {
          for (int dx = 0; dx < kMag; ++dx) sheet[(y * kMag + dy) * sheet_w + x * kMag + dx] = v;
        }
      }
    }
    back.assign(back_w * back_h, 0x00203040);
    for (int i = 0; i < kSprites; ++i) {
      // Whole sprites must fit, since BM_OurKeyedBlit passes bare pointers with no clipping: the
      // furthest destination ends at 304 + 16 = 320 across and 224 + 16 = 240 down.
      copies.push_back({RandomRange(0, 19) * 16 * kMag, RandomRange(0, 14) * 16 * kMag,
                        RandomRange(0, 304) * kMag, RandomRange(0, 224) * kMag});
    }
  }
};

// Built on first use and shared by the three benchmarks, so the sheet and copies are identical for
// both blits; back keeps whatever the previous run drew.
Scene& TheScene() {
  static Scene s;
  return s;
}

void BM_OurKeyedBlit(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    for (const Copy& c : s.copies) {
      // Strides here count pixels, where SDL's pitch below counts bytes.
      CopyPixelsKeyed(&s.back[c.dy * s.back_w + c.dx], s.back_w, &s.sheet[c.sy * s.sheet_w + c.sx],
                      s.sheet_w, 16 * kMag, 16 * kMag);
    }
    benchmark::DoNotOptimize(s.back.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_OurKeyedBlit);

void BM_SdlKeyedBlit(benchmark::State& state) {
  Scene& s = TheScene();
  // The surfaces wrap the scene's vectors without copying, so freeing them later leaves the pixels
  // alone. The pitch is in bytes: 640 * 4 = 2560.
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(s.sheet.data(), s.sheet_w, s.sheet_h, 32,
                                                        s.sheet_w * 4, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(s.back.data(), s.back_w, s.back_h, 32,
                                                        s.back_w * 4, SDL_PIXELFORMAT_RGB888);
  SDL_SetColorKey(src, SDL_TRUE, 0);
  for (auto _ : state) {
    for (const Copy& c : s.copies) {
      SDL_Rect from = {c.sx, c.sy, 16 * kMag, 16 * kMag};
      // SDL writes the clipped rectangle back into the destination, so it is rebuilt for each
      // copy.
      SDL_Rect to = {c.dx, c.dy, 16 * kMag, 16 * kMag};
      SDL_BlitSurface(src, &from, dst, &to);
    }
    benchmark::DoNotOptimize(s.back.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}
BENCHMARK(BM_SdlKeyedBlit);

// One busy frame through the game's own blits: an opaque 320x240 background, two layers of
// 21x16 tiles, 600 sprites of 16x16 and four text lines of 216x16.
void BM_BusyFrameDraw(benchmark::State& state) {
  HeadlessReset("/tmp");
  SetProgramFolders("/tmp");
  InitDisplay(DisplayWindowed2x, 0);
  Scene& s = TheScene();
  const int sheets[] = {SurfBackground, SurfTileset, SurfNpcRegu, SurfTextLine0};
  for (int id : sheets) {
    MakeGenericSurface(320, 240, id, false);
    // The sheet is already enlarged by 2, which matches a 320x240 surface under the 2x display
    // mode chosen above.
    GetSurface(id)->pixels = s.sheet;
  }
  // The background is opaque everywhere.
  for (uint32_t& p : GetSurface(SurfBackground)->pixels) p |= 0x00010101;
  std::vector<Copy> sprites = s.copies;
  for (auto _ : state) {
    FillRect(GameClipRect, 0x00000020);
    BlitRectOpaque(GameClipRect, 0, 0, {0, 0, 320, 240}, SurfBackground);
    for (int layer = 0; layer < 2; ++layer) {
      for (int ty = 0; ty < 16; ++ty) {
        for (int tx = 0; tx < 21; ++tx) {
          // Tile numbers stay within the sheet's 20 by 15 cells: t = 47 is column 7, row 2, so its
          // rectangle starts at (112, 32).
          int t = (tx * 7 + ty * 3 + layer) % 300;
          // From -8, 21 columns reach 328 and 16 rows reach 248, so the edge tiles hang over the
          // 320x240 picture on every side.
          BlitRect(GameClipRect, tx * 16 - 8, ty * 16 - 8,
                   {(t % 20) * 16, (t / 20) * 16, (t % 20) * 16 + 16, (t / 20) * 16 + 16},
                   SurfTileset);
        }
      }
    }
    for (const Copy& c : sprites) {
      // The copies are in device pixels and BlitRect takes game pixels.
      int sx = c.sx / kMag, sy = c.sy / kMag;
      BlitRect(GameClipRect, c.dx / kMag, c.dy / kMag, {sx, sy, sx + 16, sy + 16}, SurfNpcRegu);
    }
    for (int line = 0; line < 4; ++line) {
      BlitRect(GameClipRect, 52, 184 + line * 14, {0, line * 16, 216, line * 16 + 16},
               SurfTextLine0);
    }
    benchmark::DoNotOptimize(BackBuffer().pixels.data());
    benchmark::ClobberMemory();
  }
  EndDisplay();
}
BENCHMARK(BM_BusyFrameDraw);

}  // namespace

int main(int argc, char** argv) {
  auto medians = RunBenchmarks(argc, argv);
  PrintFigure("blit_vs_sdl_ratio",
              MedianMs(medians, "BM_OurKeyedBlit") / MedianMs(medians, "BM_SdlKeyedBlit"), "ratio");
  PrintFigure("busy_frame_draw_ms", MedianMs(medians, "BM_BusyFrameDraw"), "ms");
  return 0;
}
