/*
 * Shoots at the nearest enemy without player input, one arrow per interval.
 */
#include "hero/target_system.h"

#include "hero/aim.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void TargetSystem::declare(Declaration<TargetSystem>& d) {
    d.field("crossHair", &TargetSystem::crossHair, "where the arrows appear")
        .field("bulletPrefab", &TargetSystem::bulletPrefab, "arrow template")
        .field("fireRate", &TargetSystem::fireRate, "seconds between shots")
        .unit("s")
        .atLeast(0);
}

void TargetSystem::onFrame() {
    closest = aim::Nearest(engine(), transform().position());
    const double now = engine().time().time;
    // Without a target the deadline is not moved, so an enemy appearing after a long lull is shot
    // at on that same frame.
    if (!closest || now <= nextFire) return;
    nextFire = now + fireRate;
    const Vec2 dir = (closest->transform().position() - transform().position()).xy().normalized();
    // A target at the hero's own x and y gives no direction; the interval is already spent by
    // then.
    if (dir == Vec2{}) return;
    const Vec3 at = crossHair ? crossHair->transform().position() : transform().position();
    aim::Launch(engine(), bulletPrefab, at, Quat::aboutZ(aim::Degrees(dir)), dir * 10.0f,
                "TargetSystem");
}

QUIVER_REGISTER_COMPONENT(TargetSystem)
