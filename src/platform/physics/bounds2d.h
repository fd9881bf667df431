#pragma once
// An axis-aligned box in world units.
#include "platform/core/math.h"

namespace platform {

struct Bounds2D {
    Vec2 min;  ///< lower-left corner, world units
    Vec2 max;  ///< upper-right corner, world units
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

}  // namespace platform
