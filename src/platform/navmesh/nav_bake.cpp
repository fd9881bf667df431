/*
 * Turns world triangles into a Detour mesh in one pass. The input is checked first, then converted
 * to Recast coordinates and area codes, and Pipeline carries it through heightfield, compact
 * heightfield, contours and polygons. Each stage reads what the one before left in the shared
 * Pipeline, so their order is fixed. toDetour packs the polygons into a single tile, and a failure
 * at any stage comes back as an error text with a null mesh.
 */
#include "platform/navmesh/nav_bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace platform::nav {

namespace {

// The free function is part of the type, so these pointers carry no extra state.
template <class T, void (*Free)(T*)>
struct RcDeleter {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RcPtr = std::unique_ptr<T, RcDeleter<T, Free>>;

using Heightfield = RcPtr<rcHeightfield, rcFreeHeightField>;
using Compact = RcPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using Contours = RcPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RcPtr<rcPolyMesh, rcFreePolyMesh>;

// Holds Detour's buffer until a mesh takes it over, so the early returns in toDetour don't leak
// it.
struct DetourData {
    unsigned char* data = nullptr;
    ~DetourData() { dtFree(data); }
};

// Area 0 can't pass unchanged because 0 is Recast's null area. So 0 becomes the walkable marker, 2
// stays 2, and 1, -1 or 32 become null.
unsigned char recastArea(int area) {
    if (area == 1 || area < 0 || area > 31) return RC_NULL_AREA;
    // Detour area 0 is Recast's walkable marker; the other areas keep their index.
    return area == 0 ? RC_WALKABLE_AREA : static_cast<unsigned char>(area);
}

// Converts world sizes to cells, rounding height and radius up and climb down so that the mesh
// never promises more room than there is. With cell size 0.1, height 0.5 and radius 0.2, cells are
// 0.05 high and the results are 10 high, 4 climb and 2 radius.
rcConfig makeConfig(const BakeInput& in, float top) {
    rcConfig cfg{};
    cfg.cs = in.cellSize;
    cfg.ch = in.cellSize * 0.5f;
    cfg.walkableSlopeAngle = 45;
    // The lower limits matter for coarse cells: at cell size 1 the height would be 1 cell and the
    // climb 0, and they become 3 and 1.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(in.agentHeight / cfg.ch)));
    cfg.walkableClimb = std::max(1, static_cast<int>(std::floor(0.2f / cfg.ch)));
    cfg.walkableRadius = static_cast<int>(std::ceil(in.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    // The half unit of margin keeps ground at depth 0 and the highest vertex inside the box. The
    // level's y is Recast's z.
    const float bmin[3] = {in.min.x, -0.5f, in.min.y};
    const float bmax[3] = {in.max.x, top + 0.5f, in.max.y};
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// The first failed check decides the message. Ranges are written as !(inside) so that NaN is
// refused too.
std::string checkInput(const BakeInput& in) {
    if (!(in.cellSize >= 0.01f && in.cellSize <= 1)) return "cell size must be in [0.01, 1]";
    if (!(in.max.x > in.min.x && in.max.y > in.min.y)) return "the surface rectangle is empty";
    if (!(in.agentRadius >= 0) || !(in.agentHeight > 0)) return "agent radius/height out of range";
    if (in.triangles.size() % 3 != 0 || in.areas.size() * 3 != in.triangles.size())
        return "triangle and area lists don't match";
    // Recast uses these indexes to read the vertex array without checking them.
    const int n = static_cast<int>(in.vertices.size());
    for (int i : in.triangles)
        if (i < 0 || i >= n) return "triangle index out of range";
    // Counted in doubles before anything is allocated: a 500 by 500 surface at cell size 0.1 has
    // about 25 million cells and is refused.
    const double cells = double(in.max.x - in.min.x) * double(in.max.y - in.min.y) /
                         (double(in.cellSize) * in.cellSize);
    if (cells > 16e6) return "too many cells; raise cellSize";
    return {};
}

// Recast builds; each step reports failure through its return value.
struct Pipeline {
    rcContext ctx{false};
    rcConfig cfg{};
    Heightfield hf{rcAllocHeightfield()};
    Compact chf{rcAllocCompactHeightfield()};
    Contours cset{rcAllocContourSet()};
    PolyMesh pmesh{rcAllocPolyMesh()};

    // Needs cfg to be filled in. When surfaces meet within the climb height Recast keeps the
    // larger area code, so the null code, 0, loses to the ground.
    bool rasterize(const std::vector<float>& verts, const std::vector<int>& tris,
                   const std::vector<unsigned char>& areas) {
        if (!rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                                 cfg.ch))
            return false;
        if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3),
                                  tris.data(), areas.data(), static_cast<int>(areas.size()), *hf,
                                  cfg.walkableClimb))
            return false;
        // This can make a block no taller than the climb walkable again; markHoles later clears
        // it.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
        return true;
    }
    // Not-walkable triangles clear the floor under them whatever their height, so that a
    // flat patch cuts a hole as surely as a block does (rasterizing alone would let the
    // ground's area win where the two meet at one height).
    void markHoles(const std::vector<float>& verts, const std::vector<int>& tris,
                   const std::vector<unsigned char>& areas) {
        for (size_t t = 0; t < areas.size(); ++t) {
            if (areas[t] != RC_NULL_AREA) continue;
            float tri[9];
            // The cleared prism runs from the bottom of the box to one cell above the triangle's
            // highest corner, since rasterizing can round a surface up. With a top of 1 and cells
            // 0.05 high it ends at 1.05.
            float top = cfg.bmin[1];
            for (int k = 0; k < 3; ++k) {
                rcVcopy(&tri[k * 3], &verts[static_cast<size_t>(tris[t * 3 + k]) * 3]);
                top = std::max(top, tri[k * 3 + 1]);
            }
            rcMarkConvexPolyArea(&ctx, tri, 3, cfg.bmin[1], top + cfg.ch, RC_NULL_AREA, *chf);
        }
    }
    bool polygonize(const std::vector<float>& verts, const std::vector<int>& tris,
                    const std::vector<unsigned char>& areas) {
        if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
            return false;
        // Holes have to be cut before the erosion, which then keeps the agent's radius clear
        // around them as well as along the outer edge.
        markHoles(verts, tris, areas);
        return rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) &&
               rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
               rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
               rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh);
    }
};

