// Delivering contact events to the components of both objects, outside Box2D's step.
#include "platform/core/object.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {

namespace {

// Calls the components of the collider's object, then those of the body's object if one is given.
// The created and removed checks are made just before each call, because an earlier handler may
// have removed a later component.
template <class F>
void notify(Collider2D& self, Object* bodyObject, F&& call) {
    auto each = [&call](Object& o) {
        o.forEachComponent([&call](Component& c) {
            if (c.created() && !c.removed()) call(c);
        });
    };
    each(self.object());
    if (bodyObject) each(*bodyObject);
}

// Builds the contact as self sees it: collider is the other side, otherCollider is the receiver,
// and the normal points towards the receiver.
Collision2D collisionFor(Collider2D& self, Collider2D& other, Vec2 point, Vec2 normalTowardsSelf,
                         Vec2 otherMinusSelf) {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = other.attachedRigidbody();
    c.point = point;
    c.normal = normalTowardsSelf;
    c.relativeVelocity = otherMinusSelf;
    return c;
}

}  // namespace

// Handlers may change the world while this loop runs, so a begin is looked up again by its key
// before it is told. Trigger ends skip that check, as their pair may already have left the book;
// the event itself says who must hear it.
void PhysicsWorld::Impl::deliver(const std::vector<detail::ContactEvent>& events) {
    using Kind = detail::ContactEvent::Kind;
    for (const detail::ContactEvent& e : events) {
        Collider2D* a = e.a;
        Collider2D* b = e.b;
        if (e.kind != Kind::TriggerEnd) {
            // A handler before this one may have taken one side out of the world.
            detail::PairState* p = contacts.find(e.key);
            if (!p || p->reported || !p->touching()) continue;
            // Marked before any handler runs, so a delivery nested inside one does not announce
            // the same pair again.
            p->reported = true;
        }
        switch (e.kind) {
            case Kind::TriggerBegin: {
                // Set before the call, so that an end raised by one of a's own handlers still
                // finds that a was told.
                contacts.find(e.key)->toldA = true;
                notify(*a, e.bodyObjectA, [b](Component& c) { c.onTriggerBegin(*b); });
                // A's handlers may have switched either side off: the pair is over, its end
                // went to a alone, and b never hears of it.
                detail::PairState* p = contacts.find(e.key);
                if (!p || !p->touching()) break;
                p->toldB = true;
                notify(*b, e.bodyObjectB, [a](Component& c) { c.onTriggerBegin(*a); });
                break;
            }
            case Kind::TriggerEnd:
                if (e.toA) notify(*a, e.bodyObjectA, [b](Component& c) { c.onTriggerEnd(*b); });
                if (e.toB) notify(*b, e.bodyObjectB, [a](Component& c) { c.onTriggerEnd(*a); });
                break;
            case Kind::CollisionBegin: {
                // The event's normal points from a to b and its velocity is b's minus a's, so a
                // gets the normal reversed and b the velocity reversed. With a on the left and b
                // on the right, the normal is (1, 0) and a receives (-1, 0). Both views are built
                // before any handler runs, so a's handlers can't alter what b is told.
                const Collision2D forA =
                    collisionFor(*a, *b, e.point, -e.normal, e.relativeVelocity);
                const Collision2D forB =
                    collisionFor(*b, *a, e.point, e.normal, -e.relativeVelocity);
                notify(*a, e.bodyObjectA, [&forA](Component& c) { c.onCollisionBegin(forA); });
                notify(*b, e.bodyObjectB, [&forB](Component& c) { c.onCollisionBegin(forB); });
                break;
            }
        }
    }
}

// Ends the collider's pairs at once but leaves its fixtures and body alone. The events are
// gathered first, so the book is up to date before any handler runs.
void PhysicsWorld::Impl::endPairs(Collider2D& c) {
    std::vector<detail::ContactEvent> ends;
    contacts.endAll(c, ends);
    deliver(ends);
}

}  // namespace platform
