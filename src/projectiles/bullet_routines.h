// The bullet types' routines, one per type, in files by family (bullet_shots.cpp,
// bullet_fire.cpp, bullet_rockets.cpp, bullet_blades.cpp), and the steps most of them share.
// The dispatch table is in bullet_routines.cpp. Only the bullet module includes this.
#pragma once

#include <cstdint>

#include "projectiles/bullet.h"

using BulletRoutine = void (*)(Bullet& b);

// Runs the routine of b.type; a type outside the table does nothing.
void RunBulletRoutine(Bullet& b);

// ---- Shared steps ----

// age + 1; past the range the bullet is freed with a shot-flash caret. True when freed.
bool ExpireByRange(Bullet& b);
// The velocity `speed` along the bullet's direction, nothing across.
void SetSpeedAlong(Bullet& b, int32_t speed);
// Adds `amount` to the speed along the direction of travel (negative slows it).
void AddSpeedAlong(Bullet& b, int32_t amount);
void MoveBullet(Bullet& b);
inline bool TravelsHorizontally(const Bullet& b) { return b.direction == 0 || b.direction == 2; }
// True on the first frame (state 0), which it ends.
bool FirstBulletFrame(Bullet& b);
// Frees the bullet at once, without effects.
inline void FreeBullet(Bullet& b) { b.status = 0; }
// Bullet-trail characters and other characters a bullet leaves search from slot 256.
void SpawnFromBullet(int32_t npc_type, int32_t x, int32_t y, int32_t vx, int32_t vy,
                     int32_t direction);

// ---- bullet_shots.cpp ----
void ActWaveShot(Bullet& b);       // 1
void ActWaveShotLarge(Bullet& b);  // 2, 3
void ActBeam(Bullet& b);           // 4-6
void ActMachineGun(Bullet& b);     // 10-12
void ActStrike(Bullet& b);         // 24
void ActPierceShot(Bullet& b);     // 34-36, 43
void ActChargeShot(Bullet& b);     // 37-39
void ActChargeTrail(Bullet& b);    // 40-42
void ActScreenStrike(Bullet& b);   // 44
void ActStarTouch(Bullet& b);      // 45

// ---- bullet_fire.cpp ----
void ActFireball(Bullet& b);     // 7-9
void ActSmallBubble(Bullet& b);  // 19
void ActBubble(Bullet& b);       // 20
void ActHeldBubble(Bullet& b);   // 21
void ActSpine(Bullet& b);        // 22

// ---- bullet_rockets.cpp ----
void ActRocket(Bullet& b);  // 13-15, 28-30
void ActBlast(Bullet& b);   // 16-18, 31-33

// ---- bullet_blades.cpp ----
void ActSlash(Bullet& b);          // 23
void ActBlade(Bullet& b);          // 25, 26
void ActStickingBlade(Bullet& b);  // 27
