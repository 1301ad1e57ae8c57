// How the program ends, for launchers and scripts: 0 after a normal quit, 1 after a failure
// that ended it (its data missing, no display, a stage that cannot load).
#pragma once

enum ExitStatus : int { ExitNormal = 0, ExitFailure = 1 };

// A failure that ends the program was reported to the player.
void MarkProgramFailed();
bool ProgramFailed();
// At start-up: a run in the same process (tests, the runner) begins without the last one's.
void ClearProgramFailed();
