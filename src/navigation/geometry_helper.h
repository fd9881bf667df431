#pragma once
// Orientation and containment tests in the x-y view (x to the right, y up).
#include "navigation/geometry_model.h"
#include "platform/core/math.h"

namespace navigation {

class GeometryHelper {
  public:
    GeometryHelper() = delete;

    /// True unless the three points turn counter-clockwise; collinear points count as
    /// clockwise.
    static bool TriangleOrientedClockwise(platform::Vec2 p1, platform::Vec2 p2, platform::Vec2 p3);
    /// Strictly inside: a point on an edge or at a corner is outside, and so is every point
    /// of a degenerate (zero-area) triangle.
    static bool PointInsideTriangleArea(platform::Vec2 corner1, platform::Vec2 corner2,
                                        platform::Vec2 corner3, platform::Vec2 point);
    /// Whether the outline of the corners runs clockwise. Throws std::invalid_argument for
    /// fewer than 3 corners; an outline whose areas cancel out is logged as a warning and
    /// counts as counter-clockwise.
    static bool PolygonOrientedClockwise(const VertexList& vertices);
};

}  // namespace navigation
