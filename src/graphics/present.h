// PresentFrame: pumps messages, paces the program to one frame every 17 ms, shows the back
// buffer and restores lost surfaces.
#pragma once

#include <cstdint>

constexpr uint32_t kFramePeriod = 17;
// Falling this far behind gives up catching up.
constexpr uint32_t kFrameResetLag = 100;

// False when the program must end.
bool PresentFrame();

// The message pump (the shell's); returns false when the quit message arrived.
void SetMessagePump(bool (*pump)());

// Owners of generated images redraw them after a loss, in this order.
enum RestoreHook : int { RestoreCreditsText = 0, RestoreMapName = 1, RestoreTextBox = 2 };
void SetRestoreHook(RestoreHook hook, void (*redraw)());

// The pacing's time stamp; starts at 0.
uint32_t LastFrameTime();
void ResetFramePacing();
