/*
 * Builds the vertex and index arrays of two unit shapes, puts them on new objects and flattens
 * them into triangles for the canvas. The face and cap helpers append to a mesh under
 * construction, so each notes the vertex count first and offsets its indices by it. Drawing checks
 * the whole mesh before it looks up a vertex.
 */
#include "platform/render/mesh.h"

#include <cmath>

#include "platform/core/registry.h"
#include "platform/render/world_canvas.h"

namespace platform {
namespace {
constexpr int kCylinderSegments = 20;

// One square face of the unit cube: normal n, with u x v = n so the winding faces out.
void addFace(Mesh& m, Vec3 n, Vec3 u, Vec3 v) {
    // Taken before the pushes: the second face of a cube starts at 4 and gets the triangles 4, 5,
    // 6 and 4, 6, 7.
    const int base = static_cast<int>(m.vertices.size());
    const Vec3 c = n * 0.5f;
    m.vertices.push_back(c - u * 0.5f - v * 0.5f);
    m.vertices.push_back(c + u * 0.5f - v * 0.5f);
    m.vertices.push_back(c + u * 0.5f + v * 0.5f);
    m.vertices.push_back(c - u * 0.5f + v * 0.5f);
    for (int i : {0, 1, 2, 0, 2, 3}) m.triangles.push_back(base + i);
}

// The angle runs from +x towards +z, so i = 5 of 20 is a quarter turn and gives (0, y, 0.5).
Vec3 ring(int i, float y) {
    const float a = 6.2831853f * static_cast<float>(i % kCylinderSegments) / kCylinderSegments;
    return {0.5f * std::cos(a), y, 0.5f * std::sin(a)};
}

// The cap gets its own centre and rim, shared with no side vertex. Rising ring indices turn from x
// to z, whose cross product points to -y, so the upper cap swaps a and b to face up.
void addCap(Mesh& m, float y, bool up) {
    const int center = static_cast<int>(m.vertices.size());
    m.vertices.push_back({0, y, 0});
    for (int i = 0; i < kCylinderSegments; ++i) m.vertices.push_back(ring(i, y));
    for (int i = 0; i < kCylinderSegments; ++i) {
        const int a = center + 1 + i, b = center + 1 + (i + 1) % kCylinderSegments;
        m.triangles.insert(m.triangles.end(), {center, up ? b : a, up ? a : b});
    }
}

Object& makeShape(Engine& engine, const char* name, std::shared_ptr<Mesh> mesh) {
    Object& o = engine.createObject(name);
    o.addComponent<MeshFilter>().mesh = std::move(mesh);
    o.addComponent<MeshRenderer>();
    return o;
}
}  // namespace

// An empty triangle list passes, and simply draws nothing.
bool Mesh::valid() const {
    if (triangles.size() % 3 != 0) return false;
    for (int i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
    return true;
}

namespace Shapes {
std::shared_ptr<Mesh> cubeMesh() {
    auto m = std::make_shared<Mesh>();
    m->name = "Cube";
    addFace(*m, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    addFace(*m, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    addFace(*m, {0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    addFace(*m, {0, -1, 0}, {1, 0, 0}, {0, 0, 1});
    addFace(*m, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    addFace(*m, {0, 0, -1}, {0, 1, 0}, {1, 0, 0});
    return m;
}

std::shared_ptr<Mesh> cylinderMesh() {
    auto m = std::make_shared<Mesh>();
    m->name = "Cylinder";
    for (int i = 0; i < kCylinderSegments; ++i) {
        m->vertices.push_back(ring(i, -1));
        m->vertices.push_back(ring(i, 1));
    }
    // Side vertices alternate bottom and top, so segment i owns 2i and 2i + 1. The last one wraps
    // to the first pair: i = 19 joins 38 and 39 to 0 and 1.
    for (int i = 0; i < kCylinderSegments; ++i) {
        const int b0 = 2 * i, t0 = 2 * i + 1;
        const int b1 = 2 * ((i + 1) % kCylinderSegments), t1 = b1 + 1;
        m->triangles.insert(m->triangles.end(), {b0, t0, t1, b0, t1, b1});
    }
    addCap(*m, 1, true);
    addCap(*m, -1, false);
    return m;
}

// The match is exact, including case, and each call builds a new mesh, so two lookups of one name
// don't share arrays.
std::shared_ptr<Mesh> meshNamed(const std::string& name) {
    if (name == "Cube") return cubeMesh();
    if (name == "Cylinder") return cylinderMesh();
    return nullptr;
}

Object& createCube(Engine& engine) {
    return makeShape(engine, "Cube", cubeMesh());
}
Object& createCylinder(Engine& engine) {
    return makeShape(engine, "Cylinder", cylinderMesh());
}
}  // namespace Shapes

void MeshRenderer::drawWorld(WorldCanvas& canvas) {
    const MeshFilter* filter = getComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
    // The loop below indexes vertices unchecked, so one bad index keeps the whole mesh from being
    // drawn.
    if (!mesh || !mesh->valid()) return;
    std::vector<Vec2> points;
    points.reserve(mesh->triangles.size());
    const Transform& t = transform();
    for (int i : mesh->triangles) points.push_back(t.transformPoint(mesh->vertices[i]).xy());
    canvas.drawTriangles(points, color);
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::MeshFilter)
QUIVER_REGISTER_COMPONENT(platform::MeshRenderer)
