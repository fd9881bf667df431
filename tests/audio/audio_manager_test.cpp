// The audio manager: channel volumes, effects in 2D and 3D, music fades, and which manager is
// in force.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/audio_manager.h"
#include "platform/core/registry.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

// Builds audio managers from small synthetic clips in a headless engine with a fixed frame time,
// so that volumes and fades can be checked against exact numbers. A manager creates its three
// child sources as it wakes, and the tests read those sources by name. The fades are routines that
// the manager hands out and another object runs, which is why the fixture keeps a caller. All
// managers share AudioManager::Instance, so a test that builds several in turn has to remove each
// before the next.
Asset<AudioClip> clipOf(const std::string& name, float seconds) {
    const auto n = static_cast<size_t>(seconds * AudioClip::kSampleRate);
    return {name, std::make_shared<const AudioClip>(name, std::vector<float>(n, 0.1f))};
}

// Owns the fades the tests start, as a caller's own object would.
class Caller : public Behaviour<Caller> {};

struct Volumes {
    float master = 1, music = 1, ambient = 1, fx = 1;
};

class Manager : public testing::Test {
  protected:
    // At 0.02 s a frame, 50 steps make one second; the step counts below rest on this.
    static constexpr float kFrame = 0.02f;
    testkit::TestEngine t{kFrame};
    Caller& caller = t->createObject("caller").addComponent<Caller>();

    // Fades run inside frames: give the first one a frame duration to read.
    Manager() { t.step(); }

    // Built as a scene would: every component exists before any wakes up.
    AudioManager& makeManager(Volumes v = {}, bool ambientLoops = true) {
        // The batch lasts until the return, so the volumes and the loop flag set below are also in
        // place before the manager wakes.
        Engine::ActivationBatch batch(t.engine());
        Object& o = t->createObject("Audio");
        o.addComponent<SoundLibrary>().soundGroups = {{"boom", {clipOf("boom", 0.5f)}}};
        o.addComponent<MusicLibrary>().musicGroups = {{"Theme", clipOf("theme", 20)}};
        o.addComponent<AmbientLibrary>().ambientGroups = {{"Menu", clipOf("menu", 8)}};
        auto& m = o.addComponent<AudioManager>();
        m.masterVolume = v.master;
        m.musicVolume = v.music;
        m.ambientVolume = v.ambient;
        m.fxVolume = v.fx;
        m.AmbientIsLooping = ambientLoops;
        return m;
    }
    static AudioSource& source(AudioManager& m, const char* name) {
        return *m.object().find(name)->getComponent<AudioSource>();
    }
    static float oneShotLoudness(const AudioSource& s) {
        float loudness = 0;
        // Each voice overwrites the last, so this suits a source with one effect playing; with
        // none it stays 0.
        s.forEachVoice([&](const AudioSource::Voice& v) { loudness = s.volume * v.volumeScale; });
        return loudness;
    }
};

}  // namespace

TEST_F(Manager, WakesUpWithThreeQuietChildSources) {
    AudioManager& m = makeManager({}, false);
    const auto& children = m.object().children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->name(), "2D fx source");
    EXPECT_EQ(children[1]->name(), "Music source");
    EXPECT_EQ(children[2]->name(), "Ambient source");
    EXPECT_FALSE(source(m, "2D fx source").loop);
    EXPECT_TRUE(source(m, "Music source").loop);
    EXPECT_FALSE(source(m, "Ambient source").loop);
    for (Object* child : children) EXPECT_FALSE(child->getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(AudioManager::Instance.get(), &m);
}

TEST_F(Manager, SourcesPlayAtMasterTimesTheirChannel) {
    struct Case {
        Volumes designer;
        float value;
        AudioChannel channel;
        float fx, music, ambient;
    };
    // Expected volumes are master times channel. In the fourth row the master of 0.8 gives music
    // 0.8 * 0.5 = 0.4 and ambient 0.8 * 0.25 = 0.2; in the last, ambient is replaced by 0.3 and
    // comes to 0.5 * 0.3 = 0.15.
    const Case cases[] = {
        {{}, 1, AudioChannel::Master, 1, 1, 1},
        {{}, 0.5f, AudioChannel::Master, 0.5f, 0.5f, 0.5f},
        {{}, 0.5f, AudioChannel::fx, 0.5f, 1, 1},
        {{0.8f, 0.5f, 0.25f, 1}, 0.8f, AudioChannel::Master, 0.8f, 0.4f, 0.2f},
        {{0.8f, 0.5f, 0.25f, 1}, 0, AudioChannel::Music, 0.8f, 0, 0.2f},
        {{0.5f, 1, 1, 1}, 0.3f, AudioChannel::Ambient, 0.5f, 0.5f, 0.15f},
    };
    for (const Case& c : cases) {
        AudioManager& m = makeManager(c.designer);
        m.SetVolume(c.value, c.channel);
        SCOPED_TRACE(static_cast<int>(c.channel));
        EXPECT_FLOAT_EQ(source(m, "2D fx source").volume, c.fx);
        EXPECT_FLOAT_EQ(source(m, "Music source").volume, c.music);
        EXPECT_FLOAT_EQ(source(m, "Ambient source").volume, c.ambient);
        // The next manager would find this one in force and remove itself, so it has to be gone
        // first; the step carries the removal out.
        t->remove(m.object());
        t.step();
    }
}

