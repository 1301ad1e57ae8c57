#include "screens/stage_select_list.h"

StageSelectEntry StageSelectList[kStageSelectCount] = {};

void ClearStageSelectList() {
  for (StageSelectEntry& e : StageSelectList) e = {0, 0};
}

bool AddStageSelectEntry(int32_t key, int32_t event) {
  for (StageSelectEntry& e : StageSelectList) {
    if (e.key == key || e.key == 0) {
      e = {key, event};
      return true;
    }
  }
  return false;
}
