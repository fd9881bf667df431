/*
 * Runs a Box2D world on behalf of the engine's body and collider components. Components register
 * and leave through the add, enable and remove calls, which keep a link inside each component in
 * line with the world's lists. Each physics step brings the components' state into Box2D,
 * simulates, writes results back and only then delivers contact events. Every listed component
 * knows its own index, so removal swaps in the last entry and must correct that entry's index.
 */
#include "platform/physics/physics_world.h"

#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {

// The sum covers `o` and its ancestors below `stop`, so one number stands for a whole chain of
// transforms. With a null `stop`, or one that isn't above `o`, the walk runs to the root.
std::uint64_t chainStamp(const Object& o, const Object* stop) {
    std::uint64_t sum = 0;
    for (const Object* at = &o; at && at != stop; at = at->parent())
        sum += at->transform().changeStamp();
    return sum;
}

bool PhysicsWorld::Impl::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // categoryBits carries the layer number itself, not one bit per layer as is usual in Box2D;
    // mask bits and group index play no part.
    return table_.collide(a->GetFilterData().categoryBits, b->GetFilterData().categoryBits);
}

PhysicsWorld::Impl::Impl(PhysicsWorld& owner) : self(owner) {
    world.SetContactListener(&contacts);
    world.SetContactFilter(&filter);
    world.SetAllowSleeping(false);  // a resting body must still notice triggers appearing
    // Off until a body asks for it; removeBody turns it off again when the last such body leaves.
    world.SetContinuousPhysics(false);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave before the modules go; any left behind forget this world.
    impl_->contacts.mute(true);
    for (Collider2D* c : impl_->colliders) {
        auto& l = linkOf(*c);
        // The serial outlives the reset, because addCollider gives out a number only to a collider
        // that still has 0.
        const std::uint32_t serial = l.serial;
        l = detail::ColliderLink{};
        l.serial = serial;
    }
    for (Rigidbody2D* rb : impl_->bodies) linkOf(*rb) = detail::BodyLink{};
}

void PhysicsWorld::warnNoWorld() {
    static bool warned = false;
    if (warned) return;
    warned = true;
    log::warning("physics: there is no PhysicsWorld module; 2D bodies and colliders do nothing");
}

// ---- layers --------------------------------------------------------------------------------

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!LayerTable::valid(a) || !LayerTable::valid(b)) {
        log::error("ignoreLayerCollision: layers " + std::to_string(a) + " and " +
                   std::to_string(b) + " must be in 0-31");
        return;
    }
    // If the table already says so, no collider needs its filter updated.
    if (!impl_->layers.setCollide(a, b, !ignore)) return;
    for (Collider2D* c : impl_->colliders) {
        const int l = linkOf(*c).layer;
        if (l == a || l == b) impl_->refilter(*c);
    }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return impl_->layers.collide(a, b);
}

bool PhysicsWorld::loadLayers(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::error("physics layers: can't read \"" + file.string() + "\"");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<LayerTable> table = LayerTable::parse(text.str(), error);
    if (!table) {
        log::error("physics layers: \"" + file.string() + "\": " + error);
        return false;
    }
    // Replaced only after a successful parse, so a file that is missing or faulty leaves the
    // current layers in force. Any pair may have changed, hence the refilter of every collider.
    impl_->layers = *table;
    for (Collider2D* c : impl_->colliders) impl_->refilter(*c);
    return true;
}

int PhysicsWorld::layerIndex(std::string_view name) const {
    int i = impl_->layers.index(name);
    if (i < 0) log::warning("physics: unknown layer \"" + std::string(name) + "\"");
    return i;
}

const std::string& PhysicsWorld::layerName(int index) const {
    return impl_->layers.name(index);
}

std::uint32_t PhysicsWorld::layerMask(std::initializer_list<std::string_view> names) const {
    // Layers 8 and 10 give 0x500. An unknown name is warned about by layerIndex and adds no bit.
    std::uint32_t mask = 0;
    for (std::string_view n : names)
        if (int i = layerIndex(n); i >= 0) mask |= 1u << i;
    return mask;
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    impl_->world.SetGravity(toB2(gravity));
}
Vec2 PhysicsWorld::gravity() const {
    return fromB2(impl_->world.GetGravity());
}

size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}
size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size();
}

// ---- the step -----------------------------------------------------------------------------

void PhysicsWorld::physicsStep(Engine&, float stepSeconds) {
    // Without time to simulate the whole step is skipped, syncing and events included.
    if (stepSeconds <= 0) return;
    Impl& w = *impl_;
    w.syncBodies(stepSeconds);
    w.syncColliders();
    // Box2D judges touching on the positions the step starts from; our own pass does too.
    w.sensorPass();
    // Eight velocity and three position iterations: more would make stacks and joints stiffer at a
    // higher cost.
    w.world.Step(stepSeconds, 8, 3);
    w.finishMoves();
    w.writeBack();
    // Box2D locks its world during Step, so bodies can't be made or destroyed from its callbacks.
    // Delivering from a list afterwards lets the receivers do so.
    std::vector<detail::ContactEvent> events;
    w.contacts.collect(events);
    w.deliver(events);
}

