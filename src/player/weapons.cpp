/*
 * Keeps the carried weapons packed at the front of a fixed array, where the first slot of type 0
 * ends the list for FindWeapon, WeaponsCarried and the switching. Giving, trading and removing
 * weapons look their slot up by type, while ammunition goes through the selected slot. Switching
 * drops the charge first, then moves the selection and sets the slide offset that the status
 * display brings back to rest.
 */
#include "player/weapons.h"

#include "audio/sound.h"
#include "player/contact.h"
#include "player/shooting.h"

WeaponSlot WeaponList[kWeaponSlotCount];
int32_t SelectedWeapon = 0;
int32_t WeaponListSlide = 0;

// The blade's cap of 0 makes its experience bar show full at level 3 with no experience gained.
const int32_t WeaponExpTable[kWeaponTypeCount][kWeaponMaxLevel] = {
    {0, 0, 100},    // none
    {30, 40, 16},   // wave shot
    {10, 20, 10},   // beam
    {10, 20, 20},   // fireball
    {30, 40, 10},   // machine gun
    {10, 20, 10},   // missile
    {10, 20, 30},   // missile blast
    {10, 20, 5},    // bubble gun
    {10, 20, 100},  // bubble spines
    {30, 60, 0},    // blade
    {30, 60, 10},   // heavy missile
    {10, 20, 100},  // heavy missile blast
    {1, 1, 1},      // pierce shot
    {40, 60, 200},  // charge beam
};

void ClearWeapons() {
  for (WeaponSlot& w : WeaponList) w = WeaponSlot();
  WeaponListSlide = 32;
}

WeaponSlot* FindWeapon(int32_t type) {
  if (type == WeaponNone) return nullptr;
  for (WeaponSlot& w : WeaponList) {
    if (w.type == WeaponNone) break;  // the list ends at the first empty slot
    if (w.type == type) return &w;
  }
  return nullptr;
}

bool HasWeapon(int32_t type) {
  for (const WeaponSlot& w : WeaponList) {
    if (w.type == type) return true;
  }
  return false;
}

bool AddWeapon(int32_t type, int32_t ammo) {
  WeaponSlot* slot = FindWeapon(type);
  if (slot == nullptr) {
    for (WeaponSlot& w : WeaponList) {
      if (w.type == WeaponNone) {
        w = WeaponSlot();
        w.level = 1;
        slot = &w;
        break;
      }
    }
  }
  if (slot == nullptr) return false;
  slot->type = type;
  slot->maxAmmo += ammo;
  slot->ammo += ammo;
  if (slot->ammo > slot->maxAmmo) slot->ammo = slot->maxAmmo;
  return true;
}

bool RemoveWeapon(int32_t type) {
  WeaponSlot* slot = FindWeapon(type);
  if (slot == nullptr) return false;
  // Removing slot 2 copies 3 into 2 and so on up to 7 into 6, so no gap ends the list early. Slot
  // 7 keeps its old level and ammunition behind type 0 until AddWeapon wipes it for reuse.
  for (WeaponSlot* w = slot; w + 1 < WeaponList + kWeaponSlotCount; ++w) *w = *(w + 1);
  WeaponList[kWeaponSlotCount - 1].type = WeaponNone;
  SelectedWeapon = 0;
  return true;
}

// The slot keeps its place and its rounds: 3 of 10 traded with 5 more becomes 8 of 15.
bool TradeWeapon(int32_t old_type, int32_t new_type, int32_t ammo) {
  WeaponSlot* slot = FindWeapon(old_type);
  if (slot == nullptr) return false;
  slot->level = 1;
  slot->type = new_type;
  slot->maxAmmo += ammo;
  slot->ammo += ammo;
  slot->exp = 0;
  return true;
}

void RefillAllAmmo() {
  for (WeaponSlot& w : WeaponList) {
    if (w.type != WeaponNone) w.ammo = w.maxAmmo;
  }
}

WeaponSlot* SelectedWeaponSlot() {
  if (SelectedWeapon < 0 || SelectedWeapon >= kWeaponSlotCount) return nullptr;
  return &WeaponList[SelectedWeapon];
}

int32_t SelectedWeaponType() {
  const WeaponSlot* w = SelectedWeaponSlot();
  return w == nullptr ? 0 : w->type;
}

int32_t WeaponExpThreshold(int32_t type, int32_t level) {
  if (type < 0 || type >= kWeaponTypeCount || level < 1 || level > kWeaponMaxLevel) return 0;
  return WeaponExpTable[type][level - 1];
}

bool UseAmmo(int32_t n) {
  WeaponSlot* w = SelectedWeaponSlot();
  if (w == nullptr) return false;
  // Tested before the empty check, because an unlimited weapon holds 0 rounds too.
  if (w->maxAmmo == 0) return true;
  if (w->ammo == 0) return false;
  w->ammo -= n;
  // A short supply still pays for the shot: 1 round with n = 3 leaves 0 and returns true.
  if (w->ammo < 0) w->ammo = 0;
  return true;
}

void AddAmmo(int32_t n) {
  WeaponSlot* w = SelectedWeaponSlot();
  if (w == nullptr) return;
  w->ammo += n;
  if (w->ammo > w->maxAmmo) w->ammo = w->maxAmmo;
}

int WeaponsCarried() {
  int n = 0;
  while (n < kWeaponSlotCount && WeaponList[n].type != WeaponNone) ++n;
  return n;
}

void WeaponSwitchReset() {
  ChargeFrames = 0;
  if (SelectedWeaponType() == WeaponChargeBeam) ResetSelectedWeaponLevel();
}

int32_t SelectNextWeapon() {
  const int n = WeaponsCarried();
  if (n == 0) return 0;
  // Has to run before the selection moves, since it checks the type of the weapon being left.
  WeaponSwitchReset();
  SelectedWeapon = SelectedWeapon >= 0 && SelectedWeapon < n - 1 ? SelectedWeapon + 1 : 0;
  WeaponListSlide = 32;
  PlaySoundEffect(SoundWeaponSwitch, SoundPlayOnce);
  return WeaponList[SelectedWeapon].type;
}

int32_t SelectPreviousWeapon() {
  const int n = WeaponsCarried();
  if (n == 0) return 0;
  WeaponSwitchReset();
  // With 3 weapons, 2 goes to 1, while 0 or an out-of-range 7 goes to 2.
  SelectedWeapon = SelectedWeapon > 0 && SelectedWeapon < n ? SelectedWeapon - 1 : n - 1;
  WeaponListSlide = 0;
  PlaySoundEffect(SoundWeaponSwitch, SoundPlayOnce);
  return WeaponList[SelectedWeapon].type;
}

void SelectFirstWeapon() {
  SelectedWeapon = 0;
  WeaponListSlide = 32;
  PlaySoundEffect(SoundWeaponSwitch, SoundPlayOnce);
}
