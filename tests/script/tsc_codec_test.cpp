/*
 * Checks the script codec against exact bytes: the byte at index size / 2 is the key, added to the
 * other bytes to scramble and subtracted to descramble. The codec works in place, so two helpers
 * run it on a copy and return that for comparison. Fixed cases cover wrapping, a zero key and tiny
 * texts; the last two tests sweep over lengths.
 */
#include "script/tsc_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Descrambled(Bytes bytes) {
  DescrambleScript(bytes.data(), bytes.size());
  return bytes;
}

Bytes Scrambled(Bytes bytes) {
  ScrambleScript(bytes.data(), bytes.size());
  return bytes;
}

TEST(TscCodec, KeyIsTheMiddleByteAndIsLeftAlone) {
  // Odd length 5: key at index 2 ('C' = 0x43); even length 4: key at index 2 as well.
  EXPECT_EQ(Descrambled({0x84, 0x85, 0x43, 0x87, 0x88}), (Bytes{'A', 'B', 'C', 'D', 'E'}));
  // Here 0x87 - 0x43 = 0x44, 'D'.
  EXPECT_EQ(Descrambled({0x84, 0x85, 0x43, 0x87}), (Bytes{'A', 'B', 'C', 'D'}));
  EXPECT_EQ(Scrambled({'A', 'B', 'C', 'D', 'E'}), (Bytes{0x84, 0x85, 0x43, 0x87, 0x88}));
  // Two bytes: the key is the second one.
  EXPECT_EQ(Descrambled({0x50, 0x10}), (Bytes{0x40, 0x10}));
}

TEST(TscCodec, ArithmeticWrapsModulo256) {
  // Key 0xFF subtracts 0xFF, i.e. adds 1; stored 0x10 with key 0xF0 wraps below zero.
  EXPECT_EQ(Descrambled({0x00, 0xFF, 0xFF}), (Bytes{0x01, 0xFF, 0x00}));
  EXPECT_EQ(Descrambled({0x10, 0xF0, 0x20}), (Bytes{0x20, 0xF0, 0x30}));
  // 0x20 + 0xF0 = 0x110, stored as 0x10.
  EXPECT_EQ(Scrambled({0x20, 0xF0, 0x30}), (Bytes{0x10, 0xF0, 0x20}));
}

// The zero must survive descrambling, or scrambling the result would pick another key and not give
// back the stored bytes.
TEST(TscCodec, ZeroMiddleByteUsesTheFallbackKeyAndStaysZero) {
  const Bytes stored = {0x10, 0x20, 0x00, 0x30};
  const Bytes plain = Descrambled(stored);
  EXPECT_EQ(plain, (Bytes{static_cast<uint8_t>(0x10 - kScriptFallbackKey),
                          static_cast<uint8_t>(0x20 - kScriptFallbackKey), 0x00,
                          static_cast<uint8_t>(0x30 - kScriptFallbackKey)}));
  EXPECT_EQ(GetScriptKey(stored.data(), stored.size()), kScriptFallbackKey);
  EXPECT_EQ(Scrambled(plain), stored);
  EXPECT_NE(kScriptFallbackKey, 0);
}

TEST(TscCodec, EmptyAndOneByteTextsAreUnchanged) {
  DescrambleScript(nullptr, 0);
  ScrambleScript(nullptr, 0);
  // An empty text has key 0, not the fallback, and its null pointer must not be read.
  EXPECT_EQ(GetScriptKey(nullptr, 0), 0);
  EXPECT_EQ(Descrambled({0x00}), (Bytes{0x00}));
  // A single byte is its own key, so it stays as it is.
  EXPECT_EQ(Descrambled({0x9A}), (Bytes{0x9A}));
  EXPECT_EQ(Scrambled({0x9A}), (Bytes{0x9A}));
}

TEST(TscCodec, NeverTouchesBytesOutsideTheText) {
  for (size_t n = 0; n <= 9; ++n) {
    // One guard byte stands on each side of the text; n = 0 leaves just the two guards.
    Bytes buffer(n + 2, 0xAA);
    for (size_t i = 0; i < n; ++i) buffer[i + 1] = static_cast<uint8_t>(0x31 + i);
    DescrambleScript(buffer.data() + 1, n);
    ScrambleScript(buffer.data() + 1, n);
    EXPECT_EQ(buffer.front(), 0xAA) << n;
    EXPECT_EQ(buffer.back(), 0xAA) << n;
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(buffer[i + 1], 0x31 + i) << n;
  }
}

TEST(TscCodec, ScrambleAndDescrambleAreInverse) {
  uint32_t state = 12345;
  for (size_t n = 0; n <= 64; ++n) {
    Bytes original(n);
    for (uint8_t& b : original) {
      // A fixed seed and wrapping unsigned arithmetic give the same bytes on every run.
      state = state * 214013 + 2531011;
      b = static_cast<uint8_t>(state >> 16);
    }
    if (n % 5 == 0 && n > 0) original[ScriptKeyIndex(n)] = 0;  // some with the fallback key
    // Both orders can be exact because neither direction changes the key byte.
    EXPECT_EQ(Scrambled(Descrambled(original)), original) << n;
    EXPECT_EQ(Descrambled(Scrambled(original)), original) << n;
    // Length 0 has no middle byte to index.
    if (n > 0) {
      EXPECT_EQ(Descrambled(original)[ScriptKeyIndex(n)], original[ScriptKeyIndex(n)]);
    }
  }
}

}  // namespace
