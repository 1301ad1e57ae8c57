// The inventory: the cursor's rules in the weapon row and the item grid, the events it starts
// and the sounds it plays, its own frame loop (opening, leaving, the escape screen, the stage's
// script put back) and what it draws.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/game_state.h"
#include "graphics/surface.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "platform/headless/headless.h"
#include "player/weapons.h"
#include "screens/inventory.h"
#include "screens/item_list.h"
#include "screens_fixture.h"
#include "script/interpreter.h"
#include "script/script.h"

namespace {

constexpr int kLeftKey = 37, kUpKey = 38, kRightKey = 39, kDownKey = 40;
constexpr int kZ = 90, kX = 88, kQ = 81, kEscape = 27, kF2 = 113;

// Descriptions wait for ever; using the broth (3) asks nothing and ends.
constexpr char kArmsItem[] =
    "#1000\r\n<MSG<TURno weapon<WAI9999\r\n"
    "#1002\r\n<MSG<TURweapon 2<WAI9999\r\n"
    "#1005\r\n<MSG<TURweapon 5<WAI9999\r\n"
    "#1007\r\n<MSG<TURweapon 7<WAI9999\r\n"
    "#5000\r\n<MSG<TURno item<WAI9999\r\n"
    "#5001\r\n<MSG<TURitem 1<WAI9999\r\n"
    "#5002\r\n<MSG<TURitem 2<WAI9999\r\n"
    "#5003\r\n<MSG<TURitem 3<WAI9999\r\n"
    "#5004\r\n<MSG<TURitem 4<WAI9999\r\n"
    "#5005\r\n<MSG<TURitem 5<WAI9999\r\n"
    "#5006\r\n<MSG<TURitem 6<WAI9999\r\n"
    "#5007\r\n<MSG<TURitem 7<WAI9999\r\n"
    "#5008\r\n<MSG<TURitem 8<WAI9999\r\n"
    "#6003\r\n<PRI<MSG<TURused<NOD<END\r\n";

class InventoryTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    WriteScript("ArmsItem.tsc", kArmsItem);
    Inventory = {};
  }
  void HoldItems(int count) {
    for (int i = 1; i <= count; ++i) AddItem(i);
  }
  void HoldWeapons(std::initializer_list<int32_t> types) {
    for (int32_t t : types) AddWeapon(t, 0);
  }
  // The screen's cursor step for one newly pressed key, on the inventory's script.
  void Press(KeyBits key) {
    if (ScriptTextSize() == 0) {
      ASSERT_TRUE(LoadScriptFile("ArmsItem.tsc"));
    }
    ForgetSounds();
    KeyTrigger = key;
    MoveInventoryCursor();
    KeyTrigger = 0;
  }
};

TEST_F(InventoryTest, WithNothingHeldTheCursorKeysDoNothing) {
  for (KeyBits key : {KeyLeft, KeyRight, KeyUp, KeyDown, KeyOk}) {
    Press(key);
    EXPECT_EQ(Inventory.mode, InventoryWeapons);
    EXPECT_EQ(SelectedWeapon, 0);
    EXPECT_EQ(RunningEvent(), -1) << "no description started";
    EXPECT_FALSE(SoundStarted(1) || SoundStarted(4));
  }
}

