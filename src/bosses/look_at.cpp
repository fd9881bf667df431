/*
 * Aims a pivot and launches shots from points. A volley calls LookAt first, so that FireAlong
 * picks up the new rotation.
 */
#include "bosses/look_at.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics/rigidbody2d.h"

using namespace platform;

namespace bosses {

void LookAt(Object* pivot, const Object* target) {
    if (!pivot || !target) return;
    const Vec3 d = (target->transform().position() - pivot->transform().position()).normalized();
    // atan2 gives radians and the factor 180/pi makes degrees: a target straight above yields 90.
    pivot->transform().setRotationZ(std::atan2(d.y, d.x) * 57.29578f);
}

Object& FireAlong(Engine& engine, const Object& shot, const Object& point, float impulse) {
    Object& copy =
        engine.instantiate(shot, point.transform().position(), point.transform().rotation());
    if (auto* body = copy.getComponent<Rigidbody2D>())
        body->addImpulse(point.transform().right().xy() * impulse);
    return copy;
}

}  // namespace bosses
