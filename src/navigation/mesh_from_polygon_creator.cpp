/*
 * Builds a solid block from a 2D outline: the outline is triangulated into a flat front face, the
 * face is extruded into front, back and walls, and the result goes onto a new object placed by the
 * collider's transform. The stages share one numbering, in which vertex i is outline point i and
 * its copy on the back is i + n.
 */
#include "navigation/mesh_from_polygon_creator.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

#include "navigation/triangulator.h"

namespace navigation {

using platform::Mesh;
using platform::Vec2;
using platform::Vec3;

namespace {

using Edge = std::pair<int, int>;

// The outline's boundary edges: every directed edge of the triangles whose reverse does not
// also occur, in the order they were first recorded.
std::vector<Edge> boundaryEdges(const std::vector<int>& t) {
    std::vector<Edge> recorded;
    std::vector<Edge> shared;
    for (size_t j = 0; j < t.size(); ++j) {
        const bool lastCorner = j % 3 == 2;
        // The last corner of a triangle pairs with its first, two entries back. For {0,2,1,
        // 0,3,2}, edge (2,0) finds (0,2) already recorded, so that diagonal drops out and (2,1),
        // (1,0), (0,3), (3,2) remain.
        const Edge edge{t[j], lastCorner ? t[j - 2] : t[j + 1]};
        auto reversed = std::find(recorded.begin(), recorded.end(), Edge{edge.second, edge.first});
        if (reversed != recorded.end())
            shared.push_back(*reversed);
        else
            recorded.push_back(edge);
    }
    for (const Edge& e : shared) {
        auto it = std::find(recorded.begin(), recorded.end(), e);
        if (it != recorded.end()) recorded.erase(it);
    }
    return recorded;
}

}  // namespace

Mesh MeshFromPolygonCreator::CreateBaseMesh(const std::vector<Vec2>& points) {
    Mesh mesh;
    VertexList vertices;
    // The triangulator may reverse the list and removes corners from it, so positions in it stop
    // matching the points. Vertex addresses do not change and lead back to the original index.
    std::unordered_map<const Vertex*, int> indexOf;
    for (size_t i = 0; i < points.size(); ++i) {
        mesh.vertices.emplace_back(points[i].x, points[i].y, 0.0f);
        vertices.push_back(std::make_shared<Vertex>(mesh.vertices.back()));
        indexOf[vertices.back().get()] = static_cast<int>(i);
    }
    for (const Triangle& t : Triangulator::TriangulateConcaveOrConvexPolygon(vertices)) {
        mesh.triangles.push_back(indexOf.at(t.Vertex1.get()));
        mesh.triangles.push_back(indexOf.at(t.Vertex2.get()));
        mesh.triangles.push_back(indexOf.at(t.Vertex3.get()));
    }
    return mesh;
}

Mesh MeshFromPolygonCreator::CreateExtrudedMeshFromBaseMesh(const Mesh& base) {
    const int n = static_cast<int>(base.vertices.size());
    const std::vector<int>& t = base.triangles;
    Mesh mesh;
    mesh.name = "TempMesh";
    mesh.vertices = base.vertices;
    for (const Vec3& v : base.vertices) mesh.vertices.emplace_back(v.x, v.y, MeshDepth);

    mesh.triangles = t;
    // Swapping the last two corners reverses the winding, so the back face looks away from the
    // front one.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        mesh.triangles.insert(mesh.triangles.end(), {t[i] + n, t[i + 2] + n, t[i + 1] + n});
    }
    // Each wall runs along its edge from b to a, opposite to the front triangle, which keeps the
    // winding consistent. With n = 4, edge (2,1) gives (2,6,1) and (1,6,5).
    for (const auto& [a, b] : boundaryEdges(t)) {
        mesh.triangles.insert(mesh.triangles.end(), {a, a + n, b, b, a + n, b + n});
    }
    return mesh;
}

platform::Object& MeshFromPolygonCreator::CreateMesh(const std::vector<Vec2>& points,
                                                     const platform::Transform& colliderTransform,
                                                     platform::Object* parent) {
    const Vec3 p = colliderTransform.position();
    // Built before the object is created, so a triangulation error leaves nothing behind in the
    // engine.
    auto block = std::make_shared<Mesh>(CreateExtrudedMeshFromBaseMesh(CreateBaseMesh(points)));

    platform::Object& object = colliderTransform.object().engine().createObject("Mesh");
    object.transform().setPosition({p.x, p.y, -1});
    object.addComponent<platform::MeshFilter>().mesh = std::move(block);
    object.addComponent<platform::MeshRenderer>();
    object.transform().setLocalScale(colliderTransform.lossyScale());
    object.transform().setRotation(colliderTransform.rotation());
    object.setParent(parent, true);
    return object;
}

}  // namespace navigation
