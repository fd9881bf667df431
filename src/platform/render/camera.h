#pragma once
// The orthographic camera: its object's position is the centre of the view; the view is
// 2 * orthographicSize world units tall and 16:9 wide. Without an active camera the view is
// centred on the origin with orthographicSize 6.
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

    static CameraView of(Vec2 center, float orthographicSize);
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 logical) const;
};

}  // namespace platform
