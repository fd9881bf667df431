/*
 * Blends one colour at a strength that differs per pixel: the mask byte times the colour's alpha,
 * over 255, becomes that pixel's own alpha. The SSE2 loop handles four pixels at once, handing
 * them to blend2 in pairs, and div255 with blendOne finish the row by the same arithmetic, so both
 * give equal results. Where coverage is zero the pixel keeps its value.
 */
#include "platform/render/blend_mask.h"

#include <cstddef>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// x / 255 rounded, for x up to 255 * 255 + 127.
inline std::uint32_t div255(std::uint32_t x) {
    // The division drops the remainder; the 127 that callers add does the rounding: 127 + 127 =
    // 254 gives 0, 128 + 127 = 255 gives 1.
    return (x + 1 + (x >> 8)) >> 8;
}

inline std::uint32_t blendOne(std::uint32_t d, std::uint32_t c, std::uint32_t a) {
    const std::uint32_t ia = 255 - a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t dc = (d >> shift) & 0xff;
        const std::uint32_t cc = shift == 24 ? 255 : (c >> shift) & 0xff;
        out |= (div255(dc * ia + cc * a + 127) & 0xff) << shift;
    }
    return out;
}

#if defined(__SSE2__)
// Two pixels of 16-bit lanes blended at their own alphas (each repeated over its four lanes).
inline __m128i blend2(__m128i d, __m128i c16, __m128i a) {
    const __m128i k255 = _mm_set1_epi16(255), k127 = _mm_set1_epi16(127), one = _mm_set1_epi16(1);
    // The two weights add up to 255, so the sum is at most 65025 + 127 = 65152 and fits an
    // unsigned 16-bit lane.
    const __m128i x = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(k255, a)), _mm_mullo_epi16(c16, a)), k127);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}
#endif

}  // namespace

void blendMask(std::uint32_t* pixels, int width, int rows, int pitchBytes, const std::uint8_t* mask,
               int maskPitch, std::uint32_t argb) {
    const std::uint32_t ca = argb >> 24;
    auto* base = reinterpret_cast<unsigned char*>(pixels);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i c16 =
        _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(argb | 0xff000000u)), zero);
    const __m128i alpha = _mm_set1_epi16(static_cast<short>(ca));
    const __m128i k127 = _mm_set1_epi16(127), one = _mm_set1_epi16(1);
#endif
    for (int y = 0; y < rows; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * pitchBytes);
        const std::uint8_t* m = mask + static_cast<std::ptrdiff_t>(y) * maskPitch;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= width; x += 4) {
            std::uint32_t cover4;
            // The mask has no alignment guarantee, so its four bytes are copied rather than read
            // through a cast pointer.
            std::memcpy(&cover4, m + x, 4);
            if (cover4 == 0) continue;  // most of a line's box is empty
            // Coverage times the colour's alpha, / 255, one 16-bit lane per pixel.
            __m128i a = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(cover4)), zero);
            // Coverage 128 at alpha 128 gives 16384 + 127 = 16511, which the next step divides to
            // 64.
            a = _mm_add_epi16(_mm_mullo_epi16(a, alpha), k127);
            a = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(a, one), _mm_srli_epi16(a, 8)), 8);
            a = _mm_unpacklo_epi16(a, a);  // a0 a0 a1 a1 a2 a2 a3 a3
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            // Doubling the pairs again yields a0 four times, then a1 four times: one alpha for
            // each channel of the two pixels in this half.
            const __m128i lo = blend2(_mm_unpacklo_epi8(d, zero), c16, _mm_unpacklo_epi32(a, a));
            const __m128i hi = blend2(_mm_unpackhi_epi8(d, zero), c16, _mm_unpackhi_epi32(a, a));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < width; ++x)
            if (m[x]) row[x] = blendOne(row[x], argb, div255(m[x] * ca + 127));
    }
}

}  // namespace platform
