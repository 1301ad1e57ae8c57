// The boss fights played by mwplaybot --arena STAGE: a direct start on the arena with the
// weapons and life the world gives by then, a bot that fights the boss there by the game's own
// state until the end of its defeat event, and the recording of what it pressed. The
// recording's first line is the runner's command that replays it ("# mwrun --start ...").
#pragma once

#include <string>

// The stages that have a recorded fight, first to last.
const int* ArenaStages(int* count);
// Asks for the arena's direct start and hooks its bot to the headless backend; false when the
// stage has no fight. The caller then runs the program.
bool StartArenaBot(int stage);
// After the run: whether the bot reached the end of the defeat, what it pressed, and where it
// stood when it stopped.
bool ArenaBotDone();
std::string ArenaRecording();
std::string ArenaBotWhere();
