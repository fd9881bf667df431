#pragma once
// Walks the hero where the move joystick points, always at full speed, and tells the
// animation the horizontal direction and whether the hero walks.
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/ui/joystick.h"

class PlayerMovement : public platform::Behaviour<PlayerMovement> {
  public:
    /// World units per second while the stick is deflected [>= 0]. Set from "PlayerMoveSpeed"
    /// after each scene load; buffs and slowing ground multiply and restore it directly.
    float BASE_MOVEMENT = 1.3f;
    platform::Ref<platform::Joystick> joystickMove;
    platform::Ref<platform::Rigidbody2D> rb;
    platform::Ref<platform::Animator> animator;  ///< gets "Horizontal" and "Speed"

    /// The walking direction of this frame: length 1, or 0 at rest.
    platform::Vec2 direction() const { return movement; }

    /// Reads the stick and writes the animation parameters.
    void onFrame() override;
    /// Moves the body by one step's worth of walking.
    void onPhysicsStep() override;

    static void declare(platform::Declaration<PlayerMovement>& d);

  private:
    platform::Vec2 movement;
};
