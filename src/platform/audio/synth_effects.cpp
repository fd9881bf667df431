// The effects: short, soft-edged, each built from one or two voices and a bit of noise.
#include <cmath>

#include "platform/audio/synth_recipes.h"

namespace platform::synth::recipes {
namespace {

Samples buffer(float seconds) {
    return Samples(static_cast<size_t>(samplesFor(seconds)), 0.0f);
}

// A falling sine "thump" that gives weight to hits and impacts.
void addThump(Samples& out, int start, float fromHz, float toHz, float glideTau, float decay,
              float level) {
    Phasor ph;
    addAt(out, start, static_cast<int>(out.size()), [&](int i) {
        const float t = secondsAt(i);
        return level * percussive(t, 0.002f, decay) *
               sine(ph.tick(glide(t, fromHz, toHz, glideTau)));
    });
}

// Noise through a low-pass whose cutoff glides down: the body of explosions.
void addRumble(Samples& out, int start, std::uint32_t seed, float fromHz, float toHz,
               float glideTau, float decay, float level) {
    Noise noise(seed);
    Svf filter;
    addAt(out, start, static_cast<int>(out.size()), [&](int i) {
        const float t = secondsAt(i);
        const float cutoff = glide(t, fromHz, toHz, glideTau);
        return level * percussive(t, 0.004f, decay) * filter.run(noise.next(), cutoff, 0.8f).low;
    });
}

// An FM bell: inharmonic partials that fade from bright to pure.
void addBell(Samples& out, int start, float hz, float ratio, float index, float decay,
             float level) {
    Phasor carrier, modulator;
    addAt(out, start, static_cast<int>(out.size()), [&](int i) {
        const float t = secondsAt(i);
        const float mod =
            sine(modulator.tick(hz * ratio)) * index * fastExpNegative(-t / (decay * 0.5f));
        return level * percussive(t, 0.002f, decay) * sine(carrier.tick(hz) + mod);
    });
}

}  // namespace

Samples shot() {
    // A bow string's twang sliding down, and the air of the arrow leaving.
    Samples out = buffer(0.22f);
    Phasor ph;
    Noise noise(11);
    Svf air;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(static_cast<int>(i));
        const float hz = glide(t, 720, 260, 0.04f);
        const float twang = triangle(ph.tick(hz)) * percussive(t, 0.002f, 0.05f);
        const float whoosh = air.run(noise.next(), glide(t, 3200, 1200, 0.06f), 1.5f).band *
                             percussive(t, 0.006f, 0.06f);
        out[i] = 0.8f * twang + 0.6f * whoosh;
    }
    return out;
}

Samples hit() {
    Samples out = buffer(0.18f);
    addThump(out, 0, 230, 70, 0.03f, 0.045f, 1.0f);
    Noise noise(23);
    OnePole lp;
    const float coef = onePoleCoef(2500);
    addAt(out, 0, static_cast<int>(out.size()), [&](int i) {
        return 0.6f * percussive(secondsAt(i), 0.001f, 0.008f) * lp.lowpass(noise.next(), coef);
    });
    return out;
}

Samples enemyHit() {
    // A dry, bright tick with a little body: heard on every arrow that lands.
    Samples out = buffer(0.08f);
    addThump(out, 0, 420, 180, 0.004f, 0.018f, 0.7f);
    Noise noise(41);
    Svf band;
    addAt(out, 0, static_cast<int>(out.size()), [&](int i) {
        return 0.8f * percussive(secondsAt(i), 0.0005f, 0.01f) *
               band.run(noise.next(), 3200, 1.5f).band;
    });
    return out;
}

Samples enemyDeath() {
    // A wobbling square voice falling away, with a soft puff of dust.
    Samples out = buffer(0.5f);
    Phasor ph, wobble;
    OnePole lp;
    const float coef = onePoleCoef(1800);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(static_cast<int>(i));
        const float hz = glide(t, 520, 80, 0.16f) * (1 + 0.04f * sine(wobble.tick(18)));
        const float env = swell(t, 0.005f, 0.05f, 0.44f);
        out[i] = env * lp.lowpass(square(ph.tick(hz), hz, 0.3f), coef);
    }
    Noise noise(37);
    Svf puff;
    addAt(out, 0, static_cast<int>(out.size()), [&](int i) {
        return 0.35f * percussive(secondsAt(i), 0.004f, 0.08f) *
               puff.run(noise.next(), 800, 1.2f).band;
    });
    return out;
}

Samples coin() {
    // The classic two-note chime: B5, then E6 ringing out.
    Samples out = buffer(0.4f);
    Phasor ph;
    OnePole lp;
    const float coef = onePoleCoef(5000);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(static_cast<int>(i));
        const bool first = t < 0.07f;
        const float hz = first ? 987.77f : 1318.51f;
        const float env = first ? 1.0f : fastExpNegative(-(t - 0.07f) / 0.12f);
        out[i] = env * lp.lowpass(square(ph.tick(hz), hz), coef);
    }
    return out;
}

