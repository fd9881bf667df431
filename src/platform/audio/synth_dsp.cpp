/*
 * Finishing steps that rework a whole clip in place: trimming edges, removing offset and setting
 * level. Soft clipping in fitLoudness can bring an offset back to an uneven wave, so
 * removeDcUnderEnvelope suits the end of the chain.
 */
#include "platform/audio/synth_dsp.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/audio/loudness.h"

namespace platform::synth {
void normalize(Samples& s, float peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    if (top < 1e-9f) return;
    const float gain = peak / top;
    for (float& v : s) v *= gain;
}

void fadeEdges(Samples& s, float in, float out) {
    const size_t n = s.size();
    const size_t a = std::min(n, static_cast<size_t>(samplesFor(in)));
    const size_t b = std::min(n, static_cast<size_t>(samplesFor(out)));
    // A zero-length ramp skips its loop, so nothing divides by zero; in a buffer shorter than both
    // ramps they overlap and multiply.
    for (size_t i = 0; i < a; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(a);
    for (size_t i = 0; i < b; ++i) s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(b);
}

void highPass(Samples& s, float hz) {
    OnePole filter;
    const float coef = onePoleCoef(hz);
    for (float& v : s) v = filter.highpass(v, coef);
}

void removeDc(Samples& s) {
    if (s.empty()) return;
    const double sum = std::accumulate(s.begin(), s.end(), 0.0);
    const float mean = static_cast<float>(sum / static_cast<double>(s.size()));
    for (float& v : s) v -= mean;
}

void removeDcUnderEnvelope(Samples& s, float in, float out) {
    Samples shape(s.size(), 1.0f);
    fadeEdges(shape, in, out);
    const double weight = std::accumulate(shape.begin(), shape.end(), 0.0);
    if (weight <= 0) return;
    const double sum = std::accumulate(s.begin(), s.end(), 0.0);
    // The scaled shape sums to exactly the clip's sum, so subtracting it cancels the mean while
    // samples at zero weight stay untouched.
    const float k = static_cast<float>(sum / weight);
    for (size_t i = 0; i < s.size(); ++i) s[i] -= k * shape[i];
}

void fitLoudness(Samples& s, float lufs, float ceiling) {
    // Clipping lowers the loudness just set, so each round measures again and stops once the gain
    // alone keeps peaks within the ceiling.
    for (int round = 0; round < 8; ++round) {
        const double now = loudness::momentaryMax(s, AudioClip::kSampleRate);
        if (!std::isfinite(now)) return;  // silence stays silent
        const float gain = static_cast<float>(loudness::fromDb(lufs - now));
        for (float& v : s) v *= gain;
        if (loudness::peak(s) <= ceiling) return;
        for (float& v : s) v = ceiling * fastTanh(v / ceiling);
    }
    // After eight clipped rounds the ceiling wins, and the loudness may end short of the target.
    normalize(s, std::min(ceiling, loudness::peak(s)));
}

}  // namespace platform::synth
