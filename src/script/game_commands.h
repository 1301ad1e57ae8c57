// The commands through which events act on the rest of the game: life and the weapon list,
// the player, the camera, the characters, tiles, sound and music, fades, stage changes and the
// sub-screens.
#pragma once

#include <cstdint>

// Runs the command `id` whose arguments are `arg`, standing at `at`, the next one at `next`.
// Sets *handled to false when `id` is not one of these commands. Returns a ReadResult.
int RunGameCommand(int id, const int32_t* arg, int32_t at, int32_t next, bool* handled);
