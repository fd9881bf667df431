/*
 * Sets the horizontal position of its object's active children after each frame, so the row closes
 * up when one goes.
 */
#include "powerups/indicator_row.h"

#include "platform/core/registry.h"
#include "platform/ui/rect_transform.h"

using namespace platform;

void IndicatorRow::declare(Declaration<IndicatorRow>& d) {
    d.field("spacing", &IndicatorRow::spacing, "logical pixels");
}

void IndicatorRow::onAfterFrame() {
    float x = 0;
    for (Object* child : object().children()) {
        if (!child->activeSelf() || child->removalRequested()) continue;
        if (auto* rect = child->getComponent<RectTransform>()) {
            // Three indicators at a spacing of 52 sit at 0, 52 and 104.
            rect->anchoredPosition.x = x;
            x += spacing;
        }
    }
}

QUIVER_REGISTER_COMPONENT(IndicatorRow)
