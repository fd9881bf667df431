// The sounds of running power-ups: one ending, and the blade wheel's rings.
#include <cmath>

#include "platform/audio/synth_recipes.h"

namespace platform::synth::recipes {

Samples powerDown() {
    // The power-up's climb turned over: a square voice falling in semitone steps, fading.
    Samples out(static_cast<size_t>(samplesFor(0.45f)), 0.0f);
    Phasor ph;
    OnePole lp;
    const float coef = onePoleCoef(2500);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(static_cast<int>(i));
        const float hz = noteHz(74 - std::floor(t / 0.04f));
        const float env = swell(t, 0.01f, 0.3f, 0.14f);
        out[i] = env * lp.lowpass(square(ph.tick(hz), hz, 0.35f), coef);
    }
    return out;
}

Samples blade() {
    // Air cut by spinning metal: band-passed noise whose pitch wobbles at the spin.
    Samples out(static_cast<size_t>(samplesFor(0.25f)), 0.0f);
    Noise noise(131);
    Svf air;
    Phasor spin, ring;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(static_cast<int>(i));
        const float cutoff = 2200 + 900 * sine(spin.tick(28)) + 1500 * (1 - t / 0.25f);
        const float whoosh = air.run(noise.next(), cutoff, 3.0f).band;
        const float shine = 0.15f * sine(ring.tick(3100)) * percussive(t, 0.002f, 0.04f);
        out[i] = swell(t, 0.02f, 0.12f, 0.1f) * (whoosh + shine);
    }
    return out;
}

}  // namespace platform::synth::recipes
