/*
 * Enters a collider into the physics world and takes it out again as its component comes and goes,
 * and answers questions about its extent and body. The link_ record ties the two together: a null
 * world there means the collider is in no world, and the leaving paths then do nothing.
 */
#include "platform/physics/collider2d.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/composite_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {

Collider2D::~Collider2D() {
    // The derived part is already destroyed here, so the pure virtuals such as worldShapes() must
    // not be called on this collider any more.
    if (link_.world) link_.world->removeCollider(*this, PhysicsWorld::Leave::Silent);
}

void Collider2D::onEnable() {
    PhysicsWorld* world = engine().module<PhysicsWorld>();
    if (!world) {
        PhysicsWorld::warnNoWorld();
        return;
    }
    world->addCollider(*this);
}

void Collider2D::onDisable() {
    if (link_.world) link_.world->removeCollider(*this, PhysicsWorld::Leave::Report);
}

void Collider2D::onRemove() {
    onDisable();
}

Bounds2D Collider2D::bounds() const {
    geometry::ShapeSet shapes;
    worldShapes(shapes);
    geometry::Box box;
    for (const auto& piece : shapes.polygons)
        for (Vec2 p : piece) box.add(p);
    for (const auto& c : shapes.circles) {
        // Two opposite corners cover the circle: centre (2, 1) with radius 0.5 adds (1.5, 0.5) and
        // (2.5, 1.5).
        box.add(c.center - Vec2{c.radius, c.radius});
        box.add(c.center + Vec2{c.radius, c.radius});
    }
    // Happens for a composite without sources; the result is a box of zero size at the object.
    if (box.empty) {
        Vec2 at = transform().position().xy();
        return {at, at};
    }
    return {box.min, box.max};
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Outside a world there is no link to read, so the hierarchy is searched instead.
    if (!link_.world) return object().getComponentInParent<Rigidbody2D>();
    // A merged collider rides on whatever body its composite rides on.
    if (link_.role == detail::ColliderRole::Source)
        return link_.composite ? link_.composite->attachedRigidbody() : nullptr;
    return link_.rigidbody;
}

}  // namespace platform
