// The inventory: a window over the frozen game view with the weapons in a row and the items in
// a grid of 6 columns; the choice under the cursor is described by the events of ArmsItem.tsc,
// which can also act when an item is used. Runs its own frame loop.
#pragma once

#include <cstdint>

// ArmsItem.tsc's events: 1000 + a weapon type describes the weapon (1000 alone: no weapon),
// 5000 + an item number the item (5000: no item), 6000 + an item number uses it. Numbers
// outside these ranges start the empty events (weapon, item) or nothing (use).
constexpr int32_t kWeaponEventBase = 1000;
constexpr int32_t kItemEventBase = 5000;
constexpr int32_t kItemUseEventBase = 6000;
constexpr int32_t kEventRange = 1000;

int32_t WeaponDescriptionEvent(int32_t type);
int32_t ItemDescriptionEvent(int32_t item);
// 0 (none) for numbers outside the range.
int32_t ItemUseEvent(int32_t item);

// The screen's own state: who has the cursor, the titles' slide and the blink count.
enum InventoryMode : int32_t { InventoryWeapons = 0, InventoryItems = 1 };
struct InventoryScreen {
  int32_t mode;
  int32_t titleY;  // the weapons title's top; the items title is 52 below
  uint32_t blink;  // drawn frames
};
extern InventoryScreen Inventory;

// The action loop runs it after copying the game view into the screen capture (surface 10).
// 0 end the program, 1 done, 2 restart from the opening (the escape screen's or the script's
// result, passed on at once). The stage's script is loaded again when it closes, so an event
// that was running when it opened is not continued.
int RunInventory();

// One frame's cursor keys (KeyTrigger), with the events and sounds they start.
void MoveInventoryCursor();
// The window, the titles, the cursors, the weapons and the items.
void DrawInventory();
