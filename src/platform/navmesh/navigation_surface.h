#pragma once
// The walkable ground of a level: an axis-aligned rectangle on the x-y plane (z = 0) that is
// baked into the navigation mesh with the level's obstacles cut out of it.
//
// What one bake rasterizes: the ground rectangle; the blocks that `baker` makes (a
// NavObstacleSource, run before and cleaned up after the bake); and every active object
// under this object that carries a MeshFilter with an enabled MeshRenderer. Geometry
// reaching out of the plane towards negative z is an obstacle where an agent of
// `agentHeight` cannot stand under it; a NavMeshModifier overrides the area of what it
// covers ("Not Walkable" cuts a hole).
//
// The mesh is baked by the NavigationWorld module at its first hook after the surface is
// enabled (after the scene's objects exist), and again whenever a surface is enabled,
// disabled or removed, so it is never stale. Only the first enabled surface is baked.
#include "platform/core/behaviour.h"

namespace platform {

class NavigationSurface : public Behaviour<NavigationSurface> {
  public:
    Vec2 center{0, 0};         ///< rectangle centre relative to the object, world units
    Vec2 size{20, 12};         ///< rectangle width and height, world units [> 0]
    float cellSize = 0.1f;     ///< bake resolution, world units [0.01, 1]
    float agentRadius = 0.2f;  ///< clearance kept from obstacles and edges, world units [>= 0]
    float agentHeight = 0.5f;  ///< free depth an agent needs, world units [> 0]
    Ref<Component> baker;      ///< a NavObstacleSource component; empty: the first on this object

    /// The rectangle in world coordinates.
    Vec2 worldMin() const;
    Vec2 worldMax() const;

    void onEnable() override;
    void onDisable() override;
    void onRemove() override;

    static void declare(Declaration<NavigationSurface>& d) {
        d.field("center", &NavigationSurface::center, "rectangle centre, world units")
            .field("size", &NavigationSurface::size, "rectangle size, world units")
            .unit("world units")
            .atLeast(0)
            .field("cellSize", &NavigationSurface::cellSize, "bake resolution, world units")
            .field("agentRadius", &NavigationSurface::agentRadius, "clearance, world units")
            .field("agentHeight", &NavigationSurface::agentHeight, "free depth, world units")
            .field("baker", &NavigationSurface::baker, "obstacle block source component");
    }

  private:
    void changed();
};

}  // namespace platform
