// A file dropped on the window: during play it is loaded as a saved game at the start of the
// next action frame; at any other time, or when it is not a saved game, the player is told and
// nothing changes.
#pragma once

// The window procedure's part: remembers the file (or refuses it outside play).
void OnFileDropped(int drop_id);
// Forgets a remembered file (the action mode starts without one).
void ForgetDroppedFile();
// The action loop's part, at the start of a frame: loads the remembered file, if any. False
// when the game cannot go on (the fallback new game failed to enter its stage).
bool LoadDroppedProfile();
