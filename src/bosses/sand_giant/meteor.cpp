/*
 * Two components hand over to each other: the marker waits, then creates the falling meteor in its
 * place, and the meteor flies by physics steps until it lands. Both end through delayed calls by
 * name, which need the methods registered in declare.
 */
#include "bosses/sand_giant/meteor.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_world.h"

using namespace platform;

void MeteorFall::declare(Declaration<MeteorFall>& d) {
    d.field("meteorPrefab", &MeteorFall::meteorPrefab, "falling meteor template")
        .method("MeteoritFlying", &MeteorFall::MeteoritFlying)
        .method("DestroyMeteor", &MeteorFall::DestroyMeteor);
}

void MeteorFall::onFirstFrame() {
    invoke("MeteoritFlying", kWarning);
}

void MeteorFall::MeteoritFlying() {
    // Only asks for the removal; the marker is still there for the next line to read its position.
    DestroyMeteor();
    if (meteorPrefab) engine().instantiate(*meteorPrefab.get(), transform().position(), Quat{});
}

void MeteorFall::DestroyMeteor() {
    engine().remove(object());
}

void MeteorFollowTraget::declare(Declaration<MeteorFollowTraget>& d) {
    d.field("pos2", &MeteorFollowTraget::pos2, "end of the flight, in the parent's space")
        .method("DestroyMeteor", &MeteorFollowTraget::DestroyMeteor);
}

void MeteorFollowTraget::onFirstFrame() {
    if (auto* physics = engine().module<PhysicsWorld>())
        physics->ignoreLayerCollision(kIgnoredLayerA, kIgnoredLayerB);
    object().setName("Meteor");
    pos1 = transform().localPosition().xy();
}

void MeteorFollowTraget::onPhysicsStep() {
    // Progress is read before it grows, so the first step sits at pos1. The 113th is the first
    // with full progress: 112 x 0.009 = 1.008, clamped to 1.
    const float t = std::clamp(progress_, 0.0f, 1.0f);
    const Vec2 at = pos1 + (pos2 - pos1) * t;
    transform().setLocalPosition({at.x, at.y, transform().localPosition().z});
    progress_ += kStep;
    const Vec2 left = pos2 - transform().localPosition().xy();
    // Squared distance: landed means within 0.00001 units, which leaves room for rounding.
    if (left.x * left.x + left.y * left.y > 1e-10f) return;
    if (auto* hurt = getComponent<CircleCollider2D>()) hurt->setEnabled(true);
    invoke("DestroyMeteor", kLingering);
}

void MeteorFollowTraget::DestroyMeteor() {
    // The meteor may be a child in its copy; removing the root takes the parent along.
    engine().remove(*object().root());
}

QUIVER_REGISTER_COMPONENT(MeteorFall)
QUIVER_REGISTER_COMPONENT(MeteorFollowTraget)
