#pragma once
// The physics world's way into the bookkeeping it keeps inside colliders and bodies.
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace platform::detail {

struct PhysicsAccess {
    static ColliderLink& link(Collider2D& c) { return c.link_; }
    static const ColliderLink& link(const Collider2D& c) { return c.link_; }
    static BodyLink& link(Rigidbody2D& rb) { return rb.link_; }
    static const BodyLink& link(const Rigidbody2D& rb) { return rb.link_; }
};

}  // namespace platform::detail
