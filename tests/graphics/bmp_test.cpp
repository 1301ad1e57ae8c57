// The bitmap reader: the formats it reads and the headers it refuses.
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/bmp.h"
#include "support/bitmaps.h"

namespace {

// A BMP with a 40-byte header and the given pixel rows, bits per pixel and palette.
std::vector<unsigned char> MakeBmp(int32_t width, int32_t height, int bpp,
                                   const std::vector<unsigned char>& rows,
                                   const std::vector<uint32_t>& palette = {},
                                   uint32_t compression = 0,
                                   const std::vector<uint32_t>& masks = {}) {
  // The 54 bytes are the 14-byte file header and the 40-byte info header; fields not set below
  // stay zero.
  std::vector<unsigned char> out(54, 0);
  // Stores little-endian. A negative height arrives as its two's complement, so -2 is written as
  // FE FF FF FF, which marks a top-down picture.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  out[26] = 1;
  out[28] = bpp;
  put32(30, compression);
  put32(46, palette.size());
  // Bit-field masks come straight after the info header and ahead of any palette, in red, green,
  // blue order.
  for (uint32_t m : masks) {
    for (int i = 0; i < 4; ++i) out.push_back((m >> (8 * i)) & 0xFF);
  }
  for (uint32_t c : palette) {
    out.push_back(c & 0xFF);
    out.push_back((c >> 8) & 0xFF);
    out.push_back((c >> 16) & 0xFF);
    out.push_back(0);
  }
  // The pixel offset can only be filled in here, once masks and palette are in place and before
  // the rows go in: a three-colour palette gives 54 + 12 = 66. Rows are copied as given, so
  // callers supply the padding to 4 bytes.
  put32(10, out.size());
  out.insert(out.end(), rows.begin(), rows.end());
  put32(2, out.size());
  return out;
}

// A wrong result is recorded with the reader's own error text but does not stop the test, and the
// image is returned either way.
Image Decode(const std::vector<unsigned char>& b, bool expect_ok = true) {
  Image img;
  std::string error;
  EXPECT_EQ(DecodeBmp(b.data(), b.size(), &img, &error), expect_ok) << error;
  return img;
}

// Three 24-bit pixels take 9 bytes, which the format pads to 12, so this also covers skipping the
// padding between rows.
TEST(BmpTest, TwentyFourBitBottomUp) {
  std::vector<uint32_t> px = {0x00112233, 0x00445566, 0x00778899,
                              0x00AABBCC, 0x00DDEEFF, 0x00010203};
  Image img = Decode(MakeBmp24(3, 2, px));
  EXPECT_EQ(img.width, 3);
  EXPECT_EQ(img.height, 2);
  EXPECT_EQ(img.pixels, px);
}

TEST(BmpTest, TopDownReadsTheRightWayUp) {
  // Two rows of one 24-bit pixel each, padded to 4 bytes; the first stored row is the top.
  std::vector<unsigned char> rows = {0x33, 0x22, 0x11, 0, 0x66, 0x55, 0x44, 0};
  Image img = Decode(MakeBmp(1, -2, 24, rows));
  // The sign of the height only gives the row order; the decoded height is positive.
  ASSERT_EQ(img.height, 2);
  EXPECT_EQ(img.pixels[0], 0x00112233u);
  EXPECT_EQ(img.pixels[1], 0x00445566u);
}

TEST(BmpTest, IndexedFormats) {
  // 8-bit: indices 1, 0 on one row; 4-bit: 0x12 -> 1, 2; 1-bit: 0b10 -> 1, 0.
  const std::vector<uint32_t> pal = {0x00000000, 0x00FF0000, 0x0000FF00};
  Image i8 = Decode(MakeBmp(2, 1, 8, {1, 0, 0, 0}, pal));
  EXPECT_EQ(i8.pixels, (std::vector<uint32_t>{0x00FF0000, 0}));
  // The high nibble is the left pixel, just as the high bit is in the 1-bit case below.
  Image i4 = Decode(MakeBmp(2, 1, 4, {0x12, 0, 0, 0}, pal));
  EXPECT_EQ(i4.pixels, (std::vector<uint32_t>{0x00FF0000, 0x0000FF00}));
  Image i1 = Decode(MakeBmp(2, 1, 1, {0x80, 0, 0, 0}, {0x000000FF, 0x00FFFFFF}));
  EXPECT_EQ(i1.pixels, (std::vector<uint32_t>{0x00FFFFFF, 0x000000FF}));
  // An index past the palette reads as black instead of past the table.
  Image past = Decode(MakeBmp(1, 1, 8, {200, 0, 0, 0}, pal));
  EXPECT_EQ(past.pixels[0], 0u);
}

TEST(BmpTest, SixteenAndThirtyTwoBit) {
  // 5-5-5 white and pure red.
  Image i16 = Decode(MakeBmp(2, 1, 16, {0xFF, 0x7F, 0x00, 0x7C}));
  // The stored words are 0x7FFF and 0x7C00. A full 5-bit channel, 31, must widen to 255; a plain
  // shift by 3 would give 248.
  EXPECT_EQ(i16.pixels, (std::vector<uint32_t>{0x00FFFFFF, 0x00FF0000}));
  // 5-6-5 through bit fields: pure green.
  Image f16 = Decode(MakeBmp(1, 1, 16, {0xE0, 0x07, 0, 0}, {}, 3, {0xF800, 0x07E0, 0x001F}));
  EXPECT_EQ(f16.pixels[0], 0x0000FF00u);
  Image i32 = Decode(MakeBmp(1, 1, 32, {0x33, 0x22, 0x11, 0xFF}));
  // The fourth byte, 0xFF, is dropped, so the top byte of a decoded pixel is zero.
  EXPECT_EQ(i32.pixels[0], 0x00112233u);
}

TEST(BmpTest, RefusesMalformedHeaders) {
  // One 24-bit pixel padded to 4 bytes. A 1x2 picture needs 8 such bytes, so this row alone is too
  // short for it.
  const std::vector<unsigned char> row = {1, 2, 3, 0};
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  std::vector<Case> cases = {
      {"zero width", MakeBmp(0, 1, 24, row)},
      {"negative width", MakeBmp(-4, 1, 24, row)},
      {"zero height", MakeBmp(1, 0, 24, row)},
      {"more pixels than the file holds", MakeBmp(1, 2, 24, row)},
      {"huge size", MakeBmp(0x7FFFFFF, 0x7FFFFFF, 24, row)},
      {"unsupported depth", MakeBmp(1, 1, 7, row)},
      {"compressed", MakeBmp(1, 1, 8, row, {0}, 1)},
      {"empty", {}},
      {"not a bitmap",
       {'P', 'K', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  // Rows of four 24-bit pixels are exactly 12 bytes with no padding, so the byte removed is colour
  // data.
  auto truncated = MakeBmp24(4, 4, std::vector<uint32_t>(16, 0x00FFFFFF));
  truncated.resize(truncated.size() - 1);
  cases.push_back({"truncated by a byte", truncated});
  // The error string is new for each case, so a message left by an earlier refusal cannot satisfy
  // the check.
  for (const Case& c : cases) {
    Image img;
    std::string error;
    EXPECT_FALSE(DecodeBmp(c.bytes.data(), c.bytes.size(), &img, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// A cut picture is the top-left corner of the whole one, in every layout, and reading it takes
// only the bytes of the rows and columns inside the cut.
TEST(BmpTest, CutPicturesReadOnlyTheCut) {
  // Borrows the file's bytes and adds up the size of every read made through the source.
  struct Counted {
    const std::vector<unsigned char>* bytes;
    uint64_t read = 0;
  };
  // The inner lambda captures nothing; it reaches its counter through the context pointer passed
  // back to it.
  auto source = [](Counted* c) {
    return BmpSource{c->bytes->size(),
                     [](void* context, uint64_t offset, void* out, size_t size) {
                       Counted* k = static_cast<Counted*>(context);
                       std::memcpy(out, k->bytes->data() + offset, size);
                       k->read += size;
                       return true;
                     },
                     c};
  };
  // At 64 pixels wide, rows are 192 bytes in 24-bit and 32 bytes in 4-bit. Both are multiples of
  // 4, so no padding is pushed.
  const int w = 64, h = 48;
  std::vector<unsigned char> rows24, rows4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      rows24.insert(rows24.end(), {static_cast<unsigned char>(x), static_cast<unsigned char>(y),
                                   static_cast<unsigned char>(x ^ y)});
    }
    // Each byte holds two pixels. For x + y = 3 it is 51, or 0x33, two equal indices; at 16 the
    // product 272 is cut to 0x10, giving indices 1 and 0.
    for (int x = 0; x < w / 2; ++x) rows4.push_back(static_cast<unsigned char>((x + y) * 17));
  }
  std::vector<uint32_t> palette;
  for (uint32_t i = 0; i < 16; ++i) palette.push_back(i * 0x00111111);
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  const Case cases[] = {
      {"24-bit bottom-up", MakeBmp(w, h, 24, rows24)},
      {"24-bit top-down", MakeBmp(w, -h, 24, rows24)},
      {"4-bit", MakeBmp(w, h, 4, rows4, palette)},
  };
  for (const Case& c : cases) {
    Image whole = Decode(c.bytes);
    Counted counted{&c.bytes};
    Image cut;
    std::string error;
    ASSERT_TRUE(ReadBmp(source(&counted), 10, 7, &cut, &error)) << c.what << ": " << error;
    ASSERT_EQ(cut.width, 10) << c.what;
    ASSERT_EQ(cut.height, 7) << c.what;
    ASSERT_EQ(cut.pixels.size(), 70u) << c.what;
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 10; ++x) {
        // The two images have different row lengths, 10 and 64, but the same top-left origin.
        EXPECT_EQ(cut.pixels[y * 10 + x], whole.pixels[y * w + x])
            << c.what << " " << x << "," << y;
      }
    }
    // The 24-bit file is 54 + 9216 = 9270 bytes, so the limit is 2317, while the cut needs 7 * 30
    // = 210 bytes of pixels plus the header.
    EXPECT_LT(counted.read, c.bytes.size() / 4) << c.what << ": more than the cut was read";
  }
  // A cut larger than the picture leaves it whole; a picture cut short is still refused.
  Image img;
  std::string error;
  Counted whole{&cases[0].bytes};
  ASSERT_TRUE(ReadBmp(source(&whole), 320, 240, &img, &error));
  EXPECT_EQ(img.width, w);
  EXPECT_EQ(img.height, h);
  // The file is stored bottom-up, so the missing byte belongs to the top row's last column,
  // outside the 10-column cut. The refusal therefore has to come from the size of the whole
  // picture.
  std::vector<unsigned char> cut_short = cases[0].bytes;
  cut_short.pop_back();
  Counted shorter{&cut_short};
  EXPECT_FALSE(ReadBmp(source(&shorter), 10, 7, &img, &error));
}

}  // namespace
