#include "screens/item_list.h"

int32_t ItemList[kItemSlotCount] = {};
int32_t SelectedItem = 0;

void ClearItems() {
  for (int32_t& item : ItemList) item = 0;
}

bool AddItem(int32_t item) {
  for (int32_t& slot : ItemList) {
    if (slot == item || slot == 0) {
      slot = item;
      return true;
    }
  }
  return false;
}

bool RemoveItem(int32_t item) {
  for (int i = 0; i < kItemSlotCount; ++i) {
    if (ItemList[i] != item) continue;
    for (int j = i; j + 1 < kItemSlotCount; ++j) ItemList[j] = ItemList[j + 1];
    ItemList[kItemSlotCount - 1] = 0;
    SelectedItem = 0;
    return true;
  }
  return false;
}

bool HasItem(int32_t item) {
  for (int32_t slot : ItemList) {
    if (slot == item) return true;
  }
  return false;
}
