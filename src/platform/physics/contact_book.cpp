/*
 * Counts contacts per pair of colliders as Box2D reports them, then turns the net result into
 * begin and end events. The callbacks look up a PairState by a key made from both serials, change
 * its count and queue the key; collect later drains the queue and compares touching() with the
 * reported flag. That flag is only read here, so until it is set elsewhere a touching pair that is
 * queued again gives another begin. A live key sits in the map and in the pairs list of both
 * colliders, and erase takes it out of all three.
 */
#include "platform/physics/contact_book.h"

#include <algorithm>

#include "platform/physics/physics_access.h"

namespace platform::detail {

namespace {

Collider2D* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

std::uint32_t serialOf(const Collider2D& c) {
    return PhysicsAccess::link(c).serial;
}

// Fills the gap with the last key instead of shifting, so a collider's list has no lasting order;
// endAll sorts its copy for that reason.
void removeKey(std::vector<std::uint64_t>& keys, std::uint64_t key) {
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return;
    *it = keys.back();
    keys.pop_back();
}

Object* bodyObjectOf(Collider2D& c) {
    Rigidbody2D* rb = PhysicsAccess::link(c).rigidbody;
    return rb && &rb->object() != &c.object() ? &rb->object() : nullptr;
}

// Copies what the event needs out of the pair, since collect and endAll erase an ending pair right
// after this. Begins are addressed to both sides.
ContactEvent eventOf(ContactEvent::Kind kind, std::uint64_t key, const PairState& p) {
    const bool end = kind == ContactEvent::Kind::TriggerEnd;
    return {kind,
            key,
            p.a,
            p.b,
            bodyObjectOf(*p.a),
            bodyObjectOf(*p.b),
            p.point,
            p.normal,
            p.relativeVelocity,
            !end || p.toldA,
            !end || p.toldB};
}

}  // namespace

// The lower serial goes in the high half, so argument order doesn't matter: serials 3 and 7 give
// (3 << 32) | 7 either way.
std::uint64_t ContactBook::key(const Collider2D& x, const Collider2D& y) {
    std::uint64_t s = serialOf(x), t = serialOf(y);
    return s < t ? (s << 32) | t : (t << 32) | s;
}

PairState* ContactBook::find(std::uint64_t key) {
    auto it = pairs_.find(key);
    return it == pairs_.end() ? nullptr : &it->second;
}

PairState& ContactBook::pair(Collider2D& x, Collider2D& y) {
    const std::uint64_t k = key(x, y);
    auto [it, fresh] = pairs_.try_emplace(k);
    PairState& p = it->second;
    if (fresh) {
        const bool xFirst = serialOf(x) < serialOf(y);
        p.a = xFirst ? &x : &y;
        p.b = xFirst ? &y : &x;
        // Fixed for the life of the pair: a later change of isTrigger shows only once the pair has
        // been erased and made again.
        p.trigger = x.isTrigger || y.isTrigger;
        PhysicsAccess::link(x).pairs.push_back(k);
        PhysicsAccess::link(y).pairs.push_back(k);
    }
    return p;
}

void ContactBook::changed(std::uint64_t key, PairState& p) {
    if (p.queued) return;
    p.queued = true;
    changed_.push_back(key);
}

void ContactBook::BeginContact(b2Contact* contact) {
    if (muted_) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D& ca = *colliderOf(fa);
    Collider2D& cb = *colliderOf(fb);
    PairState& p = pair(ca, cb);
    // Queued before the early return below, so collect looks at the pair after every change of
    // count.
    changed(key(ca, cb), p);
    if (++p.contacts != 1 || p.reported || p.trigger) return;
    // The first solid contact of the pair: where and how they met, in the pair's order.
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int n = contact->GetManifold()->pointCount;
    b2Vec2 point(0, 0);
    for (int i = 0; i < n; ++i) point += wm.points[i];
    // Two points at x = 1 and x = 3 meet at x = 2; without points the division is skipped and the
    // origin stays.
    if (n > 0) point *= 1.0f / static_cast<float>(n);
    b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
    b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(point);
    // Box2D's normal runs from fixture A to fixture B, an order unrelated to serials. If the
    // pair's a is fixture B's collider, normal and velocity difference are both negated.
    const bool flip = p.a != &ca;
    const float sign = flip ? -1.0f : 1.0f;
    p.point = {point.x, point.y};
    p.normal = Vec2{wm.normal.x, wm.normal.y} * sign;
    p.relativeVelocity = Vec2{vb.x - va.x, vb.y - va.y} * sign;
}

void ContactBook::EndContact(b2Contact* contact) {
    if (muted_) return;
    Collider2D& ca = *colliderOf(contact->GetFixtureA());
    Collider2D& cb = *colliderOf(contact->GetFixtureB());
    const std::uint64_t k = key(ca, cb);
    PairState* p = find(k);
    // The pair may have been erased by endAll or forget before Box2D reports the end; find, unlike
    // pair, doesn't make it anew.
    if (!p) return;
    if (p->contacts > 0) --p->contacts;
    changed(k, *p);
}

void ContactBook::collect(std::vector<ContactEvent>& out) {
    std::vector<std::uint64_t> keys = std::move(changed_);
    changed_.clear();
    std::sort(keys.begin(), keys.end());
    // erase leaves its key in the queue, so a pair erased and made again before this call can be
    // listed twice.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::vector<ContactEvent> begins;
    for (std::uint64_t k : keys) {
        PairState* p = find(k);
        if (!p) continue;
        p->queued = false;
        // Only the net state counts: a reported pair that parted and met again since the last call
        // gives no event.
        if (p->touching()) {
            if (!p->reported)
                begins.push_back(eventOf(p->trigger ? ContactEvent::Kind::TriggerBegin
                                                    : ContactEvent::Kind::CollisionBegin,
                                         k, *p));
            continue;
        }
        // A pair that met and parted between two calls was never reported and vanishes silently,
        // as does the end of a solid contact.
        if (p->reported && p->trigger)
            out.push_back(eventOf(ContactEvent::Kind::TriggerEnd, k, *p));
        erase(k);
    }
    out.insert(out.end(), begins.begin(), begins.end());
}

void ContactBook::endAll(Collider2D& c, std::vector<ContactEvent>& out) {
    // A copy, because erase removes keys from the collider's own list during the loop.
    std::vector<std::uint64_t> keys = PhysicsAccess::link(c).pairs;
    std::sort(keys.begin(), keys.end());
    for (std::uint64_t k : keys) {
        PairState* p = find(k);
        if (!p) continue;
        if (p->reported && p->trigger)
            out.push_back(eventOf(ContactEvent::Kind::TriggerEnd, k, *p));
        erase(k);
    }
}

void ContactBook::forget(Collider2D& c) {
    std::vector<std::uint64_t> keys = PhysicsAccess::link(c).pairs;
    for (std::uint64_t k : keys) erase(k);
}

void ContactBook::erase(std::uint64_t key) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    // Both lists are reached through the entry, so they must be updated before it leaves the map.
    removeKey(PhysicsAccess::link(*it->second.a).pairs, key);
    removeKey(PhysicsAccess::link(*it->second.b).pairs, key);
    pairs_.erase(it);
}

}  // namespace platform::detail
