/*
 * Draws random numbers from a fixed seed to check their bounds, then seeds twice with one value to
 * check that the draw repeats.
 */
#include <gtest/gtest.h>

#include "platform/core/random.h"

using namespace platform;

TEST(Random, RangesAndSeeding) {
    Random::seed(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);  // the upper end is excluded for integers
        sawLow |= v == 0;
        sawHigh |= v == 2;
        float f = Random::range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives its lower end.
    EXPECT_EQ(Random::range(5, 5), 5);

    Random::seed(7);
    float a = Random::range(0.0f, 1.0f);
    Random::seed(7);
    EXPECT_EQ(Random::range(0.0f, 1.0f), a);
}
