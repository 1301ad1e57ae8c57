// The map screen, one pixel per tile of the current stage with its name and a blinking dot
// for the player, and the per-stage map flags that scripts set and test.
#pragma once

#include <cstdint>

// One byte per stage number, 0 or 1; saved with the game.
constexpr int kMapFlagCount = 128;
extern uint8_t MapFlags[kMapFlagCount];

void ClearMapFlags();
// Numbers outside the flags are ignored (and test as clear).
void SetMapFlag(int stage);
bool TestMapFlag(int stage);

// Paints row `row` of the map into the map canvas (surface 9), one pixel per tile in the
// colour of its attribute.
void DrawMapRow(int row);

// Runs the map screen over the game view captured in surface 10. (x, y) is the player's
// position in subpixels, for the dot. 0 ends the program, 1 closed, 2 restart.
int RunMapSystem(int32_t x, int32_t y);
