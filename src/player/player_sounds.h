// The sound effects the player's movement, animation and collision play, by slot number.
#pragma once

enum PlayerSound : int {
  SoundHeadBump = 3,
  SoundJump = 15,
  SoundLanding = 23,  // a landing faster than 0x400
  SoundFootstep = 24,
  SoundSplash = 56,
  SoundBoosterExhaust = 113,
};
