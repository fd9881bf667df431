#pragma once
// Keeps a drawn object's sorting order in step with its height on the screen, so a figure
// lower on the screen is drawn in front of one higher up. Moving objects re-sort every
// timerMax seconds; fixed props (runOnlyOnce) sort once and drop the component.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/render/renderer.h"

class PositionRendererSorter : public platform::Behaviour<PositionRendererSorter> {
  public:
    void onCreate() override;
    /// Every frame after all updates: order = trunc(sortingOrderBase - y - offset), at most
    /// once per timerMax seconds, the first time in the first frame.
    void onAfterFrame() override;

    static void declare(platform::Declaration<PositionRendererSorter>& d) {
        d.field("sortingOrderBase", &PositionRendererSorter::sortingOrderBase, "order at y = 0")
            .field("offset", &PositionRendererSorter::offset, "subtracted from the order")
            .field("runOnlyOnce", &PositionRendererSorter::runOnlyOnce,
                   "sort once, then remove this component");
    }

  private:
    int sortingOrderBase = 5000;
    int offset = 0;
    bool runOnlyOnce = false;
    float timer = 0;        ///< seconds until the next update
    float timerMax = 0.1f;  ///< seconds between updates
    platform::Ref<platform::Renderer> myRenderer;
};
