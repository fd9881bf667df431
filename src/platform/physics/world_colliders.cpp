// Colliders: which body each rides on, and the Box2D fixtures made from its shape.
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {

namespace {

// Other kinds keep their own fixtures even when marked usedByComposite.
bool absorbable(const Collider2D& c) {
    return c.kind() == ColliderKind::Box || c.kind() == ColliderKind::Polygon;
}

// Box2D welds points closer than half a linear slop and needs a real area.
bool fitsBox2D(const geometry::Path& p) {
    // The upper limit also protects buildFixtures, which copies the points into an array of
    // exactly that size.
    if (p.size() < 3 || p.size() > b2_maxPolygonVertices) return false;
    for (size_t i = 0; i < p.size(); ++i)
        if ((p[i] - p[(i + 1) % p.size()]).length() < 2 * b2_linearSlop) return false;
    // The absolute value lets outlines of either winding through.
    return std::fabs(geometry::signedArea2(p)) > 1e-5f;
}

}  // namespace

CompositeCollider2D* PhysicsWorld::Impl::nearestComposite(Collider2D& c) const {
    for (Object* at = &c.object(); at; at = at->parent())
        if (auto* comp = at->getComponent<CompositeCollider2D>()) return comp;
    return nullptr;
}

// Accepts null. Only sets the flag, so several changed sources can share one rebuild of the
// composite.
void PhysicsWorld::Impl::markDirty(CompositeCollider2D* composite) {
    if (!composite) return;
    auto& l = linkOf(*composite);
    if (l.world == &self && l.role == detail::ColliderRole::Own) l.dirty = true;
}

// Decides whether the collider feeds a composite or stands alone. A source gets no body or
// fixtures here; it only marks its composite for rebuilding.
void PhysicsWorld::Impl::resolve(Collider2D& c) {
    auto& l = linkOf(c);
    l.wantsComposite = c.usedByComposite;
    if (c.usedByComposite && absorbable(c)) {
        if (CompositeCollider2D* comp = nearestComposite(c)) {
            l.role = detail::ColliderRole::Source;
            l.composite = comp;
            // The stamp stops below the composite's object: moving that object carries the source
            // along and leaves its place within the composite unchanged.
            l.chainStamp = chainStamp(c.object(), &comp->object());
            markDirty(comp);
            return;
        }
        log::warning("\"" + c.object().name() + "\": " + c.classInfo().name +
                     " is marked usedByComposite but no CompositeCollider2D is above it; it "
                     "acts on its own");
    }
    l.role = detail::ColliderRole::Own;
    attach(c);
}

void PhysicsWorld::Impl::attach(Collider2D& c) {
    auto& l = linkOf(c);
    Rigidbody2D* rb = nearestBody(c.object());
    if (rb) {
        // Making the body also rehomes colliders below it. This one is passed over there because
        // its link has no body yet, so it is not attached twice.
        l.body = ensureBody(*rb);
        l.rigidbody = rb;
        l.ownsBody = false;
        linkOf(*rb).colliders.push_back(&c);
        l.chainStamp = chainStamp(c.object(), &rb->object());
    } else {
        b2BodyDef def;
        // With no Rigidbody2D above, the collider gets a static body of its own, which
        // buildFixtures puts in place.
        def.type = b2_staticBody;
        l.body = world.CreateBody(&def);
        l.ownsBody = true;
        l.chainStamp = chainStamp(c.object(), nullptr);
    }
    buildFixtures(c);
}

// Takes the collider off its body in one of three ways. Report collects the end events first and
// delivers them last, when the link is already cleared, so handlers never run halfway through.
// Silent mutes the contact book while the fixtures go, then drops the pairs. Keep does neither,
// for a collider that is about to be attached again.
void PhysicsWorld::Impl::detach(Collider2D& c, Leave how) {
    auto& l = linkOf(c);
    std::vector<detail::ContactEvent> ends;
    if (how == Leave::Report) contacts.endAll(c, ends);
    if (how == Leave::Silent) contacts.mute(true);
    destroyFixtures(c);
    // A body that belongs to a Rigidbody2D is shared with other riders and must stay.
    if (l.ownsBody && l.body) world.DestroyBody(l.body);
    if (Rigidbody2D* rb = l.rigidbody) {
        auto& riders = linkOf(*rb).colliders;
        std::erase(riders, &c);
        // Destroying fixtures makes Box2D recompute the mass from those left, so the component's
        // mass has to be set again.
        if (!linkOf(*rb).dying) applyMass(*rb);
    }
    l.body = nullptr;
    l.rigidbody = nullptr;
    l.ownsBody = false;
    contacts.mute(false);
    if (how == Leave::Silent) contacts.forget(c);
    if (how == Leave::Report) deliver(ends);
}

void PhysicsWorld::Impl::destroyFixtures(Collider2D& c) {
    auto& l = linkOf(c);
    for (b2Fixture* f : l.fixtures) l.body->DestroyFixture(f);
    l.fixtures.clear();
}

// Appends to the link's fixture list, so old fixtures must be destroyed before a rebuild. World
// shapes are turned back into the body's frame, which holds position and angle but no scale; scale
// therefore stays in the points. With an unturned body at (4, 3), world point (5, 3) becomes (1,
// 0).
void PhysicsWorld::Impl::buildFixtures(Collider2D& c) {
    auto& l = linkOf(c);
    l.dirty = false;
    l.layer = c.object().layer();
    l.sensor = c.isTrigger;
    Object& bodyObject = l.rigidbody ? l.rigidbody->object() : c.object();
    const geometry::Frame f = geometry::Frame::of(bodyObject.transform());
    const geometry::BodyFrame frame{f.position.xy(), f.rotation.angleZ() * kDegToRad};
    if (l.ownsBody) {
        // The body is placed before it gets fixtures, as the local points are measured from this
        // position and angle.
        l.body->SetTransform(toB2(frame.position), frame.angle);
        l.scale = f.scale;
    }
    geometry::ShapeSet shapes;
    c.worldShapes(shapes);
    b2FixtureDef def;
    def.density = 1;
    def.friction = 0;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    def.filter.categoryBits = static_cast<uint16>(l.layer);  // our filter reads the layer here
    for (const geometry::Path& piece : shapes.polygons) {
        geometry::Path local;
        for (Vec2 p : piece) local.push_back(frame.toLocal(p));
        // A piece Box2D can't take is left out on its own; the rest of the shape is still built.
        if (!fitsBox2D(local)) continue;
        b2Vec2 pts[b2_maxPolygonVertices];
        for (size_t i = 0; i < local.size(); ++i) pts[i] = toB2(local[i]);
        b2PolygonShape shape;
        shape.Set(pts, static_cast<int32>(local.size()));
        def.shape = &shape;
        l.fixtures.push_back(l.body->CreateFixture(&def));
    }
    for (const geometry::Circle& circle : shapes.circles) {
        if (!(circle.radius > 0)) continue;
        b2CircleShape shape;
        shape.m_p = toB2(frame.toLocal(circle.center));
        shape.m_radius = circle.radius;
        def.shape = &shape;
        l.fixtures.push_back(l.body->CreateFixture(&def));
    }
    if (l.rigidbody) applyMass(*l.rigidbody);
}

// Changes the layer without rebuilding the shape. The field holds the layer's index, not a bit:
// layer 20 is stored as 20, whereas bit 20 would not fit into 16 bits.
void PhysicsWorld::Impl::refilter(Collider2D& c) {
    auto& l = linkOf(c);
    l.layer = c.object().layer();
    b2Filter filter;
    filter.categoryBits = static_cast<uint16>(l.layer);
    for (b2Fixture* f : l.fixtures) f->SetFilterData(filter);  // also refilters its contacts
}

}  // namespace platform
