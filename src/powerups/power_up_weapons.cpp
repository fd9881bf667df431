/*
 * Runs each weapon effect as a routine on the pickup itself. The touch goes through timed::Take,
 * and a non-null hero starts the routine, which switches the weapon on, hides the pickup, waits
 * and undoes the change. The bonus flag is flipped at both ends, which is what makes Take refuse
 * the same kind in between. Since the pickup carries the routine, it is hidden first and removed
 * at the end by timed::Finish.
 */
#include "powerups/power_up_weapons.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "powerups/shoot_wheel.h"
#include "powerups/timed_pickup.h"

using namespace platform;

void PowerUpShotGun::declare(Declaration<PowerUpShotGun>& d) {
    timed::declareFields(d);
}
void PowerUpWheel::declare(Declaration<PowerUpWheel>& d) {
    timed::declareFields(d);
}

void PowerUpShotGun::onTriggerBegin(Collider2D& other) {
    timeBuff = timed::kTimeBuff;
    Object* hero =
        timed::Take(*this, other, &PlayerBonus::isShotGun, indicator, powerSound, timeBuff);
    if (!hero) return;
    startRoutine(ShotGunUp(hero->getComponent<PlayerAttack>(), hero->getComponent<PlayerBonus>()));
}

Routine PowerUpShotGun::ShotGunUp(Ref<PlayerAttack> attack, Ref<PlayerBonus> bonus) {
    // Taken before the wait, because `bonus` may be gone afterwards and the end sound still needs
    // the hero.
    const Ref<Object> hero(bonus->object());
    if (attack) attack->isShotGun = true;
    bonus->FlipShotGun();
    timed::Hide(object());
    co_await WaitSeconds{timeBuff};
    // The references are tested again, since the hero may have been destroyed during the wait.
    if (attack) attack->isShotGun = false;
    if (bonus) bonus->FlipShotGun();
    timed::Finish(*this, endSound, hero);
}

void PowerUpWheel::onTriggerBegin(Collider2D& other) {
    timeBuff = timed::kTimeBuff;
    Object* hero =
        timed::Take(*this, other, &PlayerBonus::isWheel, indicator, powerSound, timeBuff);
    if (!hero) return;
    startRoutine(WheelUp(*hero, hero->getComponent<PlayerBonus>()));
}

Routine PowerUpWheel::WheelUp(Ref<Object> hero, Ref<PlayerBonus> bonus) {
    Ref<ShootWheel> wheel = hero->getComponent<ShootWheel>();
    bonus->FlipWheel();
    if (wheel) {
        wheel->setEnabled(true);
        wheel->CuttingWheleStart();
    }
    timed::Hide(object());
    co_await WaitSeconds{timeBuff};
    // Undone in reverse: the ring routine stops before the component is disabled.
    if (wheel) {
        wheel->CuttingWheleStop();
        wheel->setEnabled(false);
    }
    if (bonus) bonus->FlipWheel();
    timed::Finish(*this, endSound, hero);
}

QUIVER_REGISTER_COMPONENT(PowerUpShotGun)
QUIVER_REGISTER_COMPONENT(PowerUpWheel)
