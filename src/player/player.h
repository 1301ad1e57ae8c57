// The player character: one global record, its movement physics (walking, jumping, swimming,
// the two boosters, free flight), the air meter, the sprite's animation and drawing, and the
// small operations through which scripts and the other subsystems change it.
//
// Positions and velocities are subpixels (512 to a pixel). One call of PlayerAct is one frame.
#pragma once

#include <cstdint>

#include "common/hit_flags.h"
#include "common/types.h"

enum PlayerStatusBits : uint8_t {
  StatusInspecting = 0x01,  // the inspect pose, entered by pressing down alone on the ground
  StatusHidden = 0x02,      // not drawn, not moved by normal movement, skipped by characters
  StatusWalking = 0x04,     // a walk cycle is under way (for the footstep on stopping)
  StatusPushed = 0x20,      // pushed by a character this frame: no ground friction
  StatusActive = 0x80,      // exists and acts; cleared at death
};

enum EquipmentBits : uint32_t {
  EquipHoverBooster = 0x1,
  EquipMapSystem = 0x2,  // the map key opens the map screen
  EquipBarrier = 0x4,
  EquipTurbo = 0x8,
  EquipAirTank = 0x10,  // no air meter under water
  EquipDirectionalBooster = 0x20,
  EquipDisguise = 0x40,  // the body rows 32 pixels lower on the sheet
  EquipStars = 0x80,
  EquipTimer = 0x100,  // the play timer is shown
};

enum PlayerMoveMode : int32_t { MoveNormal = 0, MoveFree = 1 };

// Extents from the centre; map collision uses `back` for both sides.
struct HitBox {
  int32_t front;
  int32_t top;
  int32_t back;
  int32_t bottom;
};

struct Player {
  uint8_t status;     // PlayerStatusBits
  uint32_t hitFlags;  // HitFlagBits, set by the collision passes of this frame
  int32_t direction;  // DirLeft or DirRight
  int32_t lookUp;
  int32_t lookDown;  // only in the air
  int32_t moveMode;  // PlayerMoveMode
  uint32_t equipment;
  int32_t x;
  int32_t y;
  int32_t cameraX;  // the point the camera follows: position plus the look-ahead
  int32_t cameraY;
  int32_t lookOffsetX;
  int32_t lookOffsetY;
  int32_t vx;
  int32_t vy;
  int32_t animTimer;
  int32_t animFrame;  // 0-11
  HitBox hitBox;
  Rect viewBox;     // drawing extents from the centre (left, top, right, bottom)
  Rect spriteRect;  // body frame on the MyChar sheet
  Rect weaponRect;  // held weapon frame on the Arms sheet
  int32_t expFlashTimer;
  int32_t pendingExpNumber;  // experience gained, shown as a number when the blink ends
  uint8_t hurtTimer;         // invulnerable and blinking while non-zero
  uint8_t burstCounter;
  uint8_t bubbleFrame;
  int16_t life;
  int16_t stars;
  int16_t maxLife;
  int32_t lifeBarShown;
  int32_t lifeBarTimer;
  int32_t air;  // frames of air left under water
  int32_t airDisplayTimer;
  uint8_t splashDone;        // set while in water once the entry splash was handled
  uint8_t inspectRequested;  // 1 on the frame the player asked to inspect
  int8_t boostMode;          // 0 none, 1 sideways (or hovering), 2 up, 3 down
  int32_t boostFuel;         // booster frames left
};

extern Player GamePlayer;

// Every field 0, then active, facing right, the 5 x 8 pixel half-box, a 16 x 16 sprite, 3 of 3
// life and a full air meter. At the start of play and by the new-game and profile-load set-ups.
void InitPlayer();
// A fresh process's player: the record and the ambient loop zeroed, nothing played.
void ResetPlayerState();

// One frame of movement; control is the StatePlayerControl bit. First in the update pass.
void PlayerAct(bool control);
// Empties hitFlags right before the map pass.
void ClearPlayerHitFlags();
// Pushes the player out of the tiles around him and reports what he touched in hitFlags.
void CollidePlayerWithMap();
// Chooses animFrame and spriteRect; last in the update pass.
void AnimatePlayer(bool control);
// Draws the held weapon, the body and the air bubble for the camera at (camera_x, camera_y).
void DrawPlayer(int32_t camera_x, int32_t camera_y);

// The held weapon's frame on the Arms sheet for weapon type `type`: 24 x 16 pixels in rows of
// 13 weapons, each weapon 96 pixels tall (facing left, right, then each looking up and down).
// On animation frames 1, 3, 6 and 8 the top edge drops a pixel, which bobs the weapon.
Rect HeldWeaponRect(int32_t type, int32_t direction, int32_t look_up, int32_t look_down,
                    int32_t anim_frame);

void GetPlayerPosition(int32_t* x, int32_t* y);
// Puts the player at (x, y), stopped, looking ahead nowhere and no longer inspecting.
void SetPlayerPosition(int32_t x, int32_t y);
void StopPlayerX();
int32_t GetPlayerMoveMode();
// The mode is an 8-bit number.
void SetPlayerMoveMode(int32_t mode);
// Code (8 bits) 3: inspect. 0-9: face that direction. 10 and up: face the first character
// carrying that event number; nothing changes when none does.
void SetPlayerFacing(int32_t code);
void SetEquipment(uint32_t bits, bool on);
void SetPlayerVisible(bool visible);

// The camera's link to the player: follow his look-ahead point with the given lag, or put the
// view on him at once (after a stage transfer, a new game or a load).
void FollowPlayer(int32_t wait);
void PlaceCameraOnPlayer();

// The ambient looping sound scripts switch on: mode 1 is the two-tone loop (sounds 40 and
// 41 at the given rate and 100 above it), mode 2 the single loop (sound 58).
void SetAmbientLoop(int32_t mode, int32_t frequency);
void StopAmbientLoop();
// Focus lost and regained: silence the loop and start it again as it was.
void PauseAmbientLoop();
void ResumeAmbientLoop();
int32_t AmbientLoopMode();
int32_t AmbientLoopFrequency();
