// Start-up, shutdown and the program-wide state of the shell.
#pragma once

#include <cstdint>

#include "input/settings.h"

// Menu commands of the window's menu strip.
enum MenuCommand : int { CommandQuit = 40001, CommandDebugSave = 40005, CommandMute = 40007 };

constexpr char kProgramName[] = "Marrowen";  // window title, class name and instance lock
constexpr char kWindowPlacementFile[] = "window.rect";

extern int FullScreen;     // the window was made for a full-screen mode
extern int WindowActive;   // focused and not minimised; starts at 0
extern int TrackMute[16];  // per music track; the mute dialog changes 0-7
extern Settings GameSettings;

// The whole program: ExitNormal (0) after a normal quit and when another copy runs;
// ExitFailure (1) when it could not run or a failure ended it (no display, data missing, a
// stage that cannot load).
int RunProgram();

// Called by PresentFrame and every wait loop; false when the quit message arrived.
bool PumpMessages();

// The window procedure: non-zero when the message was handled.
struct PlatMessage;
int WindowProcedure(const PlatMessage& message);
