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

// Copies of one clip started together would add in phase: past four in the copy window the
// rest are merged into those already sounding; a moment later the clip plays freely again.
TEST_F(AudioModuleDevice, CopiesOfOneClipStartedTogetherAreCapped) {
    for (int i = 0; i < 8; ++i) source->PlayOneShot(*source->clip.get());
    t.step();
    EXPECT_EQ(audio->voicesOnDevice(), AudioModule::kMaxCopies);
    EXPECT_EQ(audio->counts().merged, 8 - AudioModule::kMaxCopies);
    run(t, 0.1);
    source->PlayOneShot(*source->clip.get());
    t.step();
    EXPECT_EQ(audio->voicesOnDevice(), AudioModule::kMaxCopies + 1);
}

// With every voice busy (2 channels growing to 8), an important sound takes the place of the
// least important, oldest one; an unimportant one finds no place and is counted as dropped.
TEST_F(AudioModuleDevice, ImportantSoundsTakeABusyVoiceAndTheRestAreCounted) {
    std::vector<AudioSource*> shots;
    for (int i = 0; i < 8; ++i) {
        AudioSource& s = t->createObject("bow").addComponent<AudioSource>();
        s.priority = 200;
        s.clip = clipOf(1.0f);  // each its own clip: no copy capping here
        s.Play();
        shots.push_back(&s);
    }
    t.step();
    ASSERT_EQ(audio->voicesOnDevice(), 8);
    AudioSource& hit = t->createObject("hit").addComponent<AudioSource>();
    hit.priority = 0;
    hit.clip = clipOf(0.5f);
    hit.Play();
    t.step();
    EXPECT_EQ(audio->counts().gaveWay, 1);
    EXPECT_EQ(audio->voicesOnDevice(), 8);
    AudioSource& idle = t->createObject("idle").addComponent<AudioSource>();
    idle.priority = 255;
    idle.clip = clipOf(0.5f);
    idle.Play();
    t.step();
    EXPECT_EQ(audio->counts().dropped, 1);
    EXPECT_TRUE(hit.isPlaying());
}
