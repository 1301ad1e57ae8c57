// What the people, companions and carried characters of the cast sheet share beyond
// npc/idioms.h: pictures by facing, blinking at a type's own odds, the bob of the player's
// walk, following a point half the distance a frame, and how a carried part treats a missing
// parent.
#pragma once

#include <cstdint>

#include "npc/idioms.h"

// The "slow two-frame loop" of people at rest (breathing, dozing, bouncing on the spot): each
// frame shows this many frames of play.
constexpr int32_t kSlowLoopTicks = 30;

// One person's cells: the same index facing left or right.
struct CastCells {
  Rect (*left)(int);
  Rect (*right)(int);
};
inline Rect CellFacing(const CastCells& cells, const Npc& n, int cell) {
  return n.direction == DirRight ? cells.right(cell) : cells.left(cell);
}

// Blinking as IdleAndBlink, at a type's own odds: in idle_state a draw of RandomRange (0,
// odds - 1) giving 10 shows blink_frame for `frames` frames in idle_state + 1. True when this
// frame ran the idle state.
bool IdleAndBlinkAt(Npc& n, int32_t idle_state, int32_t stand_frame, int32_t blink_frame,
                    int32_t odds, int32_t frames);

// How far down the player's walk puts what rides on him: 1 px on the stepping frames of his
// walk (animation frames 1, 3, 6 and 8, as his held weapon bobs), else 0.
int32_t PlayerWalkBob();

// Moves half the remaining distance towards (x, y) each frame.
inline void CloseHalfTheDistance(Npc& n, int32_t x, int32_t y) {
  n.x += (x - n.x) / 2;
  n.y += (y - n.y) / 2;
}

// The slot of a character of the array, so that a child spawned from it runs after it in the
// same pass and reads where it is now.
int32_t SlotOf(const Npc& n);

// What a carried part (a held gun, a mount's rider) does about its parent: one made without a
// parent (placed or spawned by a script) stays where it is; one whose parent has gone (freed,
// or its slot given to another character) is removed. True when it has a live parent to
// follow; false when it stays put or was removed (then status is 0).
bool FollowsLiveParent(Npc& n);
