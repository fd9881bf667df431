/*
 * Carries an object to its target in physics steps; CreditsRoll compares the two positions to tell
 * when the scroll has stopped.
 */
#include "level/move_credits.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void MoveCredits::declare(Declaration<MoveCredits>& d) {
    d.field("_targetPoint", &MoveCredits::_targetPoint)
        .field("_speed", &MoveCredits::_speed, "units per second")
        .unit("world units/s")
        .atLeast(0);
}

void MoveCredits::onPhysicsStep() {
    const Vec3 at = transform().position();
    const Vec3 toTarget = _targetPoint - at;
    const float step = _speed * engine().time().deltaTime;
    const float left = toTarget.length();
    // With a step of 0.02 and 0.05 left, it moves to 0.03, then 0.01, then lands exactly on the
    // target.
    transform().setPosition(left <= step || left == 0 ? _targetPoint : at + toTarget / left * step);
}

QUIVER_REGISTER_COMPONENT(MoveCredits)
