// The item list and the stage-select list: filled from the front, never an item or a
// destination twice, the list moving up when an item is taken away, full lists refusing more.
#include <gtest/gtest.h>

#include <vector>

#include "screens/item_list.h"
#include "screens/stage_select_list.h"

namespace {

// Each test empties one of the two global lists, changes it through the add and remove functions,
// and then looks at the global array itself. Items() copies the whole item array, empty slots
// included, and Held() builds the expected copy, so one comparison also shows that nothing stray
// is left behind the last item. The arrays outlive a test, so the clearing call has to come first.
std::vector<int32_t> Items() {
  std::vector<int32_t> held;
  for (int32_t item : ItemList) held.push_back(item);
  return held;
}

std::vector<int32_t> Held(std::initializer_list<int32_t> front) {
  std::vector<int32_t> held(front);
  // Zero marks an empty slot: Held({5, 7}) is 5, 7 and then zeros up to kItemSlotCount.
  held.resize(kItemSlotCount, 0);
  return held;
}

TEST(ItemListTest, AddsFromTheFrontOnceEach) {
  ClearItems();
  EXPECT_TRUE(AddItem(3));
  EXPECT_TRUE(AddItem(1));
  EXPECT_TRUE(AddItem(3)) << "an item already held is no failure";
  EXPECT_EQ(Items(), Held({3, 1}));
  EXPECT_EQ(ItemCount(), 2);
  EXPECT_TRUE(HasItem(1));
  EXPECT_FALSE(HasItem(2));
}

TEST(ItemListTest, RemovingTheSecondOfThreeKeepsTheOthersInOrder) {
  ClearItems();
  for (int32_t item : {5, 6, 7}) AddItem(item);
  // The cursor has to stand off slot 0 before the removal, or the check that it returns there
  // would prove nothing.
  SelectedItem = 2;
  EXPECT_TRUE(RemoveItem(6));
  EXPECT_EQ(Items(), Held({5, 7}));
  EXPECT_EQ(SelectedItem, 0) << "the cursor returns to the first slot";
  EXPECT_FALSE(RemoveItem(6)) << "no longer held";
  EXPECT_EQ(Items(), Held({5, 7}));
}

TEST(ItemListTest, AFullListRefusesANewItemAndKeepsTheLastSlotWhenOneGoes) {
  ClearItems();
  // Slot i gets 101 + i, so once 101 is taken away slot 0 must hold 102.
  for (int32_t i = 1; i <= kItemSlotCount; ++i) ASSERT_TRUE(AddItem(100 + i));
  EXPECT_FALSE(AddItem(7));
  EXPECT_FALSE(HasItem(7));
  EXPECT_TRUE(AddItem(101)) << "one it holds still counts as added";
  EXPECT_TRUE(RemoveItem(101));
  EXPECT_EQ(ItemList[0], 102);
  EXPECT_EQ(ItemList[kItemSlotCount - 2], 100 + kItemSlotCount);
  EXPECT_EQ(ItemList[kItemSlotCount - 1], 0) << "the last slot becomes the end of the list";
  EXPECT_TRUE(AddItem(7));
  EXPECT_EQ(ItemList[kItemSlotCount - 1], 7);
}

TEST(StageSelectListTest, AKnownKeyKeepsItsPlaceWithItsNewEventAndANinthIsRefused) {
  ClearStageSelectList();
  for (int32_t k = 1; k <= 3; ++k) ASSERT_TRUE(AddStageSelectEntry(k, 300 + k));
  EXPECT_TRUE(AddStageSelectEntry(2, 999));
  EXPECT_EQ(StageSelectList[1].key, 2);
  EXPECT_EQ(StageSelectList[1].event, 999);
  EXPECT_EQ(StageSelectList[2].key, 3);
  EXPECT_EQ(StageSelectEntryCount(), 3);
  // Keys 1 to 3 are in already; going on from 4 puts each key k in slot k - 1, which is why key 8
  // is looked for at index 7.
  for (int32_t k = 4; k <= kStageSelectCount; ++k) ASSERT_TRUE(AddStageSelectEntry(k, 300 + k));
  EXPECT_FALSE(AddStageSelectEntry(9, 309)) << "a ninth different key";
  EXPECT_EQ(StageSelectEntryCount(), kStageSelectCount);
  EXPECT_TRUE(AddStageSelectEntry(8, 1)) << "but a key in the full list is still replaced";
  EXPECT_EQ(StageSelectList[7].event, 1);
}

}  // namespace
