/*
 * Draws the navigation mesh and the agents' paths over the level. Triangles are cached and fetched
 * again only when the world's bake count changes, while paths are read anew on every draw.
 */
#include "platform/navmesh/nav_debug_view.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/render/world_canvas.h"

namespace platform {

void NavDebugView::drawWorld(WorldCanvas& canvas) {
    NavigationWorld* world = engine().module<NavigationWorld>();
    if (!world || !world->hasMesh()) return;
    // bakes_ starts at -1, so the first draw with a mesh fills the cache.
    if (world->bakeStats().bakes != bakes_) {
        bakes_ = world->bakeStats().bakes;
        triangles_.clear();
        for (const auto& tri : world->meshTriangles())
            triangles_.insert(triangles_.end(), tri.begin(), tri.end());
    }
    canvas.drawTriangles(triangles_, meshColor);
    for (const std::vector<Vec2>& path : world->agentPaths()) {
        // Starts at 1 because point 0 is the agent itself; a lone point draws nothing. Circles
        // come in a second pass so that they cover the line joints.
        for (size_t i = 1; i < path.size(); ++i)
            canvas.drawLine(path[i - 1], path[i], lineWidth, pathColor);
        for (size_t i = 1; i < path.size(); ++i)
            canvas.fillCircle(path[i], lineWidth * 1.5f, pathColor);
    }
}

Object& showNavDebugView(Engine& engine) {
    Object& o = engine.createObject("NavDebugView");
    o.addComponent<NavDebugView>();
    engine.keepAcrossLoads(o);
    return o;
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::NavDebugView)
