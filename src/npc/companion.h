// What the companion fighter (type 180) tells the gun in its hands (types 181 and 182): the gun
// reads these from its parent every frame.
#pragma once

#include <cstdint>

#include "npc/npc.h"

// The companion's counter2 becoming this starts a burst of the gun.
constexpr int32_t kCompanionFireSignal = 10;
// The companion's animation frames are numbered as the player's: from this one to the last
// looking-up frame it looks up, and the gun is aimed up with it.
constexpr int32_t kCompanionFirstLookUpFrame = 5;
constexpr int32_t kCompanionLastLookUpFrame = 9;

inline bool CompanionLooksUp(const Npc& companion) {
  return companion.animFrame >= kCompanionFirstLookUpFrame &&
         companion.animFrame <= kCompanionLastLookUpFrame;
}
