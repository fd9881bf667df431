/*
 * Mixes one constant colour into every pixel of a rectangle, in place, with the widest
 * instructions at hand. Each row is consumed left to right: blendRowAvx2 takes groups of eight
 * when the processor allows it, the SSE2 loop groups of four, and blendOne the remainder, with x
 * carrying the position from one stage to the next. The vector stages work out the colour's share
 * beforehand, so per pixel only the destination is weighted.
 */
#include "platform/render/blend_fill.h"

#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUIVER_HAS_AVX2_PATH 1
#endif

namespace platform {
namespace {

// Per channel: (d * (255 - a) + c * a + 127) / 255, close to SDL's rounding.
inline std::uint32_t blendOne(std::uint32_t d, std::uint32_t c, std::uint32_t a) {
    const std::uint32_t ia = 255 - a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t dc = (d >> shift) & 0xff;
        // The colour's alpha channel counts as 255, so the destination alpha rises toward opaque:
        // 0 under a = 128 becomes 128, and 255 stays 255.
        const std::uint32_t cc = shift == 24 ? 255 : (c >> shift) & 0xff;
        const std::uint32_t v = (dc * ia + cc * a + 127) * 257 >> 16;  // / 255
        out |= (v & 0xff) << shift;
    }
    return out;
}

#if defined(QUIVER_HAS_AVX2_PATH)
// The same eight pixels at a time, on processors that have AVX2 (checked at run time).
__attribute__((target("avx2"))) int blendRowAvx2(std::uint32_t* row, int width,
                                                 std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    const __m256i ia = _mm256_set1_epi16(static_cast<short>(255 - a));
    const __m256i c16 = _mm256_unpacklo_epi8(
        _mm256_set1_epi32(static_cast<int>(argb | 0xff000000u)), _mm256_setzero_si256());
    // 128 is the rounding 127 plus 1, which the high half of x * 257 needs: 256 * 257 = 65792
    // gives 1. The full sum peaks at 65025 + 128 = 65153, so unsigned 16-bit lanes don't wrap.
    const __m256i add = _mm256_add_epi16(
        _mm256_mullo_epi16(c16, _mm256_set1_epi16(static_cast<short>(a))), _mm256_set1_epi16(128));
    const __m256i zero = _mm256_setzero_si256(), k257 = _mm256_set1_epi16(257);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        const __m256i lo = _mm256_mulhi_epu16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), ia), add), k257);
        const __m256i hi = _mm256_mulhi_epu16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), ia), add), k257);
        // Unpacking works inside each 128-bit half, so lo holds pixels 0, 1, 4, 5 and hi 2, 3, 6,
        // 7; packing works by halves too and restores their order.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), _mm256_packus_epi16(lo, hi));
    }
    return x;
}

// Must be asked before blendRowAvx2 runs, since that function holds AVX2 instructions whatever the
// rest of the build targets.
bool hasAvx2() {
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}
#endif

}  // namespace

void blendFill(std::uint32_t* pixels, int width, int rows, int pitchBytes, std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    auto* base = reinterpret_cast<unsigned char*>(pixels);
#if defined(__SSE2__)
    // 16-bit lanes: d * ia + c * a + 128, then / 255 as the high half of x * 257.
    const __m128i ia = _mm_set1_epi16(static_cast<short>(255 - a));
    const std::uint32_t opaque = argb | 0xff000000u;
    const __m128i c16 =
        _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(opaque)), _mm_setzero_si128());
    const __m128i add = _mm_add_epi16(_mm_mullo_epi16(c16, _mm_set1_epi16(static_cast<short>(a))),
                                      _mm_set1_epi16(127));
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    auto blend8 = [&](__m128i d) {
        __m128i x = _mm_add_epi16(_mm_mullo_epi16(d, ia), add);
        // Divides by 255 without a remainder: 254 gives 255 >> 8 = 0, 255 gives 256 >> 8 = 1.
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
#endif
    for (int y = 0; y < rows; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * pitchBytes);
        int x = 0;
#if defined(QUIVER_HAS_AVX2_PATH)
        // A width of 15 is split into 8 here, 4 below and 3 single pixels.
        if (hasAvx2()) x = blendRowAvx2(row, width, argb);
#endif
#if defined(__SSE2__)
        for (; x + 4 <= width; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i lo = blend8(_mm_unpacklo_epi8(d, zero));
            const __m128i hi = blend8(_mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < width; ++x) row[x] = blendOne(row[x], argb, a);
    }
}

}  // namespace platform
