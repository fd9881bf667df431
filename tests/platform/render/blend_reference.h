#pragma once
// The blend the hand-written pixel paths stand for, worked out in doubles, and how far two
// ARGB pixels are apart: the yardstick of the blend tests.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace blend_reference {

/// `c` (alpha in the top byte) over `d`, its alpha scaled by `cover` (0-255).
inline std::uint32_t over(std::uint32_t d, std::uint32_t c, std::uint8_t cover = 255) {
    const double a = (c >> 24) / 255.0 * cover / 255.0;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double dc = (d >> shift) & 0xff;
        const double cc = shift == 24 ? 255 : (c >> shift) & 0xff;
        out |= static_cast<std::uint32_t>(std::lround(cc * a + dc * (1 - a))) << shift;
    }
    return out;
}

/// The largest difference of one channel between two pixels.
inline int worstChannelError(std::uint32_t x, std::uint32_t y) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((x >> shift) & 0xff) -
                                         static_cast<int>((y >> shift) & 0xff)));
    return worst;
}

}  // namespace blend_reference
