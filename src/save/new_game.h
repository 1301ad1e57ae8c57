// A new game: the fixed starting state, entered at stage 13, event 200, tile (10, 8).
#pragma once

// False when the start stage cannot be entered (after telling the player).
bool StartNewGame();
