// The idioms the behaviour routines share, so that a routine reads as its catalogue line:
// units, clamping, gravity, facing, proximity boxes, range gating, turning at walls, the
// animation step, blinking, pulls towards a point, walking, hopping, smoke, children and their
// parents, and the person driver the people's types share. (A character found by its event:
// FindNpcByEvent in npc/npc.h, null when there is none.)
//
// Everything here works on the Npc record the routine is given and on the player's record;
// the small ones are inline because every routine runs them every frame.
#pragma once

#include <cstdint>

#include "common/random.h"
#include "common/types.h"
#include "npc/npc.h"
#include "player/player.h"

// ---- Units ----

constexpr int32_t kPx = kSubpixelsPerPixel;   // subpixels to a pixel
constexpr int32_t kTile = kSubpixelsPerTile;  // subpixels to a tile (16 px)
// The usual cap on a speed: a fall that reaches 1536 becomes 1535.
constexpr int32_t kSpeedCap = 0x5FF;
// The picture of a hidden character: an all-zero rectangle draws nothing.
constexpr Rect kNoPicture = {0, 0, 0, 0};

constexpr int32_t Pixels(int32_t px) { return px * kPx; }
constexpr int32_t Tiles(int32_t tiles) { return tiles * kTile; }

// v limited to -limit..limit.
constexpr int32_t Clamp(int32_t v, int32_t limit) {
  return v > limit ? limit : v < -limit ? -limit : v;
}
// Both speeds limited: vx to +-cap_x, vy to +-cap_y.
inline void ClampSpeed(Npc& n, int32_t cap_x, int32_t cap_y) {
  n.vx = Clamp(n.vx, cap_x);
  n.vy = Clamp(n.vy, cap_y);
}

// ---- Movement ----

// vy += gravity, the fall capped at 1535.
inline void ApplyGravity(Npc& n, int32_t gravity) {
  n.vy += gravity;
  if (n.vy > kSpeedCap) n.vy = kSpeedCap;
}
// Adds the velocity to the position.
inline void MoveByVelocity(Npc& n) {
  n.x += n.vx;
  n.y += n.vy;
}
// True once the character is below the map's last row (which ends 8 px below its centre):
// what leaves through the bottom of the map is gone.
bool BelowMap(const Npc& n);

// True for the tile attributes that stop characters (0x03-0x05, 0x41, 0x43, 0x44, 0x61, 0x64).
bool SolidToCharacters(uint8_t attribute);
// Gravity with the cap, then the move: what a fixture that only falls does each frame.
inline void Fall(Npc& n, int32_t gravity) {
  ApplyGravity(n, gravity);
  MoveByVelocity(n);
}

// ---- Facing ----

// direction 0 when the player is left of the character, else 2.
inline void FacePlayer(Npc& n) { n.direction = GamePlayer.x < n.x ? DirLeft : DirRight; }
// -1 facing left, +1 facing right: speed along the facing is FacingSign(n) * speed.
inline int32_t FacingSign(const Npc& n) { return n.direction == DirLeft ? -1 : 1; }
inline void TurnAround(Npc& n) { n.direction = n.direction == DirLeft ? DirRight : DirLeft; }
// Facing left against a wall on its left, or right against one on its right (last frame's map
// pass).
inline bool FacingWall(const Npc& n) {
  return n.direction == DirLeft ? (n.hitFlags & HitLeftWall) != 0
                                : (n.hitFlags & HitRightWall) != 0;
}
// Turns round when facing a wall; true when it did.
inline bool TurnAtWall(Npc& n) {
  if (!FacingWall(n)) return false;
  TurnAround(n);
  return true;
}
// Walks along its facing at `speed`, turning round first when it faces a wall.
inline void WalkAndTurn(Npc& n, int32_t speed) {
  TurnAtWall(n);
  n.vx = FacingSign(n) * speed;
}

// ---- The player's place ----

// The player's centre strictly inside the box reaching the given pixels left, right, above
// and below the character's centre.
inline bool PlayerWithin(const Npc& n, int32_t left, int32_t right, int32_t above, int32_t below) {
  const int32_t px = GamePlayer.x, py = GamePlayer.y;
  return px > n.x - left * kPx && px < n.x + right * kPx && py > n.y - above * kPx &&
         py < n.y + below * kPx;
}
// The same box reaching `across` pixels either side and `up_down` above and below.
inline bool PlayerNear(const Npc& n, int32_t across, int32_t up_down) {
  return PlayerWithin(n, across, across, up_down, up_down);
}
// Range gating: several enemies do nothing while the player is 320 px across or 240 px up or
// down from them or farther.
inline bool PlayerInRange(const Npc& n) { return PlayerNear(n, 320, 240); }

// ---- Animation ----

// The animation step: animTimer counts up and, when it passes ticks - 1, restarts and the
// frame advances; past `last` the frame returns to `first`. A frame shows for `ticks` frames.
inline void Animate(Npc& n, int32_t ticks, int32_t first, int32_t last) {
  if (++n.animTimer > ticks - 1) {
    n.animTimer = 0;
    ++n.animFrame;
  }
  if (n.animFrame > last || n.animFrame < first) n.animFrame = first;
}
// Shows `frames` frames of `ticks` ticks each from the first run, then frees the character;
// false once it is gone (the caller then draws nothing).
bool AnimateOnceThenVanish(Npc& n, int32_t frames, int32_t ticks);

