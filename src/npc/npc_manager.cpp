// The character array: placement from the entity file, spawning, the behaviour and draw passes,
// death with smoke and drops, and the operations the script commands use.
#include <cstdio>

#include "audio/sound.h"
#include "common/folders.h"
#include "common/live_slots.h"
#include "common/random.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "npc/entity_file.h"
#include "npc/idioms.h"
#include "npc/npc.h"
#include "npc/npc_table.h"
#include "npc/routines.h"
#include "platform/files.h"
#include "player/player.h"
#include "player/weapons.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "script/flags.h"

// FreeSlotFrom takes any slot whose status is 0, so clearing status is all it takes to release a
// record. The other fields stay readable until the slot is filled again.
Npc Npcs[kNpcCount];
Npc Boss[kBossPartCount];

namespace {

// Rows of the entity file being placed; kept here so loading allocates nothing.
PlacedEntity g_rows[EntityRowCapacity];

// The last generation given to a record.
uint32_t g_generation = 0;

// Zeroes the record and makes it a live character of `type` at (x, y) with the row's traits
// and exp and the rest of the row applied.
void Create(Npc& n, int32_t type, int32_t x, int32_t y, int32_t direction) {
  // Resetting the whole record first keeps the slot's former event, flag, parent and timers out of
  // the new character.
  n = Npc();
  n.status = NpcAlive;
  n.type = type;
  n.x = x;
  n.y = y;
  n.direction = direction;
  // The row is used without a null test, so callers must check IsNpcTypeUsable(type) before
  // calling Create.
  const NpcTypeInfo* row = GetNpcTypeInfo(type);
  n.traits = row->traits;
  n.exp = row->exp;
  ApplyNpcType(&n);
  // The reset above wiped the old generation. A fresh number lets a parentGeneration remembered by
  // a child be told apart from that of a later occupant of the same slot.
  NewNpcGeneration(&n);
}

// The first free slot at or after `from`, or -1.
int FreeSlotFrom(int32_t from) {
  // A negative `from` searches the whole array; one at or past kNpcCount finds nothing and gives
  // -1.
  for (int i = from < 0 ? 0 : from; i < kNpcCount; ++i) {
    if (Npcs[i].status == 0) return i;
  }
  return -1;
}

void ApplyDirectionCode(Npc& n, int32_t code) {
  if (code == kNpcKeepDirection) return;
  if (code == kNpcFacePlayer) {
    // The comparison is strict, so a character at exactly the player's x turns left.
    n.direction = n.x < GamePlayer.x ? DirRight : DirLeft;
  } else {
    n.direction = code;
  }
}

// Changes every live character carrying the event number, unlike SetNpcState and MoveNpc, which
// act on the first match alone.
void Retype(int32_t event, int32_t type, int32_t direction_code, bool interactive) {
  if (!IsNpcTypeUsable(type)) return;
  const NpcTypeInfo* row = GetNpcTypeInfo(type);
  for (Npc& n : Npcs) {
    if (!(n.status & NpcAlive) || n.eventId != event) continue;
    // Keeps the placement traits 0x0100-0x4000; drops the damage numbers and the low byte.
    n.traits &= 0x7F00;
    // TraitInteractive (0x2000) lies inside the mask above, so a character that already had it
    // keeps it even when `interactive` is false. For example, traits 0xA021 become 0x2000 before
    // the new row's bits are added.
    if (interactive) n.traits |= TraitInteractive;
    n.type = type;
    n.traits |= row->traits;
    n.exp = row->exp;
    // Reads n.type, so it must follow the assignment above. It also refills life from the new row,
    // so damage taken in the old form is forgotten.
    ApplyNpcType(&n);
    n.status |= NpcAlive;
    n.state = 0;
    n.stateTimer = 0;
    n.animTimer = 0;
    n.animFrame = 0;
    n.counter1 = 0;
    n.counter2 = 0;
    n.vx = 0;
    n.vy = 0;
    ApplyDirectionCode(n, direction_code);
    // The new routine runs once here, with state and timers at zero and the direction settled,
    // rather than waiting for the next ActNpcs pass.
    RunNpcRoutine(n);
  }
}

// Indexed by the size class, with none for a size outside 0 to 3. Size 2 gives 7 puffs here but 8
// from SmokePuffsWhenDeleted.
int32_t SmokePuffsAtDeath(int32_t size) {
  constexpr int32_t kPuffs[4] = {0, 3, 7, 12};
  return size >= 0 && size < 4 ? kPuffs[size] : 0;
}

int32_t SmokePuffsWhenDeleted(int32_t size) {
  constexpr int32_t kPuffs[4] = {0, 4, 8, 16};
  return size >= 0 && size < 4 ? kPuffs[size] : 0;
}

void SpawnPuffs(int32_t x, int32_t y, int32_t radius, int32_t count, int32_t direction) {
  // The radius arrives in subpixels and is cut to whole pixels, so puffs scatter in whole-pixel
  // steps. A negative radius is flipped to keep the random range's lower bound below its upper
  // one.
  int32_t r = radius / kSubpixelsPerPixel;
  if (r < 0) r = -r;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t dx = RandomRange(-r, r) * kSubpixelsPerPixel;
    const int32_t dy = RandomRange(-r, r) * kSubpixelsPerPixel;
    // The result is ignored: when the array is full the remaining puffs are simply not made, while
    // the flash below is still requested.
    SpawnNpc(NpcSmoke, x + dx, y + dy, 0, 0, direction, nullptr, kSpawnedNpcFirstSlot);
  }
  SpawnCaret(x, y, CaretBlastFlash, DirLeft);
}

}  // namespace

