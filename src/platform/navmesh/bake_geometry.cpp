/*
 * Gathers the input of a navigation bake: a flat ground rectangle at z = 0, then the world-space
 * triangles of the meshes under the given blocks and under the surface's own object. Vertices,
 * triangle indices and areas grow together in one BakeInput, with one area for each three indices.
 * Ground is walkable and meshes are not, unless a modifier overrides that.
 */
#include "platform/navmesh/bake_geometry.h"

#include <algorithm>

#include "platform/navmesh/nav_area.h"
#include "platform/navmesh/nav_mesh_modifier.h"
#include "platform/navmesh/navigation_surface.h"
#include "platform/render/mesh.h"

namespace platform::nav {

namespace {

// The nearest override wins: the object itself is asked first, then its parents up to the root.
// Areas outside the valid range are clamped.
int areaOf(const Object& o, int fallback) {
    for (const Object* p = &o; p; p = p->parent()) {
        for (NavMeshModifier* m : p->getComponents<NavMeshModifier>())
            if (m->overrideArea) return std::clamp(m->area, 0, kMaxNavArea);
    }
    return fallback;
}

void addGround(BakeInput& in, const NavigationSurface& surface) {
    const Vec2 a = surface.worldMin();
    const Vec2 b = surface.worldMax();
    in.vertices.insert(in.vertices.end(), {Vec3{a.x, a.y, 0}, Vec3{b.x, a.y, 0}, Vec3{b.x, b.y, 0},
                                           Vec3{a.x, b.y, 0}});
    // These indices are absolute, so the ground has to be added before any mesh.
    in.triangles.insert(in.triangles.end(), {0, 1, 2, 0, 2, 3});
    const int area = areaOf(surface.object(), kWalkableArea);
    in.areas.insert(in.areas.end(), {area, area});
}

bool drawsForBake(const MeshFilter& filter) {
    if (!filter.mesh || !filter.mesh->valid() || !filter.object().activeInHierarchy()) return false;
    const MeshRenderer* renderer = filter.object().getComponent<MeshRenderer>();
    // A mesh without a renderer still counts; only a disabled renderer leaves it out.
    return !renderer || renderer->enabled();
}

void addMesh(BakeInput& in, const MeshFilter& filter) {
    const Transform& t = filter.object().transform();
    // Mesh indices start at 0, so they are shifted past the vertices already gathered.
    const int base = static_cast<int>(in.vertices.size());
    for (const Vec3& v : filter.mesh->vertices) in.vertices.push_back(t.transformPoint(v));
    for (int i : filter.mesh->triangles) in.triangles.push_back(base + i);
    const int area = areaOf(filter.object(), kNotWalkableArea);
    in.areas.insert(in.areas.end(), filter.mesh->triangles.size() / 3, area);
}

}  // namespace

BakeInput collectGeometry(const NavigationSurface& surface, const std::vector<Object*>& blocks) {
    BakeInput in;
    in.min = surface.worldMin();
    in.max = surface.worldMax();
    in.cellSize = surface.cellSize;
    in.agentRadius = surface.agentRadius;
    in.agentHeight = surface.agentHeight;
    addGround(in, surface);

    std::vector<const MeshFilter*> seen;
    auto addTree = [&](const Object& root) {
        for (const MeshFilter* f : root.getComponentsInChildren<MeshFilter>()) {
            // Blocks may overlap or lie under the surface; each filter is added once.
            if (std::find(seen.begin(), seen.end(), f) != seen.end() || !drawsForBake(*f)) continue;
            seen.push_back(f);
            addMesh(in, *f);
        }
    };
    for (const Object* block : blocks)
        if (block) addTree(*block);
    addTree(surface.object());
    return in;
}

}  // namespace platform::nav
