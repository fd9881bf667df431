/*
 * Throws projectiles from two endless routines that shoot, wait `_fireRate` seconds and repeat
 * until stopAllRoutines() ends them. The interval is copied from PlayerAttack at each start, so a
 * later change of the fire rate counts from the next start. Both kinds of volley go through
 * launch(). ShotGun starts itself on its first frame, while ShootWheel waits for a call.
 */
#include "powerups/shoot_wheel.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/rigidbody2d.h"

using namespace platform;

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kDegreesPerRadian = 57.29578f;

// `degrees` turns the copy and `velocity` alone sets its flight. The template is dereferenced
// untested, so callers must check it first, as both SpawnProjectile methods do.
void launch(Engine& engine, const TemplateRef& projectile, Vec3 from, float degrees,
            Vec2 velocity) {
    Object& copy = engine.instantiate(*projectile.get(), from, Quat{});
    copy.transform().setRotationZ(degrees);
    if (auto* rb = copy.getComponent<Rigidbody2D>()) rb->setVelocity(velocity);
}
}  // namespace

void ShootWheel::declare(Declaration<ShootWheel>& d) {
    d.field("waveProjectile", &ShootWheel::waveProjectile)
        .field("playerAttack", &ShootWheel::playerAttack)
        .field("_fireRate", &ShootWheel::_fireRate, "seconds")
        .field("source", &ShootWheel::source)
        .field("clipWave", &ShootWheel::clipWave)
        .method("CuttingWheleStart", &ShootWheel::CuttingWheleStart)
        .method("CuttingWheleStop", &ShootWheel::CuttingWheleStop);
}

void ShootWheel::CuttingWheleStart() {
    if (playerAttack) _fireRate = playerAttack->fireRate;
    startRoutine(CuttingWave());
}

void ShootWheel::CuttingWheleStop() {
    stopAllRoutines();
}

Routine ShootWheel::CuttingWave() {
    while (true) {
        // Shooting before the wait makes the first ring appear at once.
        SpawnProjectile(8);
        co_await WaitSeconds{_fireRate};
    }
}

void ShootWheel::SpawnProjectile(int countWave) {
    if (countWave < 1 || !waveProjectile) return;
    // Eight blades give steps of 45 degrees.
    const float step = 360.0f / static_cast<float>(countWave);
    const Vec3 c = transform().position();
    float a = 0;
    for (int i = 0; i < countWave; ++i) {
        const float rad = a * kPi / 180;
        // Sine on x and cosine on y measure the angle clockwise from straight up: 0 gives (0, 1),
        // 90 gives (1, 0).
        const Vec2 point{c.x + std::sin(rad) * _radius, c.y + std::cos(rad) * _radius};
        // Normalizing takes `_radius` out of the speed; the blades start at the centre, not on the
        // ring.
        const Vec2 d = (point - c.xy()).normalized();
        // atan2 counts counter-clockwise from the right, so the first blade, flying up, is turned
        // by 90 degrees.
        launch(engine(), waveProjectile, c, std::atan2(d.y, d.x) * kDegreesPerRadian,
               d * _waveSpeed);
        a += step;
    }
    if (source) source->PlayOneShot(clipWave);
}

void ShotGun::declare(Declaration<ShotGun>& d) {
    d.field("arrowPrefab", &ShotGun::arrowPrefab)
        .field("playerAttack", &ShotGun::playerAttack)
        .field("_fireRate", &ShotGun::_fireRate, "seconds, without playerAttack")
        .method("ShotGunStart", &ShotGun::ShotGunStart)
        .method("ShotGunStop", &ShotGun::ShotGunStop);
}

void ShotGun::onFirstFrame() {
    ShotGunStart();
}

void ShotGun::ShotGunStart() {
    if (playerAttack) _fireRate = playerAttack->fireRate;
    startRoutine(ShotGunShoot());
}

void ShotGun::ShotGunStop() {
    stopAllRoutines();
}

Routine ShotGun::ShotGunShoot() {
    while (true) {
        SpawnProjectile();
        co_await WaitSeconds{_fireRate};
    }
}

void ShotGun::SpawnProjectile() {
    if (!arrowPrefab) return;
    const Vec3 at = transform().position();
    // The speed applies to each axis, so 2 makes the arrow fly at about 2.83 units per second.
    launch(engine(), arrowPrefab, at, 35, Vec2{1, 1} * _waveSpeed);
    launch(engine(), arrowPrefab, at, -35, Vec2{1, -1} * _waveSpeed);
}

QUIVER_REGISTER_COMPONENT(ShootWheel)
QUIVER_REGISTER_COMPONENT(ShotGun)
