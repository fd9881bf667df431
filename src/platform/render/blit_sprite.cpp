/*
 * Draws part of an image into a clipped rectangle, choosing a path for each row. blitSprite clips
 * in target coordinates and finds the source row by fixed-point steps. Untinted rows of unchanged
 * width go to plainRow, which skips clear groups and copies opaque ones; otherwise each pixel is
 * looked up, tinted if needed and given to overPixel. The source rectangle is not checked against
 * the image, so callers must keep it inside.
 */
#include "platform/render/blit_sprite.h"

#include <algorithm>
#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// x / 255 rounded down, for x up to 255 * 255 + 255.
inline std::uint32_t div255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

inline std::uint32_t channel(std::uint32_t v, int shift) {
    return (v >> shift) & 0xff;
}

// Scales alpha along with the colours, rounding down, so a tint alpha of 128 turns an opaque pixel
// into one of alpha 128. A tint channel of 255 changes nothing.
inline std::uint32_t tinted(std::uint32_t s, std::uint32_t tint) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= div255(channel(s, shift) * channel(tint, shift)) << shift;
    return out;
}

// s over d at s's alpha; the destination alpha moves toward opaque.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24, ia = 255 - a;
    // Must follow the reading of a: with alpha now 255, the loop lifts a destination alpha of 0 to
    // a itself, where 128 would otherwise be weighted by itself down to 64.
    s |= 0xff000000u;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= div255(channel(s, shift) * a + channel(d, shift) * ia + 127) << shift;
    return out;
}

// The two shortcuts give just what over would at alpha 255 and 0; they only save the arithmetic.
inline void overPixel(std::uint32_t s, std::uint32_t& d) {
    const std::uint32_t a = s >> 24;
    if (a == 255)
        d = s;
    else if (a != 0)
        d = over(s, d);
}

#if defined(__SSE2__)
// Two pixels in 16-bit lanes over two others, each at its own alpha.
inline __m128i over2(__m128i s, __m128i d) {
    // Spreads lane 3 of each pixel, its alpha, over that pixel's four lanes.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    const __m128i opaque = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i x =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(s, opaque), a),
                                    _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a))),
                      _mm_set1_epi16(127));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)),
                          8);
}
#endif

// An unscaled, untinted row: the common case, four pixels at a time where SSE2 is there.
void plainRow(std::uint32_t* row, const std::uint32_t* from, int n) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        // Only alpha is compared, so leftover colour bits in a clear pixel don't matter.
        const int alphas =
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128()));
        if (alphas == 0xffff) continue;  // all clear
        const __m128i full = _mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_set1_epi32(255));
        if (_mm_movemask_epi8(full) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        // Mixed groups need no test per pixel, as alpha 0 returns d and alpha 255 returns s
        // exactly.
        const __m128i lo = over2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = over2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) overPixel(from[x], row[x]);
}

}  // namespace

void blitSprite(const PixelTarget& out, const std::uint32_t* image, int imageWidth, PixelRect src,
                PixelRect dst, std::uint32_t tint) {
    // Positive destination sizes also keep the step divisions below from dividing by zero.
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0 || (tint >> 24) == 0) return;
    // The clip alone bounds the writes, so it must lie within the target's pixels.
    const int x0 = std::max(dst.x, out.clip.x), y0 = std::max(dst.y, out.clip.y);
    const int x1 = std::min(dst.x + dst.w, out.clip.x + out.clip.w);
    const int y1 = std::min(dst.y + dst.h, out.clip.y + out.clip.h);
    if (x1 <= x0 || y1 <= y0) return;
    // Source steps in 16.16 fixed point, sampling each output pixel's centre.
    const std::int64_t incX = (static_cast<std::int64_t>(src.w) << 16) / dst.w;
    const std::int64_t incY = (static_cast<std::int64_t>(src.h) << 16) / dst.h;
    const bool plain = tint == 0xffffffffu;
    auto* base = reinterpret_cast<unsigned char*>(out.pixels);
    for (int y = y0; y < y1; ++y) {
        // Counted from dst.y, not y0, so clipping doesn't shift the picture. With 4 source rows
        // over 8, incY is 32768 and offsets 0 to 7 read rows 0, 0, 1, 1, 2, 2, 3, 3.
        const int sy = src.y + static_cast<int>((incY / 2 + (y - dst.y) * incY) >> 16);
        const std::uint32_t* from = image + static_cast<std::ptrdiff_t>(sy) * imageWidth + src.x;
        auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) *
                                                                out.pitchBytes);
        // Only widths must match, since the source row is already chosen; a sprite stretched in
        // height alone still comes here.
        if (plain && src.w == dst.w) {
            plainRow(row + x0, from + (x0 - dst.x), x1 - x0);
            continue;
        }
        // Starts half a step in and past the clipped columns: 4 source columns over 2 sample
        // columns 1 and 3.
        std::int64_t pos = incX / 2 + (x0 - dst.x) * incX;
        for (int x = x0; x < x1; ++x, pos += incX) {
            const std::uint32_t s = from[pos >> 16];
            overPixel(plain ? s : tinted(s, tint), row[x]);
        }
    }
}

}  // namespace platform
