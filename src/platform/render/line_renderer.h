#pragma once
// A straight band between two points, such as a tether between an ally and its target.
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

class LineRenderer : public RendererBehaviour<LineRenderer> {
  public:
    /// The two end points; with useWorldSpace they are world positions, otherwise points in
    /// the object's local space. Fewer than two points draw nothing; more draw a polyline.
    std::vector<Vec3> positions{{0, 0, 0}, {1, 0, 0}};
    float width = 0.1f;  ///< world units [>= 0]
    Color color{1, 1, 1, 1};
    bool useWorldSpace = true;

    /// Sets point `index` (0 or 1), growing the list if needed.
    void SetPosition(int index, Vec3 position);

    void drawWorld(WorldCanvas& canvas) override;

    static void declare(Declaration<LineRenderer>& d) {
        declareBase(d);
        d.field("positions", &LineRenderer::positions)
            .field("width", &LineRenderer::width, "world units")
            .field("color", &LineRenderer::color)
            .field("useWorldSpace", &LineRenderer::useWorldSpace);
    }
};

}  // namespace platform
