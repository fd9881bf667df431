/*
 * Computes level figures from raw samples. momentaryMax() runs them through two filters in series,
 * keeps running sums of the squared output and takes the loudest window; the other functions are
 * plain sample statistics and decibel conversions.
 */
#include "platform/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform::loudness {
namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        const double y = b0 * x + z1;
        // z1 needs the old z2, so it must be updated first.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting filter, derived for any rate from their analogue
// prototypes (a high shelf of about +4 dB above 1.5 kHz and a 38 Hz high-pass).
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(M_PI * f0 / rate);
    const double vh = std::pow(10.0, gain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(M_PI * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    // The numerator sums to 1 - 2 + 1 = 0, so a constant offset in the clip adds no lasting
    // loudness.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

}  // namespace

double momentaryMax(std::span<const float> samples, int rate) {
    const size_t window = static_cast<size_t>(rate) * 4 / 10;
    const size_t hop = static_cast<size_t>(rate) / 10;
    // A further window of silence lets windows run past the clip's end, so a loud tail is measured
    // too. At 48000 Hz a window is 19200 samples, and a 10000-sample clip is padded to 38400.
    const size_t padded = std::max(samples.size(), window) + window;
    // Running sums of the weighted power: each window is one subtraction.
    std::vector<double> sum(padded + 1, 0.0);
    Biquad a = shelf(rate), b = highPass(rate);
    for (size_t i = 0; i < padded; ++i) {
        const double x = i < samples.size() ? samples[i] : 0.0;
        const double y = b.run(a.run(x));
        sum[i + 1] = sum[i] + y * y;
    }
    double best = 0;
    for (size_t start = 0; start + window <= padded; start += hop)
        best = std::max(best, (sum[start + window] - sum[start]) / static_cast<double>(window));
    // Silence would otherwise reach log10(0).
    if (best <= 0) return -std::numeric_limits<double>::infinity();
    // A mean weighted power of 0.1 gives -0.691 - 10 = -10.691.
    return -0.691 + 10.0 * std::log10(best);
}

float peak(std::span<const float> samples) {
    float top = 0;
    for (float v : samples) top = std::max(top, std::fabs(v));
    return top;
}

double mean(std::span<const float> samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (float v : samples) sum += v;
    return sum / static_cast<double>(samples.size());
}

// A ratio of 2 is about 6.02 dB and a ratio of 0 gives -inf.
double toDb(double ratio) {
    return 20.0 * std::log10(ratio);
}

double fromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

}  // namespace platform::loudness
