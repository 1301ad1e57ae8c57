// The saved window position "window.rect" in ExeFolder: left, top, right, bottom, show state,
// five little-endian int32.
#pragma once

constexpr int kWindowPlacementSize = 20;

// Moves the window to the saved rectangle, held to the size limits and pulled inside the work
// area, and shows it (maximised when saved so). A file shorter than 20 bytes counts as
// missing. False only when showing it maximised fails.
bool RestoreWindowPlacement(const char* name, bool resize);
bool SaveWindowPlacement(const char* name);
