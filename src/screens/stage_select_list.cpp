/*
 * Keeps the destinations packed from the front, so the count can stop at the first key 0.
 */
#include "screens/stage_select_list.h"

#include <cstring>

StageSelectEntry StageSelectList[kStageSelectCount] = {};

void ClearStageSelectList() { std::memset(StageSelectList, 0, sizeof StageSelectList); }

bool AddStageSelectEntry(int32_t key, int32_t event) {
  for (StageSelectEntry& e : StageSelectList) {
    // Without gaps, a 0 means the key is not further on.
    if (e.key == key || e.key == 0) {
      e.key = key;
      e.event = event;
      return true;
    }
  }
  return false;
}

int StageSelectEntryCount() {
  int n = 0;
  while (n < kStageSelectCount && StageSelectList[n].key != 0) ++n;
  return n;
}
