// The hand-written translucent fill against the blend it stands for, on every row length the
// vector paths split differently (tails of 0-7 pixels) and on a pitch wider than the row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/blend_fill.h"
#include "platform/render/blend_reference.h"

TEST(BlendFill, MatchesTheBlendOnEveryRowLengthAndLeavesThePaddingAlone) {
    std::uint32_t seed = 7;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (const std::uint32_t colour : {0xcc0b0f1cu, 0x01ffffffu, 0xfe123456u, 0x80ff0000u}) {
        for (int width = 1; width <= 21; ++width) {
            const int pitch = width + 3, rows = 3;
            std::vector<std::uint32_t> px(static_cast<size_t>(pitch * rows));
            for (auto& p : px) p = next();
            const std::vector<std::uint32_t> before = px;
            platform::blendFill(px.data(), width, rows, pitch * 4, colour);
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < pitch; ++x) {
                    const size_t i = static_cast<size_t>(y * pitch + x);
                    if (x >= width) {
                        ASSERT_EQ(px[i], before[i]) << "padding touched at " << x;
                        continue;
                    }
                    ASSERT_LE(blend_reference::worstChannelError(
                                  px[i], blend_reference::over(before[i], colour)),
                              1)
                        << std::hex << colour << " width " << std::dec << width << " x " << x;
                }
        }
    }
}
