// The weapon list: giving, taking, trading and refilling keep the list filled from the front.
#include <gtest/gtest.h>

#include "player/weapons.h"

namespace {

// The list and SelectedWeapon outlive a single test, so they are reset before the body runs, and
// the list is emptied again afterwards for whatever runs next.
class WeaponListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearWeapons();
    SelectedWeapon = 0;
  }
  void TearDown() override { ClearWeapons(); }
};

TEST_F(WeaponListTest, AddingFillsFromTheFrontAndGrowsTheSameWeapon) {
  ASSERT_TRUE(AddWeapon(2, 0));
  ASSERT_TRUE(AddWeapon(5, 10));
  WeaponList[1].ammo = 3;
  // Weapon 5 is already carried, so its own slot grows by 5: maxAmmo goes from 10 to 15 and ammo
  // from 3 to 8, and slot 2 stays empty.
  ASSERT_TRUE(AddWeapon(5, 5));
  EXPECT_EQ(WeaponList[0].type, 2);
  EXPECT_EQ(WeaponList[0].level, 1);
  EXPECT_EQ(WeaponList[1].type, 5);
  EXPECT_EQ(WeaponList[1].maxAmmo, 15);
  EXPECT_EQ(WeaponList[1].ammo, 8);
  EXPECT_EQ(WeaponList[2].type, 0);
  // The ammunition never goes past the maximum.
  WeaponList[1].ammo = 15;
  WeaponList[1].maxAmmo = 12;
  // Adding no rounds still applies the limit: 15 + 0 is cut to 12.
  ASSERT_TRUE(AddWeapon(5, 0));
  EXPECT_EQ(WeaponList[1].ammo, 12);
}

TEST_F(WeaponListTest, AFullListTakesNoOtherWeapon) {
  for (int t = 1; t <= 8; ++t) ASSERT_TRUE(AddWeapon(t, 0));
  EXPECT_FALSE(AddWeapon(9, 5));
  EXPECT_FALSE(HasWeapon(9));
  EXPECT_TRUE(AddWeapon(8, 5)) << "one it carries still grows";
  EXPECT_EQ(WeaponList[7].maxAmmo, 5);
}

TEST_F(WeaponListTest, RemovingMovesTheRestDownAndSelectsTheFirst) {
  // Each maximum equals its weapon's type, so maxAmmo shows whose fields a slot holds. Once type 3
  // is gone, slot 2 must read 4.
  for (int t = 1; t <= 8; ++t) ASSERT_TRUE(AddWeapon(t, t));
  SelectedWeapon = 5;
  EXPECT_FALSE(RemoveWeapon(11));
  EXPECT_EQ(SelectedWeapon, 5) << "nothing changes for a weapon not carried";
  ASSERT_TRUE(RemoveWeapon(3));
  EXPECT_EQ(SelectedWeapon, 0);
  const int expected[kWeaponSlotCount] = {1, 2, 4, 5, 6, 7, 8, 0};
  for (int i = 0; i < kWeaponSlotCount; ++i) EXPECT_EQ(WeaponList[i].type, expected[i]) << i;
  EXPECT_EQ(WeaponList[2].maxAmmo, 4) << "the slot's other fields moved with it";
}

TEST_F(WeaponListTest, TradingRestartsTheSlotAndRefillingFillsEverySlot) {
  ASSERT_TRUE(AddWeapon(3, 0));
  WeaponList[0].level = 3;
  WeaponList[0].exp = 7;
  ASSERT_TRUE(AddWeapon(5, 10));
  WeaponList[1].ammo = 2;
  EXPECT_FALSE(TradeWeapon(9, 4, 1));
  // Level 3 and exp 7 were set beforehand so that a trade changing only the type would be noticed.
  ASSERT_TRUE(TradeWeapon(3, 4, 20));
  EXPECT_EQ(WeaponList[0].type, 4);
  EXPECT_EQ(WeaponList[0].level, 1);
  EXPECT_EQ(WeaponList[0].exp, 0);
  EXPECT_EQ(WeaponList[0].ammo, 20);
  RefillAllAmmo();
  EXPECT_EQ(WeaponList[1].ammo, 10);
  EXPECT_EQ(WeaponList[2].ammo, 0) << "an empty slot stays empty";
}

}  // namespace