// The grid of 6 columns: each row wraps within itself, Up from the first row and Down from the
// last occupied row go back to the weapon row, and the cursor never passes the last item.
TEST_F(InventoryTest, GridCursorRules) {
  struct Case {
    int items, from;
    KeyBits key;
    int to;  // the index, or -1 for the weapon row
  };
  const Case cases[] = {
      {8, 7, KeyRight, 6},    // the last item goes back to the start of its row
      {8, 5, KeyRight, 0},    // the last column wraps to the first
      {8, 2, KeyRight, 3},    //
      {8, 6, KeyLeft, 7},     // first column to the last, limited to the last item
      {8, 0, KeyLeft, 5},     //
      {8, 4, KeyLeft, 3},     //
      {8, 6, KeyDown, -1},    // any item of the second (last) row
      {8, 7, KeyDown, -1},    //
      {8, 1, KeyDown, 7},     //
      {8, 2, KeyDown, 7},     // 8 would be past the last item
      {8, 7, KeyUp, 1},       //
      {8, 3, KeyUp, -1},      // the first row
      {6, 3, KeyDown, -1},    // with 6 items the first row is the last
      {6, 5, KeyRight, 0},    //
      {1, 0, KeyRight, 0},    //
      {13, 12, KeyLeft, 12},  // a row of one: 12 + 5, limited to 12
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items << " items, from " << c.from << " key " << c.key);
    ClearItems();
    HoldItems(c.items);
    Inventory.mode = InventoryItems;
    SelectedItem = c.from;
    Press(c.key);
    if (c.to < 0) {
      EXPECT_EQ(Inventory.mode, InventoryWeapons);
      EXPECT_EQ(RunningEvent(), 1000) << "the weapon row is described (no weapon)";
      EXPECT_TRUE(SoundStarted(4));
    } else {
      EXPECT_EQ(Inventory.mode, InventoryItems);
      EXPECT_EQ(SelectedItem, c.to);
      const int want = c.to + 1 <= 8 ? 5000 + c.to + 1 : -1;  // the script has 5001-5008
      EXPECT_EQ(RunningEvent(), want);
      EXPECT_TRUE(SoundStarted(1));
    }
  }
}

TEST_F(InventoryTest, WeaponRowWrapsAndGoesDownOnlyToItems) {
  HoldWeapons({2, 5, 7});
  Press(KeyLeft);
  EXPECT_EQ(SelectedWeapon, 2) << "below the first, the last";
  EXPECT_EQ(RunningEvent(), 1007);
  EXPECT_TRUE(SoundStarted(4));
  Press(KeyRight);
  EXPECT_EQ(SelectedWeapon, 0) << "past the last, the first";
  EXPECT_EQ(RunningEvent(), 1002);
  Press(KeyDown);
  EXPECT_EQ(Inventory.mode, InventoryWeapons) << "no items to go down to";
  EXPECT_FALSE(SoundStarted(1) || SoundStarted(4));
  AddItem(4);
  AddItem(6);
  SelectedItem = 1;
  Press(KeyUp);
  EXPECT_EQ(Inventory.mode, InventoryItems);
  EXPECT_EQ(RunningEvent(), 5006) << "the item under the grid's cursor";
  EXPECT_TRUE(SoundStarted(1));
}

TEST_F(InventoryTest, WithoutWeaponsTheRowStaysOnItsFirstSlot) {
  HoldItems(2);
  Press(KeyLeft);
  EXPECT_EQ(SelectedWeapon, 0);
  EXPECT_EQ(RunningEvent(), 1000);
  EXPECT_TRUE(SoundStarted(4));
}

TEST_F(InventoryTest, ConfirmInTheGridStartsTheItemsUseEvent) {
  HoldItems(4);
  Inventory.mode = InventoryItems;
  SelectedItem = 2;
  Press(KeyOk);
  EXPECT_EQ(RunningEvent(), 6003);
  EXPECT_FALSE(SoundStarted(1)) << "using is not a cursor move";
  SelectedItem = 3;
  Press(KeyOk);
  EXPECT_EQ(RunningEvent(), -1) << "item 4 has no use event: the script stops";
}

// An item number from a script or a profile names events only inside the item ranges: one of
// 1000 or more would otherwise describe as another item's use (5000 + 1003 = 6003).
TEST_F(InventoryTest, ItemNumbersOutsideTheRangeStartNoOtherEvent) {
  EXPECT_EQ(ItemDescriptionEvent(3), 5003);
  EXPECT_EQ(ItemDescriptionEvent(1003), 5000);
  EXPECT_EQ(ItemDescriptionEvent(-2), 5000);
  EXPECT_EQ(ItemUseEvent(999), 6999);
  EXPECT_EQ(ItemUseEvent(1000), 0);
  EXPECT_EQ(WeaponDescriptionEvent(13), 1013);
  EXPECT_EQ(WeaponDescriptionEvent(4001), 1000);
  ItemList[0] = 1003;
  Inventory.mode = InventoryItems;
  Press(KeyRight);
  EXPECT_EQ(RunningEvent(), 5000);
  Press(KeyOk);
  EXPECT_EQ(RunningEvent(), 5000) << "no use event was started";
}

