// The game between start-up and shutdown: the shared data and the three top-level loops.
#pragma once

#include <cstdint>

enum GameMode : int { ModeQuit = 0, ModeOpening = 1, ModeTitle = 2, ModeAction = 3 };

// The mode whose loop is running (ModeQuit outside RunGame).
extern int CurrentGameMode;
// Title cursor: 0 new game, 1 continue.
extern int ContinueSelected;

// False only when the shared data could not be loaded (after telling the player).
bool RunGame();
// For the runner and tests: the next RunGame begins in the action mode with continue chosen,
// so the profile of slot 1 is loaded as the title's Continue would, instead of playing the
// opening and the title first. Used by one RunGame.
void ContinueAtStart();
bool LoadSharedData();
int RunOpening();
int RunTitle();
int RunAction();
// 0 backed out, 1 a slot was chosen.
int RunSaveSlotScreen();
