#pragma once
// Building blocks of the synthesizer: oscillators, noise, envelopes and filters. All run at
// AudioClip::kSampleRate; phases are in cycles [0, 1).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform::synth {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kPi = 3.14159265f;
constexpr float kSecondsPerSample = 1 / kRate;

using Samples = std::vector<float>;

inline int samplesFor(float seconds) {
    return static_cast<int>(seconds * kRate + 0.5f);
}
inline float secondsAt(int sample) {
    return static_cast<float>(sample) * kSecondsPerSample;
}
/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline float noteHz(float midi) {
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}
inline float wrap01(float p) {
    const float f = static_cast<float>(static_cast<int>(p));
    const float r = p - f;
    return r < 0 ? r + 1 : r;
}

/// e^x for x <= 0 to about 1e-5 relative: envelopes call it for every sample, and the
/// library's exp made up most of a clip's cost. Below -80 it is 0.
inline float fastExpNegative(float x) {
    if (x < -80) return 0;
    // 2^(x log2 e) = 2^i * 2^f with f in [0, 1): a polynomial for 2^f, the exponent by bits.
    const float y = x * 1.44269504f;
    const float fi = std::floor(y);
    const float f = y - fi;
    const float p =
        1 + f * (0.69314718f +
                 f * (0.24022651f + f * (0.05550411f + f * (0.00961813f + f * 0.00133336f))));
    const std::int32_t bits = (static_cast<std::int32_t>(fi) + 127) << 23;
    float scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return p * scale;
}

/// tanh for soft clipping, to about 1e-4, cheaper than the library's.
inline float fastTanh(float x) {
    if (x > 4.97f) return 1;
    if (x < -4.97f) return -1;
    const float x2 = x * x;
    // A continued fraction of tanh, cut after its seventh term.
    const float a = x * (135135 + x2 * (17325 + x2 * (378 + x2)));
    const float b = 135135 + x2 * (62370 + x2 * (3150 + x2 * 28));
    return std::clamp(a / b, -1.0f, 1.0f);
}

/// Sine of a phase in cycles (any value within +-2^31): a refined parabola, within 0.1% of
/// the true sine, cheap enough to run many voices per sample.
inline float sine(float phase) {
    const float x = wrap01(phase) - 0.5f;  // sin(2 pi phase) = -sin(2 pi x)
    const float y = 8 * x - 16 * x * std::fabs(x);
    return -(0.225f * (y * std::fabs(y) - y) + y);
}

/// exp(-t / tau) sampled once per sample, by repeated multiplication.
class Decay {
  public:
    explicit Decay(float tau) : step_(std::exp(-1 / (tau * kRate))) {}
    float next() {
        const float v = value_;
        value_ *= step_;
        return v;
    }

  private:
    float value_ = 1;
    float step_;
};

/// White noise in [-1, 1], deterministic for a seed.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777215.0f) - 1.0f;
    }

  private:
    std::uint32_t state_;
};

/// A phase accumulator: returns the phase, then advances by hz.
struct Phasor {
    float phase = 0;
    float tick(float hz) {
        float p = phase;
        phase += hz * kSecondsPerSample;
        if (phase >= 1) {
            phase -= 1;
            if (phase >= 1) phase -= std::floor(phase);
        }
        return p;
    }
};

// Band-limited corrections for the steps of square and saw waves.
inline float polyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
inline float saw(float phase, float hz) {
    return 2 * phase - 1 - polyBlep(phase, hz * kSecondsPerSample);
}
inline float square(float phase, float hz, float duty = 0.5f) {
    const float dt = hz * kSecondsPerSample;
    float v = phase < duty ? 1.0f : -1.0f;
    return v + polyBlep(phase, dt) - polyBlep(wrap01(phase + 1 - duty), dt);
}
inline float triangle(float phase) {
    return 1 - 4 * std::fabs(phase - 0.5f);
}

