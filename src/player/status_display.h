// The status display drawn over play: the life bar, the selected weapon's ammunition, level and
// experience, the air meter, the strip of weapon icons and the play timer. Positions are screen
// pixels; every picture is on the TextBox sheet except the icons (GUI\ArmsImg).
#pragma once

#include <cstdint>

// Free-running; advanced only on frames the experience bar flashes.
extern uint8_t ExpFlashCounter;
// Frames counted by the play timer (50 to a shown second), at most kTimerLimit.
extern int32_t TimerCounter;

constexpr int32_t kTimerLimit = 300000;  // shows 100:00.0

// The frame, the drained part and the life over it at (16, 40), and the number shown. With
// blink the whole bar disappears on the player's blink frames. The drained part follows the
// life down 30 frames after a hit, a point a frame; healing shows at once.
void DrawLifeBar(bool blink);
// Ammunition (or the dashes of unlimited), level and experience of the selected weapon, offset
// by the strip's slide, which it moves 2 pixels a frame toward rest. With blink the lower half
// disappears on the player's blink frames.
void DrawWeaponStatus(bool blink);
// The air left under water, without the air tank, while the meter is shown.
void DrawAirMeter(int x, int y);
// The icons of the carried weapons: the selected one at x = 16, the others from x = 80.
void DrawWeaponStrip();
// The play time with the timer equipment: counts a frame while the player has control, up to
// kTimerLimit, and draws minutes, seconds and tenths. Without it the count returns to 0.
void DrawTimer(int x, int y);
