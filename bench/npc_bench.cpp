// One character update pass with every one of the 512 slots live: the behaviour pass, the
// characters' map pass and the player's contact with them, as each action frame runs them, on
// a stage of floors, slopes of every shape, water and currents, with the game's own type table.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "common/game_state.h"
#include "common/random.h"
#include "graphics/surface.h"
#include "npc/npc.h"
#include "npc/npc_table.h"
#include "npc/routines.h"
#include "platform/headless/headless.h"
#include "player/contact.h"
#include "player/player.h"
#include "script/script.h"
#include "support/figures.h"
#include "support/game_home.h"
#include "world/background.h"
#include "world/map.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 24;
constexpr int32_t kTile = 8192;

Npc g_snapshot[kNpcCount];

// Floors with every slope shape over them, a water pool with slopes in it, currents and
// walls, repeated along the stage; the attributes are the tile numbers themselves.
void BuildStage() {
  for (int a = 0; a < 256; ++a) CurrentMap.attributes[a] = static_cast<uint8_t>(a);
  CurrentMap.width = kWidth;
  CurrentMap.height = kHeight;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint8_t a = 0;
      if (y == 0 || y == kHeight - 1 || x == 0 || x == kWidth - 1) {
        a = 0x41;
      } else if (y == 11 || y == 21) {
        a = 0x41;  // two floors
      } else if (y == 10) {
        a = static_cast<uint8_t>(0x54 + x % 4);  // floor slopes
      } else if (y == 1) {
        a = static_cast<uint8_t>(0x50 + x % 4);  // ceiling slopes
      } else if (y >= 14 && y <= 20) {
        a = y == 20 ? static_cast<uint8_t>(0x74 + x % 4) : (x % 16 == 8 ? 0xA0 : 0x02);
      } else if (y == 12) {
        a = x % 8 == 0 ? 0x80 : 0;  // currents over the lower room
      }
      CurrentMap.tiles[x + y * kWidth] = a;
    }
  }
  WaterLevel = kWaterLevelReset;
}

// Every slot live with a mix of every type whose routine is written (in type order, round and
// round), spread over both rooms; what they spawn takes the free slots as it can.
void FillSlots() {
  ClearNpcs();
  std::vector<int32_t> types;
  for (int32_t t = 0; t < static_cast<int32_t>(kNpcTypeCount); ++t) {
    if (NpcRoutineTable[t] != &ActNpcPending && t != NpcDeathMarker) types.push_back(t);
  }
  for (int i = 0; i < kNpcCount; ++i) {
    const int32_t type = types[i % types.size()];
    const int tx = 2 + (i * 7) % (kWidth - 4);
    const int ty = i % 2 ? 8 : 18;
    const int32_t vx = ((i * 97) % 1024) - 512;
    SpawnNpc(type, tx * kTile, ty * kTile, vx, 0, i % 3 ? 0 : 2, nullptr, i);
  }
  std::memcpy(g_snapshot, Npcs, sizeof g_snapshot);
}

void UpdatePass() {
  ActNpcs();
  CollideNpcsWithMap();
  CollidePlayerWithNpcs();
}

void BM_NpcUpdate(benchmark::State& state) {
  HeadlessReset("/tmp");
  InitDisplay(DisplayWindowed1x, 0);
  InitWorld();
  InitScriptEngine();
  InitSound();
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
  FillSlots();
  int live = 0;
  for (const Npc& n : Npcs) live += (n.status & NpcAlive) ? 1 : 0;
  state.counters["live"] = live;
  int frame = 0;
  for (auto _ : state) {
    // Back to every slot live now and then, before drops and smoke have gone.
    if (++frame % 64 == 0) {
      state.PauseTiming();
      std::memcpy(Npcs, g_snapshot, sizeof g_snapshot);
      state.ResumeTiming();
    }
    UpdatePass();
    benchmark::ClobberMemory();
  }
  FreeNpcTypeTable();
  ClearNpcs();
  EndSound();
  EndScriptEngine();
  EndWorld();
  EndDisplay();
}
BENCHMARK(BM_NpcUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const auto medians = RunBenchmarks(argc, argv);
  PrintFigure("npc_update_ms", MedianMs(medians, "BM_NpcUpdate"), "ms");
  return 0;
}
