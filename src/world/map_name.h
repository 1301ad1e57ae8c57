// The stage's display name: painted once on its own surface when the stage loads, shown in
// the middle of the view for 161 frames when a script asks, and above the map screen.
#pragma once

// Names longer than this are cut.
constexpr int kMapNameLength = 31;

// Stops any showing, stores the name and paints it on the map-name surface. The name "u"
// stands for a longer built-in one.
void SetMapName(const char* name);
const char* GetMapName();
// Shows the name from the next DrawMapName on.
void ShowMapName();
// Every frame after the script step. In the map screen the name sits in a black strip at the
// top; otherwise it is drawn in mid-view while shown and stops after 161 frames.
void DrawMapName(bool in_map_system);
// Repaints the stored name after the surfaces were lost.
void RedrawMapName();
