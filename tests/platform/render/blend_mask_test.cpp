// Coloured text blended by hand through its coverage: against the blend it stands for, on
// every row length the vector path splits differently, with empty, partial and full coverage.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/blend_mask.h"
#include "platform/render/blend_reference.h"

TEST(BlendMask, MatchesTheBlendOnEveryRowLengthAndLeavesUncoveredPixelsAlone) {
    std::uint32_t seed = 11;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (const std::uint32_t colour : {0xffffffffu, 0x80ffd040u, 0x01000000u, 0xff102030u}) {
        for (int width = 1; width <= 13; ++width) {
            const int pitch = width + 2, maskPitch = width + 1, rows = 4;
            std::vector<std::uint32_t> px(static_cast<size_t>(pitch * rows));
            for (auto& p : px) p = next();
            std::vector<std::uint8_t> mask(static_cast<size_t>(maskPitch * rows));
            // Rows of nothing, of everything and of anything, so whole empty blocks occur.
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < maskPitch; ++x)
                    mask[static_cast<size_t>(y * maskPitch + x)] =
                        y == 0   ? 0
                        : y == 1 ? 255
                                 : static_cast<std::uint8_t>(next() >> 24);
            const std::vector<std::uint32_t> before = px;
            platform::blendMask(px.data(), width, rows, pitch * 4, mask.data(), maskPitch, colour);
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < pitch; ++x) {
                    const size_t i = static_cast<size_t>(y * pitch + x);
                    const std::uint8_t cover =
                        x < width ? mask[static_cast<size_t>(y * maskPitch + x)] : 0;
                    if (cover == 0) {
                        ASSERT_EQ(px[i], before[i]) << "touched at " << x << ", " << y;
                        continue;
                    }
                    ASSERT_LE(blend_reference::worstChannelError(
                                  px[i], blend_reference::over(before[i], colour, cover)),
                              1)
                        << std::hex << colour << std::dec << " width " << width << " at " << x
                        << ", " << y;
                }
        }
    }
}
