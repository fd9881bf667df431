// One physics step's bookkeeping around Box2D's own step.
#include <algorithm>

#include "platform/core/object.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {

namespace {
// Box2D's solver caps a body's travel per step at b2_maxTranslation; longer moves teleport.
constexpr float kLongestMove = 0.95f * b2_maxTranslation;
}  // namespace

// Brings each enabled body up to date with its component and transform, then turns a pending move
// target into a velocity for the coming step. finishMoves must run after that step to take the
// velocity back.
void PhysicsWorld::Impl::syncBodies(float dt) {
    for (Rigidbody2D* rb : bodies) {
        auto& l = linkOf(*rb);
        b2Body& b = *l.body;
        if (!b.IsEnabled()) continue;
        applySettings(*rb);
        // writeBack records the stamp after its own transform writes, so a difference here means
        // that something else has changed the chain since.
        if (chainStamp(rb->object(), nullptr) != l.chainStamp) placeBody(*rb);
        if (!l.moveTarget) continue;
        const Vec2 delta = *l.moveTarget - fromB2(b.GetPosition());
        // A static body isn't carried by its velocity, so it is placed directly too. Clearing the
        // target makes finishMoves leave this body alone.
        if (b.GetType() == b2_staticBody || delta.length() > kLongestMove) {
            b.SetTransform(toB2(*l.moveTarget), b.GetAngle());
            l.moveTarget.reset();
            continue;
        }
        l.velocityBeforeMove = fromB2(b.GetLinearVelocity());
        // The velocity that covers the distance in exactly one step: 0.5 units with a dt of 0.02
        // gives 25 units per second.
        b.SetLinearVelocity(toB2(delta / dt));
    }
}

void PhysicsWorld::Impl::syncColliders() {
    // All colliders are synced before any fixtures are rebuilt, because a source late in the list
    // can still mark a composite that was synced earlier.
    for (size_t i = 0; i < colliders.size(); ++i) syncCollider(*colliders[i]);
    ownSensors.clear();
    for (Collider2D* c : colliders) {
        auto& l = linkOf(*c);
        if (l.role != detail::ColliderRole::Own) continue;
        if (l.dirty) {
            destroyFixtures(*c);
            buildFixtures(*c);
        }
        // Gathers the triggers that sensorPass must handle. The body has to be enabled: Box2D
        // keeps no broad-phase proxies for a disabled one, and sensorPass reads the fixture's box
        // from its proxy.
        if (l.sensor && !l.fixtures.empty() && l.body->IsEnabled() &&
            l.body->GetType() != b2_dynamicBody)
            ownSensors.push_back(c);
    }
}

void PhysicsWorld::Impl::syncCollider(Collider2D& c) {
    auto& l = linkOf(c);
    // A new collider, or one whose usedByComposite flag has changed, gets its role worked out
    // again. The old role is undone first: own fixtures are detached, or the former composite is
    // marked for a rebuild without this source.
    if (l.role == detail::ColliderRole::None || c.usedByComposite != l.wantsComposite) {
        if (l.role == detail::ColliderRole::Own) detach(c, Leave::Keep);
        if (l.role == detail::ColliderRole::Source) markDirty(l.composite);
        l.role = detail::ColliderRole::None;
        l.composite = nullptr;
        resolve(c);
    }
    c.shapeKey(scratchKey);
    const bool reshaped = scratchKey != l.shapeKey;
    // Swapping hands the old key's buffer back to scratchKey for reuse by the next collider.
    if (reshaped) l.shapeKey.swap(scratchKey);
    if (l.role == detail::ColliderRole::Source) {
        // A source passes its changes on to the composite and stops here; the layer, trigger and
        // body handling below is for colliders with fixtures of their own.
        const std::uint64_t stamp = chainStamp(c.object(), &l.composite->object());
        if (reshaped || stamp != l.chainStamp) markDirty(l.composite);
        l.chainStamp = stamp;
        return;
    }
    if (c.object().layer() != l.layer) refilter(c);
    if (c.isTrigger != l.sensor) {
        l.sensor = c.isTrigger;
        // The sensor flag can be switched on live fixtures, so this change needs no rebuild.
        for (b2Fixture* f : l.fixtures) f->SetSensor(c.isTrigger);
    }
    if (reshaped) l.dirty = true;
    const Object* stop = l.rigidbody ? &l.rigidbody->object() : nullptr;
    const std::uint64_t stamp = chainStamp(c.object(), stop);
    if (stamp == l.chainStamp) return;
    l.chainStamp = stamp;
    if (!l.ownsBody) {
        l.dirty = true;  // moved against the body it rides on
        return;
    }
    const geometry::Frame f = geometry::Frame::of(c.transform());
    // A Box2D transform holds position and rotation but no scale. Moving or turning the collider
    // just moves its body, while a new scale has to be built into the fixtures.
    if (f.scale != l.scale) l.dirty = true;
    l.body->SetTransform(toB2(f.position.xy()), f.rotation.angleZ() * kDegToRad);
}

