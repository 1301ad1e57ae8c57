/*
 * Runs the weapon and item window in a frame loop of its own, over a captured picture of the game.
 * RunInventory replaces the current script with the inventory's, then each frame reads the keys,
 * moves the cursor, steps the script and draws. A cursor move starts an event that UpdateScript
 * then carries on, so the move comes before the script step. Inventory.mode decides whether the
 * row or the grid gets the keys.
 */
#include "screens/inventory.h"

#include "audio/sound.h"
#include "common/game_state.h"
#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/fps.h"
#include "graphics/present.h"
#include "graphics/sheet_cell.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "player/weapons.h"
#include "screens/escape_screen.h"
#include "screens/item_list.h"
#include "script/interpreter.h"
#include "script/script.h"
#include "script/text_box.h"

InventoryScreen Inventory = {};

namespace {

namespace tb = layout::textbox;

constexpr char kScriptFile[] = "ArmsItem.tsc";
constexpr int kColumns = 6;
constexpr int32_t kTitleStart = 24;
constexpr int32_t kTitleRest = 16;
constexpr int32_t kSlideAfterClose = 32;
constexpr int kSoundItemCursor = 1;
constexpr int kSoundWeaponCursor = 4;

int WeaponCount() {
  int n = 0;
  while (n < kWeaponSlotCount && WeaponList[n].type != 0) ++n;
  return n;
}

int32_t InRange(int32_t base, int32_t n, int32_t fallback) {
  return n >= 0 && n < kEventRange ? base + n : fallback;
}

// The item under the grid cursor, 0 when the cursor is off the list.
int32_t SelectedItemNumber() {
  return SelectedItem >= 0 && SelectedItem < kItemSlotCount ? ItemList[SelectedItem] : 0;
}

void DescribeSelection() {
  if (Inventory.mode == InventoryItems) {
    PlaySoundEffect(kSoundItemCursor, SoundPlayOnce);
    StartEvent(ItemDescriptionEvent(SelectedItemNumber()));
  } else {
    PlaySoundEffect(kSoundWeaponCursor, SoundPlayOnce);
    StartEvent(WeaponDescriptionEvent(SelectedWeaponType()));
  }
}

// The item grid's keys; true when one of them was pressed.
bool MoveInGrid(int items) {
  int32_t& i = SelectedItem;
  bool moved = false;
  if (KeyTrigger & KeyLeft) {
    // Column 0 wraps to column 5 of the same row. In a short last row that overshoots, and the
    // clamp below brings it back: with 8 items, 6 goes to 11 and then to 7.
    i = i % kColumns == 0 ? i + kColumns - 1 : i - 1;
    moved = true;
  }
  if (KeyTrigger & KeyRight) {
    // The last item goes back to the start of its row even when the row is not full: with 8 items,
    // 7 becomes 7 / 6 * 6 = 6.
    if (i == items - 1) {
      i = i / kColumns * kColumns;
    } else {
      i = i % kColumns == kColumns - 1 ? i - (kColumns - 1) : i + 1;
    }
    moved = true;
  }
  if (KeyTrigger & KeyUp) {
    // Up from the top row hands the cursor to the weapons and leaves SelectedItem alone, so coming
    // back lands on the same item.
    if (i / kColumns == 0) {
      Inventory.mode = InventoryWeapons;
    } else {
      i -= kColumns;
    }
    moved = true;
  }
  if (KeyTrigger & KeyDown) {
    // Compares rows, not slots: with 8 items, Down from 4 gives 10, which the clamp turns into 7,
    // while Down from 7 leaves the grid.
    if (i / kColumns == (items - 1) / kColumns) {
      Inventory.mode = InventoryWeapons;
    } else {
      i += kColumns;
    }
    moved = true;
  }
  if (i > items - 1) i = items - 1;
  if (i < 0) i = 0;
  // The mode is checked again because Up or Down above may have just left the grid; OK then uses
  // nothing.
  if (Inventory.mode == InventoryItems && (KeyTrigger & KeyOk)) {
    const int32_t use = ItemUseEvent(SelectedItemNumber());
    if (use != 0) StartEvent(use);
  }
  return moved;
}

// The weapon row's keys; true when one of them moved something.
bool MoveInRow(int weapons, int items) {
  bool moved = false;
  if (KeyTrigger & KeyLeft) {
    --SelectedWeapon;
    moved = true;
  }
  if (KeyTrigger & KeyRight) {
    ++SelectedWeapon;
    moved = true;
  }
  if ((KeyTrigger & (KeyUp | KeyDown)) && items > 0) {
    Inventory.mode = InventoryItems;
    moved = true;
  }
  // With no weapon the selection stays on the first slot.
  const int span = weapons > 0 ? weapons : 1;
  // Wraps at both ends: with 3 weapons, -1 becomes 2 and 3 becomes 0.
  if (SelectedWeapon < 0) SelectedWeapon = span - 1;
  if (SelectedWeapon > span - 1) SelectedWeapon = 0;
  return moved;
}

void DrawWeapons() {
  // The cursor blinks (two frames each way) on whichever of the row and the grid has it.
  const int lit = Inventory.mode == InventoryWeapons ? Inventory.blink / 2 % 2 : 1;
  BlitRect(GameClipRect, 48 + 40 * SelectedWeapon, 24, tb::WeaponCursor(lit), SurfTextBox);
  for (int i = 0; i < kWeaponSlotCount; ++i) {
    const WeaponSlot& w = WeaponList[i];
    if (w.type == 0) continue;
    const int x = 48 + 40 * i;
    Rect icon;
    if (SheetCell(SurfArmsImage, w.type, 16, 16, 16, &icon)) {
      BlitRect(GameClipRect, x, 24, icon, SurfArmsImage);
    }
    BlitRect(GameClipRect, x, 56, tb::AmmoSeparator, SurfTextBox);
    BlitRect(GameClipRect, x, 40, tb::LevelLabel, SurfTextBox);
    DrawNumber(x, 40, w.level, false);
    // With a maximum of 0 no numbers are printed, and the NoAmmo piece stands in both lines.
    if (w.maxAmmo != 0) {
      DrawNumber(x, 48, w.ammo, false);
      DrawNumber(x, 56, w.maxAmmo, false);
    } else {
      BlitRect(GameClipRect, x + 16, 48, tb::NoAmmo, SurfTextBox);
      BlitRect(GameClipRect, x + 16, 56, tb::NoAmmo, SurfTextBox);
    }
  }
}

void DrawItems() {
  const int32_t i = SelectedItem;
  const int lit = Inventory.mode == InventoryItems ? Inventory.blink / 2 % 2 : 1;
  // Slot 8 is column 2, row 1, at (112, 92). The pictures below use the same sum, so the two must
  // change together.
  BlitRect(GameClipRect, i % kColumns * 32 + 48, i / kColumns * 16 + 76, tb::ItemCursor(lit),
           SurfTextBox);
  for (int k = 0; k < kItemSlotCount && ItemList[k] != 0; ++k) {
    Rect picture;
    if (SheetCell(SurfItemImage, ItemList[k], 32, 16, 8, &picture)) {
      BlitRect(GameClipRect, k % kColumns * 32 + 48, k / kColumns * 16 + 76, picture,
               SurfItemImage);
    }
  }
}

}  // namespace

