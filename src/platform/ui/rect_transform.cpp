/*
 * Computes an object's rectangle from its parent's and keeps the UI module informed of which roots
 * are enabled. Both axes go through the same arithmetic, and nothing is cached, so a changed field
 * counts from the next layout() call. Roots add and remove themselves in pairs, and do nothing
 * when the engine has no UI module.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/ui_module.h"

namespace platform {

namespace {
// One axis: the anchor box inside the parent, grown by the size delta, placed by the pivot.
void layoutAxis(float parentStart, float parentSize, float aMin, float aMax, float pivot,
                float position, float delta, float& start, float& size) {
    float boxStart = parentStart + aMin * parentSize;
    float boxSize = (aMax - aMin) * parentSize;
    // A negative delta insets a stretched box: anchors 0 and 1 in a 200-pixel parent, delta -20
    // and pivot 0.5 give size 180 and start 100 - 90 = 10.
    size = std::max(0.0f, boxSize + delta);
    float pivotAt = boxStart + boxSize * pivot + position;
    start = pivotAt - size * pivot;
}
}  // namespace

Rect RectTransform::layout(const Rect& parent) const {
    Rect r;
    layoutAxis(parent.x, parent.w, anchorMin.x, anchorMax.x, pivot.x, anchoredPosition.x,
               sizeDelta.x, r.x, r.w);
    layoutAxis(parent.y, parent.h, anchorMin.y, anchorMax.y, pivot.y, anchoredPosition.y,
               sizeDelta.y, r.y, r.h);
    return r;
}

void UIRoot::onEnable() {
    if (auto* ui = engine().module<UIModule>()) ui->addRoot(*this);
}

void UIRoot::onDisable() {
    if (auto* ui = engine().module<UIModule>()) ui->removeRoot(*this);
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::RectTransform)
QUIVER_REGISTER_COMPONENT(platform::UIRoot)
