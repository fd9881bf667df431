// Shape queries against the fixtures in the world.
#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world_impl.h"

namespace platform {

namespace {

// Tests the layer recorded in the collider's link. Bit n of the mask stands for layer n: layer 3
// with mask 8 gives 8 >> 3 = 1, a match. A negative layer matches nothing and must be caught
// before the shift.
bool onLayers(Collider2D& c, std::uint32_t mask) {
    const int layer = linkOf(c).layer;
    return layer >= 0 && ((mask >> layer) & 1u) != 0;
}

// A collider with several fixtures is found once per fixture. Sorting by serial puts those repeats
// side by side, as std::unique needs, and makes the result independent of the order in which Box2D
// visits fixtures.
std::vector<Collider2D*> sortedUnique(std::vector<Collider2D*> found) {
    std::sort(found.begin(), found.end(),
              [](Collider2D* x, Collider2D* y) { return linkOf(*x).serial < linkOf(*y).serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

template <class F>
struct QueryFn : b2QueryCallback {
    F fn;
    explicit QueryFn(F f) : fn(std::move(f)) {}
    bool ReportFixture(b2Fixture* f) override {
        fn(f);
        return true;
    }
};

}  // namespace

std::vector<Collider2D*> PhysicsWorld::overlapCircle(Vec2 center, float radius,
                                                     std::uint32_t layerMask) const {
    std::vector<Collider2D*> found;
    // Written as a negation so that a NaN radius is turned away along with zero and negative ones.
    if (!(radius > 0)) return found;
    b2CircleShape probe;
    probe.m_p = toB2(center);
    probe.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    // QueryAABB compares bounding boxes only, so each candidate still needs the exact shape test.
    // The cheap layer check goes first.
    QueryFn query([&](b2Fixture* f) {
        Collider2D* c = colliderOf(f);
        if (onLayers(*c, layerMask) &&
            b2TestOverlap(&probe, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
            found.push_back(c);
    });
    b2AABB box;
    box.lowerBound = toB2(center - Vec2{radius, radius});
    box.upperBound = toB2(center + Vec2{radius, radius});
    impl_->world.QueryAABB(&query, box);
    return sortedUnique(std::move(found));
}

std::vector<Collider2D*> PhysicsWorld::overlapPoint(Vec2 point, std::uint32_t layerMask) const {
    std::vector<Collider2D*> found;
    QueryFn query([&](b2Fixture* f) {
        Collider2D* c = colliderOf(f);
        if (onLayers(*c, layerMask) && f->TestPoint(toB2(point))) found.push_back(c);
    });
    b2AABB box;
    // The query needs a box, so the point gets a tiny one; TestPoint then decides exactly.
    box.lowerBound = toB2(point - Vec2{1e-4f, 1e-4f});
    box.upperBound = toB2(point + Vec2{1e-4f, 1e-4f});
    impl_->world.QueryAABB(&query, box);
    return sortedUnique(std::move(found));
}

std::optional<RaycastHit2D> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                                  std::uint32_t layerMask, bool hitTriggers) const {
    const Vec2 dir = direction.normalized();
    // Box2D needs a ray with length, so a zero direction or a distance not above 0 ends here as no
    // hit.
    if (dir == Vec2{} || !(distance > 0)) return std::nullopt;
    struct Closest : b2RayCastCallback {
        std::uint32_t mask;
        bool triggers;
        std::optional<RaycastHit2D> hit;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float frac) override {
            Collider2D* c = colliderOf(f);
            if (!onLayers(*c, mask) || (f->IsSensor() && !triggers)) return -1;  // look past it
            hit = RaycastHit2D{c, fromB2(point), fromB2(normal), 0};
            fraction = frac;
            // Returning the fraction clips the ray there, so later reports can't lie farther away
            // and the last hit stored is the nearest. After a hit at 0.6, one at 0.25 replaces it.
            return frac;
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    const Vec2 end = origin + dir * distance;
    impl_->world.RayCast(&cb, toB2(origin), toB2(end));
    // The direction has unit length, so the fraction scales directly: 0.25 of a ray of 8 is a hit
    // at 2.
    if (cb.hit) cb.hit->distance = cb.fraction * distance;
    return cb.hit;
}

}  // namespace platform
