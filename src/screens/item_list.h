// The player's items: 32 item numbers filled from the front without gaps, 0 ending the list,
// beside the weapon list; and the inventory's cursor in them. Saved with the profile.
#pragma once

#include <cstdint>

constexpr int kItemSlotCount = 32;

extern int32_t ItemList[kItemSlotCount];
// The inventory's cursor in the item grid (an index into ItemList).
extern int32_t SelectedItem;

// All 32 slots 0 (a new game, the start of play).
void ClearItems();
// The first slot holding `item` or 0 receives it, so an item is never held twice; false when
// all 32 slots hold other items.
bool AddItem(int32_t item);
// The first slot holding `item` is removed and the later slots move up one, the last becoming
// 0; the cursor returns to the first slot. False when the item is not held.
bool RemoveItem(int32_t item);
bool HasItem(int32_t item);
// Slots in use (before the first 0).
int ItemCount();