TEST_F(Manager, FlatEffectsGetTheVolumeTwicePlacedOnesOnce) {
    AudioManager& m = makeManager({1, 1, 1, 0.5f});
    m.PlaySound2D("boom");
    // The source already plays at 0.5 and the voice is scaled by 0.5 again: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(oneShotLoudness(source(m, "2D fx source")), 0.25f);

    m.PlaySound3D("boom", {3, 1, 0});
    Object* placed = t->find("One shot audio");
    ASSERT_NE(placed, nullptr);
    const AudioSource& s = *placed->getComponent<AudioSource>();
    EXPECT_FLOAT_EQ(s.volume, 0.5f);
    EXPECT_TRUE(s.spatial);
    EXPECT_EQ(placed->transform().position(), (Vec3{3, 1, 0}));
    // 30 frames are 0.6 s, enough for the clip to end and its temporary object to be removed.
    t.step(30);  // the clip lasts 0.5 s
    EXPECT_EQ(t->find("One shot audio"), nullptr);

    // An unknown name is ignored: no voice starts and no object is made.
    m.PlaySound2D("unknown");
    m.PlaySound3D("unknown", {});
    EXPECT_EQ(source(m, "2D fx source").oneShotsPlaying(), 0);
    EXPECT_EQ(t->find("One shot audio"), nullptr);
}

TEST_F(Manager, MusicAndAmbientPlayByNameAfterTheirDelay) {
    AudioManager& m = makeManager();
    AudioSource& music = source(m, "Music source");
    m.PlayMusic("Theme", 1.0f);
    // 0.8 s have passed, still short of the one-second delay, so the clip has not moved.
    t.step(40);
    EXPECT_EQ(music.time(), 0);
    // Now 1.2 s in all, which leaves 0.2 s of playing time after the delay.
    t.step(20);
    EXPECT_NEAR(music.time(), 0.2f, 1e-3);
    m.StopMusic();
    EXPECT_FALSE(music.isPlaying());
    m.PlayMusic("no such music", 0);
    // An unknown music name clears the clip rather than leaving the previous one in place.
    EXPECT_FALSE(music.clip);
    EXPECT_FALSE(music.isPlaying());

    AudioSource& ambient = source(m, "Ambient source");
    m.PlayAmbient("Menu", 0);
    EXPECT_TRUE(ambient.isPlaying());
    EXPECT_EQ(ambient.clip->name(), "menu");
    m.StopAmbient();
    EXPECT_FALSE(ambient.isPlaying());
}

TEST_F(Manager, FadesWithoutDurationFinishInTheirFirstStep) {
    // A negative duration must behave as zero does and neither divide badly nor run on.
    for (float duration : {0.0f, -1.0f}) {
        AudioManager& m = makeManager({1, 0.7f, 1, 1});
        AudioSource& music = source(m, "Music source");
        // startRoutine runs the routine up to its first wait at once, so the checks follow without
        // a step between them.
        caller.startRoutine(m.PlayMusicFade("Theme", duration));
        EXPECT_TRUE(music.isPlaying());
        EXPECT_FLOAT_EQ(music.volume, 0.7f);
        EXPECT_FALSE(m.CoroutineRun);
        caller.startRoutine(m.StopMusicFade(duration));
        EXPECT_FALSE(music.isPlaying());
        // The stop puts the volume back, otherwise the next music would start silent.
        EXPECT_FLOAT_EQ(music.volume, 0.7f);
        EXPECT_FALSE(m.CoroutineRun);
        t->remove(m.object());
        t.step();
    }
}

TEST_F(Manager, FadeOutLowersLinearlyThenStopsAndRestores) {
    AudioManager& m = makeManager({1, 0.8f, 1, 1});
    AudioSource& music = source(m, "Music source");
    m.PlayMusic("Theme", 0);
    Routine fade = m.StopMusicFade(2.0f);
    EXPECT_FALSE(m.CoroutineRun);  // nothing runs until the caller starts it
    caller.startRoutine(std::move(fade));
    // Starts at 1 because startRoutine has already run the fade's first step. At frame 25 the
    // expected volume is 0.8 * (1 - 0.5 / 2) = 0.6.
    int frames = 1;
    // The limit of 200 frames keeps a fade that never clears its flag from hanging the test.
    while (m.CoroutineRun && frames < 200) {
        EXPECT_NEAR(music.volume, std::max(0.0f, 0.8f * (1 - frames * kFrame / 2.0f)), 1e-4)
            << "frame " << frames;
        EXPECT_TRUE(music.isPlaying());
        t.step();
        ++frames;
    }
    EXPECT_NEAR(frames, 101, 1);  // 2 s of 0.02 s frames
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume, 0.8f);
}

