/*
 * Places the circle in world space and lists the fields its shape depends on.
 */
#include "platform/physics/circle_collider2d.h"

#include "platform/core/registry.h"

namespace platform {

void CircleCollider2D::worldShapes(geometry::ShapeSet& out) const {
    const geometry::Frame f = geometry::Frame::of(transform());
    // The offset goes through the whole frame, but the radius takes a single factor, which keeps
    // the circle round.
    out.circles.push_back({f.apply(offset), radius * f.circleScale()});
}

void CircleCollider2D::shapeKey(std::vector<float>& key) const {
    key.assign({offset.x, offset.y, radius});
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::CircleCollider2D)
