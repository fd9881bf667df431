// The hand-written translucent fill against the blend it stands for, on every row length the
// vector paths split differently (tails of 0-7 pixels) and on a pitch wider than the row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/blend_fill.h"

namespace {

std::uint32_t reference(std::uint32_t d, std::uint32_t c) {
    const double a = (c >> 24) / 255.0;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double dc = (d >> shift) & 0xff;
        const double cc = shift == 24 ? 255 : (c >> shift) & 0xff;
        out |= static_cast<std::uint32_t>(std::lround(cc * a + dc * (1 - a))) << shift;
    }
    return out;
}

int worstChannelError(std::uint32_t x, std::uint32_t y) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((x >> shift) & 0xff) -
                                         static_cast<int>((y >> shift) & 0xff)));
    return worst;
}

}  // namespace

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
                    ASSERT_LE(worstChannelError(px[i], reference(before[i], colour)), 1)
                        << std::hex << colour << " width " << std::dec << width << " x " << x;
                }
        }
    }
}
