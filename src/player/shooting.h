// Shooting: once a frame, while the player has control, the selected weapon fires by its own
// rule (a shot on each new press of the shoot key, automatic fire while it is held, or charging
// while held and firing on release), spawning bullets and their muzzle flashes.
#pragma once

#include <cstdint>

// The shooting timers: zero when the program starts and kept for the whole run.
extern int32_t EmptyNoticeTimer;  // frames before the empty caret may show again
extern int32_t ChargeFrames;      // frames the charge beam has been held
extern int32_t MachineGunRefill;  // refill ticks while the machine gun rests
extern int32_t BubbleRefill1;     // the bubble gun's, at level 1
extern int32_t BubbleRefill23;    // and at levels 2-3
extern int32_t ChargeFullLatch;   // 1 once the full-charge sound has played
extern int32_t TapCooldown;       // frames before another new press of the shoot key counts

// Frames a new press of the shoot key keeps the next one from counting.
constexpr int32_t kTapCooldownFrames = 4;

// In the action update pass, after the bullets' collision passes and before they move.
void ShootWeapon();
// The timers as a fresh process has them.
void ResetShootingTimers();
