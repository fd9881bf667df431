/*
 * Excludes an object from walkable ground by attaching a modifier whose area, looked up by name,
 * replaces the object's own.
 */
#include "navigation/navigation_helper.h"

#include "platform/navmesh/nav_area.h"
#include "platform/navmesh/nav_mesh_modifier.h"

namespace navigation {

void NavigationHelper::SetNonWalkable(platform::Object& object) {
    auto& modifier = object.addComponent<platform::NavMeshModifier>();
    modifier.overrideArea = true;
    modifier.area = platform::navAreaFromName(NonWalkableNavMeshAreaName);
}

}  // namespace navigation
