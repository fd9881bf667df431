/*
 * Answers orientation and containment questions from signed areas and corner weights. Mind the
 * signs: the triangle test's sum is positive for counter-clockwise, the polygon test's for
 * clockwise.
 */
#include "navigation/geometry_helper.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "navigation/collections_helper.h"
#include "platform/core/log.h"

namespace navigation {

using platform::Vec2;

bool GeometryHelper::TriangleOrientedClockwise(Vec2 p1, Vec2 p2, Vec2 p3) {
    // Twice the signed area; positive means counter-clockwise.
    const float d =
        p1.x * p2.y + p3.x * p1.y + p2.x * p3.y - p1.x * p3.y - p3.x * p2.y - p2.x * p1.y;
    return !(d > 0);
}

bool GeometryHelper::PointInsideTriangleArea(Vec2 c1, Vec2 c2, Vec2 c3, Vec2 p) {
    // Finds the weights a, b and c that blend the corners into p. For corners (0,0), (4,0), (0,4)
    // and p (1,1), den is 16 and the weights are 0.5, 0.25 and 0.25: inside. Either winding works,
    // as its sign cancels out.
    const float den = (c2.y - c3.y) * (c1.x - c3.x) + (c3.x - c2.x) * (c1.y - c3.y);
    if (den == 0) return false;
    const float a = ((c2.y - c3.y) * (p.x - c3.x) + (c3.x - c2.x) * (p.y - c3.y)) / den;
    const float b = ((c3.y - c1.y) * (p.x - c3.x) + (c1.x - c3.x) * (p.y - c3.y)) / den;
    const float c = 1 - a - b;
    return a > 0 && a < 1 && b > 0 && b < 1 && c > 0 && c < 1;
}

bool GeometryHelper::PolygonOrientedClockwise(const VertexList& vertices) {
    const int n = static_cast<int>(vertices.size());
    if (n < 3)
        throw std::invalid_argument("A polygon needs at least 3 vertices. Vertices provided: " +
                                    std::to_string(n));
    float s = 0;
    for (int k = 0; k < n; ++k) {
        const Vec2 a = vertices[k]->GetPos2D();
        const Vec2 b = vertices[CollectionsHelper::WrapIndex(k + 1, n)]->GetPos2D();
        // Adds twice the signed area under each edge: (0,0), (0,1), (1,1), (1,0) sums to 2,
        // clockwise.
        s += (b.x - a.x) * (a.y + b.y);
    }
    if (std::fabs(s) < 0.00001f)
        platform::log::warning(
            "Sum of all positive and negative areas of polygon cancel out, something's probably "
            "wrong with your polygon.");
    return s > 0;
}

}  // namespace navigation
