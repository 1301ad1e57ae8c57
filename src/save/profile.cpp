#include "save/profile.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "audio/music.h"
#include "common/folders.h"
#include "common/game_state.h"
#include "graphics/fade.h"
#include "npc/boss.h"
#include "npc/routines.h"
#include "platform/files.h"
#include "player/player.h"
#include "projectiles/damage_number.h"
#include "projectiles/stars.h"
#include "world/map.h"
#include "world/stage.h"

namespace {

char g_name[] = "Prof1.dat";

constexpr int16_t kStartingMaxLife = 3;  // a new game's, given to a profile that has none
constexpr int32_t kFullAir = 1000;
// Play time is counted on every frame; kept this far below the 32-bit limit, counting on from
// a loaded time cannot overflow (2^30 frames are over 200 days of play).
constexpr int32_t kPlayTimeLimit = 1 << 30;
// Item numbers and stage-select keys are what scripts can name (events 5000 + item and
// 1000 + key describe them).
constexpr int32_t kLargestListNumber = 9999;

std::string InExeFolder(const char* name) { return ExeFolder() + "\\" + name; }

template <typename T>
T Clamp(T v, T lo, T hi) {
  return v < lo ? lo : v > hi ? hi : v;
}

// Keeps the entries `keep` accepts, in their order, from the front; the rest become empty.
// Returns how many were kept.
template <typename T, int N, typename Keep>
int Compact(T (&list)[N], Keep keep) {
  int n = 0;
  for (int i = 0; i < N; ++i) {
    if (keep(list[i])) list[n++] = list[i];
  }
  for (int i = n; i < N; ++i) list[i] = T{};
  return n;
}

// The player on the saved spot, but never outside the stage's map: a position beyond its
// outermost tile centres is brought to the nearest one.
void ClampToMap(int32_t* x, int32_t* y) {
  const int32_t w = CurrentMap.width > 0 ? CurrentMap.width - 1 : 0;
  const int32_t h = CurrentMap.height > 0 ? CurrentMap.height - 1 : 0;
  *x = Clamp<int32_t>(*x, 0, w * 0x2000);
  *y = Clamp<int32_t>(*y, 0, h * 0x2000);
}

// What a loaded game starts from besides the stage: the pieces of play state the stage
// transfer does not reset. (To be folded into the one reset of all play state.)
void ResetPlayAfterLoad() {
  ClearFade();
  PlaceCameraOnPlayer();
  FollowPlayer(16);
  ClearBossLifeBar();
  StopAmbientLoop();
  ResetStars();
  ClearDamageNumbers();
  CompanionTargetPoint.timer = 0;
}

}  // namespace

const char* ProfileName() { return g_name; }

void SetProfileSlotDigit(char digit) {
  if (digit >= '1' && digit <= '3') g_name[4] = digit;
}

bool ProfileExists() { return FileExists(g_name); }

ProfileRecord CaptureProfile() {
  const Player& p = GamePlayer;
  ProfileRecord r = {};
  r.stage = CurrentStage;
  r.song = CurrentMusic();
  r.x = p.x;
  r.y = p.y;
  r.direction = p.direction;
  r.maxLife = p.maxLife;
  r.stars = p.stars;
  r.life = p.life;
  r.selectedWeapon = SelectedWeapon;
  r.selectedItem = SelectedItem;
  r.equipment = p.equipment;
  r.moveMode = p.moveMode;
  r.playTime = ActionFrameCounter;
  std::memcpy(r.weapons, WeaponList, sizeof r.weapons);
  std::memcpy(r.items, ItemList, sizeof r.items);
  std::memcpy(r.stageSelect, StageSelectList, sizeof r.stageSelect);
  std::memcpy(r.mapFlags, MapFlags, sizeof r.mapFlags);
  std::memcpy(r.gameFlags, GameFlags, sizeof r.gameFlags);
  return r;
}

bool SaveProfile(const char* name) {
  uint8_t bytes[kProfileSize];
  EncodeProfile(CaptureProfile(), bytes);
  return WriteFileAtomically(InExeFolder(name ? name : g_name).c_str(), bytes, sizeof bytes);
}

