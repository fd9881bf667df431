#pragma once
// A translucent colour laid over a rectangle of ARGB8888 pixels, as SDL's blend mode does it
// (dst = src * a + dst * (1 - a)), four pixels at a time. SDL's software renderer does this
// one pixel at a time through a general path; a full-screen dimmed panel then costs more than
// the whole rest of the frame.
#include <cstdint>

namespace platform {

/// Blends `argb` (alpha in the top byte, 1..254) over `rows` rows of `width` pixels starting
/// at `pixels`, rows `pitchBytes` apart. The destination alpha becomes opaque-ward as SDL's.
void blendFill(std::uint32_t* pixels, int width, int rows, int pitchBytes, std::uint32_t argb);

}  // namespace platform
