// Pixel loops under every blit: colour-keyed and opaque rectangle copies and fills. Pitches
// count pixels. The keyed copy picks the widest vector unit the processor has at run time.
#pragma once

#include <cstdint>

void CopyPixelsKeyed(uint32_t* dst, int dst_pitch, const uint32_t* src, int src_pitch, int width,
                     int height);
void CopyPixelsOpaque(uint32_t* dst, int dst_pitch, const uint32_t* src, int src_pitch, int width,
                      int height);
void FillPixels(uint32_t* dst, int pitch, int width, int height, uint32_t value);
