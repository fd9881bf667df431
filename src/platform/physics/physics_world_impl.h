#pragma once
// Inside the physics world: the Box2D world, the layer table, the registries of bodies and
// colliders, and the steps that keep them in line with the engine's objects.
#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/composite_collider2d.h"
#include "platform/physics/contact_book.h"
#include "platform/physics/layer_table.h"
#include "platform/physics/physics_access.h"
#include "platform/physics/physics_world.h"

namespace platform {

using detail::PhysicsAccess;

inline detail::ColliderLink& linkOf(Collider2D& c) {
    return PhysicsAccess::link(c);
}
inline detail::BodyLink& linkOf(Rigidbody2D& rb) {
    return PhysicsAccess::link(rb);
}
inline Collider2D* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(b2Vec2 v) {
    return {v.x, v.y};
}

/// The sum of the transform stamps from `o` up to (not including) `stop`; it grows whenever
/// one of them changes.
std::uint64_t chainStamp(const Object& o, const Object* stop);

struct PhysicsWorld::Impl {
    /// Layers decide which fixtures meet (Box2D's own 16-bit masks are too small for 32
    /// layers); each fixture carries its layer index in its filter's category field.
    class LayerFilter : public b2ContactFilter {
      public:
        explicit LayerFilter(const LayerTable& t) : table_(t) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

      private:
        const LayerTable& table_;
    };

    explicit Impl(PhysicsWorld& owner);

    PhysicsWorld& self;
    b2World world{b2Vec2(0, 0)};
    LayerTable layers;
    detail::ContactBook contacts;
    LayerFilter filter{layers};
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Collider2D*> ownSensors;  // this step's triggers on non-dynamic bodies
    std::vector<std::uint64_t> ownKeys;   // pairs our sensor pass saw last step
    std::uint32_t nextSerial = 1;
    std::uint64_t stepIndex = 0;
    int continuousBodies = 0;
    std::vector<float> scratchKey;

    // ---- bodies (world_bodies.cpp) ----
    b2Body* ensureBody(Rigidbody2D& rb);
    void placeBody(Rigidbody2D& rb);
    void applySettings(Rigidbody2D& rb);
    void applyMass(Rigidbody2D& rb);
    void rehomeColliders(Rigidbody2D& rb);
    Rigidbody2D* nearestBody(Object& o) const;

    // ---- colliders (world_colliders.cpp) ----
    void resolve(Collider2D& c);
    void attach(Collider2D& c);
    void detach(Collider2D& c, Leave how);
    void buildFixtures(Collider2D& c);
    void destroyFixtures(Collider2D& c);
    void refilter(Collider2D& c);
    void markDirty(CompositeCollider2D* composite);
    CompositeCollider2D* nearestComposite(Collider2D& c) const;

    // ---- the step (world_step.cpp) ----
    void syncBodies(float dt);
    void syncColliders();
    void syncCollider(Collider2D& c);
    void sensorPass();
    void finishMoves();
    void writeBack();

    // ---- events (world_events.cpp) ----
    void deliver(const std::vector<detail::ContactEvent>& events);
    void endPairs(Collider2D& c);
};

}  // namespace platform
