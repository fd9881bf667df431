// The loudness meter against figures of the loudness standard, and the mix limiter.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/limiter.h"
#include "platform/audio/loudness.h"

using namespace platform;

namespace {

std::vector<float> sine(float hz, float amplitude, float seconds, int rate = 48000) {
    std::vector<float> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude *
               std::sin(2 * 3.14159265f * hz * static_cast<float>(i) / static_cast<float>(rate));
    return s;
}

}  // namespace

// A full-scale 997 Hz sine on one channel reads -3.01 LUFS; the meter is linear in level,
// and a clip shorter than its window counts as followed by silence.
TEST(Loudness, MatchesTheStandardsReferenceTone) {
    EXPECT_NEAR(loudness::momentaryMax(sine(997, 1, 2), 48000), -3.01, 0.05);
    EXPECT_NEAR(loudness::momentaryMax(sine(997, 0.1f, 2), 48000), -23.01, 0.05);
    EXPECT_NEAR(loudness::momentaryMax(sine(997, 1, 0.2f), 48000), -3.01 - 3.01, 0.1);
    EXPECT_TRUE(std::isinf(loudness::momentaryMax(std::vector<float>(1000, 0.0f), 48000)));
    EXPECT_NEAR(loudness::mean(std::vector<float>{0.5f, -0.25f, 0.25f, 0.5f}), 0.25, 1e-9);
}

// However loud the sum, nothing leaves the limiter over its ceiling, both channels keep
// their balance, and quiet sound afterwards comes back to full level.
TEST(Limiter, HoldsTheCeilingAndRecovers) {
    Limiter limiter(0.9f, 0.1f, 48000);
    std::vector<float> loud = sine(200, 4, 0.5f);
    std::vector<float> stereo;
    for (float v : loud) {
        stereo.push_back(v);
        stereo.push_back(0.5f * v);
    }
    limiter.process(stereo, 2);
    for (size_t i = 0; i < stereo.size(); i += 2) {
        ASSERT_LE(std::fabs(stereo[i]), 0.9f + 1e-6f);
        ASSERT_NEAR(stereo[i + 1], 0.5f * stereo[i], 1e-6f);
    }
    std::vector<float> quiet = sine(200, 0.3f, 2);
    std::vector<float> out = quiet;
    limiter.process(out, 1);
    EXPECT_NEAR(limiter.gain(), 1.0f, 1e-3f);
    EXPECT_NEAR(out.back(), quiet.back(), 1e-3f);
    std::vector<float> bad = {NAN, 0.1f};
    limiter.process(bad, 1);
    EXPECT_TRUE(std::isfinite(bad[0]));
}
