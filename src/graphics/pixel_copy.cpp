/*
 * Copies and fills pixel rectangles, choosing the copy loops once, during static initialisation,
 * by what the processor supports. The public copy functions call through the chosen pointers, and
 * each variant of a copy handles whole vectors first and the rest of the row pixel by pixel.
 * Nothing here checks bounds, so callers must pass rectangles already clipped to both surfaces.
 */
#include "graphics/pixel_copy.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Other processors compile only the scalar loops, since the intrinsics header is x86 only.
#define MW_X86 1
#endif

namespace {

// The keyed copy: where the source is 0 the destination stays. Because the source is 0 exactly
// there, the result is (transparent-mask AND dst) OR src, with no per-pixel branch.
void KeyedScalar(uint32_t* dst, int dst_pitch, const uint32_t* src, int src_pitch, int width,
                 int height) {
  for (int y = 0; y < height; ++y) {
    uint32_t* d = dst + static_cast<long>(y) * dst_pitch;
    const uint32_t* s = src + static_cast<long>(y) * src_pitch;
    for (int x = 0; x < width; ++x) d[x] = s[x] ? s[x] : d[x];
  }
}

#ifdef MW_X86
// SSE2 is the floor assumed on x86, so it is chosen without a run-time check and has no target
// attribute of its own.
void KeyedSse2(uint32_t* dst, int dst_pitch, const uint32_t* src, int src_pitch, int width,
               int height) {
  const __m128i zero = _mm_setzero_si128();
  for (int y = 0; y < height; ++y) {
    uint32_t* d = dst + static_cast<long>(y) * dst_pitch;
    const uint32_t* s = src + static_cast<long>(y) * src_pitch;
    int x = 0;
    for (; x + 4 <= width; x += 4) {
      // Unaligned loads and stores are needed because a rectangle may begin at any pixel of a row.
      __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      // Each lane becomes all ones where the source is 0, else 0. Source {0, A, 0, B} over {1, 2,
      // 3, 4} keeps 1 and 3 and gives {1, A, 3, B}.
      __m128i keep = _mm_cmpeq_epi32(sv, zero);
      // The mask has one bit per byte, so all 16 set means that all four lanes matched.
      if (_mm_movemask_epi8(keep) == 0xFFFF) continue;  // four transparent pixels
      __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                       _mm_or_si128(_mm_and_si128(keep, dv), sv));
    }
    for (; x < width; ++x) d[x] = s[x] ? s[x] : d[x];
  }
}

// The target attribute allows AVX2 instructions in this function alone, without raising the
// requirement for the whole file. It must be reached only through the processor check, as a
// processor without AVX2 would fault on it.
__attribute__((target("avx2"))) void KeyedAvx2(uint32_t* dst, int dst_pitch, const uint32_t* src,
                                               int src_pitch, int width, int height) {
  const __m256i zero = _mm256_setzero_si256();
  for (int y = 0; y < height; ++y) {
    uint32_t* d = dst + static_cast<long>(y) * dst_pitch;
    const uint32_t* s = src + static_cast<long>(y) * src_pitch;
    int x = 0;
    for (; x + 8 <= width; x += 8) {
      __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
      // Eight transparent pixels leave the destination alone; sprite edges and empty tiles
      // are mostly such runs.
      if (_mm256_testz_si256(sv, sv)) continue;
      __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
      __m256i keep = _mm256_cmpeq_epi32(sv, zero);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x),
                          _mm256_or_si256(_mm256_and_si256(keep, dv), sv));
    }
    // At most 7 pixels remain, so a single four-pixel step is enough: a width of 13 goes as 8 + 4
    // + 1.
    if (x + 4 <= width) {
      __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      __m128i keep = _mm_cmpeq_epi32(sv, _mm_setzero_si128());
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                       _mm_or_si128(_mm_and_si128(keep, dv), sv));
      x += 4;
    }
    for (; x < width; ++x) d[x] = s[x] ? s[x] : d[x];
  }
}
#endif

// The opaque copy, row by row. Rows of sprites and tiles are short (16 pixels for a tile), so
// they are copied with vector loads and stores in place of a library call per row.
void OpaqueScalar(uint32_t* dst, int dst_pitch, const uint32_t* src, int src_pitch, int width,
                  int height) {
  for (int y = 0; y < height; ++y) {
    std::memmove(dst + static_cast<long>(y) * dst_pitch, src + static_cast<long>(y) * src_pitch,
                 width * sizeof(uint32_t));
  }
}

#ifdef MW_X86
__attribute__((target("avx2"))) void OpaqueAvx2(uint32_t* dst, int dst_pitch, const uint32_t* src,
                                                int src_pitch, int width, int height) {
  for (int y = 0; y < height; ++y) {
    uint32_t* d = dst + static_cast<long>(y) * dst_pitch;
    const uint32_t* s = src + static_cast<long>(y) * src_pitch;
    int x = 0;
    // A 16-pixel tile row takes two passes and leaves nothing for the loop below.
    for (; x + 8 <= width; x += 8) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x),
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x)));
    }
    for (; x < width; ++x) d[x] = s[x];
  }
}
#endif

using KeyedFn = void (*)(uint32_t*, int, const uint32_t*, int, int, int);

KeyedFn ChooseKeyed() {
#ifdef MW_X86
  // This runs during static initialisation, so the processor data is set up explicitly before it
  // is queried.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return KeyedAvx2;
  return KeyedSse2;
#else
  return KeyedScalar;
#endif
}

const KeyedFn g_keyed = ChooseKeyed();

KeyedFn ChooseOpaque() {
#ifdef MW_X86
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return OpaqueAvx2;
#endif
  // There is no SSE2 version of the opaque copy; without AVX2 each row goes through memmove.
  return OpaqueScalar;
}

const KeyedFn g_opaque = ChooseOpaque();

}  // namespace

// The pointer is still null if another file's static initialiser copies pixels before this file's
// has run; the scalar loop then does the work.
void CopyPixelsKeyed(uint32_t* dst, int dst_pitch, const uint32_t* src, int src_pitch, int width,
                     int height) {
  (g_keyed ? g_keyed : KeyedScalar)(dst, dst_pitch, src, src_pitch, width, height);
}

void CopyPixelsOpaque(uint32_t* dst, int dst_pitch, const uint32_t* src, int src_pitch, int width,
                      int height) {
  (g_opaque ? g_opaque : OpaqueScalar)(dst, dst_pitch, src, src_pitch, width, height);
}

// Writes the value as it is, 0 included, with no colour-key test; pixels between width and pitch
// stay untouched.
void FillPixels(uint32_t* dst, int pitch, int width, int height, uint32_t value) {
  for (int y = 0; y < height; ++y) {
    uint32_t* d = dst + static_cast<long>(y) * pitch;
    for (int x = 0; x < width; ++x) d[x] = value;
  }
}