// Both bounds matter because a table may hold more rows than there are behaviour routines; a type
// past the last routine is refused even if it has a row.
bool IsNpcTypeUsable(int32_t type) {
  return type >= 0 && type < static_cast<int32_t>(kNpcTypeCount) && GetNpcTypeInfo(type) != nullptr;
}

void ClearNpcs() {
  for (Npc& n : Npcs) n = Npc();
}

bool LoadEntityFile(const char* path, FileError* error) {
  char full[1024];
  const int len = std::snprintf(full, sizeof full, "%s\\%s", DataFolder().c_str(), path);
  // snprintf returns the length it wanted to write, so a value of sizeof full or more means the
  // path was cut short.
  if (len <= 0 || static_cast<size_t>(len) >= sizeof full) {
    SetFileError(error, path, "the path is too long");
    return false;
  }
  FILE* file = PlatOpenFile(full, "rb");
  if (file == nullptr) {
    SetOpenError(error, path);
    return false;
  }
  EntityFileInfo info;
  const char* why = nullptr;
  // Rows go to g_rows first, and the character array is cleared only after the read succeeds. A
  // failed load therefore leaves the present characters in place.
  const bool ok = ReadEntityFile(file, g_rows, EntityRowCapacity, &info, &why);
  std::fclose(file);
  if (!ok) {
    SetFileError(error, path, why);
    return false;
  }

  ClearNpcs();
  for (int32_t k = 0; k < info.placed; ++k) {
    const PlacedEntity& row = g_rows[k];
    if (!IsNpcTypeUsable(row.type)) continue;  // its slot stays free
    // Row k has the fixed slot kPlacedNpcFirstSlot + k, so a skipped row does not shift the ones
    // after it.
    Npc& n = Npcs[kPlacedNpcFirstSlot + k];
    n.direction = (row.traits & TraitFaceRight) ? DirRight : DirLeft;
    n.type = row.type;
    n.flagId = row.flagId;
    n.eventId = row.eventId;
    n.x = row.x * kSubpixelsPerTile;
    n.y = row.y * kSubpixelsPerTile;
    const NpcTypeInfo* type = GetNpcTypeInfo(row.type);
    n.traits = static_cast<uint16_t>(row.traits | type->traits);
    n.exp = type->exp;
    ApplyNpcType(&n);
    NewNpcGeneration(&n);
    bool appears = true;
    // Tests the merged traits, so the condition may come from the placement or from the type's
    // row. If both appear bits are set, this one decides and the other is not looked at.
    if (n.traits & TraitAppearWhenFlagSet) {
      appears = GetFlag(n.flagId);
    } else if (n.traits & TraitAppearWhenFlagClear) {
      appears = !GetFlag(n.flagId);
    }
    // A character that does not appear keeps its filled-in record with status 0. Its slot counts
    // as free, yet FindNpcSlotByEvent can still find it until the slot is reused.
    if (appears) n.status = NpcAlive;
  }
  return true;
}

