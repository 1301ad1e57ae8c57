// The camera: the world position of the screen's top-left corner. It glides toward a target
// point, closing 1/wait of the distance each frame, keeps the view inside the map (from the
// centre of the first tile to the centre of the last) and can shake in two strengths.
//
// The target is held as pointers to the followed subpixel x and y (the player's look-ahead
// point, a character's or a boss part's position, or any fixed point), so the camera follows
// it as it moves without being told again.
#pragma once

#include <cstdint>

struct Camera {
  int32_t x;  // subpixels
  int32_t y;
  const int32_t* targetX;  // null: no target, the camera holds its place
  const int32_t* targetY;
  int32_t wait;      // lag divisor, at least 1
  int32_t quake;     // frames of weak shaking left
  int32_t bigQuake;  // frames of strong shaking left
};

extern Camera GameCamera;

// The screen centre relative to the camera, in subpixels.
constexpr int32_t kCameraCentreX = 160 * 512;
constexpr int32_t kCameraCentreY = 120 * 512;

// Once per frame in the update pass, after characters and bullets have moved.
void UpdateCamera();
// The drawing position of the frame.
void GetCameraPosition(int32_t* x, int32_t* y);
// Centres the camera on (x, y) at once, inside the map's bounds; target, wait and quakes stay.
// The player's placement after a stage transfer or a load passes the player's position.
void PlaceCamera(int32_t x, int32_t y);
// Follows the point (*x, *y) with the given lag. A wait below 1 counts as 1, which moves the
// camera onto the target at once.
void FollowTarget(const int32_t* x, const int32_t* y, int32_t wait);
// Follows the first of the 512 character slots, used or not, whose event number is `event`;
// when none carries it the camera keeps its target.
void FollowNpc(int32_t event, int32_t wait);
void StartQuake(int32_t frames);
void StartBigQuake(int32_t frames);
void StopQuakes();
