// The whole game on a damaged stage: one input is split into a stage's map, tile attributes,
// entities and script, which take the place of the new game's first stage (13, "Start" on the
// "Grotto" tileset) in the real game's data; a new game then starts there and plays for up to
// 200 frames with keys taken from the input. The script's <TRA leads on to the real stages.
// Every load must refuse what it cannot use, every frame must end, and nothing may be read or
// written out of bounds.
//
// Input: keys, the map (.pxm), the attributes (.pxa), the entities (.pxe) and the script as
// plain text (scrambled here as the game stores it), separated by kSeparator. A part that is
// missing leaves its file missing; the keys are one byte per 8 frames (see ScheduleFuzzKeys).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/surface.h"
#include "npc/npc.h"
#include "script/tsc_codec.h"
#include "shell/game.h"
#include "support/game_harness.h"
#include "world/map.h"
#include "world/stage.h"

namespace {

constexpr int kFrames = 200;
constexpr char kSeparator[] = "|~|~|";
constexpr size_t kSeparatorSize = sizeof kSeparator - 1;

// The new game's stage, whose files the input replaces.
constexpr const char* kFiles[4] = {"stage\\Start.pxm", "stage\\Grotto.pxa", "stage\\Start.pxe",
                                   "stage\\Start.tsc"};

struct Part {
  const uint8_t* data;
  size_t size;
  bool present;
};

void Split(const uint8_t* data, size_t size, Part parts[5]) {
  const uint8_t* p = data;
  const uint8_t* end = data + size;
  int i = 0;
  for (; i < 5; ++i) {
    // The script, last, runs to the end of the input.
    const uint8_t* sep = end;
    for (const uint8_t* q = p; i < 4 && q + kSeparatorSize <= end; ++q) {
      if (std::memcmp(q, kSeparator, kSeparatorSize) == 0) {
        sep = q;
        break;
      }
    }
    parts[i] = {p, static_cast<size_t>(sep - p), true};
    if (sep == end) break;
    p = sep + kSeparatorSize;
  }
  for (++i; i < 5; ++i) parts[i] = {nullptr, 0, false};
}

bool InArray(const Npc* p, const Npc* array, int count) { return p >= array && p < array + count; }

// What play must keep, whatever the files held: a map the buffer holds, a stage of the table,
// and characters of types the table has, drawn from a surface that exists, whose parents are
// characters or boss parts.
void CheckWorld() {
  int16_t w = 0, h = 0;
  GetMapData(nullptr, &w, &h);
  FuzzCheck(w >= 0 && h >= 0 && static_cast<int32_t>(w) * h <= MapTileCapacity);
  FuzzCheck(CurrentStage >= 0 && CurrentStage < kStageCount);
  for (const Npc* list : {Npcs, Boss}) {
    const int count = list == Npcs ? kNpcCount : kBossPartCount;
    for (int i = 0; i < count; ++i) {
      const Npc& n = list[i];
      if (n.status == 0) continue;
      FuzzCheck(n.type >= 0 && n.type < static_cast<int32_t>(kNpcTypeCount));
      FuzzCheck(n.surface >= 0 && n.surface < kSurfaceCount);
      FuzzCheck(n.parent == nullptr || InArray(n.parent, Npcs, kNpcCount) ||
                InArray(n.parent, Boss, kBossPartCount));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzCheck(StartFuzzGame());
  Part parts[5];
  Split(data, size, parts);
  for (int i = 0; i < 4; ++i) {
    const Part& p = parts[i + 1];
    if (i == 3 && p.present) {
      static std::vector<uint8_t> script;
      script.assign(p.data, p.data + p.size);
      ScrambleScript(script.data(), script.size());
      WriteGameFile(kFiles[i], script.data(), script.size());
    } else {
      WriteGameFile(kFiles[i], p.present ? p.data : nullptr, p.size);
    }
  }
  ScheduleFuzzKeys(parts[0].data, parts[0].size, kFrames);
  ContinueSelected = 0;  // a new game
  const int result = RunFuzzGame(RunAction, kFrames);
  FuzzCheck(result == ModeQuit || result == ModeOpening || result == ModeTitle);
  CheckWorld();
  return 0;
}
