// The real game on the headless backend for fuzz targets that play: started once per process
// (display at 1x, shared sheets, font, character table, script and map buffers, as the
// program's start-up makes them, and no sound device), then reused by every input, each of
// which runs a game mode for a bounded number of frames with scripted keys.
//
// The game reads a home folder of its own whose data folder mirrors the built one through links,
// so a target can put fuzzed files in place of the real ones (WriteGameFile) and the built
// folder is never touched.
#pragma once

#include <cstddef>
#include <cstdint>

// Once per process; later calls return the first answer. False when the built data folder
// (build/game/data beside the fuzz targets) or the game's start-up fails.
bool StartFuzzGame();

// Replaces a file of the home's data folder ("stage\\Start.pxm") with these bytes; null data
// removes it.
bool WriteGameFile(const char* relative, const uint8_t* data, size_t size);

// Keys for the next run of `frames` frames: byte i holds the keys of frames 8i to 8i + 7, one
// bit each (Left, Right, Up, Down, Z, X, Q, W); 0xFF instead presses Escape, and 0xFE F1.
// Frames past the bytes hold nothing; bytes past the run's frames are not scheduled.
void ScheduleFuzzKeys(const uint8_t* keys, size_t size, int frames);

// Runs a mode of play (RunAction, for example) from a fresh start until it returns or `frames`
// frames have been presented, whichever comes first, and returns what it returned. A run
// starts silent, from the random generator's first state, with no keys held and no skip flags,
// and the mode's own set-up clears the rest of play (what it reads to choose, such as
// ContinueSelected, the target sets); afterwards its keys, messages and dialogs are forgotten.
// So an input plays the same whatever ran before it, and a crash found in a long run
// reproduces on its own. A run that shows a message box and leaves error.log as it was traps:
// every failure the player is told of must be written down too.
int RunFuzzGame(int (*mode)(), int frames);

// Traps (a crash the fuzzer reports) when the condition is false.
void FuzzCheck(bool condition);
