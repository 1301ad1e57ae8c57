// Bullets: the player's projectiles (and the few that characters and the stars fire), 64 of
// them in one pool. Each has a type 1-45 whose row of BulletTypeInfo gives its damage, hit
// count, range, property bits and boxes, and whose routine moves and draws it. Each frame the
// collision passes (bullet_map.cpp, bullet_hits.cpp) run first, then the weapons may add
// bullets, then ActBullets moves them; DrawBullets draws them from the Bullet sheet (17).
//
// A bullet of type b belongs to weapon code (b + 2) / 3: the weapon that fires it, or for 6, 8,
// 11 and 14 a group that characters count (the missile blasts, the bubble spines, the heavy
// blasts, the charge beam's trail).
#pragma once

#include <cstdint>

#include "common/types.h"

constexpr int kBulletCount = 64;
constexpr int kBulletTypeCount = 46;  // row 0 is empty; types 1-45
constexpr uint32_t kBulletLive = 0x80;

enum BulletBits : uint32_t {
  BulletIgnoreMap = 0x04,       // meets no tile at all
  BulletPushedOut = 0x08,       // pushed out of walls and slopes instead of vanishing
  BulletPassesBlockers = 0x10,  // goes through characters that block bullets
  BulletBreaksBlocks = 0x20,    // breaks breakable blocks and is used up by them
  BulletPiercesBlocks = 0x40,   // breaks breakable blocks and goes on
};

// Contact bits the map pass leaves in hitFlags (the low four as the player's walls).
enum BulletHitBits : uint32_t {
  BulletHitLeft = 0x1,
  BulletHitCeiling = 0x2,
  BulletHitRight = 0x4,
  BulletHitFloor = 0x8,
  BulletHitFloorSlopeRight = 0x10,   // floor slopes 0x56 and 0x57
  BulletHitFloorSlopeLeft = 0x20,    // floor slopes 0x54 and 0x55
  BulletHitCeilingSlopeDown = 0x40,  // ceiling slopes 0x52 and 0x53
  BulletHitCeilingSlopeUp = 0x80,    // ceiling slopes 0x50 and 0x51
  BulletHitSolid = 0x200,            // overlapping a solid tile
};

// Bullet types the rest of the game names.
enum BulletType : int32_t {
  BulletBeamLevel3 = 6,        // also fired by the companion's second gun
  BulletGunLevel3 = 12,        // also fired by the companion's gun
  BulletCharacterPierce = 43,  // the pet's shot
  BulletStarTouch = 45,        // the orbiting stars' one-frame strike
};

struct BulletTypeInfo {
  int8_t damage;  // -1: hits nothing
  int8_t hits;
  int32_t range;  // frames
  uint32_t bits;  // BulletBits
  // Half-sizes and the view box in pixels; multiplied by 512 when a bullet is made.
  int32_t enemyHalfW, enemyHalfH;
  int32_t blockHalfW, blockHalfH;
  int32_t viewLeft, viewTop, viewRight, viewBottom;
};

struct BulletViewBox {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

struct Bullet {
  uint32_t hitFlags;  // BulletHitBits from this frame's map pass
  int32_t type;
  uint32_t bits;    // BulletBits, from the table, changeable
  uint32_t status;  // kBulletLive, or 0 for a free slot
  int32_t x;        // centre, subpixels
  int32_t y;
  int32_t vx;
  int32_t vy;
  int32_t targetX;  // a remembered coordinate (rockets keep their launch line here)
  int32_t targetY;
  int32_t state;  // 0 on the first frame
  int32_t stateTimer;
  int32_t animTimer;
  int32_t animFrame;  // rockets: their acceleration
  uint8_t direction;  // Direction
  Rect spriteRect;    // on the Bullet sheet; an empty rectangle draws nothing
  int32_t age;        // frames lived
  int32_t counter2;   // exhaust ticks
  int32_t range;
  int32_t damage;
  int32_t hits;  // freed below 1; 100 marks one that has not hit yet (where a type uses it)
  int32_t enemyHalfW;
  int32_t enemyHalfH;
  int32_t blockHalfW;
  int32_t blockHalfH;
  BulletViewBox viewBox;  // subpixels
};

extern Bullet Bullets[kBulletCount];
extern const BulletTypeInfo BulletTypeTable[kBulletTypeCount];
// Pool-wide counters, zero at start: the first alternates the wave of types 2 and 3, the second
// cycles the accelerations of level-3 rockets.
extern uint32_t WaveShotCounter;
extern uint32_t RocketShotCounter;

// A new bullet in the first free slot; nothing when the pool is full or the type is not 1-45.
void SpawnBullet(int32_t type, int32_t x, int32_t y, int32_t direction);
// Every live slot in order: freed when its hits are spent, else its type's routine runs.
void ActBullets();
void DrawBullets(int32_t camera_x, int32_t camera_y);
// Every slot free. At the start of the action mode and on every stage change.
void ClearBullets();
// The pool and its counters as a fresh process has them.
void ResetBullets();

int CountBulletsOfWeapon(int32_t code);
int CountBulletsOfType(int32_t type);
// A live rocket, blast, slash or blade (types 13-18, 23, 25-33): what some characters fear.
bool AnyHeavyBulletAlive();
int CountLiveBullets();

// The map pass: sets each live bullet's hitFlags from the four tiles round it, and pushes out,
// vanishes or breaks blocks.
void CollideBulletsWithMap();
// The characters' pass: shootable ones take damage (and die with their drops after the pass),
// blocking ones stop bullets.
void HitNpcsWithBullets();
// The same for the 20 boss parts.
void HitBossWithBullets();
// Frees the bullet with its fizzle: a puff and, for all but the charge shots, sound 28.
void BulletVanish(Bullet& b);
