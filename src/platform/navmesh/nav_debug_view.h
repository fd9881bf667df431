#pragma once
// The navigation debug view (the program's --nav-debug option): draws the baked mesh and
// every agent's path over the level, in front of everything else.
#include <array>
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

class Engine;
class Object;

class NavDebugView : public RendererBehaviour<NavDebugView> {
  public:
    Color meshColor{0.2f, 0.6f, 1.0f, 0.35f};
    Color pathColor{1.0f, 0.9f, 0.2f, 0.9f};
    float lineWidth = 0.05f;  ///< world units [> 0]

    NavDebugView() { sortingLayer = "Foreground"; }
    void drawWorld(WorldCanvas& canvas) override;

    static void declare(Declaration<NavDebugView>& d) {
        declareBase(d);
        d.field("meshColor", &NavDebugView::meshColor)
            .field("pathColor", &NavDebugView::pathColor)
            .field("lineWidth", &NavDebugView::lineWidth, "world units");
    }

  private:
    std::vector<Vec2> triangles_;  // three points each, refreshed after each bake
    int bakes_ = -1;
};

/// Creates the debug view's object (kept across scene loads). Returns it.
Object& showNavDebugView(Engine& engine);

}  // namespace platform