// Gives moved bodies back the velocity saved by syncBodies, so they don't coast on at the speed of
// the move. Each target is cleared and so serves one step.
void PhysicsWorld::Impl::finishMoves() {
    for (Rigidbody2D* rb : bodies) {
        auto& l = linkOf(*rb);
        if (!l.moveTarget) continue;
        l.body->SetLinearVelocity(toB2(l.velocityBeforeMove));
        l.moveTarget.reset();
    }
}

// Box2D pairs two bodies only if one is dynamic. Triggers on kinematic or static bodies find
// the non-dynamic colliders they overlap here.
void PhysicsWorld::Impl::sensorPass() {
    // The new index marks the pairs touched in this pass; an own pair still carrying an older
    // index has ended.
    ++stepIndex;
    std::vector<std::uint64_t> seen;
    for (Collider2D* s : ownSensors) {
        auto& sl = linkOf(*s);
        for (b2Fixture* f : sl.fixtures) {
            auto visit = [&](b2Fixture* g) {
                Collider2D* other = colliderOf(g);
                b2Body* sb = f->GetBody();
                b2Body* gb = g->GetBody();
                if (other == s || gb == sb || gb->GetType() == b2_dynamicBody) return;
                if (sb->GetType() == b2_staticBody && gb->GetType() == b2_staticBody) return;
                if (!layers.collide(sl.layer, linkOf(*other).layer)) return;
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, sb->GetTransform(),
                                   gb->GetTransform()))
                    return;
                // Several fixture pairs can lead to the same collider pair. The own flag reports
                // its start once, while the key may be pushed repeatedly and is thinned out below.
                detail::PairState& p = contacts.pair(*s, *other);
                const std::uint64_t k = detail::ContactBook::key(*s, *other);
                if (!p.own) {
                    p.own = true;
                    contacts.changed(k, p);
                }
                p.ownStep = stepIndex;
                seen.push_back(k);
            };
            struct Query : b2QueryCallback {
                decltype(visit)& fn;
                explicit Query(decltype(visit)& v) : fn(v) {}
                bool ReportFixture(b2Fixture* g) override {
                    fn(g);
                    return true;
                }
            } query(visit);
            world.QueryAABB(&query, f->GetAABB(0));
        }
    }
    // ownKeys still holds the pairs of the previous pass. A pair stamped 7 then and not met again
    // in pass 8 loses its own flag here and is reported as changed.
    for (std::uint64_t k : ownKeys) {
        detail::PairState* p = contacts.find(k);
        if (!p || !p->own || p->ownStep == stepIndex) continue;
        p->own = false;
        contacts.changed(k, *p);
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    ownKeys = std::move(seen);
}

void PhysicsWorld::Impl::writeBack() {
    for (Rigidbody2D* rb : bodies) {
        auto& l = linkOf(*rb);
        b2Body& b = *l.body;
        if (!b.IsEnabled()) continue;
        const Vec2 p = fromB2(b.GetPosition());
        const float angle = b.GetAngle();
        // Comparing with the last values written leaves the transforms of resting bodies
        // untouched.
        const bool moved = p != l.lastPosition;
        const bool turned = !rb->fixedRotation && angle != l.lastAngle;
        if (!moved && !turned) continue;
        Transform& t = rb->transform();
        // Physics is flat, so the object keeps its own z.
        if (moved) t.setPosition({p.x, p.y, t.position().z});
        if (turned) t.setRotationZ(angle * kRadToDeg);
        l.lastPosition = p;
        l.lastAngle = angle;
        // Must be taken after the writes above; otherwise the next syncBodies would see them as an
        // outside move and place the body again.
        l.chainStamp = chainStamp(rb->object(), nullptr);
    }
}

}  // namespace platform