NavMeshPtr toDetour(Pipeline& p, const BakeInput& in) {
    rcPolyMesh& pm = *p.pmesh;
    // Detour's query filter skips polygons whose flags are 0, so each gets a flag.
    std::vector<unsigned short> flags(static_cast<size_t>(pm.npolys), 1);
    // Undoes the swap made by recastArea, so queries see area 0 for walkable ground.
    for (int i = 0; i < pm.npolys; ++i)
        if (pm.areas[i] == RC_WALKABLE_AREA) pm.areas[i] = 0;
    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = flags.data();
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    // No detail mesh: the level is flat, and Detour triangulates the polygons itself.
    params.walkableHeight = in.agentHeight;
    params.walkableRadius = in.agentRadius;
    // Detour wants world units again: 4 cells of 0.05 give 0.2.
    params.walkableClimb = static_cast<float>(p.cfg.walkableClimb) * p.cfg.ch;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = p.cfg.cs;
    params.ch = p.cfg.ch;
    params.buildBvTree = true;

    DetourData data;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data.data, &size)) return nullptr;
    NavMeshPtr mesh(dtAllocNavMesh());
    // The flag makes the mesh free the buffer itself, but only once init has succeeded; until then
    // DetourData still owns it.
    if (!mesh || dtStatusFailed(mesh->init(data.data, size, DT_TILE_FREE_DATA))) return nullptr;
    data.data = nullptr;  // the mesh owns it now
    return mesh;
}

}  // namespace

BakeOutput bakeNavMesh(const BakeInput& in) {
    BakeOutput out;
    out.error = checkInput(in);
    if (!out.error.empty()) return out;

    std::vector<float> verts;
    verts.reserve(in.vertices.size() * 3);
    // Tracks the highest vertex for the box and starts at 1, so a flat level still gets some
    // height.
    float top = 1;
    for (Vec3 v : in.vertices) {
        const RcVec r = toRecast(v);
        verts.insert(verts.end(), r.v, r.v + 3);
        top = std::max(top, r.v[1]);
    }
    std::vector<unsigned char> areas(in.areas.size());
    for (size_t t = 0; t < areas.size(); ++t) {
        areas[t] = recastArea(in.areas[t]);
    }

    Pipeline p;
    p.cfg = makeConfig(in, top);
    if (!p.rasterize(verts, in.triangles, areas) || !p.polygonize(verts, in.triangles, areas)) {
        out.error = "Recast could not build the mesh";
        return out;
    }
    // An empty result is caught here to give a clearer reason than a Detour failure would.
    if (p.pmesh->npolys == 0) {
        out.error = "nothing walkable is left on the surface";
        return out;
    }
    out.polygons = p.pmesh->npolys;
    out.mesh = toDetour(p, in);
    if (!out.mesh) out.error = "Detour could not build the mesh";
    return out;
}

}  // namespace platform::nav
