#pragma once
// Owning handles for Recast and Detour objects, and the mapping between world and Recast
// coordinates. Internal to the navigation layer: game code never includes Detour.
//
// The level lies in the world x-y plane with depth along z; obstacles reach towards negative
// z. Recast's up axis is y, so world (x, y, z) is Recast (x, -z, y): a rotation, which keeps
// the handedness and the winding of triangles.
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

#include "platform/core/math.h"

namespace platform::nav {

struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, QueryDeleter>;
using CrowdPtr = std::unique_ptr<dtCrowd, CrowdDeleter>;

struct RcVec {
    float v[3];
    const float* data() const { return v; }
    float* data() { return v; }
};

inline RcVec toRecast(Vec3 w) {
    return {{w.x, -w.z, w.y}};
}
/// The point on the level plane (depth 0) of a Recast position.
inline Vec2 toPlane(const float* r) {
    return {r[0], r[2]};
}

}  // namespace platform::nav
