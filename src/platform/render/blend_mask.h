#pragma once
// A colour laid through a coverage mask (text as the font rasteriser gives it) onto ARGB8888
// pixels: each pixel takes the colour at the colour's alpha times its coverage. SDL blends a
// colour-modulated text texture one pixel at a time through its general blitter; a screen of
// text then costs more than the rest of an interface panel.
#include <cstdint>

namespace platform {

/// Blends `argb` over `rows` rows of `width` pixels at `pixels` (rows `pitchBytes` apart),
/// weighted by `mask` (one byte per pixel, rows `maskPitch` bytes apart). The destination
/// alpha moves toward opaque as with a blended fill.
void blendMask(std::uint32_t* pixels, int width, int rows, int pitchBytes, const std::uint8_t* mask,
               int maskPitch, std::uint32_t argb);

}  // namespace platform
