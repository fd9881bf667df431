/*
 * Stores a growable run of points and draws it as separate segments, taking each end through the
 * object's transform first when the points are local.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/registry.h"
#include "platform/render/world_canvas.h"

namespace platform {

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0) return;
    if (static_cast<size_t>(index) >= positions.size()) positions.resize(index + 1);
    positions[index] = position;
}

void LineRenderer::drawWorld(WorldCanvas& canvas) {
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < positions.size(); ++i) {
        Vec3 a = positions[i], b = positions[i + 1];
        if (!useWorldSpace) {
            a = transform().transformPoint(a);
            b = transform().transformPoint(b);
        }
        canvas.drawLine(a.xy(), b.xy(), width, color);
    }
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::LineRenderer)
