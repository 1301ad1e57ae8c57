// The few sheets the game loads at start-up, as small fixtures made in code, so the modes run
// in tests without the real content.
#pragma once

#include "support/test_home.h"

// Writes every shared sheet into home's data folder at its smallest working size. Each sheet
// is filled with a colour of its own (slot number in the blue channel, 0x40 in red) so a test
// can tell from a frame what was drawn; the fade sheet's frame f is solid from row 15 - f on.
void WriteSharedSheets(const TestHome& home);
// The colour a sheet written by WriteSharedSheets is filled with.
unsigned SheetColour(int slot);
