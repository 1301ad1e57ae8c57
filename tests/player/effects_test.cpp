// What the player's movement makes in other subsystems: splash droplets, spike damage, dust,
// exhaust and the drowned caret, the stars following his placing, the held weapon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "npc/npc.h"
#include "npc/npc_fixture.h"
#include "player/player.h"
#include "player/weapons.h"
#include "projectiles/caret.h"
#include "projectiles/stars.h"
#include "script/script.h"

namespace {

using EffectsTest = NpcTest;

// Falling into water throws up eight droplets (type 73) from slot 0, upwards, within 8 px of
// him; in spike water they take the other picture row.
TEST_F(EffectsTest, FallingIntoWaterThrowsUpEightDroplets) {
  for (char water : {'w', 'v'}) {
    ClearNpcs();
    SetMap({"..........", "..........", "..........", std::string(10, water),
            std::string(10, water), "##########"});
    PlaceAt(5, 0);
    int32_t x = 0, y = 0;
    for (int i = 0; i < 60 && !GamePlayer.splashDone; ++i) {
      x = GamePlayer.x;
      y = GamePlayer.y;
      Step();
    }
    ASSERT_EQ(GamePlayer.splashDone, 1);
    EXPECT_EQ(LiveOfType(73), 8) << water;
    for (int i = 0; i < 8; ++i) {
      const Npc& d = Npcs[i];
      ASSERT_EQ(d.type, 73);
      EXPECT_EQ(d.y, y);
      EXPECT_LE(std::abs(d.x - x), 8 * kPx);
      EXPECT_EQ((d.x - x) % 0x200, 0);
      EXPECT_LT(d.vy, 0) << "half the fall's speed upwards";
      EXPECT_EQ(d.direction, water == 'v' ? DirRight : DirLeft);
    }
  }
}

TEST_F(EffectsTest, SpikesHurtTenOncePerInvulnerability) {
  SetMap({"..........", "..........", "..........", "....^^....", "##########"});
  PlaceAt(4, 3);
  GamePlayer.life = 50;
  GamePlayer.maxLife = 50;
  Silence();
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(GamePlayer.life, 40);
  EXPECT_TRUE(Started(SoundPlayerHurt));
  EXPECT_GT(GamePlayer.hurtTimer, 0);
  for (int i = 0; i < 128; ++i) Frame();
  EXPECT_EQ(GamePlayer.life, 30) << "hurt again once the 128 frames have run out";
}

TEST_F(EffectsTest, AHeadBumpRaisesTwoPuffsOfDust) {
  SetMap({"##########", "..........", "..........", "##########"});
  PlaceAt(4, 2);
  Settle();
  for (int i = 0; i < 30 && !(GamePlayer.hitFlags & HitCeiling); ++i) Step(Jump());
  ASSERT_TRUE(GamePlayer.hitFlags & HitCeiling);
  ASSERT_EQ(CaretsOfType(CaretDust), 2);
  EXPECT_EQ(Carets[0].x, GamePlayer.x);
  EXPECT_EQ(Carets[0].y, GamePlayer.y - GamePlayer.hitBox.top);
  EXPECT_EQ(Carets[0].direction, DirLeft);
}

TEST_F(EffectsTest, BoostersBlowExhaust) {
  SetMap({"....................", "....................", "....................",
          "....................", "....................", "....................",
          "####################"});
  PlaceAt(10, 5);
  SetEquipment(EquipDirectionalBooster, true);
  Settle();
  Step(Jump());
  Step();
  Step();
  ClearCarets();
  Step(Jump() | Up());  // the boost up: exhaust below him, blown down
  ASSERT_EQ(CaretsOfType(CaretExhaust), 1);
  EXPECT_EQ(Carets[0].direction, DirDown);
  EXPECT_EQ(Carets[0].x, GamePlayer.x - GamePlayer.vx);
  EXPECT_EQ(Carets[0].y, GamePlayer.y - GamePlayer.vy + 0xC00);
}

TEST_F(EffectsTest, FreeFlightBumpsAndDrowningLeaveTheirCarets) {
  // Free flight meeting the ceiling or the floor at speed (as a fast solid body can leave him):
  // dust drifting (direction 5) from the top of his head or his feet.
  SetMap({"..........", "..........", ".........."});
  struct Case {
    uint32_t flags;
    int32_t vy;
    KeyBits held;
    int32_t dy;  // of the dust from his centre, in units of his box
  };
  for (const Case& c : {Case{HitCeiling, -0x300, Up(), -1}, Case{HitFloor, 0x300, Down(), 1}}) {
    ClearCarets();
    PlaceAt(4, 1);
    GamePlayer.moveMode = MoveFree;
    GamePlayer.vy = c.vy;
    GamePlayer.hitFlags = c.flags;
    KeyHeld = c.held;
    UpdateKeyTrigger();
    PlayerAct(true);
    ASSERT_EQ(CaretsOfType(CaretDust), 1);
    EXPECT_EQ(Carets[0].direction, 5);
    const int32_t y = GamePlayer.y - GamePlayer.vy;
    EXPECT_EQ(Carets[0].y, c.dy < 0 ? y - GamePlayer.hitBox.top : y + GamePlayer.hitBox.bottom);
  }

  LoadEvents("#0041\r\n<END\r\n");
  ClearCarets();
  SetMap({"wwwwwwwwww", "wwwwwwwwww", "##########"});
  PlaceAt(4, 1);
  GamePlayer.direction = DirLeft;
  Step();
  GamePlayer.air = 1;
  Step();
  EXPECT_FALSE(GamePlayer.status & StatusActive);
  ASSERT_EQ(CaretsOfType(CaretDrowned), 1);
  EXPECT_EQ(Carets[0].direction, DirLeft);
}

TEST_F(EffectsTest, PlacingThePlayerGathersTheStars) {
  Stars[1].x = 12345;
  SetPlayerPosition(7 * kTile, 3 * kTile);
  for (const Caret& s : Stars) {
    EXPECT_EQ(s.x, 7 * kTile);
    EXPECT_EQ(s.y, 3 * kTile);
  }
  EXPECT_EQ(Stars[0].vx, 0x400);
  EXPECT_EQ(Stars[1].vy, 0x400);
}

TEST_F(EffectsTest, HeHoldsTheSelectedWeapon) {
  SetMap({"..........", "..........", "##########"});
  PlaceAt(4, 1);
  WeaponList[0] = {3, 1, 0, 0, 0};
  WeaponList[1] = {9, 1, 0, 0, 0};
  SelectedWeapon = 1;
  Step();
  DrawPlayer(0, 0);
  const Rect want = HeldWeaponRect(9, GamePlayer.direction, 0, 0, GamePlayer.animFrame);
  EXPECT_EQ(GamePlayer.weaponRect.left, want.left);
  EXPECT_EQ(GamePlayer.weaponRect.top, want.top);
  ClearWeapons();
  DrawPlayer(0, 0);
  EXPECT_EQ(GamePlayer.weaponRect.left, HeldWeaponRect(0, GamePlayer.direction, 0, 0, 0).left);
}

}  // namespace