// ---- calls from the components -------------------------------------------------------------

void PhysicsWorld::addCollider(Collider2D& c) {
    auto& l = linkOf(c);
    if (l.world) return;
    l.world = this;
    // A collider that leaves and returns keeps its serial, and with it its place in the order of
    // pair keys.
    if (l.serial == 0) l.serial = impl_->nextSerial++;
    l.isComposite = c.kind() == ColliderKind::Composite;
    l.index = impl_->colliders.size();
    impl_->colliders.push_back(&c);
    c.shapeKey(l.shapeKey);
    impl_->resolve(c);
}

void PhysicsWorld::removeCollider(Collider2D& c, Leave how) {
    auto& l = linkOf(c);
    if (l.world != this) return;
    Impl& w = *impl_;
    if (l.isComposite) {
        // Sources that feed this composite would be left with a pointer to it, so each is cut
        // loose before it goes.
        for (Collider2D* s : w.colliders) {
            auto& sl = linkOf(*s);
            if (sl.composite != &c) continue;
            sl.composite = nullptr;
            sl.role = detail::ColliderRole::None;  // finds its place again at the next step
        }
    }
    // The composite's outline still includes this source and has to be rebuilt; this needs
    // l.composite, which is cleared further down.
    if (l.role == detail::ColliderRole::Source) w.markDirty(l.composite);
    if (l.role == detail::ColliderRole::Own) w.detach(c, how);
    Collider2D* last = w.colliders.back();
    // Removing index 2 of five moves the entry at index 4 into its place. If `c` is itself the
    // last, it is written over itself and then popped.
    w.colliders[l.index] = last;
    linkOf(*last).index = l.index;
    w.colliders.pop_back();
    l.world = nullptr;
    l.role = detail::ColliderRole::None;
    l.composite = nullptr;
    l.dirty = false;
}

void PhysicsWorld::enableBody(Rigidbody2D& rb) {
    b2Body* body = impl_->ensureBody(rb);
    // A body that is already on keeps its position; only one being switched on is placed again.
    if (body->IsEnabled()) return;
    body->SetEnabled(true);
    impl_->placeBody(rb);
}

void PhysicsWorld::disableBody(Rigidbody2D& rb) {
    auto& l = linkOf(rb);
    if (!l.body || !l.body->IsEnabled()) return;
    l.body->SetEnabled(false);
    // A move still owed is dropped, or it would be carried out once the body is enabled again.
    l.moveTarget.reset();
    std::vector<Collider2D*> riders = l.colliders;
    for (Collider2D* c : riders) impl_->endPairs(*c);
}

void PhysicsWorld::removeBody(Rigidbody2D& rb, Leave how) {
    auto& l = linkOf(rb);
    if (l.world != this) return;
    Impl& w = *impl_;
    // Set before the riders are attached again, so that their search for a body passes over this
    // one.
    l.dying = true;
    // A copy, so that detaching and attaching riders can alter the body's own list during the
    // loop.
    std::vector<Collider2D*> riders = l.colliders;
    if (how == Leave::Silent) {
        // Destroying the body makes Box2D report the end of its contacts; those callbacks are
        // ignored, as the pairs are forgotten here.
        w.contacts.mute(true);
        for (Collider2D* c : riders) {
            auto& cl = linkOf(*c);
            // DestroyBody frees the fixtures along with the body, so the riders must drop their
            // pointers to them.
            cl.fixtures.clear();
            cl.body = nullptr;
            cl.rigidbody = nullptr;
            w.contacts.forget(*c);
        }
    } else {
        for (Collider2D* c : riders) {  // they ride on the next body up, or stand alone
            w.detach(*c, Leave::Keep);
            w.attach(*c);
        }
    }
    // Counts the bodies that want continuous collision: with two of them, removing one leaves it
    // on, removing the other turns it off.
    if (l.settings.continuous && --w.continuousBodies == 0) w.world.SetContinuousPhysics(false);
    w.world.DestroyBody(l.body);
    w.contacts.mute(false);
    Rigidbody2D* last = w.bodies.back();
    w.bodies[l.index] = last;
    linkOf(*last).index = l.index;
    w.bodies.pop_back();
    // Comes last because the steps above still read the body, index and settings from the link. It
    // also clears `dying` and `world`.
    l = detail::BodyLink{};
}

void PhysicsWorld::applySettings(Rigidbody2D& rb) {
    // Without a Box2D body there is nothing to apply the fields to yet.
    if (linkOf(rb).body) impl_->applySettings(rb);
}

}  // namespace platform
