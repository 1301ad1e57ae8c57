// The teleporter destinations: up to 8 entries filled from the front, an entry with key 0
// ending the list. A key names the destination's picture and description; the event is the one
// the stage script starts when it is chosen. Saved with the game.
#pragma once

#include <cstdint>

struct StageSelectEntry {
  int32_t key;
  int32_t event;
};
constexpr int kStageSelectCount = 8;
extern StageSelectEntry StageSelectList[kStageSelectCount];

// All 8 entries empty.
void ClearStageSelectList();
// The first entry whose key is `key` or 0 receives key and event (an existing destination gets
// its event replaced); false when all 8 hold other keys.
bool AddStageSelectEntry(int32_t key, int32_t event);
