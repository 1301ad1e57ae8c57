// The stage's background: its picture (surface 28), the scrolling rules, the automatic scroll
// counter and the water level the collision passes read.
#pragma once

#include <cstdint>

enum BackgroundKind : int32_t {
  BackgroundFixed = 0,       // tiled from the screen's corner, not moving
  BackgroundHalfSpeed = 1,   // tiled, moving at half the camera's speed
  BackgroundWithCamera = 2,  // tiled, moving with the camera
  BackgroundWater = 3,       // nothing behind; water in front of the map from WaterLevel down
  BackgroundNone = 4,        // nothing
  BackgroundAutoScroll = 5,  // tiled, moving left by itself 6 pixels a frame
  BackgroundBands = 6,       // five bands moving left at different speeds
  BackgroundBands2 = 7,      // drawn as 6
};

extern int32_t BackgroundType;
// Size of the picture in pixels, from its file header, at most the 320 x 240 of its surface.
extern int32_t BackgroundWidth;
extern int32_t BackgroundHeight;
// Never reset: it runs on across stages.
extern int32_t BackgroundScroll;
// Subpixel y of the water surface; below it bodies are in water.
extern int32_t WaterLevel;
// The water level every stage starts with: the y of pixel 3840, below every map.
constexpr int32_t kWaterLevelReset = 0x1E0000;

// Loads "<data>\<name>.bmp" into surface 28 and sets the scrolling rule. False when the file
// is missing, does not start with "BM", gives a width or height of 0 or less (a negative
// height, a top-down picture, counts by its size), or cannot be loaded.
bool InitBackground(const char* name, int32_t type);
// Once per frame in the update pass.
void UpdateBackground();
// Behind the map, and in front of it after the front map layer; camera in subpixels.
void DrawBackground(int32_t camera_x, int32_t camera_y);
void DrawBackgroundFront(int32_t camera_x, int32_t camera_y);