TEST_F(Manager, FadeInRisesFromSilenceToTheSourceVolume) {
    AudioManager& m = makeManager({1, 0.5f, 1, 1});
    AudioSource& music = source(m, "Music source");
    caller.startRoutine(m.PlayMusicFade("Theme", 1.0f));
    EXPECT_TRUE(m.CoroutineRun);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.volume, 0.5f * kFrame, 1e-5);  // already a little above 0
    t.step(25);
    // 25 steps and the one made at the start are 26 frames, so the volume is 0.5 * 0.52 = 0.26.
    EXPECT_NEAR(music.volume, 0.5f * 26 * kFrame, 1e-4);
    // 56 frames in all, past the 50 that the one-second fade needs.
    t.step(30);
    EXPECT_FLOAT_EQ(music.volume, 0.5f);
    EXPECT_FALSE(m.CoroutineRun);
}

TEST_F(Manager, FadeInDuringAFadeOutAimsAtTheLoweredVolume) {
    AudioManager& m = makeManager();
    AudioSource& music = source(m, "Music source");
    m.PlayMusic("Theme", 0);
    caller.startRoutine(m.StopMusicFade(1.0f));
    t.step(24);  // 25 frames of 0.02 s: half way down
    const float lowered = music.volume;
    EXPECT_NEAR(lowered, 0.5f, 1e-4);
    // The fade-in takes the source's volume at this moment, about 0.5, as its goal. For its 10
    // frames both fades write the same volume, and it must never rise above that goal.
    caller.startRoutine(m.PlayMusicFade("Theme", 0.2f));
    for (int i = 0; i < 10; ++i) {
        EXPECT_LE(music.volume, lowered + 1e-5f) << "frame " << i;
        t.step();
    }
    EXPECT_TRUE(music.isPlaying());
    t.step(30);  // the fade-out ends last: it stops the music and puts back its volume
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume, 1.0f);
    EXPECT_FALSE(m.CoroutineRun);
}

TEST_F(Manager, AFadeWhoseRunnerGoesLeavesTheFlagSet) {
    AudioManager& m = makeManager();
    Caller& shortLived = t->createObject("menu screen").addComponent<Caller>();
    shortLived.startRoutine(m.PlayMusicFade("Theme", 1.0f));
    t.step(5);
    // The routine goes with the object that runs it, part way through the fade, so its end, where
    // the flag would be cleared, is not reached.
    t->remove(shortLived.object());
    // Twice the length of the fade, so the flag is not merely late.
    t.step(100);
    EXPECT_TRUE(m.CoroutineRun);
}

TEST_F(Manager, ASecondManagerRemovesItsOwnObject) {
    AudioManager& first = makeManager();
    AudioManager& second = makeManager();
    // Taken while the object still exists; the reference turns empty once the object is removed,
    // which the check after the step relies on.
    Ref<Object> secondObject = second.object();
    EXPECT_EQ(AudioManager::Instance.get(), &first);
    ASSERT_TRUE(secondObject);
    EXPECT_EQ(secondObject->children().size(), 3u);  // its wake-up still completed
    t.step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(AudioManager::Instance.get(), &first);
    EXPECT_NE(first.object().find("Music source"), nullptr);
}

TEST_F(Manager, TheNextScenesManagerTakesOverFromTheDestroyedOne) {
    AudioManager& old = makeManager();
    t->remove(old.object());  // what leaving the scene does to it
    t.step();
    EXPECT_FALSE(AudioManager::Instance);
    // Tells a manager that has gone from one that never was; being set once must not keep a new
    // manager from taking over.
    EXPECT_TRUE(AudioManager::Instance.wasSet());
    AudioManager& fresh = makeManager();
    EXPECT_EQ(AudioManager::Instance.get(), &fresh);
    // A manager that took itself for a duplicate would be removed in this frame, so the check
    // comes after it.
    t.step();
    EXPECT_TRUE(fresh.object().activeInHierarchy());
}

TEST(AudioComponents, AreKnownToSceneFilesByTheirNames) {
    for (const char* name :
         {"AudioManager", "SoundLibrary", "MusicLibrary", "AmbientLibrary", "AudioSource"}) {
        const ClassInfo* info = ComponentRegistry::instance().find(name);
        // Stops the test before a null info is read in the next line.
        ASSERT_NE(info, nullptr) << name;
        EXPECT_FALSE(info->fields.fields.empty()) << name;
    }
}
