/*
 * Turns a finger's offset from the base, or a value fed in by setInput(), into a direction, and
 * places the drawn handle to match. pointerDown() fixes the base for the whole hold, pointerMove()
 * measures from it, and pointerUp() clears only the finger's value, so the fed one counts again.
 */
#include "platform/ui/joystick.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/ui_module.h"

namespace platform {

namespace {
Vec2 clampLength(Vec2 v) {
    float m = v.length();
    return m > 1 ? v / m : v;
}
}  // namespace

Vec2 stickValue(Vec2 offset, float radius, float deadZone) {
    if (radius <= 0) return {};
    // With radius 100, an offset of (30, -40) gives (0.3, 0.4), length 0.5. Nothing is rescaled
    // past the dead zone: at 0.15 the length jumps from 0 to 0.15.
    Vec2 v{offset.x / radius, -offset.y / radius};
    if (v.length() < deadZone) return {};
    return clampLength(v);
}

JoystickStyle Joystick::activeStyle() const {
    if (style != JoystickStyle::Settings) return style;
    return engine().prefs().getString(kStyleKey, "Fixed") == "Floating" ? JoystickStyle::Floating
                                                                        : JoystickStyle::Fixed;
}

void Joystick::setInput(Vec2 v) {
    device_ = clampLength(v);
}

void Joystick::showDirection(Vec2 v) {
    shown_ = clampLength(v);
}

Vec2 Joystick::handleCenter(const Rect& rect) const {
    Vec2 v = value();
    if (v == Vec2{}) v = shown_;
    // Flips y back, since values point up and the screen's y grows down.
    return baseCenter(rect) + Vec2{v.x, -v.y} * radius(rect);
}

void Joystick::onEnable() {
    if (auto* ui = engine().module<UIModule>()) ui->addStick(*this);
}

void Joystick::onDisable() {
    if (auto* ui = engine().module<UIModule>()) ui->removeStick(*this);
    // The fed values go too, or the stick would come back showing the last ones when enabled
    // again.
    held_ = false;
    touch_ = {};
    device_ = {};
    shown_ = {};
}

Hit Joystick::hitTest(Vec2 point, const Placement& where) const {
    return distance(point, where.rect.center()) <= radius(where.rect) + hitPadding ? Hit::Take
                                                                                   : Hit::None;
}

bool Joystick::catchesStrayTouch(Vec2 point, const Placement& where) const {
    if (activeStyle() != JoystickStyle::Floating) return false;
    float middle = where.view.x + where.view.w * 0.5f;
    // In a view 1280 wide starting at 0, a stick centred at x 200 takes touches left of 640. A
    // touch at exactly 640 belongs to the right half.
    bool leftHalf = where.rect.center().x < middle;
    return where.view.contains(point) && (point.x < middle) == leftHalf;
}

void Joystick::pointerDown(Vec2 point, const Placement& where) {
    held_ = true;
    // A floating base starts under the finger, so the first reading is zero. A fixed one can give
    // a direction at once.
    base_ = activeStyle() == JoystickStyle::Floating ? point : where.rect.center();
    pointerMove(point, where);
}

void Joystick::pointerMove(Vec2 point, const Placement& where) {
    if (held_) touch_ = stickValue(point - base_, radius(where.rect), deadZone);
}

void Joystick::pointerUp(Vec2, const Placement&, bool) {
    held_ = false;
    touch_ = {};
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::Joystick)
