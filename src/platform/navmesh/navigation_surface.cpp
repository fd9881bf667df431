/*
 * Derives the ground rectangle from the object's position and marks the mesh out of date in each
 * lifecycle hook.
 */
#include "platform/navmesh/navigation_surface.h"

#include "platform/core/registry.h"
#include "platform/navmesh/navigation_world.h"

namespace platform {

// Rotation and scale play no part: an object at (3, 1) with size 20 by 12 and no centre shift
// spans (-7, -5) to (13, 7).
Vec2 NavigationSurface::worldMin() const {
    return transform().position().xy() + center - size * 0.5f;
}

Vec2 NavigationSurface::worldMax() const {
    return transform().position().xy() + center + size * 0.5f;
}

void NavigationSurface::changed() {
    if (auto* world = engine().module<NavigationWorld>()) world->markDirty();
}

void NavigationSurface::onEnable() {
    changed();
}
void NavigationSurface::onDisable() {
    changed();
}
void NavigationSurface::onRemove() {
    changed();
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::NavigationSurface)