// Returns a pointer into Npcs, or null when the type is unusable or no slot is free from
// start_index on, so callers that use the result must test it.
Npc* SpawnNpc(int32_t type, int32_t x, int32_t y, int32_t vx, int32_t vy, int32_t direction,
              Npc* parent, int32_t start_index) {
  if (!IsNpcTypeUsable(type)) return nullptr;
  const int i = FreeSlotFrom(start_index);
  if (i < 0) return nullptr;
  Npc& n = Npcs[i];
  Create(n, type, x, y, direction);
  n.vx = vx;
  n.vy = vy;
  n.parent = parent;
  n.parentGeneration = parent != nullptr ? parent->generation : 0;
  return &n;
}

// The counter is raised before use, so the first number given is 1. Zero, which SpawnNpc stores
// for a character without a parent, could come up only after the 32-bit counter wraps.
void NewNpcGeneration(Npc* npc) { npc->generation = ++g_generation; }

Npc* FindNpcByEvent(int32_t event) {
  for (Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.eventId == event) return &n;
  }
  return nullptr;
}

void ReplaceWithDeathMarker(Npc* npc) {
  if (!IsNpcTypeUsable(NpcDeathMarker)) return;
  // The position is passed by value, so it survives Create's reset of the same record. The event,
  // flag and damage tally do not, so anything needing them must run earlier.
  Create(*npc, NpcDeathMarker, npc->x, npc->y, DirLeft);
}

void ActNpcs() {
  for (Npc& n : LiveSlots(Npcs, NpcAlive)) {
    RunNpcRoutine(n);
    if (n.shake != 0) --n.shake;
  }
}

void DrawNpcAt(Npc& n, int32_t cam_x, int32_t cam_y, int surface) {
  int32_t shake_x = 0;
  if (n.shake != 0) {
    // Moves the picture one pixel aside, changing sides every two counts: shake 7 and 6 give +1, 5
    // and 4 give -1, 3 and 2 give +1.
    shake_x = (n.shake / 2) % 2 == 1 ? 1 : -1;
  } else if ((n.traits & TraitShowDamage) && n.damageTally != 0) {
    // Reached only once shake is back to 0, so what has gathered in damageTally appears as one
    // number. It comes before the empty-picture test, so a character without a picture still shows
    // its damage.
    ShowDamageNumber(&n.x, &n.y, n.damageTally);
    n.damageTally = 0;
  }
  // A character with no picture (a death marker, a part not shown) is not blitted at all.
  const Rect& r = n.spriteRect;
  if (r.right <= r.left || r.bottom <= r.top) return;
  // The front extent belongs to the side faced, so it measures the left edge when facing left and
  // the back extent does when facing right.
  const int32_t left = n.direction == DirLeft ? n.x - n.viewBox.front : n.x - n.viewBox.back;
  BlitRect(ScreenClipRect, left / kSubpixelsPerPixel - cam_x + shake_x,
           (n.y - n.viewBox.top) / kSubpixelsPerPixel - cam_y, r, surface);
}

void DrawNpcs(int32_t camera_x, int32_t camera_y) {
  const int32_t cam_x = camera_x / kSubpixelsPerPixel;
  const int32_t cam_y = camera_y / kSubpixelsPerPixel;
  for (Npc& n : LiveSlots(Npcs, NpcAlive)) DrawNpcAt(n, cam_x, cam_y, n.surface);
}

