/*
 * Three independent pieces that share two helpers, one for layer rules and one for finding the
 * hero. The bullet ends on contact, the patch and the whirl on a timer. Only the patch changes the
 * hero, and it must undo that change when the contact ends.
 */
#include "bosses/sand_giant/sand_pieces.h"

#include "hero/player_movement.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

using namespace platform;

namespace {
// The rule holds for whole layers, not just for this piece; each new piece simply sets it again.
void ignore(Engine& e, int a, int b) {
    if (auto* physics = e.module<PhysicsWorld>()) physics->ignoreLayerCollision(a, b);
}

// Null for anything but the hero, and for a hero without the movement component.
PlayerMovement* heroMovement(const Collider2D& other) {
    const Object& o = other.object();
    return o.compareTag("Player") ? o.getComponent<PlayerMovement>() : nullptr;
}
}  // namespace

void SandBulletShoot::onFirstFrame() {
    object().setName("SandBullet");
    ignore(engine(), kIgnoredLayerA, kIgnoredLayerB);
}

void SandBulletShoot::onCollisionBegin(const Collision2D&) {
    engine().remove(object());
}

void SandSlow::declare(Declaration<SandSlow>& d) {
    d.method("Destroy", &SandSlow::Destroy);
}

void SandSlow::onFirstFrame() {
    ignore(engine(), kLayer, kIgnoredA);
    ignore(engine(), kLayer, kIgnoredB);
    invoke("Destroy", kLifetime);
}

void SandSlow::Destroy() {
    engine().remove(object());
}

void SandSlow::onTriggerBegin(Collider2D& other) {
    // Scaling instead of storing the old speed lets overlapping patches end in any order: 5
    // becomes 3, then 1.8, and each exit divides one factor back out.
    if (auto* movement = heroMovement(other)) movement->BASE_MOVEMENT *= kSlowFactor;
}

void SandSlow::onTriggerEnd(Collider2D& other) {
    if (auto* movement = heroMovement(other)) movement->BASE_MOVEMENT /= kSlowFactor;
}

void SandnadoIdle::onFirstFrame() {
    engine().remove(object(), kLifetime);
}

QUIVER_REGISTER_COMPONENT(SandBulletShoot)
QUIVER_REGISTER_COMPONENT(SandSlow)
QUIVER_REGISTER_COMPONENT(SandnadoIdle)
