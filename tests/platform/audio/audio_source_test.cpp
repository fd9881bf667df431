// Sources keep exact state on the real-time clock, with or without a device.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_source.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

Asset<AudioClip> clipOf(float seconds, const char* name = "tone") {
    const auto n = static_cast<size_t>(seconds * AudioClip::kSampleRate);
    return {name, std::make_shared<const AudioClip>(name, std::vector<float>(n, 0.1f))};
}

// A fixed 0.02 s frame keeps the arithmetic of the timing cases exact.
class Source : public testing::Test {
  protected:
    testkit::TestEngine t{0.02f};
    AudioSource& source = t->createObject("speaker").addComponent<AudioSource>();
};

// Exact frame counts: the 0.02 s frame does not add up exactly in floating point.
void run(testkit::TestEngine& t, double seconds) {
    // Rounds rather than truncates: 0.7 - 0.4 comes out just under 0.3, and dividing by 0.02 gives
    // slightly less than 15, which a plain cast would turn into 14 frames.
    t.step(static_cast<int>(std::lround(seconds / 0.02)));
}

}  // namespace

TEST_F(Source, DelayedPlayWaitsThenRunsForTheClipsLength) {
    source.clip = clipOf(1.0f);
    source.PlayDelayed(0.5f);
    struct Check {
        double at;  // seconds after the call
        bool playing;
        float time;
    };
    // The 0.5 s delay counts as playing with the time held at 0. After it, time is the elapsed
    // time less 0.5, so 0.7 gives 0.2 and 1.4 gives 0.9. The clip ends at 1.5, and the last row
    // looks one frame later.
    const Check checks[] = {
        {0.0, true, 0}, {0.4, true, 0}, {0.7, true, 0.2f}, {1.4, true, 0.9f}, {1.52, false, 0}};
    double done = 0;
    for (const Check& c : checks) {
        // Rows give times since the call, so only the difference from the previous row is run; the
        // rows must stay in ascending order.
        run(t, c.at - done);
        done = c.at;
        EXPECT_EQ(source.isPlaying(), c.playing) << "at " << c.at;
        EXPECT_NEAR(source.time(), c.time, 1e-3) << "at " << c.at;
    }
}

TEST_F(Source, LoopsUntilStoppedAndPauseHoldsThePlace) {
    source.clip = clipOf(0.5f);
    source.loop = true;
    source.Play();
    // 1.2 s is two full passes of the 0.5 s clip plus 0.2 s into the third.
    run(t, 1.2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-3);
    source.Pause();
    run(t, 3);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    EXPECT_NEAR(source.time(), 0.2f, 1e-3);
    source.UnPause();
    run(t, 0.1);
    EXPECT_NEAR(source.time(), 0.3f, 1e-3);
    // Unlike Pause, Stop gives up the place, so the time goes back to 0.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(Source, PlayWithoutAClipSoundsNothingAndANewClipStopsTheOld) {
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.setClip(clipOf(2.0f, "a"));
    source.Play();
    source.setClip(source.clip);  // the same clip keeps playing
    EXPECT_TRUE(source.isPlaying());
    source.setClip(clipOf(2.0f, "b"));
    EXPECT_FALSE(source.isPlaying());
    source.setClip({});
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Source, OneShotsOverlapEachOtherAndTheClip) {
    source.clip = clipOf(5.0f);
    source.Play();
    const Asset<AudioClip> blip = clipOf(0.3f, "blip");
    // The 0.3 s blips start at 0 and 0.2 and so end at 0.3 and 0.5. The checks at 0.2, 0.4 and 0.6
    // therefore find two, one and none.
    source.PlayOneShot(*blip.get(), 0.5f);
    run(t, 0.2);
    source.PlayOneShot(*blip.get());
    EXPECT_EQ(source.oneShotsPlaying(), 2);
    run(t, 0.2);
    EXPECT_EQ(source.oneShotsPlaying(), 1);
    run(t, 0.2);
    EXPECT_EQ(source.oneShotsPlaying(), 0);
    EXPECT_TRUE(source.isPlaying());  // one-shots never touch the clip
    source.PlayOneShot(*blip.get());
    source.Stop();
    EXPECT_EQ(source.oneShotsPlaying(), 0);
}

TEST_F(Source, RealTimeKeepsRunningWhileTheGameIsPaused) {
    source.clip = clipOf(1.0f);
    source.Play();
    // A time scale of 0 stops game time, yet 1.1 s of frames must still outlast the 1 s clip.
    t->setTimeScale(0);
    run(t, 1.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Source, DisablingStopsAndPlayOnCreateStartsCopies) {
    source.clip = clipOf(1.0f);
    source.Play();
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());

    // A template is only a pattern for copies: its own source must stay silent even with
    // playOnCreate set, while the instantiated copy starts at once.
    Object& effect = t->createTemplate("hit effect");
    AudioSource& sound = effect.addComponent<AudioSource>();
    sound.clip = clipOf(1.0f);
    sound.playOnCreate = true;
    Object& copy = t->instantiate(effect, Vec3{2, 3, 0}, Quat{});
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_TRUE(copy.getComponent<AudioSource>()->isPlaying());
}

TEST_F(Source, ClipAtPointIsRemovedOnceTheClipHasPlayed) {
    const Asset<AudioClip> boom = clipOf(0.3f, "boom");
    AudioSource& temp = AudioSource::PlayClipAtPoint(t.engine(), *boom.get(), {4, -2, 0}, 0.5f);
    EXPECT_TRUE(temp.spatial);
    EXPECT_FLOAT_EQ(temp.volume, 0.5f);
    EXPECT_EQ(temp.transform().position(), (Vec3{4, -2, 0}));
    // The Ref turns false once the object is gone. The plain reference temp can't tell, so nothing
    // reads it after the frames below.
    Ref<Object> holder = temp.object();
    // 13 frames reach 0.26 s, just short of the 0.3 s clip; five more reach 0.36 s, past its end.
    run(t, 0.26);
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->getComponent<AudioSource>()->isPlaying());
    run(t, 0.1);
    EXPECT_FALSE(holder);
    EXPECT_EQ(t->find("One shot audio"), nullptr);
}
