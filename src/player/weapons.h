// The player's weapon list: eight slots filled from the front (the slots in use are those
// before the first of type 0), the selected slot, and the experience each weapon type needs to
// leave levels 1 and 2 and to fill level 3.
#pragma once

#include <cstdint>

constexpr int kWeaponSlotCount = 8;
constexpr int kWeaponTypeCount = 14;  // 0 (none) to 13
constexpr int kWeaponMaxLevel = 3;

// Weapon types. 6, 8, 11 and 14 are never carried: they only group bullet types for counting.
enum WeaponType : int32_t {
  WeaponNone = 0,
  WeaponWaveShot = 1,
  WeaponBeam = 2,
  WeaponFireball = 3,
  WeaponMachineGun = 4,
  WeaponMissile = 5,
  WeaponBubbleGun = 7,
  WeaponBlade = 9,
  WeaponHeavyMissile = 10,
  WeaponPierceShot = 12,
  WeaponChargeBeam = 13,  // gains and loses levels by itself, silently
};

struct WeaponSlot {
  int32_t type;     // 0: empty
  int32_t level;    // 1-3
  int32_t exp;      // within the level
  int32_t maxAmmo;  // 0: unlimited
  int32_t ammo;
};

extern WeaponSlot WeaponList[kWeaponSlotCount];
extern int32_t SelectedWeapon;
// The weapon strip's horizontal offset in pixels: 16 at rest; 32 after the selection moves
// forward or is reset, 0 after it moves back, from where the status display slides it home.
extern int32_t WeaponListSlide;

// WeaponExpTable[type][level - 1]: the experience that raises levels 1 and 2, and the cap of 3.
extern const int32_t WeaponExpTable[kWeaponTypeCount][kWeaponMaxLevel];

// All eight slots empty and the strip set to slide in from the right; the selection is left
// to the caller (a new game selects slot 0).
void ClearWeapons();
// Gives a weapon: the slot already holding the type, else the first empty one (cleared to
// level 1). Its maximum and its ammunition both grow by `ammo`, the ammunition capped at the
// maximum. False, with nothing changed, when all eight slots hold other types.
bool AddWeapon(int32_t type, int32_t ammo);
// Takes a weapon away: the later slots move down one and slot 7's type becomes empty; the
// selection returns to slot 0. False when the type is not carried.
bool RemoveWeapon(int32_t type);
// The slot of `old_type` becomes `new_type` at level 1 with no experience, its maximum and its
// ammunition grown by `ammo` (the ammunition not capped). False when `old_type` is not carried.
bool TradeWeapon(int32_t old_type, int32_t new_type, int32_t ammo);
// Every slot holding a weapon gets its ammunition back to its maximum.
void RefillAllAmmo();
// The slot holding `type` before the first empty slot, or null (always for type 0).
WeaponSlot* FindWeapon(int32_t type);
bool HasWeapon(int32_t type);
// The selected slot, or null when the selection is outside the list.
WeaponSlot* SelectedWeaponSlot();
// The selected slot's type: 0 when it is empty or outside the list.
int32_t SelectedWeaponType();
// The threshold of `level` (1-3) for `type`; 0 outside the table.
int32_t WeaponExpThreshold(int32_t type, int32_t level);

// The selected slot's ammunition. UseAmmo: true without a change for a weapon without
// ammunition (maximum 0); false when it is empty (or the selection is outside the list); else
// `n` less, not below 0, and true. AddAmmo: `n` more, capped at the maximum.
bool UseAmmo(int32_t n);
void AddAmmo(int32_t n);
// Slots in use: those before the first empty one.
int WeaponsCarried();
// Moves the selection one slot on or back, wrapping inside the slots in use (a selection outside
// them lands on the first or the last), slides the strip in from that side and plays the switch
// sound. Returns the newly selected type, or 0 with nothing changed when no weapon is carried.
int32_t SelectNextWeapon();
int32_t SelectPreviousWeapon();
// Slot 0, the strip sliding in, the switch sound.
void SelectFirstWeapon();
// Leaving the selected weapon: the charge is dropped, and the charge beam back to level 1.
void WeaponSwitchReset();
