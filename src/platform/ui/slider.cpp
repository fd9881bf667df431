/*
 * Turns a finger's x into a slider value and announces changes. Pointer down and move both end in
 * drag(), which maps x onto the range and passes the result to setValue(). There it is clamped,
 * stored and, only if it differs, sent to the input observer and then to the bound methods.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/ui/layout_rect.h"

namespace platform {

float Slider::clampValue(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through std::clamp unchanged, so it and the infinities become the lower
    // bound.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    float next = clampValue(v);
    // This also stops the recursion when a bound method sets the value it was just told of.
    if (next == value) return;
    value = next;
    if (InputObserver* o = object().engine().inputObserver()) o->slider(object().name(), value);
    invokeBindings(onValueChanged, object(), "onValueChanged");
}

float Slider::normalizedValue() const {
    float span = maxValue - minValue;
    // The signed span also handles a reversed range: from 10 to 0, value 8 gives -2 / -10 = 0.2.
    return span == 0 ? 0 : clamp01((value - minValue) / span);
}

void Slider::onCreate() {
    if (minValue > maxValue)
        log::warning("UI: slider '" + object().name() + "' has minValue above maxValue");
    checkBindings(onValueChanged, object(), "onValueChanged");
}

Hit Slider::hitTest(Vec2 point, const Placement& where) const {
    Rect area = inflated(where.rect, 0);
    area.y -= hitPadding;
    area.h += 2 * hitPadding;
    if (!area.contains(point)) return Hit::None;
    return interactable ? Hit::Take : Hit::Block;
}

void Slider::drag(Vec2 point, const Placement& where) {
    if (!interactable || where.rect.w <= 0) return;
    float t = clamp01((point.x - where.rect.x) / where.rect.w);
    setValue(lerp(minValue, maxValue, t));
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::Slider)
