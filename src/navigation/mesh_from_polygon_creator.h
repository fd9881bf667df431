#pragma once
// Turns a 2D outline into a closed block: an ear-clipped front face at depth 0, a copy at
// depth MeshDepth behind it, and side walls along the outline's boundary edges.
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/mesh.h"

namespace platform {
class PolygonCollider2D;
}

namespace navigation {

class MeshFromPolygonCreator {
  public:
    MeshFromPolygonCreator() = delete;

    /// Depth of the extruded block, in the outline's local units.
    static constexpr float MeshDepth = 1.0f;

    /// A new object "Mesh" in play carrying the block (MeshFilter + MeshRenderer), placed at
    /// (p.x, p.y, -1) for p the world position of `colliderTransform`'s object, with that
    /// object's world scale and rotation, then parented to `parent` (world placement kept; a
    /// null parent leaves it at the root). The points are used unchanged, in the collider
    /// object's local frame. Throws std::invalid_argument (and creates nothing) for an
    /// outline that cannot be triangulated.
    static platform::Object& CreateMesh(const std::vector<platform::Vec2>& points,
                                        const platform::Transform& colliderTransform,
                                        platform::Object* parent);
    /// CreateMesh with the collider's points and its object's transform.
    static platform::Object& CreateMeshFromPolygonCollider2D(
        const platform::PolygonCollider2D& collider, platform::Object* parent);

    /// The flat front face: vertex i is point i at z = 0; its triangles are clockwise
    /// whatever the direction of the outline.
    static platform::Mesh CreateBaseMesh(const std::vector<platform::Vec2>& points);
    /// The closed block "TempMesh" of a flat mesh: front vertices, back vertices at z =
    /// MeshDepth (back i + n behind front i), front face, reversed back face, then two wall
    /// triangles per boundary edge.
    static platform::Mesh CreateExtrudedMeshFromBaseMesh(const platform::Mesh& baseMesh);
};

}  // namespace navigation