Samples heal() {
    // A gentle rising major arpeggio: C5 E5 G5 C6.
    Samples out = buffer(0.75f);
    const float notes[] = {72, 76, 79, 84};
    for (int n = 0; n < 4; ++n) {
        Phasor a, b;
        const float hz = noteHz(notes[n]);
        addAt(out, samplesFor(0.09f * static_cast<float>(n)), static_cast<int>(out.size()),
              [&](int i) {
                  const float env = percussive(secondsAt(i), 0.006f, 0.18f);
                  return env * (sine(a.tick(hz)) + 0.3f * sine(b.tick(2 * hz)));
              });
    }
    return out;
}

Samples powerUp() {
    // A square voice climbing in semitone steps with a quick vibrato.
    Samples out = buffer(0.6f);
    Phasor ph, vib;
    OnePole lp;
    const float coef = onePoleCoef(4000);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(static_cast<int>(i));
        const float step = std::floor(t / 0.03f);
        const float hz = noteHz(62 + step) * (1 + 0.015f * sine(vib.tick(12)));
        const float env = swell(t, 0.01f, 0.45f, 0.15f);
        out[i] = env * lp.lowpass(square(ph.tick(hz), hz, 0.25f), coef);
    }
    return out;
}

Samples nuke() {
    Samples out = buffer(1.6f);
    addThump(out, 0, 90, 28, 0.3f, 0.5f, 1.0f);
    addRumble(out, 0, 41, 3000, 150, 0.35f, 0.45f, 1.4f);
    // A low ringing shock wave under the rumble.
    Phasor ph;
    OnePole lp;
    const float coef = onePoleCoef(300);
    addAt(out, samplesFor(0.05f), static_cast<int>(out.size()), [&](int i) {
        return 0.3f * percussive(secondsAt(i), 0.05f, 0.4f) *
               lp.lowpass(saw(ph.tick(55), 55), coef);
    });
    for (float& s : out) s = fastTanh(1.5f * s);
    return out;
}

Samples explosion() {
    Samples out = buffer(0.9f);
    addRumble(out, 0, 53, 5000, 200, 0.15f, 0.2f, 1.3f);
    addThump(out, 0, 120, 40, 0.08f, 0.15f, 0.8f);
    for (float& s : out) s = fastTanh(1.3f * s);
    return out;
}

Samples buy() {
    // "Ka-ching": a drawer click and two bright bells.
    Samples out = buffer(0.5f);
    addBell(out, 0, 1567.98f, 1.4f, 2.0f, 0.15f, 0.8f);
    addBell(out, samplesFor(0.08f), 2093.0f, 1.4f, 2.0f, 0.18f, 0.8f);
    Noise noise(61);
    Svf click;
    addAt(out, 0, samplesFor(0.03f), [&](int i) {
        return 0.5f * percussive(secondsAt(i), 0.001f, 0.006f) *
               click.run(noise.next(), 3000, 0.7f).high;
    });
    return out;
}

Samples trap() {
    // Metal spikes springing up: an inharmonic clang, a scrape and a thunk.
    Samples out = buffer(0.35f);
    addBell(out, 0, 420, 1.41f, 4.0f, 0.09f, 0.9f);
    addThump(out, 0, 150, 90, 0.03f, 0.04f, 0.6f);
    Noise noise(71);
    Svf scrape;
    addAt(out, 0, samplesFor(0.1f), [&](int i) {
        return 0.5f * percussive(secondsAt(i), 0.001f, 0.015f) *
               scrape.run(noise.next(), 2000, 0.7f).high;
    });
    return out;
}

Samples meteor() {
    // A whoosh that falls in pitch and grows, then the impact.
    Samples out = buffer(1.3f);
    const float impact = 0.85f;
    Noise noise(83);
    Svf air;
    addAt(out, 0, samplesFor(impact + 0.05f), [&](int i) {
        const float t = secondsAt(i);
        const float cutoff = 2500 - (2500 - 400) * (t / impact);
        const float env = swell(t, impact - 0.05f, impact, 0.05f);
        return 0.8f * env * env * air.run(noise.next(), cutoff, 2.0f).band;
    });
    addThump(out, samplesFor(impact), 100, 35, 0.1f, 0.18f, 1.0f);
    addRumble(out, samplesFor(impact), 89, 1200, 300, 0.1f, 0.12f, 0.8f);
    return out;
}

Samples bossAttack() {
    // A growl: a low saw shaken by a slow modulator, opening and closing a filter.
    Samples out = buffer(0.8f);
    Phasor ph, growl;
    Svf filter;
    Noise noise(97);
    OnePole breath;
    const float breathCoef = onePoleCoef(900);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(static_cast<int>(i));
        const float hz = glide(t, 70, 55, 0.3f) * (1 + 0.12f * sine(growl.tick(35)));
        const float cutoff = 300 + 1500 * swell(t, 0.12f, 0.25f, 0.45f);
        const float voice = filter.run(saw(ph.tick(hz), hz), cutoff, 2.5f).low;
        const float env = swell(t, 0.04f, 0.45f, 0.35f);
        out[i] = env * (voice + 0.3f * breath.lowpass(noise.next(), breathCoef));
    }
    for (float& s : out) s = fastTanh(1.8f * s);
    return out;
}

}  // namespace platform::synth::recipes
