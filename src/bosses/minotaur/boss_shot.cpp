/*
 * Limits a projectile's life by time and by contact, whichever comes first.
 */
#include "bosses/minotaur/boss_shot.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

using namespace platform;

void BossShot::declare(Declaration<BossShot>& d) {
    d.field("lifeTime", &BossShot::lifeTime, "seconds before it goes by itself");
}

void BossShot::onFirstFrame() {
    // Scheduled on the first frame, so a lifeTime set right after the copy is made still counts.
    engine().remove(object(), lifeTime);
}

void BossShot::onTriggerBegin(Collider2D& other) {
    const Object& hit = other.object();
    if (hit.tag() == "Player" || hit.layer() == kObstacleLayer) engine().remove(object());
}

QUIVER_REGISTER_COMPONENT(BossShot)
