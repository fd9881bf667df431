#pragma once
// Ear clipping of simple outlines (convex or concave) into clockwise triangles.
#include <vector>

#include "navigation/geometry_model.h"
#include "platform/core/math.h"

namespace navigation {

class Triangulator {
  public:
    Triangulator() = delete;

    /// Clips ears off the outline until one triangle is left; every triangle lists its
    /// corners clockwise, in the order they were cut. Consumes the list: a clockwise list is
    /// reversed in place, and on return it holds the last three corners, whose ring links and
    /// flags reflect the last ring. Throws std::invalid_argument for fewer than 3 corners, for
    /// a corner that is not a finite point (NaN, infinite) and for an outline that has no ear
    /// left to clip (it crosses itself or is degenerate).
    static std::vector<Triangle> TriangulateConcaveOrConvexPolygon(VertexList& vertices);

    /// A fan from the first corner, for outlines known to be convex: (L[0], L[i+1], L[i]).
    /// No orientation test; fewer than 3 corners give no triangles.
    static std::vector<Triangle> TriangulateConvexPolygon(const VertexList& vertices);
    /// The same fan over new corners at (x, y, 0).
    static std::vector<Triangle> TriangulateConvexPolygon(
        const std::vector<platform::Vec2>& points);

    /// IsConcave = the corner and its ring neighbours turn clockwise (straight counts).
    static void SetIfVertexIsConcaveOrConvex(Vertex& vertex);
    /// IsEar = convex, and no corner of `vertices` flagged concave lies strictly inside the
    /// triangle (previous, vertex, next).
    static void SetIfVertexIsEar(Vertex& vertex, const VertexList& vertices);
};

}  // namespace navigation
