/*
 * Decodes uncompressed and bit-field bitmaps into 0xRRGGBB pixels, top row first, from memory or
 * an open file. A BmpSource hides which of the two it is behind a read callback and a total size.
 * ReadBmpLayout must succeed first: it checks the headers against that size and fills the
 * BmpLayout that ReadBmpRow then trusts when it computes offsets. ReadBmp runs both and cuts the
 * picture to the caller's limits, and DecodeBmp does the same for a block of memory.
 */
#include "graphics/bmp.h"

#include <climits>
#include <cstring>
#include <new>

namespace {

uint32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// The top byte is widened to unsigned first, because shifting a value of 0x80 or more by 24 would
// run into the sign bit of an int.
uint32_t U32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
int32_t S32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

// How a masked channel becomes 8 bits: shifted down to its lowest bit, then either its top 8
// bits kept or, for fewer bits, scaled up.
struct ChannelScale {
  uint32_t mask;
  int shift;
  uint32_t bits;
  uint32_t max;
};

// Finds the lowest set bit, then counts the unbroken run of ones above it: 0x7C00 gives shift 10,
// bits 5, max 31. A zero mask must return early, as the search for a set bit would never end.
ChannelScale ScaleOf(uint32_t mask) {
  ChannelScale c = {mask, 0, 0, 0};
  if (mask == 0) return c;
  while (!((mask >> c.shift) & 1)) ++c.shift;
  while (c.shift + c.bits < 32 && ((mask >> (c.shift + c.bits)) & 1)) ++c.bits;
  c.max = c.bits >= 32 ? 0xFFFFFFFFu : ((1u << c.bits) - 1);
  return c;
}

uint32_t Channel(uint32_t value, const ChannelScale& c) {
  if (c.mask == 0) return 0;
  const uint32_t v = (value & c.mask) >> c.shift;
  // Adding max / 2 rounds to nearest: a 5-bit 16 becomes (4080 + 15) / 31 = 132, and 31 becomes
  // 255. A 10-bit channel just loses its low 2 bits.
  return c.bits >= 8 ? (v >> (c.bits - 8)) : (v * 255 + c.max / 2) / c.max;
}

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// Reads what the source holds of [offset, offset + size) and returns how many bytes that was;
// the rest of `out` is zero.
size_t ReadSome(const BmpSource& src, uint64_t offset, uint8_t* out, size_t size) {
  std::memset(out, 0, size);
  // Also keeps the unsigned subtraction below from wrapping.
  if (offset >= src.total) return 0;
  const uint64_t left = src.total - offset;
  const size_t n = left < size ? static_cast<size_t>(left) : size;
  return src.read(src.context, offset, out, n) ? n : 0;
}

// Does no range check of its own; offset and size must already lie within the source's total.
bool ReadMemory(void* context, uint64_t offset, void* out, size_t size) {
  std::memcpy(out, static_cast<const uint8_t*>(context) + offset, size);
  return true;
}

bool ReadFileAt(void* context, uint64_t offset, void* out, size_t size) {
  FILE* f = static_cast<FILE*>(context);
  // fseek takes a long, so an offset beyond its range is refused rather than truncated.
  if (offset > static_cast<uint64_t>(LONG_MAX) ||
      std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0) {
    return false;
  }
  return std::fread(out, 1, size, f) == size;
}

// The headers up to the end of the bit-field masks: file header, the largest info header
// field read, and three masks.
constexpr size_t kHeadBytes = 14 + 40 + 12;
// Pixels decoded per read of a row.
constexpr int kChunk = 256;

// Decodes n pixels of a stored row, starting at pixel x0 of it, from `raw` (which holds the
// row's bytes from the one pixel x0 lies in).
void DecodePixels(const BmpLayout& l, const uint8_t* raw, int x0, int n, uint32_t* out) {
  switch (l.bits_per_pixel) {
    case 1:
    case 4:
    case 8: {
      const int bpp = l.bits_per_pixel;
      const uint32_t low = (1u << bpp) - 1;
      const int first_bit = (x0 * bpp) % 8;
      for (int x = 0; x < n; ++x) {
        const int bit = first_bit + x * bpp;
        // The leftmost pixel sits in the highest bits. At 4 bits per pixel, pixel 0 is shifted
        // down by 4 and pixel 1 by 0; at 1 bit, pixel 3 is shifted by 4.
        const uint32_t index = (raw[bit / 8] >> (8 - bpp - bit % 8)) & low;
        // The palette may be shorter than the index range, so an index past its end becomes black.
        out[x] = index < l.palette_size ? l.palette[index] : 0;
      }
      break;
    }
    case 16:
    case 32: {
      const ChannelScale r = ScaleOf(l.masks[0]), g = ScaleOf(l.masks[1]), b = ScaleOf(l.masks[2]);
      for (int x = 0; x < n; ++x) {
        const uint32_t v = l.bits_per_pixel == 16 ? U16(raw + x * 2) : U32(raw + x * 4);
        out[x] = (Channel(v, r) << 16) | (Channel(v, g) << 8) | Channel(v, b);
      }
      break;
    }
    case 24:
      for (int x = 0; x < n; ++x) {
        const uint8_t* p = raw + x * 3;
        out[x] = (p[2] << 16) | (p[1] << 8) | p[0];
      }
      break;
  }
}

}  // namespace

// The bytes are not copied and must outlive the source. The const_cast only fits them to the
// context pointer; ReadMemory never writes through it.
BmpSource MemoryBmpSource(const uint8_t* data, size_t size) {
  return {size, ReadMemory, const_cast<uint8_t*>(data)};
}

