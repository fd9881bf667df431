/*
 * Slows the hero by scaling BASE_MOVEMENT on entry and undoing the same factor on exit.
 */
#include "hazards/bush_debuff.h"

#include "hero/player_movement.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

using namespace platform;

void BushDebuff::onFirstFrame() {
    engine().remove(object(), kLifetime);
}

void BushDebuff::onTriggerBegin(Collider2D& other) {
    if (auto* movement = other.object().getComponent<PlayerMovement>())
        movement->BASE_MOVEMENT *= kSlow;
}

void BushDebuff::onTriggerEnd(Collider2D& other) {
    // Dividing instead of restoring a saved speed keeps overlapping patches independent: 5 falls
    // to 1.8 in two patches and returns to 3 on leaving one.
    if (auto* movement = other.object().getComponent<PlayerMovement>())
        movement->BASE_MOVEMENT /= kSlow;
}

QUIVER_REGISTER_COMPONENT(BushDebuff)
