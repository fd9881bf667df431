/*
 * Builds the box's world outline by carrying its four local corners through the object's frame.
 */
#include "platform/physics/box_collider2d.h"

#include "platform/core/registry.h"

namespace platform {

// Size 2 by 1 with offset (1, 0) gives (0, -0.5), (2, -0.5), (2, 0.5), (0, 0.5).
geometry::Path BoxCollider2D::corners() const {
    const Vec2 h = size * 0.5f;
    return {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
            offset + Vec2{-h.x, h.y}};
}

void BoxCollider2D::worldShapes(geometry::ShapeSet& out) const {
    const geometry::Frame f = geometry::Frame::of(transform());
    geometry::Path world;
    for (Vec2 p : corners()) world.push_back(f.apply(p));
    out.polygons.push_back(std::move(world));
}

void BoxCollider2D::shapeKey(std::vector<float>& key) const {
    // Holds local fields only, so moving the object leaves the key unchanged.
    key.assign({offset.x, offset.y, size.x, size.y});
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::BoxCollider2D)
