#include "hero/player_movement.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void PlayerMovement::declare(Declaration<PlayerMovement>& d) {
    d.field("BASE_MOVEMENT", &PlayerMovement::BASE_MOVEMENT, "world units per second")
        .unit("world units/s")
        .atLeast(0)
        .field("joystickMove", &PlayerMovement::joystickMove)
        .field("rb", &PlayerMovement::rb)
        .field("animator", &PlayerMovement::animator);
}

void PlayerMovement::onFrame() {
    const Vec2 stick =
        joystickMove ? Vec2{joystickMove->Horizontal(), joystickMove->Vertical()} : Vec2{};
    // Any deflection walks at full speed; only the direction counts.
    movement = stick.normalized();
    if (animator) {
        animator->SetFloat("Horizontal", movement.x);
        animator->SetFloat("Speed", movement.sqrLength());
    }
}

void PlayerMovement::onPhysicsStep() {
    if (!rb) return;
    // Measured from the object, not the body: a respawn or a scene entry that has just
    // placed the hero elsewhere is seen at once, before the body catches up.
    const Vec2 here = rb->transform().position().xy();
    rb->movePosition(here + movement * BASE_MOVEMENT * engine().time().fixedDeltaTime);
}

QUIVER_REGISTER_COMPONENT(PlayerMovement)