int32_t WeaponDescriptionEvent(int32_t type) {
  return InRange(kWeaponEventBase, type, kWeaponEventBase);
}
int32_t ItemDescriptionEvent(int32_t item) { return InRange(kItemEventBase, item, kItemEventBase); }
int32_t ItemUseEvent(int32_t item) { return InRange(kItemUseEventBase, item, 0); }

void MoveInventoryCursor() {
  const int weapons = WeaponCount();
  const int items = ItemCount();
  if (weapons == 0 && items == 0) return;
  // An empty grid (its last item used up) has nothing to point at: the row takes the cursor.
  if (Inventory.mode == InventoryItems && items == 0) Inventory.mode = InventoryWeapons;
  const bool moved =
      Inventory.mode == InventoryItems ? MoveInGrid(items) : MoveInRow(weapons, items);
  if (moved) DescribeSelection();
}

void DrawInventory() {
  BlitRect(GameClipRect, 38, 8, tb::FrameTop, SurfTextBox);
  for (int k = 1; k <= 17; ++k) BlitRect(GameClipRect, 38, 8 + 8 * k, tb::FrameMiddle, SurfTextBox);
  BlitRect(GameClipRect, 38, 152, tb::FrameBottom, SurfTextBox);
  if (Inventory.titleY > kTitleRest) --Inventory.titleY;
  BlitRect(GameClipRect, 48, Inventory.titleY, tb::WeaponsTitle, SurfTextBox);
  BlitRect(GameClipRect, 48, Inventory.titleY + 52, tb::ItemsTitle, SurfTextBox);
  ++Inventory.blink;
  DrawWeapons();
  DrawItems();
}

int RunInventory() {
  // The name has to be taken before LoadScriptFile puts the inventory's script in place; closing
  // needs it to load the stage's again.
  char stage_script[kScriptNameSize];
  GetScriptName(stage_script);
  LoadScriptFile(kScriptFile);
  Inventory.titleY = kTitleStart;
  Inventory.mode = InventoryWeapons;
  SelectedItem = 0;
  // The weapon row has the cursor even without weapons, but then the first item is described, or
  // event 5000 starts when there is none.
  if (WeaponCount() > 0) {
    StartEvent(WeaponDescriptionEvent(SelectedWeaponType()));
  } else {
    StartEvent(ItemDescriptionEvent(ItemList[0]));
  }

  for (;;) {
    UpdateKeyTrigger();
    if (KeyTrigger & KeyBitEscape) {
      const int r = RunEscapeScreen();
      if (r == EscapeQuit || r == EscapeReset) return r;
    }
    // An event that has taken control away holds the cursor still until control is given back.
    if (GameStateFlags & StatePlayerControl) MoveInventoryCursor();
    const int r = UpdateScript();
    if (r == 0 || r == 2) return r;

    BlitRectOpaque(GameClipRect, 0, 0, GameClipRect, SurfScreenCapture);
    DrawInventory();
    DrawTextBox();
    DrawFps();

    const bool in_row = Inventory.mode == InventoryWeapons;
    // OK closes only from the row, as in the grid it uses the item. From the grid, closing also
    // waits for player control, so these keys cannot cut off an event that has taken it.
    if (in_row && (KeyTrigger & (KeyOk | KeyCancel | KeyItem))) break;
    if (!in_row && (GameStateFlags & StatePlayerControl) && (KeyTrigger & (KeyCancel | KeyItem))) {
      break;
    }
    if (!PresentFrame()) return 0;
  }

  StopScript();
  LoadStageScript(stage_script);
  WeaponListSlide = kSlideAfterClose;
  return 1;
}
