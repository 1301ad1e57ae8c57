// Contact bits a body's map and character passes set in its hitFlags each frame, and its
// movement reads on the next. The player and the characters share the names.
#pragma once

#include <cstdint>

enum HitFlagBits : uint32_t {
  HitLeftWall = 0x1,
  HitCeiling = 0x2,
  HitRightWall = 0x4,
  HitFloor = 0x8,  // flat ground or a floor slope
  HitSlopeRisingRight = 0x10,
  HitSlopeRisingLeft = 0x20,
  HitWater = 0x100,
  HitSpike = 0x400,
  HitSpikeWater = 0x800,
  HitCurrentLeft = 0x1000,
  HitCurrentUp = 0x2000,
  HitCurrentRight = 0x4000,
  HitCurrentDown = 0x8000,
  // A floor-slope tile of that attribute (or its water form) lies among the tiles tested,
  // touched or not.
  NearSlope54 = 0x10000,
  NearSlope55 = 0x20000,
  NearSlope56 = 0x40000,
  NearSlope57 = 0x80000,
};

// Standing on something: flat ground or either kind of floor slope.
constexpr uint32_t kHitGround = HitFloor | HitSlopeRisingRight | HitSlopeRisingLeft;
constexpr uint32_t kHitCurrents = HitCurrentLeft | HitCurrentUp | HitCurrentRight | HitCurrentDown;
