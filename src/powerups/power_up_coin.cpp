/*
 * Handles three coin pickups, worth 1, 2 and 4 coins, through one shared touch handler. Each
 * onTriggerBegin hands its own give method to collect, which checks for the hero, makes the sound
 * effect, calls the method, and then updates the counter and sends a coin picture flying. The give
 * methods add the coins and ask for the pickup's removal.
 */
#include "powerups/power_up_coin.h"

#include "hero/unit.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "powerups/pickup_effects.h"

using namespace platform;

namespace {
// The touch of every coin pickup; `give` is the pickup's own give method.
template <class Pickup>
void collect(Pickup& pickup, Collider2D& other, void (Pickup::*give)(Unit&)) {
    Object* hero = pickup_effects::heroEntering(other);
    Unit* unit = hero ? hero->getComponent<Unit>() : nullptr;
    // The pickup can be touched again between the request for its removal and the removal itself;
    // without this test it would pay twice.
    if (!unit || pickup.object().removalRequested()) return;
    pickup_effects::playEffect(pickup.engine(), pickup.coinSound, pickup.transform());
    (pickup.*give)(*unit);
    // After the give method, so that the label shows the total with these coins in it.
    pickup_effects::showCoins(pickup.engine(), unit->currentCoin);
    // Still reads the pickup's picture and position, although its removal has already been
    // requested.
    pickup_effects::flyCoin(pickup.engine(), pickup.object());
}

// Works for any pickup type with a public coinSound template, so the three register the field
// under the same name.
template <class Pickup>
void declareCoin(Declaration<Pickup>& d) {
    d.field("coinSound", &Pickup::coinSound, "effect template made at the pickup");
}
}  // namespace

void PowerUpCoin1::declare(Declaration<PowerUpCoin1>& d) {
    declareCoin(d);
}
void PowerUpCoin2::declare(Declaration<PowerUpCoin2>& d) {
    declareCoin(d);
}
void PowerUpCoin4::declare(Declaration<PowerUpCoin4>& d) {
    declareCoin(d);
}

void PowerUpCoin1::onTriggerBegin(Collider2D& other) {
    collect(*this, other, &PowerUpCoin1::GiveCoin1);
}
void PowerUpCoin2::onTriggerBegin(Collider2D& other) {
    collect(*this, other, &PowerUpCoin2::GiveCoin2);
}
void PowerUpCoin4::onTriggerBegin(Collider2D& other) {
    collect(*this, other, &PowerUpCoin4::GiveCoin4);
}

void PowerUpCoin1::GiveCoin1(Unit& unit) {
    unit.TakeCoin(1);
    engine().remove(object());
}
void PowerUpCoin2::GiveCoin2(Unit& unit) {
    unit.TakeCoin(2);
    engine().remove(object());
}
void PowerUpCoin4::GiveCoin4(Unit& unit) {
    unit.TakeCoin(4);
    engine().remove(object());
}

QUIVER_REGISTER_COMPONENT(PowerUpCoin1)
QUIVER_REGISTER_COMPONENT(PowerUpCoin2)
QUIVER_REGISTER_COMPONENT(PowerUpCoin4)
