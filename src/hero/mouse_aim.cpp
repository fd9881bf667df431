/*
 * Converts the mouse state into an aim vector for PlayerAttack::aimInput.
 */
#include "hero/mouse_aim.h"

#include "platform/render/render_module.h"
#include "platform/ui/ui_module.h"

using namespace platform;

namespace mouse_aim {

Vec2 Direction(Vec3 from, Vec2 pointer) {
    return (pointer - from.xy()).normalized();
}

std::optional<Vec2> Aim(Engine& engine, Vec3 from) {
    auto* ui = engine.module<UIModule>();
    const auto* render = engine.module<RenderModule>();
    if (!ui || !render) return std::nullopt;
    const auto mouse = ui->mouseOffInterface(InputStick::Aim);
    if (!mouse) return std::nullopt;
    // Zero, not nullopt: the caller takes any value as final, so a released button holds fire
    // instead of falling back to the stick.
    if (!mouse->held) return Vec2{};
    return Direction(from, render->screenToWorld(mouse->point));
}

}  // namespace mouse_aim
