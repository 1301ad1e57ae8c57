// The characters of the current stage: the one record layout every character and boss part
// uses, the array of 512 characters and the 20 boss parts, and the operations that create, run,
// draw, kill and remove them, including those the script commands call.
//
// Positions and extents are subpixels (512 to a pixel); velocities are subpixels per frame.
// Nothing here allocates: the arrays are fixed and the entity file is read into a fixed buffer.
#pragma once

#include <cstdint>

#include "common/error_log.h"
#include "common/hit_flags.h"
#include "common/types.h"
#include "content/npc_types.h"
#include "npc/npc_table_file.h"

enum NpcStatusBits : uint8_t {
  NpcChargeToBody = 0x10,  // boss parts only: damage to this part is charged to part 0
  NpcDeathPending = 0x08,  // the bullet pass kills it with its drops
  NpcAlive = 0x80,
};

// Extents from the centre. Front is the side the character faces.
struct NpcBox {
  int32_t front;
  int32_t top;
  int32_t back;
  int32_t bottom;
};

struct Npc {
  uint8_t status;     // NpcStatusBits; 0 is a free slot
  uint32_t hitFlags;  // HitFlagBits from the last map pass
  int32_t x;
  int32_t y;
  int32_t vx;
  int32_t vy;
  int32_t vx2;  // free for the behaviour
  int32_t vy2;
  int32_t targetX;  // free for the behaviour: a home or target point
  int32_t targetY;
  int32_t type;     // 0-360: the behaviour routine and the type table row
  int32_t flagId;   // game flag set at death, tested at placement
  int32_t eventId;  // script event; also the key scripts find characters by
  int32_t surface;  // SurfaceId of the sprite sheet
  int32_t hurtSound;
  int32_t deathSound;
  int32_t life;
  int32_t exp;        // released at death; what a pick-up gives
  int32_t size;       // 0-3: smoke at death, and the map pass's neighbourhood at 3
  int32_t direction;  // 0 left, 2 right; some types use other values of their own
  uint16_t traits;    // NpcTrait bits
  Rect spriteRect;    // on `surface`; all zero draws nothing
  int32_t animTimer;
  int32_t animFrame;
  int32_t counter1;
  int32_t counter2;
  int32_t state;  // 0 on creation: the behaviour's first run initialises
  int32_t stateTimer;
  NpcBox hitBox;
  NpcBox viewBox;
  uint8_t shake;        // frames of hurt shake left
  int32_t damageTally;  // damage since the last floating number, as a negative sum
  int32_t contactDamage;
  Npc* parent;  // the character or boss part this one belongs to, or null
  // Which life of its slot this record is: a new number each time a character is created in a
  // slot (spawned, placed, or replaced by a death marker), kept when it is retyped.
  uint32_t generation;
  // The parent's generation when it became the parent, so a child can tell its own parent from
  // a later occupant of the parent's slot (ParentAlive in npc/idioms.h).
  uint32_t parentGeneration;
};

constexpr int kNpcCount = 512;
constexpr int kBossPartCount = 20;
// The entity file fills slots from 170 in file order; drops, smoke and script-spawned
// characters search from 256. A search never wraps around.
constexpr int kPlacedNpcFirstSlot = 170;
constexpr int kSpawnedNpcFirstSlot = 256;

extern Npc Npcs[kNpcCount];
extern Npc Boss[kBossPartCount];

// ---- Creation and removal ----

// Every slot free. When the opening and the action mode start.
void ClearNpcs();
// Replaces every character with the stage's placed ones (path relative to the data folder, as
// "stage\\Cabin1.pxe"). False, with the array untouched, when the file cannot be opened, its tag
// is wrong or it ends before the rows it declares. Rows beyond the 342 slots from 170 are
// dropped; a row whose type has no routine or table row leaves its slot free. *error (when
// given) says why a load failed.
bool LoadEntityFile(const char* path, FileError* error = nullptr);
// A new character in the first free slot at or after start_index (a start below 0 searches
// from 0); nothing, and null, when no slot up to the last is free or the type is unknown. With
// a parent, the parent's generation is remembered with it.
Npc* SpawnNpc(int32_t type, int32_t x, int32_t y, int32_t vx, int32_t vy, int32_t direction,
              Npc* parent, int32_t start_index);
// Gives a record just made in a slot (or a boss part brought to life) a generation no earlier
// record had.
void NewNpcGeneration(Npc* npc);
// Type 3 in place: keeps the position, draws nothing and frees itself after 100 frames.
void ReplaceWithDeathMarker(Npc* npc);
// True when `type` has both a routine and a row in the loaded table.
bool IsNpcTypeUsable(int32_t type);

// ---- The frame's passes ----

// Runs the behaviour of every live character in slot order.
void ActNpcs();
// Draws every live character for the camera at (camera_x, camera_y), subpixels.
void DrawNpcs(int32_t camera_x, int32_t camera_y);
// Draws one character (or boss part) from `surface`, the camera in pixels: shaking a pixel
// either way while it shakes, otherwise showing its pending damage number; nothing for an
// empty picture.
void DrawNpcAt(Npc& n, int32_t cam_x, int32_t cam_y, int surface);
// Pushes characters out of the map and refreshes their hitFlags.
void CollideNpcsWithMap();
// The same for the boss parts.
void CollideBossWithMap();

// ---- Death and drops ----

// The death sound, smoke by size, the drops for its exp, its flag; then, with trait 0x8000, its
// pending damage number and (when leave_marker) a death marker; otherwise the slot is freed.
void KillNpc(Npc* npc, bool leave_marker);
// `count` puffs (type 4) within radius (subpixels) of (x, y) and a blast caret at the point.
void SpawnSmoke(int32_t x, int32_t y, int32_t radius, int32_t count);
// The same with rising puffs.
void SpawnRisingSmoke(int32_t x, int32_t y, int32_t radius, int32_t count);
// Crystals worth 20, 5 and 1 making up `total`, until the slots run out.
void SpawnExpDrop(int32_t x, int32_t y, int32_t total);
bool SpawnHeartDrop(int32_t x, int32_t y, int32_t amount);
// An ammunition pick-up for a weapon with ammunition the player carries; false without one.
bool SpawnAmmoDrop(int32_t x, int32_t y, int32_t amount);

// ---- What the script commands ask ----
//
// Direction codes of the commands that retype, set the state of or move a character: 5 keeps
// its direction, 4 faces the player, anything else is stored.
constexpr int32_t kNpcKeepDirection = 5;
constexpr int32_t kNpcFacePlayer = 4;

void ChangeNpcType(int32_t event, int32_t type, int32_t direction_code);
void ChangeNpcTypeInteractive(int32_t event, int32_t type, int32_t direction_code);
void SetNpcState(int32_t event, int32_t state, int32_t direction_code);
void MoveNpc(int32_t event, int32_t x, int32_t y, int32_t direction_code);
void DeleteNpcsByEvent(int32_t event);
void DeleteNpcsByType(int32_t type, bool with_effects);
bool NpcWithEventExists(int32_t event);
bool NpcOfTypeExists(int32_t type);
// Throws the player back from a side (0, 2) or from the first character with that event.
void HopPlayerAwayFromNpc(int32_t code);
// The first live character whose eventId is `event`; null when none is (a routine that looks
// for its target by event then does nothing that frame).
Npc* FindNpcByEvent(int32_t event);
// The first of the 512 slots, used or not, whose eventId is `event`; null when none is.
Npc* FindNpcSlotByEvent(int32_t event);
