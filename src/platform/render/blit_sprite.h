#pragma once
// A sprite copied by hand onto ARGB8888 pixels: nearest-neighbour when scaled, tinted, blended
// by its alpha. SDL's software renderer goes through its general blitter for each of the
// thousands of small sprites a crowded frame has, with more set-up than pixels.
#include <cstdint>

namespace platform {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int pitchBytes = 0;
    PixelRect clip;  ///< nothing is drawn outside it
};

/// The `src` part of an image (`image`, rows `imageWidth` pixels apart) over `dst`, colours
/// and alpha multiplied by `tint` (ARGB).
void blitSprite(const PixelTarget& out, const std::uint32_t* image, int imageWidth, PixelRect src,
                PixelRect dst, std::uint32_t tint);

}  // namespace platform
