// Sprites copied by hand: the part of the image, scaled by nearest neighbour, tinted, blended
// by alpha and clipped, against the same pixels worked out one by one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/blend_reference.h"
#include "platform/render/blit_sprite.h"

using platform::PixelRect;

namespace {

// Compares platform::blitSprite with a slow model that works out each output pixel on its own. The
// test fills a small image with repeatable noise, then draws it once per case onto a fresh opaque
// background. Pixels outside the destination or the clip must stay exactly as they were; the rest
// may differ from reference() by at most 1 per channel.
std::uint32_t channel(std::uint32_t v, int shift) {
    return (v >> shift) & 0xff;
}

// s tinted, then over d; the destination alpha moves toward opaque.
std::uint32_t reference(std::uint32_t s, std::uint32_t d, std::uint32_t tint) {
    const double a = channel(s, 24) * channel(tint, 24) / (255.0 * 255.0);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Colour channels are scaled by the tint: 200 under a tint of 128 gives about 100.4. The
        // alpha byte counts as 255 instead, so blending over an opaque pixel leaves it opaque.
        const double sc = shift == 24 ? 255 : channel(s, shift) * channel(tint, shift) / 255.0;
        out |= static_cast<std::uint32_t>(std::lround(sc * a + channel(d, shift) * (1 - a)))
               << shift;
    }
    return out;
}

struct Case {
    const char* what;
    // src is in image pixels; dst and clip are in output pixels.
    PixelRect src, dst, clip;
    std::uint32_t tint;
};

}  // namespace

TEST(BlitSprite, CopiesScalesTintsBlendsAndClipsAsEachPixelSays) {
    constexpr int kImage = 12, kOut = 40;
    std::vector<std::uint32_t> image(kImage * kImage);
    // A fixed seed gives the same image on every run, so a failure can be repeated.
    std::uint32_t seed = 5;
    for (auto& p : image) {
        seed = seed * 1664525u + 1013904223u;
        // Clear, opaque and translucent pixels, in runs long enough for the vector path.
        const std::uint32_t kind = (seed >> 28) % 3;
        // The shift binds before the mask, so a translucent pixel's alpha is a copy of its bits 16
        // to 23.
        p = (seed & 0x00ffffffu) | (kind == 0   ? 0u
                                    : kind == 1 ? 0xff000000u
                                                : seed << 8 & 0xff000000u);
    }
    // In the last case dst covers x from -3 to 20 and y from -2 to 21, while the clip keeps x from
    // 2 to 16 and y from 3 to 16, so all four sides are cut.
    const Case cases[] = {
        {"unscaled, untinted", {1, 2, 9, 7}, {3, 4, 9, 7}, {0, 0, kOut, kOut}, 0xffffffffu},
        {"twice as big", {0, 0, 6, 5}, {10, 10, 12, 10}, {0, 0, kOut, kOut}, 0xffffffffu},
        {"half as big", {0, 0, 12, 12}, {5, 5, 6, 6}, {0, 0, kOut, kOut}, 0xffffffffu},
        {"tinted and faded", {2, 2, 8, 8}, {0, 0, 8, 8}, {0, 0, kOut, kOut}, 0x80ff8040u},
        {"clipped on every side", {0, 0, 12, 12}, {-3, -2, 24, 24}, {2, 3, 15, 14}, 0xffffffffu},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> out(kOut * kOut, 0xff203040u);
        const std::vector<std::uint32_t> before = out;
        // The output pitch is in bytes, 40 * 4 = 160, while the image's row length is given in
        // pixels.
        platform::blitSprite({out.data(), kOut * 4, c.clip}, image.data(), kImage, c.src, c.dst,
                             c.tint);
        for (int y = 0; y < kOut; ++y)
            for (int x = 0; x < kOut; ++x) {
                const size_t i = static_cast<size_t>(y * kOut + x);
                const bool inside = x >= c.dst.x && x < c.dst.x + c.dst.w && y >= c.dst.y &&
                                    y < c.dst.y + c.dst.h && x >= c.clip.x &&
                                    x < c.clip.x + c.clip.w && y >= c.clip.y &&
                                    y < c.clip.y + c.clip.h;
                if (!inside) {
                    ASSERT_EQ(out[i], before[i]) << c.what << ": touched at " << x << ", " << y;
                    continue;
                }
                // Each output pixel samples the source under its centre.
                const int sx = c.src.x + (2 * (x - c.dst.x) + 1) * c.src.w / (2 * c.dst.w);
                const int sy = c.src.y + (2 * (y - c.dst.y) + 1) * c.src.h / (2 * c.dst.h);
                const std::uint32_t s = image[static_cast<size_t>(sy * kImage + sx)];
                ASSERT_LE(
                    blend_reference::worstChannelError(out[i], reference(s, before[i], c.tint)), 1)
                    << c.what << " at " << x << ", " << y;
            }
    }
}
