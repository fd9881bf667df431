#include "platform/ui/focus_group.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_tree.h"

namespace platform {

namespace {

void collect(Object& o, std::vector<Button*>& out) {
    if (!o.activeSelf()) return;
    for (Button* b : o.getComponents<Button>())
        if (b->enabled() && b->interactable) out.push_back(b);
    for (Object* child : o.children()) collect(*child, out);
}

Vec2 centre(const Button& b) {
    const Rect r = layoutOf(b.object());
    return {r.x + r.w / 2, r.y + r.h / 2};
}

/// The best button from `from` towards `dir`: ahead of it, closest along the way, with a
/// sideways offset counting double. Null when none lies ahead.
Button* ahead(const std::vector<Button*>& buttons, const Button* from, Vec2 dir) {
    const Vec2 at = centre(*from);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : buttons) {
        if (b == from) continue;
        const Vec2 d = centre(*b) - at;
        const float along = dot(d, dir);
        if (along <= 0.5f) continue;
        const float score = along + 2 * (d - dir * along).length();
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

/// The button furthest against `dir`: where a wrap lands.
Button* farSide(const std::vector<Button*>& buttons, const Button* from, Vec2 dir) {
    const Vec2 at = centre(*from);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : buttons) {
        const Vec2 d = centre(*b) - at;
        const float along = dot(d, dir);
        const float score = along + 2 * (d - dir * along).length();
        if (b != from && along < -0.5f && score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

}  // namespace

void FocusGroup::focus(Button& button) {
    focused_ = Ref<Button>(&button);
}

void FocusGroup::move(Vec2 direction) {
    std::vector<Button*> buttons;
    collect(object(), buttons);
    if (buttons.empty()) {
        focused_.reset();
        return;
    }
    Button* from = focused_.get();
    if (!from || std::find(buttons.begin(), buttons.end(), from) == buttons.end()) {
        focused_ = Ref<Button>(buttons.front());
        return;
    }
    const Vec2 dir = direction.normalized();
    Button* next = ahead(buttons, from, dir);
    if (!next && wrap) next = farSide(buttons, from, dir);
    if (next) focused_ = Ref<Button>(next);
}

void FocusGroup::submit(InputSource source) {
    if (Button* b = focused_.get(); b && b->isActiveAndEnabled() && b->interactable)
        b->click(source);
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::FocusGroup)
