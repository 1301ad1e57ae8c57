// GameStateFlags: what the action loop runs this frame. The script engine changes them; the
// frame loops read them. They are not the saved game flags.
#pragma once

#include <cstdint>

enum GameStateBits : int32_t {
  StateWorldUpdate = 0x1,    // the update pass runs
  StatePlayerControl = 0x2,  // the player obeys the keys; shooting, weapon switching, status
  StateEventRunning = 0x4,   // a script event runs: the inventory and map keys are ignored
  StateCredits = 0x8,        // the credits' update and drawing run
};

extern int32_t GameStateFlags;

// Frames of the opening and action loops: the play time; a loaded profile sets it.
extern int32_t ActionFrameCounter;
