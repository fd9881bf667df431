#pragma once
// Gathers what one bake of a surface rasterizes, in world coordinates.
#include <vector>

#include "platform/navmesh/nav_bake.h"

namespace platform {
class Object;
class NavigationSurface;
}  // namespace platform

namespace platform::nav {

/// The surface's ground rectangle first, then the meshes of `blocks` and of the objects
/// under the surface's own object (each mesh once; only MeshFilters whose object is active
/// and whose MeshRenderer, if any, is enabled). Areas come from the nearest NavMeshModifier
/// up the hierarchy that overrides them; otherwise the ground is walkable and meshes are
/// obstacles ("Not Walkable"): in a 2D level nothing stands on top of a block.
BakeInput collectGeometry(const NavigationSurface& surface, const std::vector<Object*>& blocks);

}  // namespace platform::nav
