// Where the composed frame goes in a window or on a screen, and the nearest-neighbour copy
// that enlarges it there. The game's pixel grid is 320x240 whatever the frame's
// magnification, so the picture is always a whole number of game pixels wide and high.
#pragma once

#include <cstdint>

struct PlatPicture {
  int x;  // top-left corner in output pixels
  int y;
  int width;
  int height;
  int scale;  // output pixels per game pixel; 0 when the area is smaller than 320x240
};

// The largest whole-number enlargement of 320x240 that fits an area of the output, centred
// in it; the rest of the area is the black bars. An area smaller than 320x240 gets the largest
// 4:3 rectangle that fits (scale 0), so something is shown even then.
PlatPicture PlatFitPicture(int area_left, int area_top, int area_width, int area_height);

// Copies src (src_width x src_height, pitches in pixels) enlarged or reduced to
// dst_width x dst_height, each output pixel taking the source pixel under its centre.
void PlatScaleNearest(const uint32_t* src, int src_width, int src_height, int src_pitch,
                      uint32_t* dst, int dst_width, int dst_height, int dst_pitch);
