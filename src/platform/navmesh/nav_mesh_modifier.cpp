/*
 * Registers the modifier component; all of its code is in the header.
 */
#include "platform/navmesh/nav_mesh_modifier.h"

#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(platform::NavMeshModifier)
