#pragma once
// The Recast pipeline: triangles in world coordinates in, a single-tile Detour mesh out.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/navmesh/detour_handles.h"

namespace platform::nav {

struct BakeInput {
    std::vector<Vec3> vertices;  ///< world positions
    std::vector<int> triangles;  ///< three indexes per triangle
    /// Per triangle: an area 0..31 (1 is not walkable; others outside 0..31 count as 1).
    /// Triangles are rasterized in order: the ground must come before the obstacles
    /// standing on it, or the obstacles' tops would take the ground's area.
    std::vector<int> areas;
    Vec2 min, max;  ///< the baked rectangle on the level plane, world units
    float cellSize = 0.1f;
    float agentRadius = 0.2f;
    float agentHeight = 0.5f;
};

struct BakeOutput {
    NavMeshPtr mesh;    ///< null on failure
    std::string error;  ///< why it failed
    int polygons = 0;
};

/// Bakes with monotone partitioning. Fails (with a reason) on bad settings or when nothing
/// walkable is left.
BakeOutput bakeNavMesh(const BakeInput& input);

}  // namespace platform::nav
