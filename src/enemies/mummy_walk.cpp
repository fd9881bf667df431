/*
 * Runs a summoned mummy with the same chase and death helpers as an ordinary enemy. It has two
 * ends: a kill from outside, which calls LastStepInHell and then ItemDrop, and a bump into the
 * hero, which rolls the drop here and removes the mummy at once, without death sound or animation.
 */
#include "enemies/mummy_walk.h"

#include "enemies/enemy_chase.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

using namespace platform;

void MummyWalk::declare(Declaration<MummyWalk>& d) {
    d.field("dropRandomizer", &MummyWalk::dropRandomizer, "drop table of item templates")
        .field("clipDead", &MummyWalk::clipDead, "death sound")
        .field("SoundDead", &MummyWalk::SoundDead, "source that plays the death sound")
        .method("LastStepInHell", &MummyWalk::LastStepInHell);
}

void MummyWalk::onCreate() {
    if (auto* physics = engine().module<PhysicsWorld>())
        physics->ignoreLayerCollision(kIgnoredLayerA, kIgnoredLayerB);
    anim = getComponent<Animator>();
    agent = getComponent<NavMeshAgent>();
    target = engine().findWithTag("Player");
    enemy_chase::flatten(agent.get());
}

void MummyWalk::onPhysicsStep() {
    // isAlive stops the chase during the delay between LastStepInHell and the removal of the
    // object.
    if (!isAlive || !target) return;
    enemy_chase::step(agent.get(), anim.get(), transform().position(),
                      target->transform().position());
}

void MummyWalk::onCollisionBegin(const Collision2D& collision) {
    // Several contacts can arrive before the object is gone; without this check each one with the
    // hero would roll another drop.
    if (object().removalRequested() || !collision.collider) return;
    // A collider may sit on a child of the moving body, so the tag is read from the rigidbody's
    // object where there is one.
    const Object& other =
        collision.rigidbody ? collision.rigidbody->object() : collision.collider->object();
    if (!other.compareTag("Player")) return;
    ItemDrop(transform().position().xy());
    engine().remove(object());
}

void MummyWalk::LastStepInHell() {
    isAlive = false;
    enemy_chase::die(*this, agent.get(), anim.get(), clipDead, SoundDead.get());
}

void MummyWalk::ItemDrop(Vec2 myVector) {
    const int n = Random::range(1, 100);
    // The lowest roll that drops is 51 and the highest is 99, a chance of about 49.5%.
    if (n <= 50) return;
    if (!dropRandomizer) {
        log::warning("MummyWalk on \"" + object().name() + "\" has no dropRandomizer; no drop");
        return;
    }
    enemy_chase::dropCopy(engine(), dropRandomizer->RandomObject(), myVector);
}

QUIVER_REGISTER_COMPONENT(MummyWalk)
