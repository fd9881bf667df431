#pragma once
// The small geometry model of the outline triangulation: corners, triangles and half-edges.
// Corners are compared by identity, never by position: two corners at one place are two
// vertices. Lists hold shared corners; the ring links between them are plain pointers that
// stay valid while the list or the triangles made from it are alive.
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace navigation {

class HalfEdge;
struct Triangle;

class Vertex : public std::enable_shared_from_this<Vertex> {
  public:
    explicit Vertex(platform::Vec3 position) : Position(position) {}
    Vertex(const Vertex&) = delete;
    Vertex& operator=(const Vertex&) = delete;

    platform::Vec3 Position;                           ///< the corner; outlines use z = 0
    navigation::HalfEdge* OutgoingHalfEdge = nullptr;  ///< model link; not filled here
    navigation::Triangle* Triangle = nullptr;          ///< model link; not filled here
    Vertex* PreviousVertex = nullptr;  ///< the previous corner in the ring being clipped
    Vertex* NextVertex = nullptr;      ///< the next corner in the ring being clipped
    bool IsConcave = false;            ///< result of the concavity test
    bool IsEar = false;                ///< result of the ear test

    platform::Vec2 GetPos2D() const { return {Position.x, Position.y}; }
};

using VertexPtr = std::shared_ptr<Vertex>;
using VertexList = std::vector<VertexPtr>;

struct Triangle {
    VertexPtr Vertex1;
    VertexPtr Vertex2;
    VertexPtr Vertex3;
    navigation::HalfEdge* HalfEdge = nullptr;  ///< model link; not filled here

    Triangle(VertexPtr v1, VertexPtr v2, VertexPtr v3);
    /// Makes three new corners.
    Triangle(platform::Vec3 p1, platform::Vec3 p2, platform::Vec3 p3);
    /// Only the half-edge is set.
    explicit Triangle(navigation::HalfEdge* halfEdge) : HalfEdge(halfEdge) {}

    /// Swaps Vertex1 and Vertex2, turning the winding around.
    void ChangeOrientation();
};

class HalfEdge {
  public:
    explicit HalfEdge(VertexPtr vertex) : _vertex(std::move(vertex)) {}

    navigation::Triangle* Triangle = nullptr;
    HalfEdge* NextEdge = nullptr;
    HalfEdge* PreviousEdge = nullptr;
    HalfEdge* OppositeEdge = nullptr;

    /// The corner this half-edge points to.
    const VertexPtr& vertex() const { return _vertex; }

  private:
    VertexPtr _vertex;
};

}  // namespace navigation
