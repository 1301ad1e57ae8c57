// The teleporters' destinations: up to 8 entries filled from the front, key 0 ending the list.
// A key names the destination's picture and description; the event is the one of the stage
// script that performs the journey. Saved with the profile.
#pragma once

#include <cstdint>

struct StageSelectEntry {
  int32_t key;
  int32_t event;
};

constexpr int kStageSelectCount = 8;

extern StageSelectEntry StageSelectList[kStageSelectCount];

// Every entry empty (a new game, the start of play).
void ClearStageSelectList();
// The first entry whose key is `key` or 0 receives key and event, so a destination already in
// the list keeps its place with its event replaced; false when all 8 hold other keys.
bool AddStageSelectEntry(int32_t key, int32_t event);
// Entries in use (before the first key 0).
int StageSelectEntryCount();
