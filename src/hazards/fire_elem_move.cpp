/*
 * Moves and fires a fire elemental that lives on across scene loads until scene 0 is loaded.
 * onFrame chooses the nearest enemy and shoots when it is in reach, and onPhysicsStep walks
 * towards that same stored target. isSleep halts both, while the choice of target goes on.
 */
#include "hazards/fire_elem_move.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/rigidbody2d.h"

using namespace platform;

void FireElemMove::declare(Declaration<FireElemMove>& d) {
    d.field("agent", &FireElemMove::agent, "navigation agent that moves the elemental")
        .field("anim", &FireElemMove::anim, "the elemental's animator")
        .field("fireBullet", &FireElemMove::fireBullet, "fire projectile template")
        .field("fireRate", &FireElemMove::fireRate, "least seconds between two shots")
        .unit("s")
        .atLeast(0)
        .method("PlayingAnimSleep", &FireElemMove::PlayingAnimSleep);
}

void FireElemMove::onFirstFrame() {
    engine().keepAcrossLoads(object());
    if (agent) {
        agent->updateRotation = false;
        agent->updateUpAxis = false;
    }
}

void FireElemMove::onSceneLoaded(int sceneIndex) {
    if (sceneIndex == 0) engine().remove(object());
}

void FireElemMove::PlayingAnimSleep() {
    if (anim) anim->SetBool("isSleep", isSleep);
}

Object* FireElemMove::GetClosest() const {
    // Enemies whose tag has changed to "Dead" drop out of this search, so the elemental turns to
    // another one while the body is still there.
    std::vector<Object*> enemies = engine().findAllWithTag("Enemy");
    if (enemies.empty()) return nullptr;
    const Vec3 here = transform().position();
    // The stable sort leaves enemies at equal distance in the order in which the engine listed
    // them.
    std::stable_sort(enemies.begin(), enemies.end(), [here](Object* a, Object* b) {
        return distance(here, a->transform().position()) <
               distance(here, b->transform().position());
    });
    return enemies.front();
}

void FireElemMove::onFrame() {
    target = GetClosest();
    if (isSleep || !target) return;
    dist = distance(transform().position(), target->transform().position());
    const double now = engine().time().time;
    // With fireRate = 0.5, a shot at 10 s allows the next one only after 10.5 s.
    if (dist <= kReach && now > _nextFire) {
        _nextFire = now + fireRate;
        AimAutoShoot(*target);
    }
}

void FireElemMove::onPhysicsStep() {
    if (isSleep || !target) {
        // A zero direction also brings "Speed" and "Horizontal" to 0 below, so the animator sees
        // the elemental at rest.
        dir = {};
        if (agent) agent->setStopped(true);
    } else {
        const Vec3 goal = target->transform().position();
        dir = (goal - transform().position()).normalized();
        if (agent) {
            agent->setStopped(false);
            agent->setDestination(goal);
        }
    }
    if (anim) {
        // dir is a unit vector or zero, so "Speed" is about 1 when moving and 0 when not, whatever
        // the agent's real speed.
        anim->SetFloat("Speed", dot(dir, dir));
        anim->SetFloat("Horizontal", dir.x);
    }
}

void FireElemMove::AimAutoShoot(Object& shotTarget) {
    // Height is dropped before normalizing, so a difference in z cannot weaken the impulse in the
    // plane.
    const Vec2 d = (shotTarget.transform().position() - transform().position()).xy().normalized();
    if (anim) anim->SetFloat("HorizontalAttack", d.x);
    // Positions that coincide in the plane give no direction to fire in. The wait for the next
    // shot has already begun, as onFrame sets _nextFire before this call.
    if (d == Vec2{}) return;
    if (anim) anim->SetTrigger("Attack");
    if (!fireBullet) return;
    Object& shot = engine().instantiate(*fireBullet.get(), transform().position(), Quat{});
    // The angle is counted from the positive x axis: d = (0, 1) gives 90 degrees.
    shot.transform().setRotationZ(std::atan2(d.y, d.x) * kRadToDeg);
    if (auto* body = shot.getComponent<Rigidbody2D>()) body->addImpulse(d * kShotImpulse);
}

QUIVER_REGISTER_COMPONENT(FireElemMove)
