// What reading one command gives the interpreter, and the pieces of the reading loop the game
// commands share with it. Only the script engine's own files include this.
#pragma once

#include <cstdint>

enum ReadResult : int { ReadQuit = 0, ReadGoOn = 1, ReadRestart = 2, ReadStop = 3 };

// Counts a jump against the frame's bound, so no event can loop within one frame.
void CountScriptJump();
