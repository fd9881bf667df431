#include "platform/audio/synth_dsp.h"

#include <algorithm>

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
    for (size_t i = 0; i < a; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(a);
    for (size_t i = 0; i < b; ++i) s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(b);
}

}  // namespace platform::synth
