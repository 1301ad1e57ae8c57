// A profile's fields out of range: each is mended into the range the game can act on, or
// (the stage) the profile is refused.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>

#include "save/profile.h"

namespace {

// A sound profile: stage 13, three weapons, four items, two destinations.
ProfileRecord Sound() {
  // Value initialisation zeroes the fields not set below, so unused slots count as empty. Both
  // selections point at the last used entry (weapon index 2 of three, item index 3 of four), so a
  // case that drops one entry also pushes the selection past the end.
  ProfileRecord r = {};
  r.stage = 13;
  r.song = 9;
  r.maxLife = 12;
  r.life = 8;
  r.stars = 1;
  r.direction = 2;
  r.weapons[0] = {2, 1, 5, 0, 0};
  r.weapons[1] = {5, 2, 3, 20, 17};
  r.weapons[2] = {13, 3, 200, 0, 0};
  r.selectedWeapon = 2;
  r.items[0] = 1;
  r.items[1] = 3;
  r.items[2] = 7;
  r.items[3] = 9999;
  r.selectedItem = 3;
  r.stageSelect[0] = {1, 1001};
  r.stageSelect[1] = {4, 1004};
  r.playTime = 5000;
  return r;
}

// One row of the table: `change` spoils a fresh sound profile, `check` looks at it after mending,
// and `what` names the row in a failure.
struct Case {
  const char* what;
  std::function<void(ProfileRecord*)> change;
  std::function<void(const ProfileRecord&)> check;
};

TEST(MendProfile, ASoundProfileIsLeftAsItIs) {
  ProfileRecord r = Sound();
  ASSERT_TRUE(MendProfile(&r));
  uint8_t mended[kProfileSize], sound[kProfileSize];
  // Comparing the encoded forms covers the whole saved profile at once and leaves out any padding
  // inside the struct, which a memcmp of the records would include.
  EncodeProfile(r, mended);
  EncodeProfile(Sound(), sound);
  EXPECT_EQ(std::memcmp(mended, sound, kProfileSize), 0);
}

TEST(MendProfile, AStageOutsideTheTableRefusesTheProfile) {
  // Together the two loops pin the accepted range to 0 through 100: the nearest values outside it,
  // -1 and 101, are refused, and both ends pass.
  for (int32_t stage : {101, -1, INT_MIN, 5000}) {
    ProfileRecord r = Sound();
    r.stage = stage;
    EXPECT_FALSE(MendProfile(&r)) << stage;
  }
  for (int32_t stage : {0, 100}) {
    ProfileRecord r = Sound();
    r.stage = stage;
    EXPECT_TRUE(MendProfile(&r)) << stage;
  }
}

TEST(MendProfile, FieldsOutOfRangeAreBroughtIntoIt) {
  // Rows change as little as they can and also check the knock-on effects, such as a selection
  // that no longer points at an entry. Values at the edge of a range, like song 41, are included
  // to show that they are kept.
  const Case cases[] = {
      {"song above the last", [](ProfileRecord* r) { r->song = 42; },
       [](const ProfileRecord& r) { EXPECT_EQ(r.song, 0); }},
      {"negative song", [](ProfileRecord* r) { r->song = -3; },
       [](const ProfileRecord& r) { EXPECT_EQ(r.song, 0); }},
      {"the last song", [](ProfileRecord* r) { r->song = 41; },
       [](const ProfileRecord& r) { EXPECT_EQ(r.song, 41); }},
      {"maximum life 0",
       [](ProfileRecord* r) {
         // Both fields are zeroed to show that they have different floors: a maximum of 0 becomes
         // 3, while a life of 0 becomes 1 and is not filled up to the new maximum.
         r->maxLife = 0;
         r->life = 0;
       },
       [](const ProfileRecord& r) {
         EXPECT_EQ(r.maxLife, 3);
         EXPECT_EQ(r.life, 1);
       }},
      {"negative maximum life", [](ProfileRecord* r) { r->maxLife = -5; },
       [](const ProfileRecord& r) {
         // Life is limited by the mended maximum, not the stored one: -5 becomes 3 first, and the
         // sound life of 8 is then cut to 3. Mending in the other order would give a different
         // life.
         EXPECT_EQ(r.maxLife, 3);
         EXPECT_EQ(r.life, 3) << "within the new maximum";
       }},
      {"negative life", [](ProfileRecord* r) { r->life = -4; },
       [](const ProfileRecord& r) { EXPECT_EQ(r.life, 1); }},
      {"life above the maximum", [](ProfileRecord* r) { r->life = 50; },
       [](const ProfileRecord& r) { EXPECT_EQ(r.life, 12); }},
      {"weapon type above 13", [](ProfileRecord* r) { r->weapons[1].type = 14; },
       [](const ProfileRecord& r) {
         // Type 14 is dropped rather than clamped to 13. The 13 seen in slot 1 is the weapon that
         // stood in slot 2, and slot 2 is left empty.
         EXPECT_EQ(r.weapons[0].type, 2);
         EXPECT_EQ(r.weapons[1].type, 13) << "the later weapon moves up";
         EXPECT_EQ(r.weapons[2].type, 0);
         EXPECT_EQ(r.selectedWeapon, 0) << "index 2 is past the two weapons left";
       }},
      {"negative weapon type", [](ProfileRecord* r) { r->weapons[0].type = -1; },
       [](const ProfileRecord& r) {
         EXPECT_EQ(r.weapons[0].type, 5);
         EXPECT_EQ(r.weapons[1].type, 13);
       }},
      {"an empty slot between weapons",
       [](ProfileRecord* r) {
         // Weapons now stand in slots 0, 2 and 5. Packing keeps their order and gives types 2, 13
         // and 3 in slots 0 to 2, with the old places cleared.
         r->weapons[1] = {};
         r->weapons[5] = {3, 1, 0, 0, 0};
       },
       [](const ProfileRecord& r) {
         EXPECT_EQ(r.weapons[1].type, 13);
         EXPECT_EQ(r.weapons[2].type, 3);
         EXPECT_EQ(r.weapons[3].type, 0);
         EXPECT_EQ(r.weapons[5].type, 0);
       }},
      {"levels outside 1-3",
       [](ProfileRecord* r) {
         r->weapons[0].level = 0;
         r->weapons[1].level = 9;
       },
       [](const ProfileRecord& r) {
         // A level is clamped to the nearer end, 0 to 1 and 9 to 3, and the weapon stays in the
         // list, unlike one with a bad type.
         EXPECT_EQ(r.weapons[0].level, 1);
         EXPECT_EQ(r.weapons[1].level, 3);
         EXPECT_EQ(r.weapons[1].exp, 3) << "below the level-3 threshold of the missile";
       }},
      {"experience outside the level",
       [](ProfileRecord* r) {
         // Experience is limited from both sides. The upper limit depends on the weapon's type and
         // level, here type 13 at level 3, so INT_MAX comes down to that threshold.
         r->weapons[0].exp = -5;
         r->weapons[2].exp = INT_MAX;
       },
       [](const ProfileRecord& r) {
         EXPECT_EQ(r.weapons[0].exp, 0);
         EXPECT_EQ(r.weapons[2].exp, WeaponExpThreshold(13, 3));
       }},
      {"negative ammunition",
       [](ProfileRecord* r) {
         r->weapons[1].maxAmmo = -1;
         r->weapons[1].ammo = -7;
       },
       [](const ProfileRecord& r) {
         EXPECT_EQ(r.weapons[1].maxAmmo, 0);
         EXPECT_EQ(r.weapons[1].ammo, 0);
       }},
      {"ammunition above the maximum (a traded weapon's)",
       [](ProfileRecord* r) { r->weapons[1].ammo = 99; },
       [](const ProfileRecord& r) { EXPECT_EQ(r.weapons[1].ammo, 99); }},
      {"selected weapon past the list", [](ProfileRecord* r) { r->selectedWeapon = 3; },
       [](const ProfileRecord& r) { EXPECT_EQ(r.selectedWeapon, 0); }},
      {"selected weapon past the slots", [](ProfileRecord* r) { r->selectedWeapon = 8; },
       [](const ProfileRecord& r) { EXPECT_EQ(r.selectedWeapon, 0); }},
      {"negative selected weapon", [](ProfileRecord* r) { r->selectedWeapon = -1; },
       [](const ProfileRecord& r) { EXPECT_EQ(r.selectedWeapon, 0); }},
      {"items with a gap and numbers no script names",
       [](ProfileRecord* r) {
         // The list starts as 1, 0, 10000, 9999 with a 5 far off in slot 20. The zero and the
         // 10000 are dropped and the rest close up in order to 1, 9999, 5, so 9999 is the highest
         // number kept.
         r->items[1] = 0;
         r->items[2] = 10000;
         r->items[20] = 5;
       },
       [](const ProfileRecord& r) {
         EXPECT_EQ(r.items[0], 1);
         EXPECT_EQ(r.items[1], 9999);
         EXPECT_EQ(r.items[2], 5);
         EXPECT_EQ(r.items[3], 0);
         EXPECT_EQ(r.items[20], 0);
         EXPECT_EQ(r.selectedItem, 0) << "index 3 is past the three items left";
       }},
      {"selected item past the list", [](ProfileRecord* r) { r->selectedItem = 32; },
       [](const ProfileRecord& r) { EXPECT_EQ(r.selectedItem, 0); }},
      {"destinations with a gap and a negative key",
       [](ProfileRecord* r) {
         // The negative key empties entry 0, so the destinations with keys 4 and 6 move up from
         // entries 1 and 4. Event 1006 is checked beside key 6 because the two halves of an entry
         // must move together.
         r->stageSelect[0] = {-3, 7};
         r->stageSelect[4] = {6, 1006};
       },
       [](const ProfileRecord& r) {
         EXPECT_EQ(r.stageSelect[0].key, 4);
         EXPECT_EQ(r.stageSelect[1].key, 6);
         EXPECT_EQ(r.stageSelect[1].event, 1006);
         EXPECT_EQ(r.stageSelect[2].key, 0);
       }},
      {"negative play time", [](ProfileRecord* r) { r->playTime = -1; },
       [](const ProfileRecord& r) { EXPECT_EQ(r.playTime, 0); }},
      {"play time that would overflow", [](ProfileRecord* r) { r->playTime = INT_MAX; },
       [](const ProfileRecord& r) { EXPECT_EQ(r.playTime, 1 << 30); }},
      {"what any value can stand for is kept",
       [](ProfileRecord* r) {
         // These four fields pass through unchanged, even the negative star count. A range check
         // added to one of them in MendProfile would fail here.
         r->direction = 7;
         r->moveMode = 9;
         r->equipment = 0xFFFFFFFFu;
         r->stars = -2;
       },
       [](const ProfileRecord& r) {
         EXPECT_EQ(r.direction, 7);
         EXPECT_EQ(r.moveMode, 9);
         EXPECT_EQ(r.equipment, 0xFFFFFFFFu);
         EXPECT_EQ(r.stars, -2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new record for each row keeps one row's damage out of the next.
    ProfileRecord r = Sound();
    c.change(&r);
    // A refused profile ends the whole test here, so the rows after it do not run; the trace tells
    // which row it was.
    ASSERT_TRUE(MendProfile(&r));
    c.check(r);
  }
}

}  // namespace
