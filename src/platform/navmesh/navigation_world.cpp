/*
 * Turns a dirty flag into a fresh navigation mesh and answers path questions from it. A bake drops
 * the old mesh, picks one surface, lets its obstacle source put up temporary blocks, and then
 * builds the query object and the crowd on the new mesh. Mesh, query and crowd are held together
 * in state_, and the position and path queries test hasMesh() first because the query object
 * exists only beside a mesh. Agents stay listed in agents_ through a rebake, with a crowd index of
 * -1 while they have no place in the crowd.
 */
#include "platform/navmesh/navigation_world.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/core/log.h"
#include "platform/navmesh/bake_geometry.h"
#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/navmesh/nav_obstacle_source.h"
#include "platform/navmesh/navigation_surface.h"
#include "platform/navmesh/world_state.h"
#include "platform/render/mesh.h"

namespace platform {

using nav::RcVec;
using nav::toPlane;
using nav::toRecast;

NavigationWorld::NavigationWorld(Engine& engine)
    : engine_(engine), state_(std::make_unique<nav::WorldState>()) {}

// Defined here because unique_ptr needs the complete WorldState to delete it, and the header only
// forward-declares that type.
NavigationWorld::~NavigationWorld() = default;

NavigationWorld& NavigationWorld::install(Engine& engine) {
    if (auto* w = engine.module<NavigationWorld>()) return *w;
    return engine.addModule(std::make_unique<NavigationWorld>(engine));
}

bool NavigationWorld::hasMesh() const {
    return state_->mesh != nullptr;
}

bool NavigationWorld::ensureMesh() {
    // bake() clears the flag even when it fails, so a failed bake is not repeated on each call but
    // waits for the next markDirty() or scene unload.
    if (dirty_) bake();
    return hasMesh();
}

void NavigationWorld::sceneUnloading(Engine&) {
    // The crowd and the query both hold pointers to the mesh, so they are freed before it.
    state_->crowd.reset();
    state_->query.reset();
    state_->mesh.reset();
    // The indices meant slots of the crowd just freed; kept, they would point at another agent's
    // slot in the next one.
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    dirty_ = true;
}

// ---- The bake ------------------------------------------------------------------------------

namespace {

NavigationSurface* firstSurface(Engine& engine) {
    NavigationSurface* first = nullptr;
    // The engine's object order decides which surface wins. The loop runs on after the first hit
    // so that each further enabled surface gets its warning.
    for (const auto& o : engine.objects()) {
        if (!o->activeInHierarchy()) continue;
        for (NavigationSurface* s : o->getComponents<NavigationSurface>()) {
            if (!s->enabled()) continue;
            if (!first) {
                first = s;
            } else {
                log::warning("navigation: only one surface is baked; the one on \"" + o->name() +
                             "\" is ignored");
            }
        }
    }
    return first;
}

NavObstacleSource* obstacleSource(NavigationSurface& surface) {
    // A baker that was set but cannot be used yields null and an error, without falling back to
    // another source on the object. The bake then runs with no blocks.
    if (surface.baker.wasSet()) {
        auto* source = dynamic_cast<NavObstacleSource*>(surface.baker.get());
        if (!source)
            log::error("navigation: the baker of the surface on \"" + surface.object().name() +
                       "\" is missing or is not an obstacle baker");
        return source;
    }
    for (const auto& c : surface.object().components())
        if (auto* source = dynamic_cast<NavObstacleSource*>(c.get())) return source;
    return nullptr;
}

void setRenderers(const std::vector<Object*>& blocks, bool on) {
    for (Object* block : blocks)
        if (block)
            for (MeshRenderer* r : block->getComponentsInChildren<MeshRenderer>(true))
                r->setEnabled(on);
}

// Runs the obstacle baker around one bake of the surface's geometry.
nav::BakeOutput bakeSurface(NavigationSurface& surface) {
    NavObstacleSource* source = obstacleSource(surface);
    NavObstacleSource::Blocks blocks;
    if (source) {
        try {
            // If this throws, blocks keeps its empty object list, so no renderer is switched and
            // the bake still goes ahead without any blocks handed to it.
            blocks = source->createObstacleBlocks();
        } catch (const std::exception& e) {
            log::error("navigation: obstacles of \"" + surface.object().name() +
                       "\" could not be built: " + e.what());
        }
    }
    // Has to come before collectGeometry(), since a bake takes in only meshes whose MeshRenderer
    // is enabled.
    if (blocks.enableRenderersBeforeBake) setRenderers(blocks.objects, true);
    nav::BakeOutput out = nav::bakeNavMesh(nav::collectGeometry(surface, blocks.objects));
    if (blocks.disableRenderersAfterBake) setRenderers(blocks.objects, false);
    // Also runs after a failed createObstacleBlocks(), to clear what was made before the throw. It
    // comes last because the pointers in blocks.objects may not outlive it.
    if (source) source->removeObstacleBlocks();
    return out;
}

}  // namespace

void NavigationWorld::bake() {
    dirty_ = false;
    sceneUnloading(engine_);
    // sceneUnloading() has just set the flag; left set, the next ensureMesh() would bake all over
    // again.
    dirty_ = false;
    NavigationSurface* surface = firstSurface(engine_);
    // With no surface the old mesh is already gone, so queries find nothing until a surface marks
    // the world dirty.
    if (!surface) return;

    const auto start = std::chrono::steady_clock::now();
    nav::BakeOutput out = bakeSurface(*surface);
    if (!out.mesh) {
        log::error("navigation: bake of the surface on \"" + surface->object().name() +
                   "\" failed: " + out.error);
        return;
    }
    state_->mesh = std::move(out.mesh);
    state_->query.reset(dtAllocNavMeshQuery());
    // 2048 caps the nodes one search may visit. A search that runs out returns a partial path,
    // which findPath() rejects.
    state_->query->init(state_->mesh.get(), 2048);
    // The crowd is built for its widest agent: radii 0.2 and 0.5 give 0.5, and with no agents the
    // floor of 0.1 holds. Its capacity is at least 64 and not less than the one already recorded.
    float maxRadius = 0.1f;
    for (const NavMeshAgent* a : agents_) maxRadius = std::max(maxRadius, a->radius);
    rebuildCrowd(std::max(64, state_->capacity), maxRadius);
    ++stats_.bakes;
    stats_.polygons = out.polygons;
    stats_.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// ---- Queries -------------------------------------------------------------------------------

std::optional<Vec3> NavigationWorld::samplePosition(Vec3 position, float maxDistance) {
    // Written as a negated comparison so that a NaN distance is turned away too.
    if (!hasMesh() || !(maxDistance >= 0)) return std::nullopt;
    const RcVec p = toRecast({position.x, position.y, 0});
    // Half extents in Recast axes, the middle one being up. It stays at 4 or more so that a small
    // maxDistance does not lose mesh lying slightly off the plane.
    const float extents[3] = {maxDistance, std::max(maxDistance, 4.0f), maxDistance};
    dtPolyRef ref = 0;
    RcVec nearest{};
    state_->query->findNearestPoly(p.data(), extents, state_->filter(), &ref, nearest.data());
    if (!ref) return std::nullopt;
    const Vec2 q = toPlane(nearest.data());
    // The search area is a box, so its corners reach further than maxDistance: with a limit of 1,
    // a point (0.9, 0.9) away is inside the box but 1.27 distant. The small margin absorbs
    // rounding.
    if (distance(q, position.xy()) > maxDistance + 1e-4f) return std::nullopt;
    return Vec3{q.x, q.y, 0};
}

std::vector<Vec3> NavigationWorld::findPath(Vec3 from, Vec3 to) {
    std::vector<Vec3> out;
    if (!hasMesh()) return out;
    dtNavMeshQuery& q = *state_->query;
    const RcVec a = toRecast({from.x, from.y, 0});
    const RcVec b = toRecast({to.x, to.y, 0});
    dtPolyRef startRef = 0, endRef = 0;
    RcVec start{}, end{};
    q.findNearestPoly(a.data(), nav::kSearchExtents, state_->filter(), &startRef, start.data());
    q.findNearestPoly(b.data(), nav::kSearchExtents, state_->filter(), &endRef, end.data());
    if (!startRef || !endRef) return out;

    constexpr int kMaxPolys = 256;
    dtPolyRef polys[kMaxPolys];
    int count = 0;
    q.findPath(startRef, endRef, start.data(), end.data(), state_->filter(), polys, &count,
               kMaxPolys);
    // Detour also reports success for a path that stops at the closest polygon it could reach, or
    // that was cut at kMaxPolys. Comparing the last polygon with the goal drops both.
    if (count == 0 || polys[count - 1] != endRef) return out;  // no full path
    float corners[kMaxPolys * 3];
    int cornerCount = 0;
    // Pulls the chain of polygons tight into its turning points; the snapped start and end count
    // as corners.
    q.findStraightPath(start.data(), end.data(), polys, count, corners, nullptr, nullptr,
                       &cornerCount, kMaxPolys);
    for (int i = 0; i < cornerCount; ++i) {
        const Vec2 p = toPlane(&corners[i * 3]);
        out.push_back({p.x, p.y, 0});
    }
    return out;
}

std::vector<std::array<Vec2, 3>> NavigationWorld::meshTriangles() const {
    std::vector<std::array<Vec2, 3>> out;
    if (!hasMesh()) return out;
    const dtNavMesh& mesh = *state_->mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Tile slots not in use have no header.
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Skips off-mesh connections, which are links and have no surface to draw.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            const dtPolyDetail& pd = tile->detailMeshes[p];
            for (int j = 0; j < pd.triCount; ++j) {
                // Each detail triangle takes four bytes: three vertex indices and one of edge
                // flags, hence the stride of 4.
                const unsigned char* t = &tile->detailTris[(pd.triBase + j) * 4];
                std::array<Vec2, 3> tri;
                for (int k = 0; k < 3; ++k) {
                    // Indices below vertCount name the polygon's own corners, the rest its extra
                    // detail vertices. With vertCount 5 and vertBase 20, index 3 is the polygon's
                    // corner 3 and index 7 is detail vertex 20 + 7 - 5 = 22.
                    const float* v =
                        t[k] < poly.vertCount
                            ? &tile->verts[poly.verts[t[k]] * 3]
                            : &tile->detailVerts[(pd.vertBase + t[k] - poly.vertCount) * 3];
                    tri[k] = toPlane(v);
                }
                out.push_back(tri);
            }
        }
    }
    return out;
}

std::vector<std::vector<Vec2>> NavigationWorld::agentPaths() const {
    std::vector<std::vector<Vec2>> out;
    // Agents waiting to join the crowd have index -1 and no path to show, so the result can be
    // shorter than agents_.
    for (const NavMeshAgent* a : agents_)
        if (a->crowdIndex_ >= 0) out.push_back(pathCorners(*a));
    return out;
}

}  // namespace platform
