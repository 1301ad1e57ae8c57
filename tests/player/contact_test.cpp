// The player against characters and boss parts: solid bodies, pick-ups, touch and inspect
// events, contact damage; his life, the damage routine, and the weapon's experience.
#include <gtest/gtest.h>

#include "common/game_state.h"
#include "npc/npc.h"
#include "npc/npc_fixture.h"
#include "player/contact.h"
#include "player/player.h"
#include "player/weapons.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "script/script.h"

namespace {

constexpr char kEvents[] = "#0040\r\n<END\r\n#0300\r\n<END\r\n#0400\r\n<END\r\n#0500\r\n<END\r\n";

class ContactTest : public NpcTest {
 protected:
  void SetUp() override {
    NpcTest::SetUp();
    LoadEvents(kEvents);
    SetMap({"....................", "....................", "....................",
            "....................", "####################"});
    PlaceAt(5, 3);
    Settle();
  }
  // A character of plain type 20 with the given traits, boxes in pixels, at (x, y) pixels.
  Npc& Body(int32_t x_px, int32_t y_px, uint16_t traits, int32_t back = 8, int32_t top = 8,
            int32_t bottom = 8, int slot = 0) {
    SpawnNpc(20, x_px * kPx, y_px * kPx, 0, 0, DirLeft, nullptr, slot);
    Npc& n = Npcs[slot];
    n.traits = traits;
    n.hitBox = {back * kPx, top * kPx, back * kPx, bottom * kPx};
    return n;
  }
  int32_t PlayerX() const { return GamePlayer.x; }
};

TEST_F(ContactTest, SoftBodiesNudgeThePlayerAndCarryHim) {
  // The player's left side just inside a soft body to his left: pushed right 0x200 a frame.
  Npc& n = Body(GamePlayer.x / kPx - 12, GamePlayer.y / kPx, TraitSolidSoft);
  GamePlayer.vx = 0;
  ClearPlayerHitFlags();
  CollidePlayerWithNpcs();
  EXPECT_EQ(GamePlayer.vx, 0x200);
  EXPECT_TRUE(GamePlayer.hitFlags & HitLeftWall);
  EXPECT_EQ(n.x, GamePlayer.x - 12 * kPx) << "a soft body never moves the player itself";
  CollidePlayerWithNpcs();
  EXPECT_EQ(GamePlayer.vx, 0x200) << "no more once he moves away at 0x200";

  // Falling onto a soft body moving right: he stands on it and rides along.
  ClearNpcs();
  SetMap({"....................", "....................", "....................",
          "....................", "...................."});
  Npc& ride = Body(PlayerX() / kPx, GamePlayer.y / kPx + 15, TraitSolidSoft);  // 1 px deep
  ride.vx = 100;
  GamePlayer.vy = 0x300;
  const int32_t x = GamePlayer.x;
  ClearPlayerHitFlags();
  CollidePlayerWithNpcs();
  EXPECT_TRUE(GamePlayer.hitFlags & HitFloor);
  EXPECT_EQ(GamePlayer.y, ride.y - ride.hitBox.top - GamePlayer.hitBox.bottom + 0x200);
  EXPECT_EQ(GamePlayer.vy, ride.vy);
  EXPECT_EQ(GamePlayer.x, x + 100);

  // A springy top throws him up with its own speed less 0x200.
  ride.traits |= TraitSpringyTop;
  ride.vy = -0x100;
  GamePlayer.vy = 0x300;
  GamePlayer.y = ride.y - ride.hitBox.top - GamePlayer.hitBox.bottom + 0x100;
  ClearPlayerHitFlags();
  CollidePlayerWithNpcs();
  EXPECT_EQ(GamePlayer.vy, -0x300);
}

TEST_F(ContactTest, HardBodiesPutThePlayerOutsideThem) {
  // Walking right into a hard block: stopped at its left side, his speed held to its own.
  Npc& n = Body(GamePlayer.x / kPx + 14, GamePlayer.y / kPx, TraitSolidHard);
  for (int i = 0; i < 30; ++i) Frame(Right());
  EXPECT_EQ(GamePlayer.x + GamePlayer.hitBox.back, n.x - n.hitBox.back);
  EXPECT_TRUE(GamePlayer.hitFlags & HitRightWall);

  // Standing on a hard platform that moves: carried by its vx; a fast landing thuds.
  ClearNpcs();
  SetMap({"....................", "....................", "....................",
          "....................", "...................."});
  Npc& p = Body(GamePlayer.x / kPx, GamePlayer.y / kPx + 15, TraitSolidHard, 16, 8, 8);
  p.vx = 200;
  GamePlayer.vy = 0x500;
  Silence();
  const int32_t x = GamePlayer.x;
  ClearPlayerHitFlags();
  CollidePlayerWithNpcs();
  EXPECT_TRUE(GamePlayer.hitFlags & HitFloor);
  EXPECT_EQ(GamePlayer.x, x + 200);
  EXPECT_EQ(GamePlayer.vy, 0);
  EXPECT_TRUE(Started(23));
}

TEST_F(ContactTest, TouchUsesTheFrontOnTheSideItFaces) {
  // A body 13 px to the player's right with front 12 and back 4: facing left it reaches 1 px
  // into his 2-pixel box.
  Npc& n = Body(GamePlayer.x / kPx + 13, GamePlayer.y / kPx, TraitEventOnTouch);
  n.hitBox.front = 12 * kPx;
  n.hitBox.back = 4 * kPx;
  n.eventId = 300;
  n.direction = DirRight;
  CollidePlayerWithNpcs();
  EXPECT_EQ(RunningEvent(), -1) << "facing away, its back does not reach";
  n.direction = DirLeft;
  CollidePlayerWithNpcs();
  EXPECT_EQ(RunningEvent(), 300);
  EXPECT_EQ(GamePlayer.hitFlags & (HitLeftWall | HitRightWall), 0u) << "touch adds no bits";
  // While an event runs no touch starts another.
  n.eventId = 400;
  CollidePlayerWithNpcs();
  EXPECT_EQ(RunningEvent(), 300);
}

TEST_F(ContactTest, PickupsAreCollectedWithTheirSounds) {
  WeaponList[0] = {2, 1, 0, 0, 0};
  WeaponList[1] = {WeaponMissile, 1, 0, 10, 4};
  GamePlayer.life = 1;
  GamePlayer.maxLife = 8;
  struct Case {
    int type;
    int32_t amount;
    int sound;
  };
  for (const Case& c :
       {Case{1, 5, SoundExpCrystal}, Case{86, 3, SoundAmmo}, Case{87, 6, SoundHeart}}) {
    Silence();
    SpawnNpc(c.type, GamePlayer.x, GamePlayer.y, 0, 0, DirRight, nullptr, 300);
    Npcs[300].exp = c.amount;
    CollidePlayerWithNpcs();
    EXPECT_EQ(Npcs[300].status, 0) << c.type;
    EXPECT_TRUE(Started(c.sound)) << c.type;
  }
  EXPECT_EQ(WeaponList[0].exp, 5);
  EXPECT_EQ(GamePlayer.pendingExpNumber, 5);
  EXPECT_EQ(GamePlayer.expFlashTimer, 30);
  EXPECT_EQ(WeaponList[1].ammo, 7);
  EXPECT_EQ(GamePlayer.life, 7);
  EXPECT_EQ(GamePlayer.lifeBarShown, 7);
  // The experience shows as a number when the hurt blink is over.
  GamePlayer.hurtTimer = 0;
  Frame();
  ASSERT_EQ(DamageNumbersShown(), 1);
  EXPECT_EQ(DamageNumbers[0].value, 5);
  EXPECT_EQ(GamePlayer.pendingExpNumber, 0);
}

// Down pressed in front of an inspectable body starts its event; with nothing to answer, a
// question mark rises.
TEST_F(ContactTest, InspectingStartsTheEventOrShowsAQuestionMark) {
  Frame(Down());
  EXPECT_TRUE(GamePlayer.status & StatusInspecting);
  EXPECT_EQ(CaretsOfType(CaretQuestion), 2) << "asked by the character and the boss passes";
  EXPECT_EQ(RunningEvent(), -1);

  ClearCarets();
  Frames(2);
  Npc& sign = Body(GamePlayer.x / kPx + 4, GamePlayer.y / kPx, TraitInteractive);
  sign.eventId = 500;
  sign.contactDamage = 3;
  GamePlayer.vx = 0x100;
  Frame(Down());
  EXPECT_EQ(RunningEvent(), 500);
  EXPECT_EQ(GamePlayer.inspectRequested, 0);
  EXPECT_EQ(CaretsOfType(CaretQuestion), 0);
  EXPECT_EQ(GamePlayer.life, 3) << "an interactive body never hurts";

  // A body without the trait does not answer. (The event's end clears the pose.)
  StopScript();
  GamePlayer.status &= static_cast<uint8_t>(~StatusInspecting);
  sign.traits = 0;
  sign.contactDamage = 0;
  Frame();
  ClearCarets();
  Frame(Down());
  EXPECT_EQ(RunningEvent(), -1);
  EXPECT_EQ(CaretsOfType(CaretQuestion), 2);
}

TEST_F(ContactTest, ContactDamageHurtsOncePerInvulnerability) {
  GamePlayer.life = 20;
  GamePlayer.maxLife = 20;
  Npc& a = Body(GamePlayer.x / kPx, GamePlayer.y / kPx, 0, 8, 8, 8, 0);
  Npc& b = Body(GamePlayer.x / kPx, GamePlayer.y / kPx, 0, 8, 8, 8, 1);
  a.contactDamage = 3;
  b.contactDamage = 4;
  Silence();
  Frame();
  EXPECT_EQ(GamePlayer.life, 17) << "the second body finds him invulnerable";
  EXPECT_EQ(GamePlayer.hurtTimer, 128 - 0);
  EXPECT_EQ(GamePlayer.vy, -0x400) << "knocked up";
  EXPECT_TRUE(Started(SoundPlayerHurt));
  ASSERT_EQ(DamageNumbersShown(), 1);
  EXPECT_EQ(DamageNumbers[0].value, -3);
  EXPECT_EQ(DamageNumbers[0].followX, &GamePlayer.x);
  for (int i = 0; i < 127; ++i) Frame();
  EXPECT_EQ(GamePlayer.life, 17);
  Frame();
  EXPECT_EQ(GamePlayer.life, 14) << "hurt again when the 128 frames are over";

  // No damage while an event runs or without control.
  GamePlayer.hurtTimer = 0;
  StartEvent(300);
  CollidePlayerWithNpcs();
  EXPECT_EQ(GamePlayer.life, 14);
  StopScript();
  GameStateFlags &= ~StatePlayerControl;
  CollidePlayerWithNpcs();
  EXPECT_EQ(GamePlayer.life, 14);
  GameStateFlags |= StatePlayerControl;
  CollidePlayerWithNpcs();
  EXPECT_EQ(GamePlayer.life, 11);
}

// Trait 0x0080 hurts only from the side the body moves towards.
TEST_F(ContactTest, ASideHurterMovingAwayDoesNotHurt) {
  GamePlayer.life = 20;
  GamePlayer.maxLife = 20;
  // A soft body beside him on his right: its side test reports HitRightWall.
  struct Case {
    int32_t vx;
    bool hurts;
  };
  for (const Case& c : {Case{200, false}, Case{0, false}, Case{-200, true}}) {
    ClearNpcs();
    GamePlayer.hurtTimer = 0;
    const int16_t life = GamePlayer.life;
    Npc& n =
        Body(GamePlayer.x / kPx + 11, GamePlayer.y / kPx, TraitSolidSoft | TraitHurtsMovingSide);
    n.vx = c.vx;
    n.contactDamage = 2;
    ClearPlayerHitFlags();
    CollidePlayerWithNpcs();
    EXPECT_EQ(GamePlayer.life < life, c.hurts) << c.vx;
  }
  // One with no damage to deal never knocks him about.
  ClearNpcs();
  GamePlayer.hurtTimer = 0;
  Npc& n = Body(GamePlayer.x / kPx + 11, GamePlayer.y / kPx, TraitSolidSoft | TraitHurtsMovingSide);
  n.vx = -200;
  CollidePlayerWithNpcs();
  EXPECT_EQ(GamePlayer.hurtTimer, 0);
}

TEST_F(ContactTest, AtNoLifeLeftThePlayerDiesInSmoke) {
  GamePlayer.life = 2;
  Silence();
  DamagePlayer(2);
  EXPECT_EQ(GamePlayer.life, 0);
  EXPECT_EQ(GamePlayer.status, 0) << "inactive";
  EXPECT_TRUE(Started(SoundPlayerDefeated));
  EXPECT_EQ(LiveOfType(4), 64);
  EXPECT_EQ(CaretsOfType(CaretBlastFlash), 1);
  EXPECT_EQ(RunningEvent(), kDeathEvent);
  // Dead, he meets no characters and no longer moves.
  Body(GamePlayer.x / kPx, GamePlayer.y / kPx, 0).contactDamage = 1;
  GamePlayer.hurtTimer = 0;
  const int32_t y = GamePlayer.y;
  Frame();
  EXPECT_EQ(GamePlayer.life, 0);
  EXPECT_EQ(GamePlayer.y, y);
}

TEST_F(ContactTest, DamageInFreeFlightAndTheLow16Bits) {
  GamePlayer.life = 50;
  GamePlayer.moveMode = MoveFree;
  GamePlayer.vy = 0x123;
  GamePlayer.status |= StatusInspecting;
  GamePlayer.equipment |= EquipStars;
  GamePlayer.stars = 2;
  DamagePlayer(0x10005);  // only the low 16 bits count
  EXPECT_EQ(GamePlayer.life, 45);
  EXPECT_EQ(GamePlayer.vy, 0x123) << "no knock-up in free flight";
  EXPECT_FALSE(GamePlayer.status & StatusInspecting);
  EXPECT_EQ(GamePlayer.stars, 1);
}

TEST_F(ContactTest, LifeAndMaxLifeLimits) {
  struct Case {
    int16_t life, max;
    bool raise_max;
    int32_t amount;
    int16_t want_life, want_max;
  };
  const Case cases[] = {
      {3, 10, false, 4, 7, 10},      {8, 10, false, 6, 10, 10}, {3, 10, false, 0x10002, 5, 10},
      {230, 230, true, 5, 235, 232}, {3, 3, true, 2, 5, 5},     {100, 232, true, 10, 110, 232},
  };
  for (const Case& c : cases) {
    GamePlayer.life = c.life;
    GamePlayer.maxLife = c.max;
    if (c.raise_max) {
      AddMaxLife(c.amount);
    } else {
      AddLife(c.amount);
    }
    EXPECT_EQ(GamePlayer.life, c.want_life) << c.life << "/" << c.max << " + " << c.amount;
    EXPECT_EQ(GamePlayer.maxLife, c.want_max) << c.life << "/" << c.max << " + " << c.amount;
    EXPECT_EQ(GamePlayer.lifeBarShown, c.want_life);
  }
}

class WeaponExpTest : public ContactTest {
 protected:
  WeaponSlot& Wield(int32_t type, int32_t level, int32_t exp) {
    WeaponList[0] = {type, level, exp, 0, 0};
    SelectedWeapon = 0;
    return WeaponList[0];
  }
};

TEST_F(WeaponExpTest, ExperienceRaisesALevelOnceAndTheExcessIsLost) {
  WeaponSlot& w = Wield(1, 1, 25);  // level 1 of type 1 needs 30
  Silence();
  AddWeaponExperience(20);
  EXPECT_EQ(w.level, 2);
  EXPECT_EQ(w.exp, 0);
  EXPECT_TRUE(Started(SoundLevelUp));
  EXPECT_EQ(CaretsOfType(CaretLevelChange), 1);
  EXPECT_EQ(Carets[0].direction, DirLeft) << "the level-up caption";
  AddWeaponExperience(100);
  EXPECT_EQ(w.level, 3);
  EXPECT_EQ(w.exp, 0);
  AddWeaponExperience(100);
  EXPECT_EQ(w.exp, 16) << "level 3 fills to its cap";
  EXPECT_TRUE(IsSelectedWeaponAtMax());
}

TEST_F(WeaponExpTest, AFullWeaponGrowsStarsUpToThree) {
  Wield(1, 3, 16);
  GamePlayer.equipment |= EquipStars;
  GamePlayer.stars = 1;
  for (int i = 0; i < 4; ++i) AddWeaponExperience(1);
  EXPECT_EQ(GamePlayer.stars, 3);
  GamePlayer.equipment &= ~EquipStars;
  GamePlayer.stars = 0;
  AddWeaponExperience(1);
  EXPECT_EQ(GamePlayer.stars, 0) << "stars only with the equipment";
}

TEST_F(WeaponExpTest, DamageCostsExperienceAndLevels) {
  struct Case {
    int32_t type, level, exp;
    uint32_t equipment;
    int16_t life;
    int32_t damage;
    int32_t want_level, want_exp;
    int level_down_carets;
  };
  const Case cases[] = {
      // 2 at level 2 with 1: -3 drops to level 1 with its threshold (30) less 3.
      {1, 2, 1, 0, 10, 2, 1, 27, 1},
      // The barrier halves the loss: -1 drops to 29.
      {1, 2, 1, EquipBarrier, 10, 2, 1, 29, 1},
      // Two levels at once (type 2: 10 and 20).
      {2, 3, 0, 0, 50, 16, 1, 0, 2},
      // At level 1 the experience stops at 0.
      {1, 1, 3, 0, 10, 5, 1, 0, 0},
      // A fatal hurt drops the level without a caption.
      {1, 2, 1, 0, 2, 2, 1, 27, 0},
      // The charge beam drops silently.
      {13, 2, 0, 0, 10, 1, 1, 38, 0},
  };
  for (const Case& c : cases) {
    InitPlayer();
    ClearCarets();
    GamePlayer.life = c.life;
    GamePlayer.equipment = c.equipment;
    WeaponSlot& w = Wield(c.type, c.level, c.exp);
    DamagePlayer(c.damage);
    EXPECT_EQ(w.level, c.want_level) << c.type << "/" << c.level << " hit " << c.damage;
    EXPECT_EQ(w.exp, c.want_exp) << c.type << "/" << c.level << " hit " << c.damage;
    int level_down = 0;
    for (const Caret& k : Carets) {
      level_down += (k.status & 0x80) && k.type == CaretLevelChange && k.direction == DirRight;
    }
    EXPECT_EQ(level_down, c.level_down_carets) << c.type << "/" << c.level;
  }
}

// Before the first weapon the selected slot is empty: damage costs no experience and reads no
// row of the table; crystals give nothing.
TEST_F(WeaponExpTest, AnEmptySlotHasNoExperienceToLose) {
  ClearWeapons();
  SelectedWeapon = 0;
  GamePlayer.life = 10;
  DamagePlayer(4);
  EXPECT_EQ(GamePlayer.life, 6);
  EXPECT_EQ(WeaponList[0].level, 0);
  EXPECT_EQ(WeaponList[0].exp, 0);
  AddWeaponExperience(50);
  EXPECT_EQ(WeaponList[0].level, 0);
  EXPECT_EQ(WeaponList[0].exp, 0);
  EXPECT_EQ(GamePlayer.pendingExpNumber, 0);
  EXPECT_FALSE(IsSelectedWeaponAtMax());
  // A selection outside the list counts as no weapon.
  SelectedWeapon = 12;
  GamePlayer.hurtTimer = 0;
  DamagePlayer(1);
  AddWeaponExperience(5);
  EXPECT_EQ(GamePlayer.life, 5);
}

TEST_F(WeaponExpTest, TheChargeBeamLevelsSilentlyAndTheResets) {
  WeaponSlot& w = Wield(13, 1, 38);
  Silence();
  AddWeaponExperience(2);
  EXPECT_EQ(w.level, 2);
  EXPECT_FALSE(Started(SoundLevelUp));
  EXPECT_EQ(CaretsOfType(CaretLevelChange), 0);
  EXPECT_EQ(GamePlayer.expFlashTimer, 10);
  EXPECT_EQ(GamePlayer.pendingExpNumber, 0) << "no number for the charge";
  ResetSelectedWeaponLevel();
  EXPECT_EQ(w.level, 1);
  EXPECT_EQ(w.exp, 0);
  WeaponList[3] = {4, 3, 7, 0, 0};
  ResetAllWeaponLevels();
  EXPECT_EQ(WeaponList[3].level, 1);
  EXPECT_EQ(WeaponList[3].exp, 0);
}

TEST_F(WeaponExpTest, AmmunitionGoesToTheMissileFirst) {
  WeaponList[0] = {WeaponHeavyMissile, 1, 0, 20, 5};
  AddMissileAmmo(3);
  EXPECT_EQ(WeaponList[0].ammo, 8) << "no missile: the heavy one";
  WeaponList[1] = {WeaponMissile, 1, 0, 10, 9};
  AddMissileAmmo(3);
  EXPECT_EQ(WeaponList[1].ammo, 10) << "capped at its maximum";
  EXPECT_EQ(WeaponList[0].ammo, 8);
  ClearWeapons();
  AddMissileAmmo(3);  // nothing to fill
  EXPECT_EQ(WeaponList[0].ammo, 0);
}

TEST_F(ContactTest, BossPartsTouchHurtAndAnswerWithoutPickups) {
  GamePlayer.life = 20;
  GamePlayer.maxLife = 20;
  Npc& part = Boss[0];
  part = Npc();
  part.status = NpcAlive;
  part.type = 1;  // a boss part is never a pick-up, whatever its type field holds
  part.x = GamePlayer.x;
  part.y = GamePlayer.y;
  part.hitBox = {8 * kPx, 8 * kPx, 8 * kPx, 8 * kPx};
  part.contactDamage = 4;
  GameStateFlags &= ~StatePlayerControl;
  CollidePlayerWithBoss();
  EXPECT_EQ(part.status, NpcAlive);
  EXPECT_EQ(GamePlayer.life, 16) << "boss parts hurt without control too";

  // The touch event also answers an inspection.
  GamePlayer.hurtTimer = 0;
  part.contactDamage = 0;
  part.traits = TraitEventOnTouch;
  part.eventId = 400;
  GamePlayer.inspectRequested = 1;
  CollidePlayerWithBoss();
  EXPECT_EQ(RunningEvent(), 400);
  EXPECT_EQ(GamePlayer.inspectRequested, 0);
  EXPECT_EQ(CaretsOfType(CaretQuestion), 0);
}

}  // namespace
