#include "graphics/bmp.h"

#include <cstring>

namespace {

uint32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
int32_t S32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

// Scales a masked channel to 8 bits.
uint32_t Channel(uint32_t value, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  uint32_t bits = 0;
  while (shift + bits < 32 && ((mask >> (shift + bits)) & 1)) ++bits;
  uint32_t v = (value & mask) >> shift;
  uint32_t max = bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1);
  return bits >= 8 ? (v >> (bits - 8)) : (v * 255 + max / 2) / max;
}

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, Image* out, std::string* error) {
  if (size < 14 + 12) return Fail(error, "file too short for a bitmap header");
  if (data[0] != 'B' || data[1] != 'M') return Fail(error, "not a bitmap (no BM signature)");
  const uint64_t pixel_offset = U32(data + 10);
  const uint8_t* info = data + 14;
  const uint32_t info_size = U32(info);
  if (info_size < 12 || 14 + static_cast<uint64_t>(info_size) > size) {
    return Fail(error, "bitmap info header truncated");
  }

  int64_t width, height;
  int bpp;
  uint32_t compression = 0;
  uint32_t colours_used = 0;
  int palette_entry = 4;
  uint32_t masks[3] = {0, 0, 0};
  if (info_size == 12) {  // the old core header
    width = static_cast<int16_t>(U16(info + 4));
    height = static_cast<int16_t>(U16(info + 6));
    bpp = U16(info + 10);
    palette_entry = 3;
  } else {
    if (info_size < 40) return Fail(error, "bitmap info header truncated");
    width = S32(info + 4);
    height = S32(info + 8);
    bpp = U16(info + 14);
    compression = U32(info + 16);
    colours_used = U32(info + 32);
  }
  if (width <= 0) return Fail(error, "bitmap width is zero or negative");
  if (height == 0) return Fail(error, "bitmap height is zero");
  const bool top_down = height < 0;
  if (top_down) height = -height;
  if (width > kMaxBitmapSide || height > kMaxBitmapSide) return Fail(error, "bitmap too large");

  if (compression == 3 || compression == 6) {  // bit fields
    if (bpp != 16 && bpp != 32) return Fail(error, "bit fields need 16 or 32 bits per pixel");
    const uint8_t* m = info + 40;
    if (info_size < 52) {
      if (14 + 40 + 12 > size) return Fail(error, "bitmap masks truncated");
    }
    masks[0] = U32(m);
    masks[1] = U32(m + 4);
    masks[2] = U32(m + 8);
  } else if (compression != 0) {
    return Fail(error, "compressed bitmaps are not supported");
  } else if (bpp == 16) {
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
  } else if (bpp == 32) {
    masks[0] = 0xFF0000;
    masks[1] = 0x00FF00;
    masks[2] = 0x0000FF;
  }
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
    return Fail(error, "unsupported bits per pixel");
  }

  // Palette for the indexed formats.
  uint32_t palette[256] = {};
  uint32_t palette_size = 0;
  if (bpp <= 8) {
    uint32_t max_entries = 1u << bpp;
    palette_size = (colours_used == 0 || colours_used > max_entries) ? max_entries : colours_used;
    uint64_t pal_start = 14 + static_cast<uint64_t>(info_size);
    uint64_t available = pixel_offset > pal_start ? (pixel_offset - pal_start) / palette_entry : 0;
    if (pal_start + available * palette_entry > size)
      available = (size - pal_start) / palette_entry;
    if (palette_size > available) palette_size = static_cast<uint32_t>(available);
    for (uint32_t i = 0; i < palette_size; ++i) {
      const uint8_t* e = data + pal_start + i * palette_entry;
      palette[i] = (e[2] << 16) | (e[1] << 8) | e[0];
    }
  }

  const uint64_t stride = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
  if (pixel_offset > size || stride * height > size - pixel_offset) {
    return Fail(error, "bitmap holds fewer pixels than its header declares");
  }

  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  out->pixels.assign(static_cast<size_t>(width) * height, 0);
  for (int64_t row = 0; row < height; ++row) {
    const uint8_t* src = data + pixel_offset + stride * row;
    int64_t y = top_down ? row : height - 1 - row;
    uint32_t* dst = &out->pixels[static_cast<size_t>(y) * width];
    for (int64_t x = 0; x < width; ++x) {
      uint32_t p = 0;
      switch (bpp) {
        case 1:
        case 4:
        case 8: {
          uint64_t bit = x * bpp;
          uint32_t byte = src[bit / 8];
          uint32_t index = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
          p = index < palette_size ? palette[index] : 0;
          break;
        }
        case 16: {
          uint32_t v = U16(src + x * 2);
          p = (Channel(v, masks[0]) << 16) | (Channel(v, masks[1]) << 8) | Channel(v, masks[2]);
          break;
        }
        case 24:
          p = (src[x * 3 + 2] << 16) | (src[x * 3 + 1] << 8) | src[x * 3];
          break;
        case 32: {
          uint32_t v = U32(src + x * 4);
          p = (Channel(v, masks[0]) << 16) | (Channel(v, masks[1]) << 8) | Channel(v, masks[2]);
          break;
        }
      }
      dst[x] = p;
    }
  }
  return true;
}
