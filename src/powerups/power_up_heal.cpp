/*
 * Heals by one point on the hero's touch: the effect is made first, then GiveHealth changes the
 * Unit and asks for the pickup's removal, and the label is written last from the new `currentHP`.
 */
#include "powerups/power_up_heal.h"

#include "hero/unit.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "powerups/pickup_effects.h"

using namespace platform;

void PowerUpHeal::declare(Declaration<PowerUpHeal>& d) {
    d.field("powerSound", &PowerUpHeal::powerSound, "effect template made at the pickup");
}

void PowerUpHeal::onTriggerBegin(Collider2D& other) {
    Object* hero = pickup_effects::heroEntering(other);
    Unit* unit = hero ? hero->getComponent<Unit>() : nullptr;
    // The removed pickup lives on until the end of the frame, so a second hero collider touching
    // in that frame would heal again without this test.
    if (!unit || object().removalRequested()) return;
    pickup_effects::playEffect(engine(), powerSound, transform());
    GiveHealth(*unit);
    pickup_effects::showLife(engine(), unit->currentHP);
}

void PowerUpHeal::GiveHealth(Unit& unit) {
    unit.Heal(1);
    engine().remove(object());
}

QUIVER_REGISTER_COMPONENT(PowerUpHeal)
