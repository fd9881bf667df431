/*
 * Moves a highlight among the buttons and sliders under the group's object, judged by their
 * laid-out centres. move() collects the targets afresh on each call, offers the step to a focused
 * slider, then looks for a target ahead and, with `wrap`, on the far side. submit() clicks the
 * focused button. Only `focused_` lasts between calls, so move() first checks that it is still a
 * target.
 */
#include "platform/ui/focus_group.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tree.h"

namespace platform {

namespace {

Button* pressable(const Object& o) {
    for (Button* b : o.getComponents<Button>())
        if (b->enabled() && b->interactable) return b;
    return nullptr;
}

Slider* slidable(const Object& o) {
    Slider* s = o.getComponent<Slider>();
    return s && s->enabled() && s->interactable ? s : nullptr;
}

void collect(Object& o, std::vector<Object*>& out) {
    // An inactive object hides its whole subtree from the search. Parents go in before their
    // children, which decides the target that a first focus lands on.
    if (!o.activeSelf()) return;
    if (pressable(o) || slidable(o)) out.push_back(&o);
    for (Object* child : o.children()) collect(*child, out);
}

Vec2 centre(const Object& o) {
    const Rect r = layoutOf(o);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

/// The best button from `from` towards `dir`: ahead of it, closest along the way, with a
/// sideways offset counting double. Null when none lies ahead.
Object* ahead(const std::vector<Object*>& buttons, const Object* from, Vec2 dir) {
    const Vec2 at = centre(*from);
    Object* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Object* b : buttons) {
        if (b == from) continue;
        const Vec2 d = centre(*b) - at;
        const float along = dot(d, dir);
        if (along <= 0.5f) continue;
        // `dir` has length 1, so taking `dir * along` away leaves the sideways part. Going right,
        // a target 100 ahead scores 100, while one 60 ahead and 30 to the side scores 60 + 2 * 30
        // = 120 and loses.
        const float score = along + 2 * (d - dir * along).length();
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

/// The button furthest against `dir`: where a wrap lands.
Object* farSide(const std::vector<Object*>& buttons, const Object* from, Vec2 dir) {
    const Vec2 at = centre(*from);
    Object* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Object* b : buttons) {
        const Vec2 d = centre(*b) - at;
        const float along = dot(d, dir);
        // Behind `from`, `along` is negative, so the lowest score is the furthest back: -300 beats
        // -100, and 50 sideways makes -300 into -200.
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
    focused_ = Ref<Object>(&button.object());
}

Button* FocusGroup::focused() const {
    const Object* o = focused_.get();
    return o ? pressable(*o) : nullptr;
}

bool FocusGroup::slide(Vec2 direction) {
    Object* o = focused_.get();
    Slider* s = o ? slidable(*o) : nullptr;
    // A mostly vertical direction is refused, so up and down can still leave the slider. An exact
    // diagonal counts as sideways.
    if (!s || direction.x == 0 || std::abs(direction.y) > std::abs(direction.x)) return false;
    // A slider from 0 to 5 moves by 0.5.
    const float step = (s->maxValue - s->minValue) / 10;
    s->setValue(s->value + (direction.x > 0 ? step : -step));
    return true;
}

void FocusGroup::move(Vec2 direction) {
    std::vector<Object*> targets;
    collect(object(), targets);
    if (targets.empty()) {
        focused_.reset();
        return;
    }
    Object* from = focused_.get();
    // A focus that was hidden or disabled since the last move starts again at the first target,
    // and this key makes no further step.
    if (!from || std::find(targets.begin(), targets.end(), from) == targets.end()) {
        focused_ = Ref<Object>(targets.front());
        return;
    }
    // Must come before the search, or a target beside the slider would take its left and right
    // keys.
    if (slide(direction)) return;
    const Vec2 dir = direction.normalized();
    Object* next = ahead(targets, from, dir);
    if (!next && wrap) next = farSide(targets, from, dir);
    if (next) focused_ = Ref<Object>(next);
}

void FocusGroup::submit(InputSource source) {
    if (!focused_) return move({});  // like a first focus key: it only shows the highlight
    if (Button* b = focused(); b && b->isActiveAndEnabled()) b->click(source);
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::FocusGroup)
