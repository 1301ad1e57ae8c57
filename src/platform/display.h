// Presenting the composed frame. The game composes in 32-bit pixels (0x00RRGGBB) in its own
// buffers; the display only shows them.
#pragma once

#include <cstdint>

// width x height is the frame in screen pixels (320 or 640 wide). Full screen uses the desktop
// with a logical size, scaled by whole pixels and letterboxed; bits_per_pixel is recorded only.
bool PlatInitDisplay(int width, int height, bool fullscreen, int bits_per_pixel);
void PlatEndDisplay();
// pitch counts pixels.
void PlatPresent(const uint32_t* pixels, int pitch);
// True once after the display lost the contents of its surfaces.
bool PlatTakeSurfaceLoss();
