/*
 * Decides once, at creation, whether a stored run can be continued; if not, hides its own object
 * and closes the gap.
 */
#include "level/continue_button.h"

#include <string>

#include "hero/progress_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using namespace platform;

void ContinueButton::declare(Declaration<ContinueButton>& d) {
    d.field("below", &ContinueButton::below, "the buttons under it")
        .field("slot", &ContinueButton::slot, "logical pixels");
}

void ContinueButton::onCreate() {
    std::string problem;
    // 0 means no run to continue; a scene absent from the list hides the button too.
    const int scene = progress_keys::LeftRunScene(engine().prefs(), &problem);
    if (!problem.empty()) log::warning("prefs: " + problem + "; there is nothing to continue");
    const bool shown = scene != 0 && engine().scenes().has(scene);
    if (shown) return;
    object().setActive(false);
    // Smaller y is higher: with slot 84, a button at 200 goes to 116.
    for (const Ref<RectTransform>& r : below)
        if (r) r->anchoredPosition.y -= slot;
}

QUIVER_REGISTER_COMPONENT(ContinueButton)
