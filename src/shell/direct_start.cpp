/*
 * Turns the text of a direct-start request into a checked DirectStart, then sets up a game from
 * it. The two parse functions fill a caller's struct, RequestDirectStart stores it in
 * PendingDirectStart, and StartDirectly consumes it. Parse the start before the life: a successful
 * ParseDirectStart replaces the whole struct, including maxLife.
 */
#include "shell/direct_start.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "common/game_state.h"
#include "graphics/fade.h"
#include "npc/routines.h"
#include "player/contact.h"
#include "player/player.h"
#include "projectiles/damage_number.h"
#include "script/flags.h"
#include "world/map_system.h"
#include "world/stage.h"

DirectStart PendingDirectStart = {};

namespace {

// Keeps empty pieces: "5:" gives "5" and "", which ReadNumber then refuses.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t at = s.find(sep, from);
    parts.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

// A whole decimal number, nothing else.
bool ReadNumber(const std::string& text, int32_t* out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  // Overflow of long shows only in errno, hence the reset above; the INT32 limits matter where
  // long is wider. In "12a" the end pointer stops at the "a", so the text is refused.
  const long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
  *out = static_cast<int32_t>(v);
  return true;
}

bool Fail(std::string* error, const std::string& why) {
  *error = why;
  return false;
}

bool CarriedType(int32_t type) {
  return type >= 1 && type < kWeaponTypeCount && type != 6 && type != 8 && type != 11;
}

// Fills slots from 0 without gaps. The caller passes a zeroed struct, so the first unused slot has
// type 0 and ends the list. A failure can leave some slots filled.
bool ParseWeapons(const std::string& text, DirectStart* out, std::string* error) {
  const std::vector<std::string> items = Split(text, ',');
  if (items.size() > static_cast<size_t>(kWeaponSlotCount)) {
    return Fail(error, "more than 8 weapons in \"" + text + "\"");
  }
  for (size_t i = 0; i < items.size(); ++i) {
    const std::vector<std::string> f = Split(items[i], ':');
    int32_t type = 0, level = 0, ammo = 0;
    if (f.size() < 2 || f.size() > 3 || !ReadNumber(f[0], &type) || !ReadNumber(f[1], &level) ||
        (f.size() == 3 && !ReadNumber(f[2], &ammo))) {
      return Fail(error, "weapon \"" + items[i] + "\" is not TYPE:LEVEL[:AMMO]");
    }
    if (!CarriedType(type)) {
      return Fail(error,
                  "weapon type " + f[0] + " is not one a player carries (1-5, 7, 9, 10, 12, 13)");
    }
    if (level < 1 || level > kWeaponMaxLevel) {
      return Fail(error, "weapon level " + f[1] + " is not 1-3");
    }
    if (ammo < 0) return Fail(error, "weapon ammunition " + f[2] + " is negative");
    // Only the slots before i are filled yet. A type may appear once because StartDirectly finds a
    // slot again by its type alone.
    for (size_t k = 0; k < i; ++k) {
      if (out->weapons[k].type == type) return Fail(error, "weapon type " + f[0] + " given twice");
    }
    // "5:2:50" becomes type 5, level 2, experience 0, and 50 as both maximum and current
    // ammunition; "1:3" leaves both at 0.
    out->weapons[i] = {type, level, 0, ammo, ammo};
  }
  return true;
}

}  // namespace

bool ParseDirectStart(const std::string& start, const std::string& weapons, DirectStart* out,
                      std::string* error) {
  // Built in a local copy, so a failed parse leaves *out untouched.
  DirectStart d = {};
  const std::vector<std::string> f = Split(start, ':');
  // "12:90:10,8" gives three fields, the last split into 10 and 8. With any other field count xy
  // stays empty, and f[2] is not read.
  const std::vector<std::string> xy = f.size() == 3 ? Split(f[2], ',') : std::vector<std::string>();
  if (f.size() != 3 || xy.size() != 2 || !ReadNumber(f[0], &d.stage) ||
      !ReadNumber(f[1], &d.event) || !ReadNumber(xy[0], &d.tileX) || !ReadNumber(xy[1], &d.tileY)) {
    return Fail(error, "start \"" + start + "\" is not STAGE:EVENT:X,Y");
  }
  if (d.stage < 0 || d.stage >= kStageCount) {
    return Fail(error, "stage " + f[0] + " is not in the stage table (0-100)");
  }
  if (d.event < 0 || d.event > 9999) return Fail(error, "event " + f[1] + " is not 0-9999");
  if (!weapons.empty() && !ParseWeapons(weapons, &d, error)) return false;
  d.requested = true;
  *out = d;
  return true;
}

bool ParseDirectStartLife(const std::string& life, DirectStart* out, std::string* error) {
  int32_t n = 0;
  if (!ReadNumber(life, &n) || n < 1 || n > kMaxLifeLimit) {
    return Fail(error, "life \"" + life + "\" is not 1-232");
  }
  // Changes maxLife alone, so a start parsed earlier is kept.
  out->maxLife = n;
  return true;
}

void RequestDirectStart(const DirectStart& request) {
  PendingDirectStart = request;
  PendingDirectStart.requested = true;
}

bool DirectStartRequested() { return PendingDirectStart.requested; }

void ClearDirectStart() { PendingDirectStart = DirectStart(); }

bool StartDirectly() {
  // Copied before the clear wipes it. Clearing at once means that even a failed stage load uses up
  // the request.
  const DirectStart d = PendingDirectStart;
  ClearDirectStart();
  InitPlayer();
  SelectedWeapon = 0;
  ActionFrameCounter = 0;
  ClearWeapons();
  for (const WeaponSlot& w : d.weapons) {
    if (w.type == WeaponNone) break;
    // AddWeapon takes no level, so the slot is looked up afterwards to set it.
    AddWeapon(w.type, w.maxAmmo);
    WeaponSlot* slot = FindWeapon(w.type);
    if (slot != nullptr) slot->level = w.level;
  }
  if (d.maxLife > 0) {
    GamePlayer.maxLife = static_cast<int16_t>(d.maxLife);
    GamePlayer.life = static_cast<int16_t>(d.maxLife);
    GamePlayer.lifeBarShown = d.maxLife;
  }
  // Flags go before ChangeStage, so none set earlier remain when the stage and its event start.
  ClearMapFlags();
  ClearGameFlags();
  if (!ChangeStage(d.stage, d.event, d.tileX, d.tileY)) {
    ShowStageLoadFailure();
    return false;
  }
  ClearFade();
  PlaceCameraOnPlayer();
  FollowPlayer(16);
  StopAmbientLoop();
  ClearDamageNumbers();
  CompanionTargetPoint.timer = 0;
  return true;
}
