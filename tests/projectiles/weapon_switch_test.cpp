// Switching weapons: both keys cycle through the weapons carried with the strip sliding in from
// the side it moves to; ammunition is used and given back on the selected slot; leaving the
// charge beam drops its charge.
#include <gtest/gtest.h>

#include <vector>

#include "audio/sound.h"
#include "player/contact.h"
#include "player/shooting.h"
#include "player/weapons.h"
#include "projectiles/bullet_fixture.h"

namespace {

using WeaponSwitchTest = BulletTest;

// Starts with slot 0 selected, so eight steps forward visit each type once and end on slot 0
// again. The backward loop relies on that starting point.
TEST_F(WeaponSwitchTest, BothKeysCycleThroughAFullListOfEight) {
  const int32_t types[kWeaponSlotCount] = {1, 2, 3, 4, 5, 7, 9, 10};
  for (int32_t t : types) ASSERT_TRUE(AddWeapon(t, 0));
  EXPECT_FALSE(AddWeapon(12, 0)) << "a ninth type finds no slot";
  std::vector<int32_t> seen;
  for (int k = 0; k < kWeaponSlotCount; ++k) {
    Hush();
    seen.push_back(SelectNextWeapon());
    EXPECT_EQ(WeaponListSlide, 32);
    EXPECT_TRUE(Heard(SoundWeaponSwitch));
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 3, 4, 5, 7, 9, 10, 1}));
  EXPECT_EQ(SelectedWeapon, 0);
  seen.clear();
  // The first step back wraps from slot 0 to the last slot, which is why type 10 comes first. The
  // forward loop left the slide at 32, so the first check here shows that this key sets it to 0
  // itself.
  for (int k = 0; k < kWeaponSlotCount; ++k) {
    seen.push_back(SelectPreviousWeapon());
    EXPECT_EQ(WeaponListSlide, 0);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{10, 9, 7, 5, 4, 3, 2, 1}));
}

TEST_F(WeaponSwitchTest, TheSelectionWrapsInsideTheWeaponsCarried) {
  struct Case {
    int32_t selected;
    int32_t next, previous;  // the slot each key leads to
  };
  // Three weapons; a selection outside them (a damaged save) lands inside.
  const Case cases[] = {{0, 1, 2}, {2, 0, 1}, {5, 0, 2}, {7, 0, 2}, {-4, 0, 2}, {900, 0, 2}};
  // A plain remainder would not satisfy the table: from 7 with three weapons, (7 + 1) % 3 is 2,
  // yet the next key must land on slot 0. From outside the list, next goes to the first slot and
  // previous to the last.
  for (const Case& c : cases) {
    ClearWeapons();
    for (int32_t t : {3, 5, 9}) ASSERT_TRUE(AddWeapon(t, 0));
    SelectedWeapon = c.selected;
    SelectNextWeapon();
    EXPECT_EQ(SelectedWeapon, c.next) << "next from " << c.selected;
    // The call above moved the selection, so it is put back before the other key is tried.
    SelectedWeapon = c.selected;
    SelectPreviousWeapon();
    EXPECT_EQ(SelectedWeapon, c.previous) << "previous from " << c.selected;
  }
  // With nothing carried neither key does anything.
  ClearWeapons();
  SelectedWeapon = 0;
  // 16 is neither 0 nor 32, the values the two keys set, so a write by either one would show.
  WeaponListSlide = 16;
  Hush();
  EXPECT_EQ(SelectNextWeapon(), 0);
  EXPECT_EQ(SelectPreviousWeapon(), 0);
  EXPECT_EQ(SelectedWeapon, 0);
  EXPECT_EQ(WeaponListSlide, 16);
  EXPECT_FALSE(Heard(SoundWeaponSwitch));
}

TEST_F(WeaponSwitchTest, SelectFirstWeaponGoesToSlotZeroWithTheSlideAndSound) {
  for (int32_t t : {3, 5, 9}) ASSERT_TRUE(AddWeapon(t, 0));
  SelectedWeapon = 2;
  // Set to 0 so that the 32 below can only come from the call.
  WeaponListSlide = 0;
  SelectFirstWeapon();
  EXPECT_EQ(SelectedWeapon, 0);
  EXPECT_EQ(WeaponListSlide, 32);
  EXPECT_TRUE(Heard(SoundWeaponSwitch));
}

TEST_F(WeaponSwitchTest, LeavingTheChargeBeamDropsItsCharge) {
  ASSERT_TRUE(AddWeapon(WeaponChargeBeam, 0));
  ASSERT_TRUE(AddWeapon(WeaponBeam, 0));
  WeaponList[0].level = 3;
  WeaponList[0].exp = 50;
  WeaponList[1].level = 2;
  WeaponList[1].exp = 5;
  ChargeFrames = 30;
  SelectNextWeapon();
  EXPECT_EQ(ChargeFrames, 0);
  EXPECT_EQ(WeaponList[0].level, 1);
  EXPECT_EQ(WeaponList[0].exp, 0);
  // With two weapons this wraps from slot 1 to slot 0, so now the beam is the weapon being left.
  SelectNextWeapon();
  EXPECT_EQ(WeaponList[1].level, 2) << "other weapons keep their levels";
  EXPECT_EQ(WeaponList[1].exp, 5);
}

TEST_F(WeaponSwitchTest, AmmunitionIsUsedAndGivenOnTheSelectedSlot) {
  ASSERT_TRUE(AddWeapon(WeaponBeam, 0));
  // The 5 is both the rounds given and the maximum. At 0 rounds this weapon refuses to fire, while
  // the beam, whose maximum is 0, still fires: the maximum tells the two apart, not the count.
  ASSERT_TRUE(AddWeapon(WeaponMissile, 5));
  SelectedWeapon = 0;
  EXPECT_TRUE(UseAmmo(1)) << "a weapon without ammunition always fires";
  EXPECT_EQ(WeaponList[0].ammo, 0);
  SelectedWeapon = 1;
  EXPECT_TRUE(UseAmmo(3));
  EXPECT_EQ(WeaponList[1].ammo, 2);
  EXPECT_TRUE(UseAmmo(3)) << "the last rounds go, not below 0";
  EXPECT_EQ(WeaponList[1].ammo, 0);
  EXPECT_FALSE(UseAmmo(1));
  AddAmmo(4);
  EXPECT_EQ(WeaponList[1].ammo, 4);
  // 4 + 4 would be 8, so the cap of 5 applies.
  AddAmmo(4);
  EXPECT_EQ(WeaponList[1].ammo, 5) << "capped at the maximum";
  SelectedWeapon = 9;
  EXPECT_FALSE(UseAmmo(1)) << "outside the list nothing fires";
  // Nothing is checked afterwards; the call only has to return with no slot selected.
  AddAmmo(1);
}

}  // namespace
