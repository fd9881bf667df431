#pragma once
// The orthographic camera: its object's position is the centre of the view. A 16:9 window
// shows 2 * orthographicSize world units of height and 16:9 of that in width; wider windows
// show more of the sides and narrower ones more above and below, at the same scale (the
// view's 720 logical pixels of height always span 2 * orthographicSize; view_fit.h).
// Without an active camera the view is centred on the origin with orthographicSize 6.
#include "platform/core/behaviour.h"

namespace platform {

class Camera : public Behaviour<Camera> {
  public:
    float orthographicSize = 6;                    ///< half the view's height, world units [> 0]
    Color backgroundColor{0.08f, 0.07f, 0.1f, 1};  ///< fills the view before the world is drawn

    static void declare(Declaration<Camera>& d) {
        d.field("orthographicSize", &Camera::orthographicSize, "half the view height, world units")
            .unit("world units")
            .above(0)
            .field("backgroundColor", &Camera::backgroundColor);
    }
};

/// What one frame's camera shows: the mapping between world units and logical pixels.
struct CameraView {
    Vec2 center{0, 0};  ///< world point in the middle of the view
    float orthographicSize = 6;
    float pixelsPerUnit = 60;  ///< logical pixels per world unit (720 / (2 * size))
    Vec2 viewSize{1280, 720};  ///< the logical view it is drawn into

    /// `viewSize` is the logical view's size (RenderModule::viewSize()).
    static CameraView of(Vec2 center, float orthographicSize, Vec2 viewSize = {1280, 720});
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 logical) const;
    /// Half the world rectangle in view, world units.
    Vec2 halfExtent() const { return viewSize * (0.5f / pixelsPerUnit); }
};

}  // namespace platform
