// The per-frame step of the script engine: the current mode's wait, and while reading, the
// commands and text up to the first one that ends the frame's reading.
#pragma once

#include <cstdint>

// Work one frame's reading may do: line ends and commands, and of them event jumps (each a
// scan of the text). A script that reaches either limit (one that jumps to itself without
// stopping, say) goes on reading in the next frame, so no script can hold a frame for ever.
// Scripts written for the game stay far below both.
constexpr int kScriptStepsPerFrame = 1000;
constexpr int kScriptJumpsPerFrame = 16;

// Runs the interpreter for one frame: 0 end the program (an unknown command), 2 restart from
// the opening (<ESC), 1 carry on.
int UpdateScript();

// Commands and line ends read in the last frame (for tests and benchmarks).
int ScriptStepsLastFrame();
