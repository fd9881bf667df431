// The synthesized clips: every name the game uses exists, sounds, stays in range, and the
// ambience loops have no seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/audio/clip_loader.h"
#include "platform/audio/loudness.h"
#include "platform/audio/synth.h"
#include "platform/core/asset_store.h"

using namespace platform;

namespace {

float rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

float peak(const std::vector<float>& s) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    return top;
}

class SynthClip : public testing::TestWithParam<std::string> {
  protected:
    static std::shared_ptr<const AudioClip> load(const std::string& name) {
        AssetStore store;
        addAudioLoaders(store);
        std::string error;
        auto clip = store.get<AudioClip>(name, error);
        EXPECT_TRUE(clip) << name << ": " << error;
        return clip;
    }
};

std::vector<std::string> allNames() {
    std::vector<std::string> names = synth::effectNames();
    const auto& loops = synth::ambienceNames();
    names.insert(names.end(), loops.begin(), loops.end());
    return names;
}

}  // namespace

TEST(Synth, KnowsEveryNameTheGameUses) {
    const std::vector<std::string> wanted = {"shot",
                                             "hit",
                                             "enemy_death",
                                             "coin",
                                             "heal",
                                             "powerup",
                                             "nuke",
                                             "explosion",
                                             "buy",
                                             "trap",
                                             "meteor",
                                             "boss_attack",
                                             "ambience_menu",
                                             "ambience_sand",
                                             "ambience_dungeon",
                                             "ambience_forest",
                                             "power_down",
                                             "blade",
                                             "enemy_hit"};
    std::vector<std::string> have = allNames();
    std::sort(have.begin(), have.end());
    std::vector<std::string> want = wanted;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(have, want);
    EXPECT_EQ(synth::synthesize("no_such_sound"), nullptr);
}

TEST_P(SynthClip, IsAudibleAndNeverClips) {
    auto clip = load(GetParam());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), GetParam());
    ASSERT_GT(clip->sampleCount(), 0u);
    EXPECT_GT(rms(clip->samples()), 0.02f);
    EXPECT_LE(peak(clip->samples()), 1.0f);
    for (float v : clip->samples()) ASSERT_TRUE(std::isfinite(v));
}

INSTANTIATE_TEST_SUITE_P(AllClips, SynthClip, testing::ValuesIn(allNames()),
                         [](const auto& info) { return info.param; });

TEST(SynthEffects, AreShortAndStartAndEndInSilence) {
    for (const std::string& name : synth::effectNames()) {
        auto clip = synth::synthesize(name);
        ASSERT_TRUE(clip) << name;
        const auto& s = clip->samples();
        EXPECT_LT(clip->duration(), 2.0f) << name;
        EXPECT_LT(std::fabs(s.front()), 0.01f) << name;
        EXPECT_LT(std::fabs(s.back()), 0.01f) << name;
    }
}

// A seam would show as a jump from the last sample to the first far larger than the jumps
// between neighbours inside the loop.
TEST(SynthAmbience, LoopsAreSeamlessAndAFewSecondsLong) {
    for (const std::string& name : synth::ambienceNames()) {
        auto clip = synth::synthesize(name);
        ASSERT_TRUE(clip) << name;
        const auto& s = clip->samples();
        EXPECT_GE(clip->duration(), 4.0f) << name;
        EXPECT_LE(clip->duration(), 15.0f) << name;
        std::vector<float> steps(s.size() - 1);
        for (size_t i = 0; i + 1 < s.size(); ++i) steps[i] = std::fabs(s[i + 1] - s[i]);
        std::sort(steps.begin(), steps.end());
        const float typical = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(s.front() - s.back()), typical) << name;
        // The seam region keeps its loudness: no fade to silence hides the join.
        const std::vector<float> edge(s.begin(), s.begin() + 4410);
        EXPECT_GT(rms(edge), 0.2f * rms(s)) << name;
    }
}

// Levels are set by loudness: each clip is heard at its own target, carries no DC offset
// (which thumps at start and end and adds up over overlapping copies) and leaves headroom.
TEST_P(SynthClip, SitsAtItsLoudnessWithoutOffsetAndUnderFullScale) {
    auto clip = load(GetParam());
    ASSERT_TRUE(clip);
    const auto target = synth::loudnessTarget(GetParam());
    ASSERT_TRUE(target.has_value());
    const auto& s = clip->samples();
    EXPECT_NEAR(loudness::momentaryMax(s, AudioClip::kSampleRate), *target, 2.0);
    EXPECT_LT(std::fabs(loudness::mean(s)), 0.005);
    EXPECT_LE(loudness::peak(s), 0.9f);
}

// What the player must notice stands out: the hero's hit over every frequent effect, and
// every effect over the ambience.
TEST(SynthLevels, ImportantSoundsStandOutAndAmbienceStaysUnder) {
    auto lufs = [](const char* name) { return *synth::loudnessTarget(name); };
    for (const char* frequent : {"shot", "enemy_death", "coin", "trap"})
        EXPECT_GT(lufs("hit"), lufs(frequent)) << frequent;
    float quietestEffect = 0;
    for (const std::string& name : synth::effectNames())
        quietestEffect = std::min(quietestEffect, lufs(name.c_str()));
    for (const std::string& loop : synth::ambienceNames())
        EXPECT_LE(lufs(loop.c_str()), quietestEffect - 4) << loop;
}