// ---- Envelopes (t in seconds) -------------------------------------------------------------
/// Linear rise over `attack`, then exponential fall with time constant `tau`.
inline float percussive(float t, float attack, float tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return fastExpNegative(-(t - attack) / tau);
}
/// Rise over `attack`, hold to `release` start at `hold`, linear fall over `release`.
inline float swell(float t, float attack, float hold, float release) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    if (t < hold) return 1;
    if (t < hold + release) return 1 - (t - hold) / release;
    return 0;
}
/// Exponential glide from `from` to `to` with time constant `tau`.
inline float glide(float t, float from, float to, float tau) {
    return to + (from - to) * fastExpNegative(-t / tau);
}

// ---- Filters ------------------------------------------------------------------------------
inline float onePoleCoef(float hz) {
    return 1 - std::exp(-2 * kPi * hz / kRate);
}

struct OnePole {
    float z = 0;
    float lowpass(float x, float coef) { return z += coef * (x - z); }
    float highpass(float x, float coef) { return x - lowpass(x, coef); }
};

/// State-variable filter (trapezoidal). tune() may be called every sample; run(x, hz, q)
/// does both.
struct Svf {
    float ic1 = 0, ic2 = 0;
    float g = 0, k = 1, a1 = 1;
    struct Out {
        float low, band, high;
    };
    void tune(float cutoffHz, float q) {
        const float x = kPi * std::fmin(cutoffHz, 0.45f * kRate) / kRate;
        // tan by its continued fraction where that is exact to 1e-6 (below about 8 kHz).
        if (x < 0.6f) {
            const float x2 = x * x;
            g = x * (135135 - x2 * (17325 - x2 * (378 - x2))) /
                (135135 - x2 * (62370 - x2 * (3150 - x2 * 28)));
        } else {
            g = std::tan(x);
        }
        k = 1 / q;
        a1 = 1 / (1 + g * (g + k));
    }
    Out run(float x) {
        const float v3 = x - ic2;
        const float v1 = a1 * ic1 + g * a1 * v3;
        const float v2 = ic2 + g * v1;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return {v2, v1, x - k * v1 - v2};
    }
    Out run(float x, float cutoffHz, float q) {
        tune(cutoffHz, q);
        return run(x);
    }
};

// ---- Whole-buffer steps -------------------------------------------------------------------
/// Scales so that the largest magnitude is `peak`; a silent buffer stays silent.
void normalize(Samples& s, float peak);
/// Ramps the first `in` and last `out` seconds linearly from and to zero.
void fadeEdges(Samples& s, float in, float out);
/// A one-pole high-pass at `hz`: takes out the offset that uneven pulse voices leave.
void highPass(Samples& s, float hz);
/// Subtracts the mean.
void removeDc(Samples& s);
/// Subtracts what is left of the mean in the shape of fadeEdges(in, out), so the edges stay
/// silent and the mean becomes zero.
void removeDcUnderEnvelope(Samples& s, float in, float out);
/// Scales to `lufs` (loudness of the loudest 400 ms); where that would push a peak past
/// `ceiling`, the peaks are rounded off softly and the level set again.
void fitLoudness(Samples& s, float lufs, float ceiling);

/// Adds `length` samples of `voice(i)` into a loop at `start`, wrapping past the end, so a
/// note that rings over the loop's end continues at its beginning.
template <class Voice>
void addWrapped(Samples& loop, int start, int length, Voice&& voice) {
    const int n = static_cast<int>(loop.size());
    if (n == 0) return;
    float* data = loop.data();
    int at = ((start % n) + n) % n;
    for (int done = 0; done < length;) {  // in runs up to the loop's end
        const int run = std::min(length - done, n - at);
        for (int i = 0; i < run; ++i) data[at + i] += voice(done + i);
        done += run;
        at = 0;
    }
}

/// Adds `voice(i)` into a plain buffer from `start`, cut at its end.
template <class Voice>
void addAt(Samples& out, int start, int length, Voice&& voice) {
    const int n = static_cast<int>(out.size());
    for (int i = 0; i < length && start + i < n; ++i)
        if (start + i >= 0) out[static_cast<size_t>(start + i)] += voice(i);
}

}  // namespace platform::synth
