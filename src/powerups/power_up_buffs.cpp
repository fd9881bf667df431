/*
 * Runs three timed pickups along the same course. onTriggerBegin asks timed::Take for the hero and
 * starts MoveSpeedUp only if it gets one; the routine applies the change, hides the pickup, waits,
 * undoes the change and calls timed::Finish. The routine belongs to the pickup, which is why the
 * pickup is hidden and not removed while the buff runs. References are tested again after the
 * wait, because the hero may be gone by then.
 */
#include "powerups/power_up_buffs.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "powerups/sand_power.h"
#include "powerups/timed_pickup.h"

using namespace platform;

void PowerUpSpeed::declare(Declaration<PowerUpSpeed>& d) {
    timed::declareFields(d);
}
void PowerUpAttackSpeed::declare(Declaration<PowerUpAttackSpeed>& d) {
    timed::declareFields(d);
}
void PowerUpSand::declare(Declaration<PowerUpSand>& d) {
    timed::declareFields(d);
}

void PowerUpSpeed::onTriggerBegin(Collider2D& other) {
    // Set before Take, which is handed the duration along with the indicator; a value from
    // elsewhere is overwritten.
    timeBuff = timed::kTimeBuff;
    Object* hero =
        timed::Take(*this, other, &PlayerBonus::isMoveSpeed, indicator, powerSound, timeBuff);
    if (!hero) return;
    startRoutine(
        MoveSpeedUp(hero->getComponent<PlayerMovement>(), hero->getComponent<PlayerBonus>()));
}

Routine PowerUpSpeed::MoveSpeedUp(Ref<PlayerMovement> movement, Ref<PlayerBonus> bonus) {
    // Taken before the wait, since Finish needs the hero afterwards, when `bonus` may no longer
    // lead to it.
    const Ref<Object> hero(bonus->object());
    const float b = movement ? movement->BASE_MOVEMENT : 0;
    // A base speed of 4 becomes 5. The end puts back the saved `b` instead of dividing, so no
    // rounding error stays behind.
    if (movement) movement->BASE_MOVEMENT = b + b * 0.25f;
    // Paired with the call after the wait; a way out between the two would leave the flag flipped.
    bonus->FlipSpeed();
    timed::Hide(object());
    co_await WaitSeconds{timeBuff};
    if (movement) movement->BASE_MOVEMENT = b;
    if (bonus) bonus->FlipSpeed();
    timed::Finish(*this, endSound, hero);
}

void PowerUpAttackSpeed::onTriggerBegin(Collider2D& other) {
    timeBuff = timed::kTimeBuff;
    Object* hero =
        timed::Take(*this, other, &PlayerBonus::isAttackSpeed, indicator, powerSound, timeBuff);
    if (!hero) return;
    startRoutine(
        MoveSpeedUp(hero->getComponent<PlayerAttack>(), hero->getComponent<PlayerBonus>()));
}

Routine PowerUpAttackSpeed::MoveSpeedUp(Ref<PlayerAttack> attack, Ref<PlayerBonus> bonus) {
    const Ref<Object> hero(bonus->object());
    const float r = attack ? attack->fireRate : 0;
    // fireRate is the time between shots, so lowering it speeds up the fire: 0.4 becomes 0.3.
    if (attack) attack->fireRate = r + r * -0.25f;
    bonus->FlipAttack();
    timed::Hide(object());
    co_await WaitSeconds{timeBuff};
    if (bonus) bonus->FlipAttack();
    if (attack) attack->fireRate = r;
    timed::Finish(*this, endSound, hero);
}

void PowerUpSand::onTriggerBegin(Collider2D& other) {
    timeBuff = timed::kTimeBuff;
    Object* hero =
        timed::Take(*this, other, &PlayerBonus::isSandPower, indicator, powerSound, timeBuff);
    if (!hero) return;
    startRoutine(MoveSpeedUp(*hero, hero->getComponent<PlayerBonus>()));
}

Routine PowerUpSand::MoveSpeedUp(Ref<Object> hero, Ref<PlayerBonus> bonus) {
    // Looked up once, so the aura switched off after the wait is the one switched on here.
    Ref<SandActive> sand = hero->getComponent<SandActive>();
    bonus->FlipSandPower();
    if (sand) sand->Active();
    timed::Hide(object());
    co_await WaitSeconds{timeBuff};
    if (sand) sand->Disable();
    if (bonus) bonus->FlipSandPower();
    timed::Finish(*this, endSound, hero);
}

QUIVER_REGISTER_COMPONENT(PowerUpSpeed)
QUIVER_REGISTER_COMPONENT(PowerUpAttackSpeed)
QUIVER_REGISTER_COMPONENT(PowerUpSand)
