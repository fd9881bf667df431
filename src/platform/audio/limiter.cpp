/*
 * Applies one running gain to interleaved frames, dropping it at once on a peak and easing it back
 * towards 1; the gain carries over between calls.
 */
#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

Limiter::Limiter(float ceiling, float releaseSeconds, int rate)
    : ceiling_(std::clamp(ceiling, 0.01f, 1.0f)),
      release_(1 - std::exp(-1 / (std::max(releaseSeconds, 0.001f) * static_cast<float>(rate)))) {}

void Limiter::process(std::span<float> samples, int channels) {
    if (channels < 1) return;
    const size_t step = static_cast<size_t>(channels);
    for (size_t frame = 0; frame + step <= samples.size(); frame += step) {
        float top = 0;
        for (size_t c = 0; c < step; ++c) top = std::max(top, std::fabs(samples[frame + c]));
        gain_ += (1 - gain_) * release_;
        // With a ceiling of 0.891, a peak of 1.782 sets the gain to 0.5.
        if (top * gain_ > ceiling_) gain_ = ceiling_ / top;
        for (size_t c = 0; c < step; ++c) {
            float& v = samples[frame + c];
            v *= gain_;
            // An infinite sample makes the gain 0, and infinity times 0 is NaN.
            if (!std::isfinite(v)) v = 0;
        }
    }
}

}  // namespace platform
