/*
 * Turns input from several sources into one run of press, release and click events. `held_` is a
 * bit set of the sources now holding the button: the first one in fires onPress, the last one out
 * fires onRelease and perhaps onClick. Pointer events end in the same press() and release() as the
 * other sources.
 */
#include "platform/ui/button.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/layout_rect.h"

namespace platform {

void Button::press(InputSource source) {
    if (!interactable || (held_ & source)) return;
    bool first = held_ == 0;
    held_ |= source;
    if (first) invokeBindings(onPress, object(), "onPress");
}

void Button::release(InputSource source, bool click) {
    if (!(held_ & source)) return;
    // With sources 1 and 2 down (`held_` is 3), letting go of 1 leaves 2 and fires nothing. Only
    // the last source's `click` counts.
    held_ &= ~static_cast<unsigned>(source);
    if (held_ != 0) return;
    invokeBindings(onRelease, object(), "onRelease");
    // Read after the onRelease bindings, so a handler that turns `interactable` off also stops the
    // click.
    if (!click || !interactable) return;
    // The attack button's clicks are part of holding attack, which the observer hears apart.
    if (InputObserver* o = object().engine().inputObserver();
        o && shortcut != ButtonShortcut::Attack)
        o->click(object().name());
    invokeBindings(onClick, object(), "onClick");
}

void Button::click(InputSource source) {
    press(source);
    release(source, true);
}

ButtonLook Button::look(bool focused) const {
    if (!interactable) return {disabledTint, 0, 1};
    if (pressed()) return {pressedTint, 0, pressedScale};
    if (hovered_ || focused) return {{}, hoverLighten, hoverScale};
    return {};
}

void Button::onCreate() {
    checkBindings(onPress, object(), "onPress");
    checkBindings(onRelease, object(), "onRelease");
    checkBindings(onClick, object(), "onClick");
}

void Button::onDisable() {
    hovered_ = false;
    if (held_ == 0) return;
    // Cleared before the bindings run: a handler sees pressed() as false, and a late release from
    // the old holder returns early.
    held_ = 0;
    invokeBindings(onRelease, object(), "onRelease");
}

Hit Button::hitTest(Vec2 point, const Placement& where) const {
    if (!hitArea(where.rect).contains(point)) return Hit::None;
    return interactable ? Hit::Take : Hit::Block;
}

void Button::pointerDown(Vec2, const Placement&) {
    press(kSourcePointer);
}

void Button::pointerUp(Vec2 point, const Placement& where, bool cancelled) {
    release(kSourcePointer, !cancelled && hitArea(where.rect).contains(point));
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::Button)
