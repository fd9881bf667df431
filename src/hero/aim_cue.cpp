/*
 * Asks once per frame whether the mouse leads the aim and hands the same answer to the crosshair,
 * the stick's handle and the system cursor, so the three agree. An empty answer is the off state
 * for all of them. Disabling the component sends that off state as well, since the cursor would
 * otherwise stay hidden.
 */
#include "hero/aim_cue.h"

#include "hero/mouse_aim.h"
#include "hero/player_attack.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/render/render_module.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"

using namespace platform;

QUIVER_REGISTER_COMPONENT(AimCue)

void AimCue::declare(Declaration<AimCue>& d) {
    d.field("crossHair", &AimCue::crossHair, "image placed at the pointer")
        .field("playerAttack", &AimCue::playerAttack)
        .field("joystick", &AimCue::joystick, "aim stick whose handle follows the mouse")
        .field("idleColor", &AimCue::idleColor, "crosshair with the button up")
        .field("shootColor", &AimCue::shootColor, "crosshair while the button is held");
}

std::optional<InputModule::Mouse> AimCue::aimingMouse() {
    if (!playerAttack || !playerAttack->isActiveAndEnabled() || !playerAttack->joystickMode())
        return std::nullopt;
    auto* input = engine().module<InputModule>();
    auto* ui = engine().module<UIModule>();
    // Both modules are looked up on each call and may be null, so they are tested before use.
    if (!input || !ui || !input->focused() || !input->mouseInWindow()) return std::nullopt;
    // A finger or the mouse holding the stick itself aims with the stick, not the pointer.
    if (joystick && joystick->held()) return std::nullopt;
    return ui->mouseOffInterface(InputStick::Aim);
}

void AimCue::onFrame() {
    const auto mouse = aimingMouse();
    show(mouse);
    pointStick(mouse);
    setCursorShown(!mouse);
}

void AimCue::onDisable() {
    show(std::nullopt);
    pointStick(std::nullopt);
    setCursorShown(true);
}

void AimCue::show(const std::optional<InputModule::Mouse>& mouse) {
    // True only with both a mouse and an image, so past the second return `mouse` is known to hold
    // a value and may be dereferenced.
    shown_ = mouse.has_value() && crossHair;
    if (!crossHair) return;
    crossHair->object().setActive(shown_);
    if (!shown_) return;
    crossHair->color = mouse->held ? shootColor : idleColor;
    if (auto* r = crossHair->getComponent<RectTransform>()) r->anchoredPosition = mouse->point;
}

void AimCue::pointStick(const std::optional<InputModule::Mouse>& mouse) {
    if (!joystick) return;
    const auto* render = engine().module<RenderModule>();
    if (!mouse || !render || !playerAttack) {
        // A zero direction takes back whatever the mouse last showed on the stick.
        joystick->showDirection({});
        return;
    }
    const Ref<Object>& from = playerAttack->crossHair;
    // The direction starts at the attack's own crossHair object when one is set, otherwise at the
    // attacker. The pointer is converted from screen to world, so both ends are in the same space.
    const Vec3 at = from ? from->transform().position() : playerAttack->transform().position();
    const Vec2 dir = mouse_aim::Direction(at, render->screenToWorld(mouse->point));
    // With the button up a direction of (0, 1) becomes (0, 0.5); held, it keeps its full length.
    joystick->showDirection(dir * (mouse->held ? 1.f : kIdleReach));
}

void AimCue::setCursorShown(bool shown) {
    if (auto* render = engine().module<RenderModule>()) render->setCursorShown(shown);
}
