#pragma once
// Marks objects for the navigation bake.
#include "platform/core/object.h"

namespace navigation {

class NavigationHelper {
  public:
    NavigationHelper() = delete;

    static constexpr const char* NonWalkableNavMeshAreaName = "Not Walkable";

    /// Adds a navigation modifier to `object` that overrides the area of everything baked
    /// from it (and its children) with the area "Not Walkable": it leaves a hole in the mesh.
    static void SetNonWalkable(platform::Object& object);
};

}  // namespace navigation
