#pragma once
// How loud and where a positional sound is heard: by its distance from the listener on the
// x-y plane of the game (depth is ignored, so a camera standing back from the plane hears
// the plane as if it stood on it).
#include "platform/core/math.h"

namespace platform {

struct SpatialMix {
    float gain = 1;  ///< 0 silent .. 1 full
    float pan = 0;   ///< -1 left .. 0 centre .. 1 right
};

/// Full gain within `minDistance`, falling linearly to 0 at `maxDistance` (world units).
/// The pan follows the sideways offset, reaching kMaxPan at kPanWidth units, so a sound never
/// leaves one ear completely.
SpatialMix spatialMix(Vec2 listener, Vec2 source, float minDistance, float maxDistance);

constexpr float kPanWidth = 10;  ///< world units sideways for the strongest pan
constexpr float kMaxPan = 0.8f;

/// Stereo gains for a pan: the near ear stays at 1 and the far ear falls along an
/// equal-power curve; both 1 at the centre, {0, 1} fully right.
struct StereoGains {
    float left, right;
};
StereoGains panGains(float pan);

}  // namespace platform
