/*
 * Links a Rigidbody2D component to its Box2D body. Enabling hands the component to the world
 * module, and disabling or removal goes through the world kept in the link. While a body exists,
 * reads come from it; before that, velocity is held as a pending value and position and rotation
 * come from the transform.
 */
#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_world.h"

namespace platform {

Rigidbody2D::~Rigidbody2D() {
    if (link_.world) link_.world->removeBody(*this, PhysicsWorld::Leave::Silent);
}

void Rigidbody2D::onEnable() {
    PhysicsWorld* world = engine().module<PhysicsWorld>();
    if (!world) {
        PhysicsWorld::warnNoWorld();
        return;
    }
    world->enableBody(*this);
}

void Rigidbody2D::onDisable() {
    if (link_.world) link_.world->disableBody(*this);
}

void Rigidbody2D::onRemove() {
    if (link_.world) link_.world->removeBody(*this, PhysicsWorld::Leave::Report);
}

Vec2 Rigidbody2D::velocity() const {
    if (!link_.body) return link_.pendingVelocity;
    const b2Vec2 v = link_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (!link_.body) {
        link_.pendingVelocity = v;
        return;
    }
    // A bodyType changed since the last step must reach Box2D before the type is tested, or a body
    // just switched from Static to Dynamic would lose this velocity.
    link_.world->applySettings(*this);
    if (link_.body->GetType() != b2_staticBody) link_.body->SetLinearVelocity({v.x, v.y});
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    // Written as !(mass > 0) so that NaN is refused along with zero and negatives. An impulse of 6
    // on mass 2 adds 3 to the velocity.
    if (bodyType != BodyType::Dynamic || !(mass > 0)) return;
    setVelocity(velocity() + impulse / mass);
}

void Rigidbody2D::movePosition(Vec2 position) {
    // Only the target is stored here, so a second call before the step replaces the first.
    if (link_.world) link_.moveTarget = position;
}

Vec2 Rigidbody2D::position() const {
    if (!link_.body) return transform().position().xy();
    const b2Vec2 p = link_.body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (!link_.body) return transform().rotationZ();
    return link_.body->GetAngle() * kRadToDeg;
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::Rigidbody2D)
