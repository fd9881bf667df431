/*
 * Gives the view's rectangle from the render module, or from the canvas's constant size when the
 * engine has none.
 */
#include "platform/ui/layout_rect.h"

#include "platform/core/engine.h"
#include "platform/render/render_module.h"

namespace platform {

Rect viewRect(const Engine& engine) {
    const auto* render = engine.module<RenderModule>();
    const Vec2 size = render ? render->viewSize() : Vec2{Canvas::kWidth, Canvas::kHeight};
    return {0, 0, size.x, size.y};
}

}  // namespace platform