// Works on the record while it is still alive, so the smoke and drops spawned here cannot take its
// slot. The flag and the damage number must also come before the marker, whose creation wipes both
// fields.
void KillNpc(Npc* npc, bool leave_marker) {
  Npc& n = *npc;
  PlaySoundEffect(n.deathSound, SoundPlayOnce);
  const int32_t puffs = SmokePuffsAtDeath(n.size);
  if (puffs > 0) SpawnSmoke(n.x, n.y, n.viewBox.back, puffs);
  if (n.exp != 0) {
    // One value in five gives a heart, one ammunition and three experience. The larger heart or
    // ammunition amount starts at exp 7.
    switch (RandomRange(1, 5)) {
      case 1:
        SpawnHeartDrop(n.x, n.y, n.exp < 7 ? 2 : 6);
        break;
      case 2:
        // Ammunition falls back to experience when no missile weapon is carried or the pickup
        // cannot be made.
        if (!SpawnAmmoDrop(n.x, n.y, n.exp < 7 ? 1 : 3)) SpawnExpDrop(n.x, n.y, n.exp);
        break;
      default:
        SpawnExpDrop(n.x, n.y, n.exp);
        break;
    }
  }
  SetFlag(n.flagId);
  if (n.traits & TraitShowDamage) {
    if (n.damageTally != 0) {
      ShowDamageNumber(&n.x, &n.y, n.damageTally);
      // Shown once: a character that lives on must not show the same damage again.
      n.damageTally = 0;
    }
    // Without leave_marker, a character with TraitShowDamage keeps its status and stays live; its
    // caller decides what becomes of it.
    if (leave_marker) ReplaceWithDeathMarker(&n);
  } else {
    n.status = 0;
  }
}

void SpawnSmoke(int32_t x, int32_t y, int32_t radius, int32_t count) {
  SpawnPuffs(x, y, radius, count, DirLeft);
}

void SpawnRisingSmoke(int32_t x, int32_t y, int32_t radius, int32_t count) {
  SpawnPuffs(x, y, radius, count, DirUp);
}

void SpawnExpDrop(int32_t x, int32_t y, int32_t total) {
  if (!IsNpcTypeUsable(NpcExpCrystal)) return;
  // One search for all the crystals: each starts where the last one went.
  int32_t from = kSpawnedNpcFirstSlot;
  while (total > 0) {
    const int i = FreeSlotFrom(from);
    if (i < 0) return;
    from = i;
    // Splits the total greedily into 20, 5 and 1: a total of 47 becomes 20, 20, 5, 1 and 1. If the
    // slots run out, the rest is lost.
    const int32_t piece = total >= 20 ? 20 : total >= 5 ? 5 : 1;
    total -= piece;
    Create(Npcs[i], NpcExpCrystal, x, y, DirLeft);
    Npcs[i].exp = piece;
  }
}

bool SpawnHeartDrop(int32_t x, int32_t y, int32_t amount) {
  if (!IsNpcTypeUsable(NpcHeartPickup)) return false;
  const int i = FreeSlotFrom(kSpawnedNpcFirstSlot);
  if (i < 0) return false;
  Create(Npcs[i], NpcHeartPickup, x, y, DirLeft);
  // A pickup carries its amount in exp, overwriting the value Create took from the type's row.
  Npcs[i].exp = amount;
  return true;
}

