/*
 * Builds triangles either from existing corners, which they then share with the caller's lists, or
 * from positions, which become new corners of their own.
 */
#include "navigation/geometry_model.h"

#include <utility>

namespace navigation {

Triangle::Triangle(VertexPtr v1, VertexPtr v2, VertexPtr v3)
    : Vertex1(std::move(v1)), Vertex2(std::move(v2)), Vertex3(std::move(v3)) {}

Triangle::Triangle(platform::Vec3 p1, platform::Vec3 p2, platform::Vec3 p3)
    : Vertex1(std::make_shared<Vertex>(p1)),
      Vertex2(std::make_shared<Vertex>(p2)),
      Vertex3(std::make_shared<Vertex>(p3)) {}

void Triangle::ChangeOrientation() {
    std::swap(Vertex1, Vertex2);
}

}  // namespace navigation
