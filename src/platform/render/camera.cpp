/*
 * Maps world units, y up, to logical pixels, y down, and back, using the one scale that
 * CameraView::of sets for both axes.
 */
#include "platform/render/camera.h"

#include "platform/core/registry.h"
#include "platform/render/canvas.h"

namespace platform {

CameraView CameraView::of(Vec2 center, float orthographicSize, Vec2 viewSize) {
    CameraView v;
    v.center = center;
    v.viewSize = viewSize;
    // The floor keeps the scale finite for zero, negative or NaN sizes. Size 6 gives 720 / 12 = 60
    // pixels per unit.
    v.orthographicSize = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    v.pixelsPerUnit = Canvas::kHeight / (2 * v.orthographicSize);
    return v;
}

Vec2 CameraView::worldToScreen(Vec2 world) const {
    return {viewSize.x * 0.5f + (world.x - center.x) * pixelsPerUnit,
            viewSize.y * 0.5f - (world.y - center.y) * pixelsPerUnit};
}

Vec2 CameraView::screenToWorld(Vec2 logical) const {
    return {center.x + (logical.x - viewSize.x * 0.5f) / pixelsPerUnit,
            center.y - (logical.y - viewSize.y * 0.5f) / pixelsPerUnit};
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::Camera)
