/*
 * Copies the object's height into its renderer's sorting order on a countdown that starts at zero,
 * so the first frame already sorts.
 */
#include "hazards/position_renderer_sorter.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

void PositionRendererSorter::onCreate() {
    myRenderer = getComponent<platform::Renderer>();
}

void PositionRendererSorter::onAfterFrame() {
    timer -= engine().time().deltaTime;
    if (timer > 0) return;
    timer = timerMax;
    const float y = transform().position().y;
    // With the defaults, y = 2.5 gives 5000 - 2.5 - 0 = 4997.5, cut to 4997.
    if (platform::Renderer* r = myRenderer.get())
        r->sortingOrder =
            static_cast<int>(static_cast<float>(sortingOrderBase) - y - static_cast<float>(offset));
    if (runOnlyOnce) engine().remove(*this);
}

QUIVER_REGISTER_COMPONENT(PositionRendererSorter)
