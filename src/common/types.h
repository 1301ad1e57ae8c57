// Shared value types of the game: rectangles, subpixel positions and directions.
#pragma once

#include <cstdint>

// A rectangle with exclusive right and bottom edges, in logical pixels unless stated.
struct Rect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// Positions and velocities are 512 units to a pixel; a tile is 16 pixels.
constexpr int32_t kSubpixelsPerPixel = 0x200;
constexpr int32_t kSubpixelsPerTile = 0x2000;

// Direction shared by the player, bullets, carets and characters.
enum Direction : int32_t { DirLeft = 0, DirUp = 1, DirRight = 2, DirDown = 3 };

// Logical screen size; only the graphics layer knows the magnification.
constexpr int32_t kScreenWidth = 320;
constexpr int32_t kScreenHeight = 240;