// Blinking: in the idle state a 1-in-121 draw each frame (RandomRange (0, 120) gives 10)
// shows blink_frame for 8 frames in state idle_state + 1, then back to idle_state with
// stand_frame. Call it every frame in either state; true when this frame ran the idle state
// (a blink may just have begun), false while a blink runs or in any other state.
bool IdleAndBlink(Npc& n, int32_t idle_state, int32_t stand_frame, int32_t blink_frame);

// ---- Pulls ----

// Pull p, cap c round a home height: vy gains p above targetY (y < targetY), loses p below
// it, is left alone level with it, then is clamped to +-c.
inline void PullTowardsHeight(Npc& n, int32_t p, int32_t c) {
  if (n.y < n.targetY) {
    n.vy += p;
  } else if (n.y > n.targetY) {
    n.vy -= p;
  }
  n.vy = Clamp(n.vy, c);
}
// Pull p/q on one axis: the speed gains p while the position is before the point (a smaller
// coordinate), then loses q in every case, and is clamped to +-cap. With p = 2q it moves by
// +q before the point and by -q level with it or beyond.
inline void PullTowards(int32_t& speed, int32_t position, int32_t point, int32_t p, int32_t q,
                        int32_t cap) {
  if (position < point) speed += p;
  speed -= q;
  speed = Clamp(speed, cap);
}

// ---- Hops and smoke ----

// A jump: vy as given, vx `across` along the facing.
inline void Hop(Npc& n, int32_t vy, int32_t across) {
  n.vy = vy;
  n.vx = FacingSign(n) * across;
}
// `count` smoke puffs (type 4, direction 0) within 12 px of the centre; each picks its own
// flight.
void PuffSmoke(const Npc& n, int32_t count);
// Fixtures and items created facing right (a script bringing them in) hop up (vy -512) out of
// four puffs of smoke; true when this one does.
bool HopIn(Npc& n);

// ---- Children and parents ----

// A new character whose parent is `parent`, remembered with the parent's generation so that
// ParentAlive can tell when the parent's slot was freed or given to another character. Null
// when no slot at or after start_index is free: the spawn is dropped.
inline Npc* SpawnChild(int32_t type, int32_t x, int32_t y, int32_t vx, int32_t vy,
                       int32_t direction, Npc* parent, int32_t start_index) {
  return SpawnNpc(type, x, y, vx, vy, direction, parent, start_index);
}
// Makes `parent` the parent of an existing character (a rider picking its mount); null for
// none. Routines set parents only through here or SpawnChild, never by writing `parent`.
inline void SetParent(Npc& child, Npc* parent) {
  child.parent = parent;
  child.parentGeneration = parent != nullptr ? parent->generation : 0;
}
// True while the character that made (or was chosen as) the parent is still live in its slot:
// false with no parent, once the parent's slot is free, and once the slot holds another
// character (also a death marker left in its place). A child whose parent is gone ends as its
// line says instead of following a stranger.
inline bool ParentAlive(const Npc& child) {
  const Npc* p = child.parent;
  return p != nullptr && (p->status & NpcAlive) != 0 && p->generation == child.parentGeneration;
}

// ---- Wind stages ----

// True on a wind stage (background kinds 5 and 6), where drops drift to the left.
bool OnWindStage();
// The drift of drops on a wind stage: thrown right at first (vy within +-first_vy_spread), then
// pushed left, bounced off a left wall, a ceiling and the floor. False, with the slot freed,
// once the drop is left of 80 pixels. The caller moves it.
bool DriftOnWind(Npc& n, int32_t first_vy_spread);

// ---- The person driver ----

// What a person's animFrame means: 0 standing, 1 blinking, from 2 the steps of a walk.
constexpr int32_t kPersonStandFrame = 0;
constexpr int32_t kPersonBlinkFrame = 1;
constexpr int32_t kPersonFirstStepFrame = 2;

// A person's pictures: cells by facing, where the blink is (a cell, or a picture of its own),
// and the walking cells. A walk of more steps than the art has cells cycles the cells.
struct PersonArt {
  Rect (*left)(int);
  Rect (*right)(int);
  int blink_cell;  // -1: the blink pictures below
  Rect blink_left;
  Rect blink_right;
  int first_walk_cell;
  int walk_cells;  // 0: it never walks
};

// How a type of person behaves; the states are the ones its scripts set. Any other state holds
// the standing picture still.
struct PersonPlan {
  int32_t walk_state;  // sets off walking and moves to the next state, which walks; 0: none
  int32_t walk_steps;  // frames of the walk, 4 ticks each
  bool faces_player;   // while idle, turns to a player within 32 px
  int32_t gravity;     // 0: none
};

// Stands about blinking (state 1, the blink in state 2), turning to the player when the plan
// says so; walks at 512 along its facing when its script sets the plan's walk state.
void ActPerson(Npc& n, const PersonArt& art, const PersonPlan& plan);

// ---- Home sheets ----

// A type whose sheet some stages load as their first character sheet and others as their second
// draws from the slot the current stage gives that sheet: surface 21 when the stage's first
// sheet is `sheet` (or `other`), 22 when its second is; otherwise it keeps the surface its row
// gave it. Called on a character's first frame.
void UseHomeSheet(Npc& n, const char* sheet, const char* other = nullptr);
