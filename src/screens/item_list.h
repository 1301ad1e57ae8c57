// The player's item list: 32 item numbers filled from the front without gaps, 0 marking the
// end, and the inventory's selected index. Saved with the game.
#pragma once

#include <cstdint>

constexpr int kItemSlotCount = 32;
extern int32_t ItemList[kItemSlotCount];
extern int32_t SelectedItem;

// All 32 slots 0.
void ClearItems();
// The first slot holding `item` or 0 receives it (an item already held is not added twice);
// false when all 32 slots hold other items.
bool AddItem(int32_t item);
// The first slot holding `item` is removed, the later ones move up and the last becomes 0; the
// selection returns to 0. False when the item is not held.
bool RemoveItem(int32_t item);
bool HasItem(int32_t item);