TEST_F(InventoryTest, AnEmptiedGridGivesTheCursorToTheRow) {
  HoldWeapons({5});
  Inventory.mode = InventoryItems;
  Press(KeyLeft);
  EXPECT_EQ(Inventory.mode, InventoryWeapons);
  EXPECT_EQ(SelectedItem, 0);
  EXPECT_EQ(RunningEvent(), 1005);
}

// The loop, presented frame by frame; `each` sees every presented frame.
class InventoryLoopTest : public InventoryTest {
 protected:
  // A key newly pressed in the screen's frame `frame` (0 its first): it goes down while the
  // frame before is presented.
  void PressAt(int frame, int key) {
    const int f = HeadlessFrame() + frame - 1;
    HeadlessHoldKey(f, f, key);
  }
  int Run(std::function<void(int frame)> each = nullptr) {
    const int first = HeadlessFrame();
    HeadlessOnPresent([&](int frame) {
      ++presented_;
      if (each) each(frame - first);
    });
    const int r = RunInventory();
    HeadlessOnPresent(nullptr);
    return r;
  }
  int presented_ = 0;
};

TEST_F(InventoryLoopTest, OpensOnTheSelectedWeaponOrTheFirstItemOrNothing) {
  struct Case {
    std::vector<int32_t> weapons, items;
    int32_t selected;
    int event;
  };
  const Case cases[] = {
      {{}, {}, 0, 5000},
      {{}, {7, 2}, 0, 5007},
      {{2, 5}, {7}, 1, 1005},
  };
  for (const Case& c : cases) {
    ClearWeapons();
    ClearItems();
    for (int32_t t : c.weapons) AddWeapon(t, 0);
    for (int32_t i : c.items) AddItem(i);
    SelectedWeapon = c.selected;
    SelectedItem = 3;
    int first_event = -2;
    PressAt(3, kX);
    EXPECT_EQ(Run([&](int f) {
                if (f == 0) first_event = RunningEvent();
              }),
              1);
    EXPECT_EQ(first_event, c.event);
    EXPECT_EQ(SelectedItem, 0) << "the grid's cursor starts on the first item";
  }
}

TEST_F(InventoryLoopTest, LeavesOnConfirmCancelOrTheItemKeyInTheRow) {
  HoldItems(2);
  for (int key : {kZ, kX, kQ}) {
    presented_ = 0;
    PressAt(5, key);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(presented_, 5) << "the frame of the press is not presented";
  }
}

// In the grid, confirm uses the item (the screen stays); cancel leaves once the use event has
// given the cursor back.
TEST_F(InventoryLoopTest, ConfirmInTheGridUsesTheItemAndCancelLeaves) {
  HoldItems(3);
  PressAt(3, kDownKey);  // to the grid
  PressAt(6, kRightKey);
  PressAt(9, kRightKey);  // on item 3
  PressAt(12, kZ);        // used
  PressAt(14, kX);        // ignored: the use event holds the cursor
  PressAt(40, kZ);        // its message closed
  PressAt(50, kX);
  std::vector<int> events;
  EXPECT_EQ(Run([&](int) { events.push_back(RunningEvent()); }), 1);
  ASSERT_EQ(events.size(), 50u);
  EXPECT_EQ(events[12], 6003);
  EXPECT_EQ(events[20], 6003);
  EXPECT_EQ(events[45], -1) << "the use event ended";
}