bool MendProfile(ProfileRecord* r) {
  if (r->stage < 0 || r->stage >= kStageCount) return false;
  if (r->song < 0 || r->song >= kSongCount) r->song = 0;  // silence
  if (r->maxLife < 1) r->maxLife = kStartingMaxLife;
  r->life = Clamp<int16_t>(r->life, 1, r->maxLife);
  r->playTime = Clamp(r->playTime, 0, kPlayTimeLimit);

  // Weapons of types the game does not have are dropped, the others keep their order.
  const int weapons = Compact(r->weapons, [](const WeaponSlot& w) {
    return w.type > WeaponNone && w.type < kWeaponTypeCount;
  });
  for (int i = 0; i < weapons; ++i) {
    WeaponSlot& w = r->weapons[i];
    w.level = Clamp(w.level, 1, kWeaponMaxLevel);
    w.exp = Clamp(w.exp, 0, WeaponExpThreshold(w.type, w.level));
    if (w.maxAmmo < 0) w.maxAmmo = 0;
    if (w.ammo < 0) w.ammo = 0;
  }
  if (r->selectedWeapon < 0 || r->selectedWeapon >= weapons) r->selectedWeapon = 0;

  const int items =
      Compact(r->items, [](int32_t item) { return item > 0 && item <= kLargestListNumber; });
  if (r->selectedItem < 0 || r->selectedItem >= items) r->selectedItem = 0;
  Compact(r->stageSelect,
          [](const StageSelectEntry& e) { return e.key > 0 && e.key <= kLargestListNumber; });
  return true;
}

ProfileLoadResult ReadProfile(const char* path, ProfileRecord* out) {
  const std::string full = path ? std::string(path) : InExeFolder(g_name);
  FILE* f = PlatOpenFile(full.c_str(), "rb");
  if (f == nullptr) return ProfileUnreadable;
  uint8_t bytes[kProfileSize] = {};
  const size_t n = std::fread(bytes, 1, sizeof bytes, f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return ProfileUnreadable;
  if (!HasProfileTag(bytes, n)) return ProfileNotAProfile;
  ProfileRecord r = DecodeProfile(bytes, n);
  if (!MendProfile(&r)) return ProfileRefused;
  *out = r;
  return ProfileLoaded;
}

bool LoadProfile(const char* path, ProfileLoadResult* result) {
  ProfileLoadResult dummy;
  ProfileLoadResult& res = result ? *result : dummy;
  ProfileRecord r;
  res = ReadProfile(path, &r);
  if (res != ProfileLoaded) return false;

  SelectedWeapon = r.selectedWeapon;
  SelectedItem = r.selectedItem;
  ActionFrameCounter = r.playTime;
  std::memcpy(WeaponList, r.weapons, sizeof WeaponList);
  std::memcpy(ItemList, r.items, sizeof ItemList);
  std::memcpy(StageSelectList, r.stageSelect, sizeof StageSelectList);
  std::memcpy(MapFlags, r.mapFlags, sizeof MapFlags);
  std::memcpy(GameFlags, r.gameFlags, sizeof GameFlags);

  ChangeMusic(r.song);
  InitPlayer();
  // Event 0 of every stage only ends: the player arrives where the profile says, below.
  if (!ChangeStage(r.stage, 0, 0, 1)) {
    res = ProfileStageFailed;
    return false;
  }

  Player& p = GamePlayer;
  p.equipment = r.equipment;
  p.moveMode = r.moveMode;
  p.direction = r.direction;
  p.maxLife = r.maxLife;
  p.life = r.life;
  p.stars = r.stars;
  p.status = StatusActive;
  p.air = kFullAir;
  p.lifeBarShown = r.life;
  ClampToMap(&r.x, &r.y);
  p.x = r.x;
  p.y = r.y;
  p.weaponRect = HeldWeaponRect(SelectedWeaponType(), p.direction, 0, 0, 0);
  ResetPlayAfterLoad();
  return true;
}

const char* DescribeProfileLoadResult(ProfileLoadResult result) {
  switch (result) {
    case ProfileLoaded:
      return "";
    case ProfileUnreadable:
      return "The file could not be read.";
    case ProfileNotAProfile:
      return "This file is not a saved game.";
    case ProfileRefused:
      return "This saved game names a stage that does not exist.";
    case ProfileStageFailed:
      return "The saved game's stage could not be loaded.";
  }
  return "";
}
