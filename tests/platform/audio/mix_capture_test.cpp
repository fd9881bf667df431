// The real mix, captured through SDL's disk driver (which writes what the device would play)
// for the loudest moments of the game: nothing may be cut at full scale.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

struct Captured {
    float peak = 0;  ///< largest magnitude, full scale 1
    long cut = 0;    ///< samples at full scale (a real device would clip them)
    long samples = 0;
};

// Plays `scene` (called once per 20 ms frame with the frame's number) in real time with the
// disk driver recording, and reads back what the mixer produced.
Captured capture(const std::string& label, int frames,
                 const std::function<void(testkit::TestEngine&, int)>& scene) {
    const auto file = std::filesystem::temp_directory_path() / ("quiver_mix_" + label + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    Uint16 format = 0;
    {
        testkit::TestEngine t{0.02f};
        AudioModule& audio = AudioModule::install(t.engine(), {.enabled = true, .voices = 32});
        if (!audio.hasDevice()) return {};
        int rate = 0, channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        for (int f = 0; f < frames; ++f) {
            scene(t, f);
            t.step();
            SDL_Delay(20);
        }
        SDL_Delay(100);  // let the last buffers reach the file
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);
    Captured c;
    auto take = [&c](float v) {
        c.peak = std::max(c.peak, std::fabs(v));
        if (std::fabs(v) >= 1.0f) ++c.cut;
        ++c.samples;
    };
    if (format == AUDIO_F32SYS) {
        for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
            take(*reinterpret_cast<float*>(&bytes[i]));
    } else {  // 16-bit: a sample at either end of the range was cut
        for (size_t i = 0; i + 2 <= bytes.size(); i += 2) {
            const int v = *reinterpret_cast<Sint16*>(&bytes[i]);
            take(v >= 32767 || v <= -32768 ? 1.0f : static_cast<float>(v) / 32768.0f);
        }
    }
    std::printf("mix \"%s\": peak %.2f dBFS, %ld of %ld samples at full scale\n", label.c_str(),
                20 * std::log10(std::max(c.peak, 1e-6f)), c.cut, c.samples);
    return c;
}

AudioSource& speaker(testkit::TestEngine& t, float x) {
    AudioSource& s = t->createObject("speaker").addComponent<AudioSource>();
    s.transform().setPosition({x, 0, 0});
    return s;
}

const AudioClip& clip(const char* name) {
    static std::map<std::string, std::shared_ptr<const AudioClip>> made;
    auto& c = made[name];
    if (!c) c = synth::synthesize(name);
    return *c;
}

void expectClean(const Captured& c) {
    if (c.samples == 0) GTEST_SKIP() << "SDL's disk audio driver is not available";
    EXPECT_EQ(c.cut, 0);
    EXPECT_LT(c.peak, 1.0f);
}

}  // namespace

// The nuke with the pickup's own sound, and ten explosions in the same frame on top (more
// than the game makes: it plays one blast per nuke).
TEST(MixCapture, ANukeOverTenExplosionsIsNeverCut) {
    expectClean(capture("nuke", 110, [](testkit::TestEngine& t, int f) {
        if (f != 5) return;
        speaker(t, 0).PlayOneShot(clip("powerup"));
        speaker(t, 0).PlayOneShot(clip("nuke"));
        for (int i = 0; i < 10; ++i)
            speaker(t, static_cast<float>(i - 5)).PlayOneShot(clip("explosion"));
    }));
}

TEST(MixCapture, EightDeathsInOneFrameAreNeverCut) {
    expectClean(capture("deaths", 50, [](testkit::TestEngine& t, int f) {
        if (f != 5) return;
        for (int i = 0; i < 8; ++i)
            speaker(t, static_cast<float>(i)).PlayOneShot(clip("enemy_death"));
    }));
}

// Twenty shots a second over the ambience, with a death every quarter second.
TEST(MixCapture, RapidFireOverTheAmbienceIsNeverCut) {
    expectClean(capture("rapid_fire", 150, [](testkit::TestEngine& t, int f) {
        static AudioSource* ambience = nullptr;
        if (f == 0) {
            ambience = &speaker(t, 0);
            ambience->setClip({"ambience_forest", std::shared_ptr<const AudioClip>(
                                                      &clip("ambience_forest"), [](auto*) {})});
            ambience->loop = true;
            ambience->Play();
        }
        static AudioSource* bow = nullptr;
        if (f == 0) bow = &speaker(t, 0);
        if (f > 2) bow->PlayOneShot(clip("shot"));
        if (f > 2 && f % 12 == 0) speaker(t, 3).PlayOneShot(clip("enemy_death"));
        if (f > 2 && f % 25 == 0) speaker(t, -2).PlayOneShot(clip("hit"));
    }));
}
