#pragma once
// Rectangle helpers for interface layout and touch areas. Rect (from the canvas) is in logical
// pixels of the view: top-left origin, y grows down.
#include <algorithm>

#include "platform/render/canvas.h"

namespace platform {

/// `r` grown by `pad` on every side, and then to at least `minSize` on each axis around the
/// same centre (touch areas larger than the art).
inline Rect inflated(const Rect& r, float pad, float minSize = 0) {
    float w = std::max(r.w + 2 * pad, minSize);
    float h = std::max(r.h + 2 * pad, minSize);
    Vec2 c = r.center();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

class Engine;

/// The whole logical view the engine's render module shows (view_fit.h): 1280 x 720 in a
/// 16:9 window or without a render module, wider or taller in windows of other shapes.
Rect viewRect(const Engine& engine);

}  // namespace platform
