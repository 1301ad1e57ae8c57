/*
 * Keeps the item list packed from the front, which AddItem and ItemCount rely on.
 */
#include "screens/item_list.h"

#include <cstring>

int32_t ItemList[kItemSlotCount] = {};
int32_t SelectedItem = 0;

void ClearItems() { std::memset(ItemList, 0, sizeof ItemList); }

bool AddItem(int32_t item) {
  for (int32_t& slot : ItemList) {
    // Without gaps, reaching a 0 proves that the item is not held further on.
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
    for (int k = i; k < kItemSlotCount - 1; ++k) ItemList[k] = ItemList[k + 1];
    ItemList[kItemSlotCount - 1] = 0;
    SelectedItem = 0;
    return true;
  }
  return false;
}

bool HasItem(int32_t item) {
  for (int32_t slot : ItemList) {
    // Item 0 is found while a slot is free.
    if (slot == item) return true;
  }
  return false;
}

int ItemCount() {
  int n = 0;
  while (n < kItemSlotCount && ItemList[n] != 0) ++n;
  return n;
}
