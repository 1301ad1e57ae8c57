// The frames-per-second display, drawn by every loop just before it presents.
#pragma once

// Set when the marker file "fps" exists (at window creation).
extern int ShowFps;

// Counts calls per second of ticks; draws the last second's count at (280, 8) when ShowFps.
void DrawFps();
// Forgets the count, so a new run starts measuring afresh.
void ResetFps();
