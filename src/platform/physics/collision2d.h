#pragma once
// What a component hears when one of its object's solid colliders starts touching another.
#include "platform/core/math.h"

namespace platform {

class Collider2D;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;       ///< the other object's collider
    Collider2D* otherCollider = nullptr;  ///< our own collider in this contact
    Rigidbody2D* rigidbody = nullptr;     ///< the other collider's body; null for a static one
    Vec2 point;                           ///< world point where the two first touched
    Vec2 normal;                          ///< unit vector from the other collider towards ours
    Vec2 relativeVelocity;  ///< the other's velocity minus ours as they met, units per second
};

}  // namespace platform
