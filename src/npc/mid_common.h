// Small helpers the routines of the middle regions' sheets share (act_moss.cpp, act_warren.cpp,
// act_gloom.cpp, act_current.cpp, act_shade.cpp, act_moon.cpp, act_orchard.cpp,
// act_copter.cpp, act_isle.cpp).
#pragma once

#include <cstdint>

#include "npc/npc.h"

// The stage sheet a type with two homes draws from on the current stage: surface 21 when the
// stage loads `first_home` as its first sheet, 22 when it loads `second_home` as its second,
// and `fallback` (the table's sheet) anywhere else. A fish of the channel that a boss also
// throws in its own arena is drawn there from the boss's sheet, at the same rectangles.
int32_t StageSheetOf(const char* first_home, const char* second_home, int32_t fallback);

// True once the character's centre is more than `margin_px` pixels beyond the left or right
// edge of the map (which runs from 8 px left of tile 0's centre to 8 px right of the last's).
bool BeyondMapSides(const Npc& n, int32_t margin_px);

// The velocity of a shot from (x, y) at the player: the angle towards him plus a spread drawn
// from -spread..spread (8-bit wrap), `times` the unit speed (512 for 1).
void AimAtPlayer(int32_t x, int32_t y, int32_t spread, int32_t times, int32_t* vx, int32_t* vy);

// Speed towards a point on one axis: `accel` towards it each frame (away from it when past),
// clamped to +-cap.
inline void SteerTowards(int32_t& speed, int32_t position, int32_t point, int32_t accel,
                         int32_t cap) {
  speed += position < point ? accel : -accel;
  if (speed > cap) speed = cap;
  if (speed < -cap) speed = -cap;
}

// Moves by the velocity, or by half of it while the character shakes from a hit.
inline void MoveHalfWhileShaking(Npc& n) {
  if (n.shake != 0) {
    n.x += n.vx / 2;
    n.y += n.vy / 2;
  } else {
    n.x += n.vx;
    n.y += n.vy;
  }
}

// The ambush fliers (8 on the Moss sheet, 210 on the Moon sheet): hidden until the player
// passes under them, then chasing him while they bob round their start height. They differ in
// the cap on the bob and in their pictures.
struct AmbushFlierPlan {
  int32_t bob_cap;
  Rect (*left)(int);
  Rect (*right)(int);
};
void ActAmbushFlierOf(Npc& n, const AmbushFlierPlan& plan);

// The picture for the facing: `left(frame)` facing left, `right(frame)` otherwise.
inline Rect ByFacing(const Npc& n, Rect (*left)(int), Rect (*right)(int), int32_t frame) {
  return n.direction == DirLeft ? left(frame) : right(frame);
}
