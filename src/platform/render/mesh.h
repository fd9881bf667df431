#pragma once
// Meshes from vertex and triangle arrays, the components that carry and draw them, and the
// unit shapes. The navigation bake reads MeshFilter meshes; the renderer draws them flat on
// the x-y plane (the bake's debug view).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/render/renderer.h"

namespace platform {

struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;  ///< in the object's local space, world units
    /// Three vertex indices per triangle, counter-clockwise seen from outside (the normal
    /// cross(b - a, c - a) points out of the shape). Every index < vertices.size().
    std::vector<int> triangles;

    /// True when the triangle list is whole and every index is in range.
    bool valid() const;
};

namespace Shapes {
/// The mesh of a cube of side 1 centred on the origin (24 vertices, 12 triangles).
std::shared_ptr<Mesh> cubeMesh();
/// The mesh of a cylinder of diameter 1 and height 2 along y, centred on the origin.
std::shared_ptr<Mesh> cylinderMesh();
/// A mesh by shape name: "Cube" or "Cylinder"; null for any other name.
std::shared_ptr<Mesh> meshNamed(const std::string& name);

/// A new object "Cube" in play carrying MeshFilter (the unit cube) and MeshRenderer.
Object& createCube(Engine& engine);
/// A new object "Cylinder" in play carrying MeshFilter (the unit cylinder) and MeshRenderer.
Object& createCylinder(Engine& engine);
}  // namespace Shapes

/// In data a mesh is named by shape ("Cube", "Cylinder"); copies share the mesh.
template <>
struct FieldTraits<std::shared_ptr<Mesh>> : PlainCopy<std::shared_ptr<Mesh>> {
    static bool read(DataReader& r, std::shared_ptr<Mesh>& v) {
        std::string name;
        if (!r.readString(name)) return false;
        v = Shapes::meshNamed(name);
        return v != nullptr || name.empty();
    }
    static FieldCodec codec() { return detail::codecOf<std::shared_ptr<Mesh>>("string"); }
};

class MeshFilter : public Behaviour<MeshFilter> {
  public:
    std::shared_ptr<Mesh> mesh;  ///< may be null (nothing to bake or draw)

    static void declare(Declaration<MeshFilter>& d) {
        d.field("mesh", &MeshFilter::mesh, "shape name: Cube or Cylinder");
    }
};

/// Draws the MeshFilter mesh of its own object, flat, in one colour (its "material").
class MeshRenderer : public RendererBehaviour<MeshRenderer> {
  public:
    Color color{1, 1, 1, 1};

    void drawWorld(WorldCanvas& canvas) override;

    static void declare(Declaration<MeshRenderer>& d) {
        declareBase(d);
        d.field("color", &MeshRenderer::color);
    }
};

}  // namespace platform
