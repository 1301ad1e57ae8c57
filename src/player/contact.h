// The player against the characters and boss parts: solid bodies he stands on or is pushed by,
// pick-ups, events started by touch or inspection, and contact damage. Also his life, the damage
// routine with its invulnerability, knock-back and death, and the experience the selected weapon
// gains and loses.
#pragma once

#include <cstdint>

// The character passes, right after CollidePlayerWithMap and before the characters' map pass.
// Nothing happens while the player is inactive or hidden.
void CollidePlayerWithNpcs();
void CollidePlayerWithBoss();

// Hurts the player by the low 16 bits of `amount`, unless he is still invulnerable from the
// last hurt: 128 frames of invulnerability, a knock upwards (not in free flight), a star less,
// the selected weapon's experience (and perhaps a level) lost, a floating number; at no life
// left he dies in smoke and event 40 starts.
void DamagePlayer(int32_t amount);
// Heals up to the maximum.
void AddLife(int32_t amount);
// Raises the maximum (at most 232) and the life by the same amount, the life without a cap.
void AddMaxLife(int32_t amount);

// Experience for the selected weapon, with the level rises it brings. Without a weapon nothing
// is gained.
void AddWeaponExperience(int32_t amount);
// Ammunition for the first missile weapon carried (the heavy one if there is no other).
void AddMissileAmmo(int32_t amount);
// The selected weapon back to level 1 with no experience.
void ResetSelectedWeaponLevel();
// True when the selected weapon is at level 3 with its experience full.
bool IsSelectedWeaponAtMax();
// Every slot back to level 1 with no experience.
void ResetAllWeaponLevels();

// The most life the player can have.
constexpr int32_t kMaxLifeLimit = 232;
// Frames of invulnerability after a hurt.
constexpr uint8_t kHurtFrames = 128;
// Event the player's death starts.
constexpr int32_t kDeathEvent = 40;
