// One frame's bullet work with all 64 bullet slots live, every bullet type among them: the map
// pass, the characters' pass, the boss pass, the bullets' routines and their drawing, against
// 512 live characters (shootable ones, bullet blockers and bystanders) on a stage of floors,
// slopes of every shape and rows of breakable blocks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "audio/sound.h"
#include "common/game_state.h"
#include "common/random.h"
#include "graphics/surface.h"
#include "npc/npc.h"
#include "npc/npc_table.h"
#include "npc/npc_table_file.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "script/script.h"
#include "support/figures.h"
#include "support/game_home.h"
#include "world/background.h"
#include "world/map.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 24;
constexpr int32_t kTile = 8192;

Npc g_npcs[kNpcCount];
Bullet g_bullets[kBulletCount];
uint8_t g_tiles[kWidth * kHeight];

// Walls round the edge, two floors with every floor slope shape on them and every ceiling
// shape under the roof, and a row of breakable blocks across each room.
void BuildStage() {
  for (int a = 0; a < 256; ++a) CurrentMap.attributes[a] = static_cast<uint8_t>(a);
  CurrentMap.width = kWidth;
  CurrentMap.height = kHeight;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint8_t a = 0;
      if (y == 0 || y == kHeight - 1 || x == 0 || x == kWidth - 1 || y == 12) {
        a = 0x41;
      } else if (y == 11 || y == 22) {
        a = static_cast<uint8_t>(0x54 + x % 4);
      } else if (y == 1 || y == 13) {
        a = static_cast<uint8_t>(0x50 + x % 4);
      } else if ((y == 6 || y == 17) && x % 3 != 0) {
        a = 0x43;
      } else if (y == 8 && x % 5 == 0) {
        a = 0x44;
      }
      CurrentMap.tiles[x + y * kWidth] = a;
    }
  }
  std::memcpy(g_tiles, CurrentMap.tiles, sizeof g_tiles);
}

// Every character slot live, spread over both rooms: a third shootable (and too tough to die
// here), a third blocking bullets, a third neither.
void FillCharacters() {
  ClearNpcs();
  for (int i = 0; i < kNpcCount; ++i) {
    Npc& n = Npcs[i];
    n.status = NpcAlive;
    n.type = 5;
    n.x = (2 + (i * 7) % (kWidth - 4)) * kTile + (i % 5) * 0x600;
    n.y = (i % 2 ? 9 : 20) * kTile - (i % 3) * 0x800;
    n.hitBox = {6 * 512, 6 * 512, 6 * 512, 8 * 512};
    n.viewBox = {8 * 512, 8 * 512, 8 * 512, 8 * 512};
    n.life = 30000;
    n.size = 1;
    n.hurtSound = 51;
    n.deathSound = 71;
    switch (i % 3) {
      case 0:
        n.traits = TraitShootable | TraitShowDamage;
        break;
      case 1:
        n.traits = TraitBlocksBullets;
        break;
      default:
        break;
    }
  }
  std::memcpy(g_npcs, Npcs, sizeof g_npcs);
}

// All 64 slots, cycling through the 45 types, each flying its own way from among the
// characters; the first frame of each has already run, so the mix is of bullets in flight.
void FillBullets() {
  ResetBullets();
  for (int i = 0; i < kBulletCount; ++i) {
    const int32_t type = 1 + i % 45;
    const int32_t x = (3 + (i * 13) % (kWidth - 6)) * kTile + (i % 7) * 0x300;
    const int32_t y = (i % 2 ? 8 : 19) * kTile + (i % 4) * 0x500;
    SpawnBullet(type, x, y, i % 4);
  }
  ActBullets();
  for (Bullet& b : Bullets) {
    if (b.status & kBulletLive) continue;
    // Those that ended on their first frame come back, so every slot stays live.
    const int i = static_cast<int>(&b - Bullets);
    SpawnBullet(1 + (i * 7) % 45, (4 + i) * kTile, 8 * kTile, i % 4);
  }
  std::memcpy(g_bullets, Bullets, sizeof g_bullets);
}

void BulletFrame() {
  CollideBulletsWithMap();
  HitNpcsWithBullets();
  HitBossWithBullets();
  ActBullets();
  DrawBullets(16 * kTile, 4 * kTile);
}

void BM_BulletsFrame(benchmark::State& state) {
  HeadlessReset("/tmp");
  InitDisplay(DisplayWindowed1x, 0);
  InitWorld();
  InitScriptEngine();
  InitSound();
  MakeGenericSurface(320, 176, SurfBullet, true);
  Surface* sheet = GetSurface(SurfBullet);
  for (size_t k = 0; k < sheet->pixels.size(); ++k) sheet->pixels[k] = 0x00808080 | (k & 0xFF);
  if (!LoadBuildNpcTable()) {
    state.SkipWithError("the game's npc.tbl was not found in the build");
    return;
  }
  SeedRandom(1);
  BackgroundType = BackgroundNone;
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  BuildStage();
  ResetPlayerState();
  InitPlayer();
  SetPlayerPosition(30 * kTile, 18 * kTile);
  FillCharacters();
  FillBullets();
  int frame = 0;
  int live_sum = 0;
  for (auto _ : state) {
    // Back to the full pool and the whole stage every few frames, before the bullets run out.
    if (++frame % 4 == 0) {
      state.PauseTiming();
      std::memcpy(Npcs, g_npcs, sizeof g_npcs);
      std::memcpy(Bullets, g_bullets, sizeof g_bullets);
      std::memcpy(CurrentMap.tiles, g_tiles, sizeof g_tiles);
      ClearCarets();
      state.ResumeTiming();
    }
    live_sum += CountLiveBullets();
    BulletFrame();
    benchmark::ClobberMemory();
  }
  state.counters["live_bullets"] = frame ? static_cast<double>(live_sum) / frame : 0;
  FreeNpcTypeTable();
  ClearNpcs();
  ResetBullets();
  ClearCarets();
  EndSound();
  EndScriptEngine();
  EndWorld();
  EndDisplay();
}
BENCHMARK(BM_BulletsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const auto medians = RunBenchmarks(argc, argv);
  PrintFigure("bullets_frame_ms", MedianMs(medians, "BM_BulletsFrame"), "ms");
  return 0;
}
