/*
 * Pure functions that place a sound: spatialMix turns its offset from the listener into gain and
 * pan, and panGains turns a pan into two ear gains.
 */
#include "platform/audio/spatial.h"

#include <algorithm>
#include <cmath>

namespace platform {

SpatialMix spatialMix(Vec2 listener, Vec2 source, float minDistance, float maxDistance) {
    SpatialMix mix;
    const Vec2 offset = source - listener;
    const float d = offset.length();
    const float lo = std::max(0.0f, minDistance);
    const float hi = std::max(lo, maxDistance);
    // Taken first, so the division below never sees hi equal to lo.
    if (d >= hi && d > lo)
        mix.gain = 0;
    else if (d > lo)
        mix.gain = 1 - (d - lo) / (hi - lo);
    mix.pan = std::clamp(offset.x / kPanWidth, -1.0f, 1.0f) * kMaxPan;
    return mix;
}

StereoGains panGains(float pan) {
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * 0.25f * 3.14159265f;
    const float root2 = 1.41421356f;
    // At pan 0.8 this gives about 0.22 left and 1 right.
    return {std::min(1.0f, root2 * std::cos(angle)), std::min(1.0f, root2 * std::sin(angle))};
}

}  // namespace platform
