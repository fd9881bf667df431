#pragma once
// Aiming with the mouse in joystick mode on a desktop: the shot goes towards the pointer, and
// only while the left button is held, as the stick only shoots while pushed.
#include <optional>

#include "platform/core/engine.h"

namespace mouse_aim {

/// The unit direction from `from` to `pointer` in the plane; zero when they coincide.
platform::Vec2 Direction(platform::Vec3 from, platform::Vec2 pointer);

/// What the mouse asks of a hero shooting from `from` (where its arrows leave, so that they
/// fly through the pointer): the direction to the pointer in the world while the button is
/// held, zero while it is up. Nullopt when the mouse is not what the player aimed
/// with last (a finger, the arrow keys or a gamepad's stick came after it), when it lies on the
/// interface, or when there is no screen to point at.
std::optional<platform::Vec2> Aim(platform::Engine& engine, platform::Vec3 from);

}  // namespace mouse_aim