// Leaves the file positioned at its end, which does no harm to later reads because ReadFileAt
// seeks before each one. The file stays open and must remain so while the source is used.
bool FileBmpSource(FILE* file, BmpSource* out) {
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long end = std::ftell(file);
  if (end < 0) return false;
  *out = {static_cast<uint64_t>(end), ReadFileAt, file};
  return true;
}

// The result may be used only when this returns true: the palette is filled in before the last
// size check, so a failure can leave it partly changed.
bool ReadBmpLayout(const BmpSource& src, BmpLayout* out, std::string* error) {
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
  // The sum is made in 64 bits so that a huge info_size cannot wrap round and pass.
  if (info_size < 12 || 14 + static_cast<uint64_t>(info_size) > size) {
    return Fail(error, "bitmap info header truncated");
  }

  // 64 bits wide so that the most negative 32-bit height can be negated below.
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
    // The masks are read at file offset 54 whatever the header's size, so they end at byte 66. A
    // header of 52 bytes or more already covers them by the earlier size check; a shorter one
    // needs this test.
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
  BmpLayout& l = *out;
  l.palette_size = 0;
  if (bpp <= 8) {
    uint32_t max_entries = 1u << bpp;
    uint32_t count = (colours_used == 0 || colours_used > max_entries) ? max_entries : colours_used;
    uint64_t pal_start = 14 + static_cast<uint64_t>(info_size);
    // Only whole entries between the header and the pixels count: with a 40-byte header and pixels
    // at 118, (118 - 54) / 4 = 16 entries.
    uint64_t available = pixel_offset > pal_start ? (pixel_offset - pal_start) / palette_entry : 0;
    // pixel_offset has not been checked yet and may lie past the end of the source, so the palette
    // is limited by the real size as well.
    if (pal_start + available * palette_entry > size)
      available = (size - pal_start) / palette_entry;
    if (count > available) count = static_cast<uint32_t>(available);
    uint8_t raw[256 * 4];
    if (count > 0 &&
        !src.read(src.context, pal_start, raw, static_cast<size_t>(count) * palette_entry)) {
      return Fail(error, "the bitmap's palette cannot be read");
    }
    for (uint32_t i = 0; i < count; ++i) {
      const uint8_t* e = raw + i * palette_entry;
      l.palette[i] = (e[2] << 16) | (e[1] << 8) | e[0];
    }
    l.palette_size = count;
  }

  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and are stored in
  // 16.
  const uint64_t stride = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
  // The first test must come first, or the subtraction in the second could wrap.
  if (pixel_offset > size || stride * height > size - pixel_offset) {
    return Fail(error, "bitmap holds fewer pixels than its header declares");
  }
  l.width = static_cast<int>(width);
  l.height = static_cast<int>(height);
  l.bits_per_pixel = bpp;
  l.top_down = top_down;
  l.pixel_offset = pixel_offset;
  l.stride = stride;
  std::memcpy(l.masks, masks, sizeof masks);
  return true;
}

bool ReadBmpRow(const BmpSource& src, const BmpLayout& l, int y, int width, uint32_t* out) {
  if (y < 0 || y >= l.height) return false;
  if (width > l.width) width = l.width;
  // y counts from the top; in a bottom-up bitmap of height 10, y 0 is stored row 9.
  const int row = l.top_down ? y : l.height - 1 - y;
  const uint64_t start = l.pixel_offset + l.stride * row;
  const int bpp = l.bits_per_pixel;
  uint8_t raw[kChunk * 4];
  for (int x = 0; x < width; x += kChunk) {
    const int n = width - x < kChunk ? width - x : kChunk;
    const uint64_t first = static_cast<uint64_t>(x) * bpp / 8;
    // Rounded up so that a partly used byte is read too. At 4 bits per pixel, x 256 and n 3 read
    // bytes 128 to 129.
    const uint64_t last = (static_cast<uint64_t>(x + n) * bpp + 7) / 8;
    if (!src.read(src.context, start + first, raw, static_cast<size_t>(last - first))) {
      return false;
    }
    DecodePixels(l, raw, x, n, out + x);
  }
  return true;
}

bool ReadBmp(const BmpSource& src, int max_width, int max_height, Image* out, std::string* error) {
  BmpLayout layout;
  if (!ReadBmpLayout(src, &layout, error)) return false;
  // Only the cut is read: its rows, and of each row the bytes its columns lie in.
  const int cut_w = max_width < layout.width ? (max_width < 1 ? 1 : max_width) : layout.width;
  const int cut_h = max_height < layout.height ? (max_height < 1 ? 1 : max_height) : layout.height;
  try {
    out->pixels.assign(static_cast<size_t>(cut_w) * cut_h, 0);
  } catch (const std::bad_alloc&) {
    // Swapping in a new vector also gives up the storage the old one held, which clear() would
    // keep.
    out->pixels = std::vector<uint32_t>();
    return Fail(error, "not enough memory for the picture");
  }
  out->width = cut_w;
  out->height = cut_h;
  for (int y = 0; y < cut_h; ++y) {
    if (!ReadBmpRow(src, layout, y, cut_w, &out->pixels[static_cast<size_t>(y) * cut_w])) {
      // No half-read picture is left behind, but width and height are already set, so the return
      // value decides whether the image is usable.
      out->pixels = std::vector<uint32_t>();
      return Fail(error, "the bitmap's pixels cannot be read");
    }
  }
  return true;
}

// ReadBmpLayout refuses sides above kMaxBitmapSide, so these limits never cut anything.
bool DecodeBmp(const uint8_t* data, size_t size, Image* out, std::string* error) {
  return ReadBmp(MemoryBmpSource(data, size), kMaxBitmapSide, kMaxBitmapSide, out, error);
}
