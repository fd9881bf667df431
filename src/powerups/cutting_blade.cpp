/*
 * Hurts each enemy or boss its trigger meets and carries on through them, until its time is up or
 * it meets a solid collider of anything else. When TakeDamage returns true, the victim's own death
 * component starts the death and drops the item.
 */
#include "powerups/cutting_blade.h"

#include "enemies/mob_manager.h"
#include "enemies/mummy_walk.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "hero/unit_enemy.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

using namespace platform;

void CuttingBlade::declare(Declaration<CuttingBlade>& d) {
    d.field("damage", &CuttingBlade::damage, "per victim")
        .unit("hit points")
        .atLeast(0)
        .field("lifeTime", &CuttingBlade::lifeTime, "seconds");
}

void CuttingBlade::onCreate() {
    engine().remove(object(), lifeTime);
}

void CuttingBlade::onTriggerBegin(Collider2D& other) {
    // A blade already due for removal can still get contacts; they must do no more damage.
    if (object().removalRequested()) return;
    Object& victim = other.object();
    // A victim tagged as dead is passed through: it takes no damage and doesn't stop the blade,
    // even if its collider is solid.
    if (victim.compareTag("Dead")) return;
    if (auto* enemy = victim.getComponent<UnitEnemy>()) {
        if (!enemy->TakeDamage(damage)) return;
        if (auto* death = victim.getComponent<MobManager>()) {
            death->LastStepInHell();
            death->ItemDrop(victim.transform().position().xy());
        }
    } else if (auto* boss = victim.getComponent<UnitBoss>()) {
        if (!boss->TakeDamage(damage)) return;
        if (auto* death = victim.getComponent<MummyWalk>()) {
            death->LastStepInHell();
            death->ItemDrop(victim.transform().position().xy());
        }
    } else if (!other.isTrigger) {
        engine().remove(object());
    }
}

QUIVER_REGISTER_COMPONENT(CuttingBlade)
