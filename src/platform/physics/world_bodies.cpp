// Bodies: made when a Rigidbody2D (or a collider riding on it) first needs one, kept in line
// with the component's fields, and placed where its object is.
#include <cmath>

#include "platform/core/object.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {

namespace {

b2BodyType typeOf(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

detail::BodySettings settingsOf(const Rigidbody2D& rb) {
    return {static_cast<int>(rb.bodyType),
            rb.mass,
            rb.gravityScale,
            rb.linearDrag,
            rb.fixedRotation,
            rb.continuous};
}

}  // namespace

// The search starts at the object itself and climbs to the root. Dying bodies are passed over, so
// a collider attached again while its body is being taken away finds the next one up, or none.
Rigidbody2D* PhysicsWorld::Impl::nearestBody(Object& o) const {
    for (Object* at = &o; at; at = at->parent())
        for (Rigidbody2D* rb : at->getComponents<Rigidbody2D>())
            if (!linkOf(*rb).dying) return rb;
    return nullptr;
}

// Returns the existing body or makes one. The link is filled in before rehomeColliders runs,
// because that leads through attach back into this method, which must then return at its first
// line instead of making a second body.
b2Body* PhysicsWorld::Impl::ensureBody(Rigidbody2D& rb) {
    auto& l = linkOf(rb);
    if (l.body) return l.body;
    const geometry::Frame f = geometry::Frame::of(rb.transform());
    b2BodyDef def;
    def.type = typeOf(rb.bodyType);
    def.position = toB2(f.position.xy());
    def.angle = f.rotation.angleZ() * kDegToRad;
    def.allowSleep = false;
    // A collider can ask for the body while its component is disabled or its object inactive; the
    // body is then made but takes no part in the simulation.
    def.enabled = rb.enabled() && rb.object().activeInHierarchy();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    if (rb.bodyType != BodyType::Static) def.linearVelocity = toB2(l.pendingVelocity);
    l.body = world.CreateBody(&def);
    l.world = &self;
    l.index = bodies.size();
    bodies.push_back(&rb);
    l.settings = {};
    l.scale = f.scale;
    l.lastPosition = f.position.xy();
    l.lastAngle = def.angle;
    l.chainStamp = chainStamp(rb.object(), nullptr);
    applySettings(rb);
    rehomeColliders(rb);
    return l.body;
}

void PhysicsWorld::Impl::placeBody(Rigidbody2D& rb) {
    auto& l = linkOf(rb);
    const geometry::Frame f = geometry::Frame::of(rb.transform());
    const Vec2 p = f.position.xy();
    const float angle = f.rotation.angleZ() * kDegToRad;
    // SetTransform is skipped when nothing differs, since it also updates every fixture's place in
    // the broad phase.
    if (fromB2(l.body->GetPosition()) != p || l.body->GetAngle() != angle)
        l.body->SetTransform(toB2(p), angle);
    l.lastPosition = p;
    l.lastAngle = angle;
    l.chainStamp = chainStamp(rb.object(), nullptr);
    if (f.scale == l.scale) return;
    l.scale = f.scale;
    // A Box2D body has no scale; the fixtures carry it in their points, so a new scale means
    // rebuilding those of each rider.
    for (Collider2D* c : l.colliders) linkOf(*c).dirty = true;
}

void PhysicsWorld::Impl::applySettings(Rigidbody2D& rb) {
    auto& l = linkOf(rb);
    const detail::BodySettings want = settingsOf(rb);
    if (want == l.settings) return;
    b2Body& b = *l.body;
    if (b.GetType() != typeOf(rb.bodyType)) b.SetType(typeOf(rb.bodyType));
    b.SetFixedRotation(rb.fixedRotation);
    b.SetLinearDamping(std::max(0.0f, rb.linearDrag));
    b.SetGravityScale(rb.gravityScale);
    b.SetBullet(rb.continuous);
    // Counts bodies that want swept collision, and the world's switch stays on while there is at
    // least one: going from 2 to 1 leaves it on, from 1 to 0 turns it off. The old settings are
    // compared here, so they may be overwritten only afterwards.
    if (want.continuous != l.settings.continuous) {
        continuousBodies += want.continuous ? 1 : -1;
        world.SetContinuousPhysics(continuousBodies > 0);
    }
    l.settings = want;
    // Comes last because SetType and SetFixedRotation make Box2D work out the mass from the
    // fixtures again, which would undo the component's mass.
    applyMass(rb);
}

// Lets Box2D compute mass, centre and inertia from the fixtures, then scales mass and inertia by
// the same factor. Fixtures are built with density 1, so an area of 4 gives mass 4; with a wanted
// mass of 2 the inertia is halved and the centre stays.
void PhysicsWorld::Impl::applyMass(Rigidbody2D& rb) {
    b2Body& b = *linkOf(rb).body;
    if (b.GetType() != b2_dynamicBody) return;
    b.ResetMassData();
    b2MassData md;
    b.GetMassData(&md);
    const float mass = rb.mass > 0 ? rb.mass : 1.0f;
    // Without fixtures of any area there is no mass to divide by, so the body becomes a point mass
    // at its origin.
    if (md.mass > 0) {
        md.I *= mass / md.mass;
    } else {
        md.I = 0;
        md.center.SetZero();
    }
    md.mass = mass;
    b.SetMassData(&md);
}

// Moves colliders over when a new body appears between them and what they rode on. Those whose
// nearest body is another one stay where they are, and so do composite sources, which have no
// fixtures of their own. Leave::Keep means detach neither reports nor forgets their pairs.
void PhysicsWorld::Impl::rehomeColliders(Rigidbody2D& rb) {
    for (Collider2D* c : rb.object().getComponentsInChildren<Collider2D>(true)) {
        auto& cl = linkOf(*c);
        if (cl.world != &self || cl.role != detail::ColliderRole::Own || !cl.body) continue;
        if (cl.rigidbody == &rb || nearestBody(c->object()) != &rb) continue;
        detach(*c, Leave::Keep);
        attach(*c);
    }
}

}  // namespace platform
