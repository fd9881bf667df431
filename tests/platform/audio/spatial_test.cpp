// Loudness and pan of positional sounds by their place relative to the listener.
#include <gtest/gtest.h>

#include "platform/audio/spatial.h"

using namespace platform;

// Gain falls in a straight line between the two distances: at 5 units it is (24 - 5) / 20 = 0.95,
// at 14 it is 0.5. Pan follows the sideways offset only, so -5 gives -0.4, 14 is held at 0.8, and
// a source straight above stays centred.
TEST(SpatialMix, FadesWithDistanceAndPansSideways) {
    struct Case {
        Vec2 listener, source;
        float gain, pan;
    };
    // min 4, max 24 world units; pan reaches 0.8 at 10 units sideways.
    const Case cases[] = {
        {{0, 0}, {0, 0}, 1, 0},        {{0, 0}, {0, 3.5f}, 1, 0},
        {{0, 0}, {14, 0}, 0.5f, 0.8f}, {{0, 0}, {-5, 0}, 0.95f, -0.4f},
        {{10, 10}, {10, 40}, 0, 0},    {{10, 10}, {5, 10}, 0.95f, -0.4f},
    };
    for (const Case& c : cases) {
        const SpatialMix m = spatialMix(c.listener, c.source, 4, 24);
        EXPECT_NEAR(m.gain, c.gain, 1e-4) << c.source.x << "," << c.source.y;
        EXPECT_NEAR(m.pan, c.pan, 1e-4) << c.source.x << "," << c.source.y;
    }
}

TEST(SpatialMix, PanKeepsTheNearEarFullAndLowersTheFarOne) {
    const StereoGains centre = panGains(0);
    EXPECT_FLOAT_EQ(centre.left, 1);
    EXPECT_FLOAT_EQ(centre.right, 1);
    const StereoGains right = panGains(1);
    EXPECT_NEAR(right.left, 0, 1e-6);
    EXPECT_FLOAT_EQ(right.right, 1);
    // The 0.541 is √2 · sin(π/8), an equal-power curve scaled to 1 at the centre; the near side
    // would reach 1.307 and is held at 1.
    const StereoGains some = panGains(-0.5f);
    EXPECT_FLOAT_EQ(some.left, 1);
    EXPECT_NEAR(some.right, 0.541f, 1e-3);
}