bool SpawnAmmoDrop(int32_t x, int32_t y, int32_t amount) {
  // A candidate per weapon with ammunition carried, in list order: 0 the missile, 1 the heavy.
  int32_t candidates[kWeaponSlotCount];
  int32_t n = 0;
  for (const WeaponSlot& w : WeaponList) {
    if (w.type == WeaponNone) break;
    if (w.type == WeaponMissile) candidates[n++] = 0;
    if (w.type == WeaponHeavyMissile) candidates[n++] = 1;
  }
  // Must come before the draw, which divides by n.
  if (n == 0) return false;
  // The range is a multiple of n, so each candidate owns ten of its values: with n = 2, the
  // numbers 1 to 20 hit index 0 and index 1 ten times each.
  const int32_t chosen = candidates[RandomRange(1, 10 * n) % n];
  if (!IsNpcTypeUsable(NpcAmmoPickup)) return false;
  const int i = FreeSlotFrom(kSpawnedNpcFirstSlot);
  if (i < 0) return false;
  Create(Npcs[i], NpcAmmoPickup, x, y, DirLeft);
  // For this pickup eventId holds the kind of ammunition, 0 or 1, rather than a script event.
  Npcs[i].eventId = chosen;
  Npcs[i].exp = amount;
  return true;
}

void ChangeNpcType(int32_t event, int32_t type, int32_t direction_code) {
  Retype(event, type, direction_code, false);
}

void ChangeNpcTypeInteractive(int32_t event, int32_t type, int32_t direction_code) {
  Retype(event, type, direction_code, true);
}

void SetNpcState(int32_t event, int32_t state, int32_t direction_code) {
  Npc* n = FindNpcByEvent(event);
  if (n == nullptr) return;
  // Only the state number changes; timers, counters and velocity carry on, unlike in Retype.
  n->state = state;
  ApplyDirectionCode(*n, direction_code);
}

void MoveNpc(int32_t event, int32_t x, int32_t y, int32_t direction_code) {
  Npc* n = FindNpcByEvent(event);
  if (n == nullptr) return;
  n->x = x;
  n->y = y;
  ApplyDirectionCode(*n, direction_code);
}

void DeleteNpcsByEvent(int32_t event) {
  for (Npc& n : Npcs) {
    if (!(n.status & NpcAlive) || n.eventId != event) continue;
    n.status = 0;
    SetFlag(n.flagId);
  }
}

void DeleteNpcsByType(int32_t type, bool with_effects) {
  for (Npc& n : Npcs) {
    if (!(n.status & NpcAlive) || n.type != type) continue;
    // The slot is free from here on, so a smoke puff may land in this very record. The flag,
    // sound, size and position are all read before the first puff is made.
    n.status = 0;
    SetFlag(n.flagId);
    if (!with_effects) continue;
    PlaySoundEffect(n.deathSound, SoundPlayOnce);
    const int32_t puffs = SmokePuffsWhenDeleted(n.size);
    if (puffs > 0) SpawnSmoke(n.x, n.y, n.viewBox.back, puffs);
  }
}

bool NpcWithEventExists(int32_t event) { return FindNpcByEvent(event) != nullptr; }

bool NpcOfTypeExists(int32_t type) {
  for (const Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.type == type) return true;
  }
  return false;
}

// `code` is a direction if it equals DirLeft or DirRight, otherwise an event number. If no live
// character has that event, the upward hop already set still happens, but direction and vx are
// left alone.
void HopPlayerAwayFromNpc(int32_t code) {
  Player& p = GamePlayer;
  p.status &= static_cast<uint8_t>(~StatusInspecting);
  p.vy = -0x200;
  // The player faces the side he is thrown from: facing left he hops right, and back.
  bool faces_left;
  if (code == DirLeft) {
    faces_left = true;
  } else if (code == DirRight) {
    faces_left = false;
  } else {
    const Npc* n = FindNpcByEvent(code);
    if (n == nullptr) return;
    // A character to the player's left makes him face left and fly right; at equal x he faces
    // right and flies left.
    faces_left = n->x < p.x;
  }
  p.direction = faces_left ? DirLeft : DirRight;
  p.vx = faces_left ? 0x200 : -0x200;
}

// Ignores status, unlike FindNpcByEvent, so the result may be a deleted character or one that
// never appeared.
Npc* FindNpcSlotByEvent(int32_t event) {
  for (Npc& n : Npcs) {
    if (n.eventId == event) return &n;
  }
  return nullptr;
}
