// The module over the mixer (SDL's dummy driver in tests) and its silent mode.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

Asset<AudioClip> clipOf(float seconds) {
    const auto n = static_cast<size_t>(seconds * AudioClip::kSampleRate);
    return {"tone", std::make_shared<const AudioClip>("tone", std::vector<float>(n, 0.1f))};
}

// Exact frame counts: the 0.02 s frame does not add up exactly in floating point.
void run(testkit::TestEngine& t, double seconds) {
    t.step(static_cast<int>(std::lround(seconds / 0.02)));
}

}  // namespace

TEST(AudioModuleSilent, SaysSoOnceAndSourcesStillKeepTime) {
    testkit::TestEngine t{0.02f};
    AudioModule& audio = AudioModule::install(t.engine(), {.enabled = false});
    EXPECT_FALSE(audio.hasDevice());
    AudioSource& source = t->createObject("speaker").addComponent<AudioSource>();
    source.clip = clipOf(0.5f);
    source.Play();
    source.PlayOneShot(*source.clip.get());
    AudioSource::PlayClipAtPoint(t.engine(), *source.clip.get(), {1, 1, 0});
    run(t, 0.3);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3f, 1e-3);
    run(t, 0.3);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(t->find("One shot audio"), nullptr);
    EXPECT_EQ(t.log().count("runs silently"), 1);
    EXPECT_EQ(audio.voicesOnDevice(), 0);
}

class AudioModuleDevice : public testing::Test {
  protected:
    void SetUp() override {
        audio = &AudioModule::install(t.engine(), {.enabled = true, .voices = 2});
        if (!audio->hasDevice()) GTEST_SKIP() << "no audio driver here";
        source = &t->createObject("speaker").addComponent<AudioSource>();
        source->clip = clipOf(0.5f);
    }
    testkit::TestEngine t{0.02f};
    AudioModule* audio = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioModuleDevice, StartsVoicesWhenDueAndStopsThemWithTheirSource) {
    source->PlayDelayed(0.1f);
    t.step();
    EXPECT_EQ(audio->voicesOnDevice(), 0);
    run(t, 0.1);
    EXPECT_EQ(audio->voicesOnDevice(), 1);
    // More one-shots than channels: the mixer grows its channels.
    for (int i = 0; i < 3; ++i) source->PlayOneShot(*source->clip.get());
    t.step();
    EXPECT_EQ(audio->voicesOnDevice(), 4);
    t->remove(source->object());
    t.step();
    EXPECT_EQ(audio->voicesOnDevice(), 0);
}

TEST_F(AudioModuleDevice, ListensFromTheMainCamera) {
    Object& camera = t->createObject("camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({3, 4, -10});
    t.step();
    EXPECT_EQ(audio->listener(), (Vec2{3, 4}));
    camera.setActive(false);
    t.step();
    EXPECT_EQ(audio->listener(), (Vec2{0, 0}));
}

TEST(AudioModuleLate, PlaysSourcesMadeBeforeIt) {
    testkit::TestEngine other{0.02f};
    AudioSource& early = other->createObject("early").addComponent<AudioSource>();
    early.clip = clipOf(1.0f);
    early.loop = true;
    early.Play();
    AudioModule& late = AudioModule::install(other.engine());
    if (!late.hasDevice()) GTEST_SKIP() << "no audio driver here";
    other.step();
    EXPECT_EQ(late.voicesOnDevice(), 1);
    early.Stop();
    other.step();
    EXPECT_EQ(late.voicesOnDevice(), 0);
}
