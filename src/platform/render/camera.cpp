#include "platform/render/camera.h"

#include "platform/core/registry.h"
#include "platform/render/canvas.h"

namespace platform {

CameraView CameraView::of(Vec2 center, float orthographicSize) {
    CameraView v;
    v.center = center;
    v.orthographicSize = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    v.pixelsPerUnit = Canvas::kHeight / (2 * v.orthographicSize);
    return v;
}

Vec2 CameraView::worldToScreen(Vec2 world) const {
    return {Canvas::kWidth * 0.5f + (world.x - center.x) * pixelsPerUnit,
            Canvas::kHeight * 0.5f - (world.y - center.y) * pixelsPerUnit};
}

Vec2 CameraView::screenToWorld(Vec2 logical) const {
    return {center.x + (logical.x - Canvas::kWidth * 0.5f) / pixelsPerUnit,
            center.y - (logical.y - Canvas::kHeight * 0.5f) / pixelsPerUnit};
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::Camera)
