// The state that play builds up in the world, and the one place that clears it.
#pragma once

// Clears every play global: the 512 characters, the 20 boss parts and the boss life bar, the
// values the character types share (SharedTargetPoint, CompanionTargetPoint with its timer,
// DefeatedMinionCount), the carets, the damage numbers and the water level; the stars are put
// back round the player. What it leaves alone is the game being played (the player's record,
// weapons, flags), which a new game sets and a profile load replaces, and the screen's fade
// and flash, which each mode sets up itself.
//
// Called when the opening and the action mode start, by the new game, by the profile load
// (once the file has been read and accepted, so a refused file changes nothing) and by the
// test fixtures. Drawing no random number, it leaves the game's random sequence alone.
void ResetPlayState();
