#include "graphics/bmp.h"

#include <climits>
#include <cstring>
#include <new>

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

// Reads what the source holds of [offset, offset + size) and returns how many bytes that was;
// the rest of `out` is zero.
size_t ReadSome(const BmpSource& src, uint64_t offset, uint8_t* out, size_t size) {
  std::memset(out, 0, size);
  if (offset >= src.total) return 0;
  const uint64_t left = src.total - offset;
  const size_t n = left < size ? static_cast<size_t>(left) : size;
  return src.read(src.context, offset, out, n) ? n : 0;
}

struct Memory {
  const uint8_t* data;
};

bool ReadMemory(void* context, uint64_t offset, void* out, size_t size) {
  std::memcpy(out, static_cast<Memory*>(context)->data + offset, size);
  return true;
}

bool ReadFileAt(void* context, uint64_t offset, void* out, size_t size) {
  FILE* f = static_cast<FILE*>(context);
  if (offset > static_cast<uint64_t>(LONG_MAX) ||
      std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0) {
    return false;
  }
  return std::fread(out, 1, size, f) == size;
}

// The headers up to the end of the bit-field masks: file header, the largest info header
// field read, and three masks.
constexpr size_t kHeadBytes = 14 + 40 + 12;

}  // namespace

bool ReadBmp(const BmpSource& src, int max_width, int max_height, Image* out, std::string* error) {
  uint8_t head[kHeadBytes];
  const size_t size_head = ReadSome(src, 0, head, sizeof head);
  const uint64_t size = src.total;
  if (size < 14 + 12 || size_head < 14 + 12) {
    return Fail(error, "file too short for a bitmap header");
  }
  if (head[0] != 'B' || head[1] != 'M') return Fail(error, "not a bitmap (no BM signature)");
  const uint64_t pixel_offset = U32(head + 10);
  const uint8_t* info = head + 14;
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
    if (info_size < 52 && 14 + 40 + 12 > size) return Fail(error, "bitmap masks truncated");
    const uint8_t* m = info + 40;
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
    uint8_t raw[256 * 4];
    if (palette_size > 0 &&
        !src.read(src.context, pal_start, raw, static_cast<size_t>(palette_size) * palette_entry)) {
      return Fail(error, "the bitmap's palette cannot be read");
    }
    for (uint32_t i = 0; i < palette_size; ++i) {
      const uint8_t* e = raw + i * palette_entry;
      palette[i] = (e[2] << 16) | (e[1] << 8) | e[0];
    }
  }

  const uint64_t stride = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
  if (pixel_offset > size || stride * height > size - pixel_offset) {
    return Fail(error, "bitmap holds fewer pixels than its header declares");
  }

  // Only the cut is read: its rows, and of each row the bytes its columns lie in.
  const int64_t cut_w = max_width < width ? (max_width < 1 ? 1 : max_width) : width;
  const int64_t cut_h = max_height < height ? (max_height < 1 ? 1 : max_height) : height;
  const size_t row_bytes = static_cast<size_t>((cut_w * bpp + 7) / 8);
  std::vector<uint8_t> row_buffer;
  try {
    row_buffer.resize(row_bytes);
    out->pixels.assign(static_cast<size_t>(cut_w) * cut_h, 0);
  } catch (const std::bad_alloc&) {
    out->pixels = std::vector<uint32_t>();
    return Fail(error, "not enough memory for the picture");
  }
  out->width = static_cast<int>(cut_w);
  out->height = static_cast<int>(cut_h);
  for (int64_t y = 0; y < cut_h; ++y) {
    const int64_t row = top_down ? y : height - 1 - y;
    const uint8_t* srow = row_buffer.data();
    if (!src.read(src.context, pixel_offset + stride * row, row_buffer.data(), row_bytes)) {
      out->pixels = std::vector<uint32_t>();
      return Fail(error, "the bitmap's pixels cannot be read");
    }
    uint32_t* dst = &out->pixels[static_cast<size_t>(y) * cut_w];
    for (int64_t x = 0; x < cut_w; ++x) {
      uint32_t p = 0;
      switch (bpp) {
        case 1:
        case 4:
        case 8: {
          uint64_t bit = x * bpp;
          uint32_t byte = srow[bit / 8];
          uint32_t index = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
          p = index < palette_size ? palette[index] : 0;
          break;
        }
        case 16: {
          uint32_t v = U16(srow + x * 2);
          p = (Channel(v, masks[0]) << 16) | (Channel(v, masks[1]) << 8) | Channel(v, masks[2]);
          break;
        }
        case 24:
          p = (srow[x * 3 + 2] << 16) | (srow[x * 3 + 1] << 8) | srow[x * 3];
          break;
        case 32: {
          uint32_t v = U32(srow + x * 4);
          p = (Channel(v, masks[0]) << 16) | (Channel(v, masks[1]) << 8) | Channel(v, masks[2]);
          break;
        }
      }
      dst[x] = p;
    }
  }
  return true;
}

bool ReadBmpFile(FILE* file, int max_width, int max_height, Image* out, std::string* error) {
  if (std::fseek(file, 0, SEEK_END) != 0) return Fail(error, "the file's length cannot be read");
  const long end = std::ftell(file);
  if (end < 0) return Fail(error, "the file's length cannot be read");
  const BmpSource src = {static_cast<uint64_t>(end), ReadFileAt, file};
  return ReadBmp(src, max_width, max_height, out, error);
}

bool DecodeBmp(const uint8_t* data, size_t size, Image* out, std::string* error) {
  Memory memory = {data};
  const BmpSource src = {size, ReadMemory, &memory};
  return ReadBmp(src, kMaxBitmapSide, kMaxBitmapSide, out, error);
}