TEST_F(InventoryLoopTest, TheStagesScriptComesBackAndItsEventIsNotContinued) {
  LoadStage("Room", "#0100\r\n<MSG<TURin the middle of something<WAI0500<END\r\n");
  ASSERT_TRUE(StartEvent(100));
  WeaponListSlide = 16;
  PressAt(4, kX);
  EXPECT_EQ(Run(), 1);
  char name[kScriptNameSize];
  GetScriptName(name);
  EXPECT_STREQ(name, "stage\\Room.tsc");
  EXPECT_EQ(CurrentScript.mode, ScriptIdle);
  EXPECT_TRUE(StartEvent(100)) << "the stage's events are there again";
  EXPECT_EQ(WeaponListSlide, 32) << "the weapon strip slides in";
}

TEST_F(InventoryLoopTest, EscapeScreenOrClosingTheWindowEndsIt) {
  PressAt(3, kEscape);
  PressAt(6, kF2);
  EXPECT_EQ(Run(), 2);
  HeadlessScheduleMessage(HeadlessFrame() + 4, {PlatMsgClose, 0, 0});
  EXPECT_EQ(Run(), 0);
}

TEST_F(InventoryLoopTest, DrawsTheWindowCursorsWeaponsAndItems) {
  HoldWeapons({2, 5});
  WeaponList[1].maxAmmo = 50;
  WeaponList[1].ammo = 12;
  for (int32_t item : {3, 15, 16, 4, 5, 6, 7}) AddItem(item);  // 16 is past the sheet
  PressAt(30, kX);
  std::vector<std::vector<uint32_t>> frames;
  Run([&](int) { frames.push_back(HeadlessLastFrame()); });
  ASSERT_EQ(frames.size(), 30u);
  auto at = [&](int f, int x, int y) { return frames[f][static_cast<size_t>(y) * 320 + x]; };
  for (int f : {0, 1, 2, 3, 7, 8, 20}) {
    SCOPED_TRACE(testing::Message() << "frame " << f);
    EXPECT_EQ(at(f, 37, 8), kCapturePixel) << "the game view behind";
    EXPECT_EQ(at(f, 38, 8), kFramePixel);
    EXPECT_EQ(at(f, 281, 159), kFramePixel) << "the frame's bottom edge";
    EXPECT_EQ(at(f, 40, 160), kCapturePixel);
    // The titles slide up from 24 to 16, a pixel a frame.
    const int title = f + 1 < 8 ? 24 - (f + 1) : 16;
    EXPECT_EQ(at(f, 48, title), kTitlePixel);
    EXPECT_EQ(at(f, 48, title + 52), kTitlePixel);
    // The weapon cursor blinks two frames each way (the counter is f + 1 when drawn); its
    // cells are painted kCursorPixel + x / 8.
    const uint32_t cell = (f + 1) / 2 % 2 == 0 ? 0 : 5;
    EXPECT_EQ(at(f, 48 + 40 * 0 + 39, 24 + 39), kCursorPixel + kCursorLowerRows + cell + 4);
    // The item cursor rests in its second frame while the row has the cursor.
    EXPECT_EQ(at(f, 48 + 31, 76 + 15), kCursorPixel + kCursorLowerRows + 13);
    // The weapons' pictures, and the second's ammunition (digits from the sheet's (0, 56)).
    EXPECT_EQ(at(f, 48, 24), kWeaponBase + 2);
    EXPECT_EQ(at(f, 88, 24), kWeaponBase + 5);
    // Items by grid cell; 16 is past the 256 x 32 sheet and draws nothing.
    EXPECT_EQ(at(f, 48 + 1, 76 + 1), kItemBase + 3);
    EXPECT_EQ(at(f, 80 + 1, 76 + 1), kItemBase + 15);
    EXPECT_EQ(at(f, 112 + 1, 76 + 1), kFramePixel);
    EXPECT_EQ(at(f, 48 + 6 * 32 - 31, 76 + 1), kItemBase + 6);
    EXPECT_EQ(at(f, 48 + 1, 92 + 1), kItemBase + 7) << "the seventh starts the second row";
  }
}

}  // namespace
