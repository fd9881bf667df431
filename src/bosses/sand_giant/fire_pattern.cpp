/*
 * Keeps one running angle and turns it after each shot, so a shot's direction depends only on how
 * many came before. The repeating call finds Fire by the name given in declare.
 */
#include "bosses/sand_giant/fire_pattern.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/rigidbody2d.h"

using namespace platform;

void FirePattern::declare(Declaration<FirePattern>& d) {
    d.field("bulletPrefab", &FirePattern::bulletPrefab, "bullet template")
        .field("isDir", &FirePattern::isDir, "true: +15 degrees a shot; false: -15")
        .method("Fire", &FirePattern::Fire);
}

void FirePattern::onFirstFrame() {
    invokeRepeating("Fire", kFirstShot, kInterval);
}

void FirePattern::Fire() {
    const float a = angle_ * 3.1415927f / 180;
    const Vec3 from = transform().position();
    // Sine goes to x and cosine to y: 0 degrees aims at (0, 1), 90 degrees at (1, 0).
    const Vec3 aim{from.x + std::sin(a), from.y + std::cos(a), 0};
    const Vec2 direction = (aim - from).xy().normalized();
    if (bulletPrefab) {
        Object& bullet = engine().instantiate(*bulletPrefab.get(), from, Quat{});
        bullet.transform().setRotationZ(std::atan2(aim.x, aim.y) * 57.29578f);
        if (auto* body = bullet.getComponent<Rigidbody2D>()) body->addImpulse(direction * kImpulse);
    }
    // Turns even when no bullet was made. With isDir the shots go 0, 15, 30; without it 0, -15,
    // -30.
    angle_ += isDir ? kTurn : -kTurn;
}

QUIVER_REGISTER_COMPONENT(FirePattern)
