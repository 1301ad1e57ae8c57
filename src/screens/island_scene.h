// The falling-island scene a script command plays: an island sinks past a window of sky.
#pragma once

// kind 0 falls all the way; kind 1 slows down and settles. 0 quit, 1 finished, 2 restart.
int RunIslandScene(int kind);
