/*
 * Resolves an arrow's contact: an ordinary enemy is looked for first, then a boss, and anything
 * else just ends the arrow. Both kinds of victim share one template and differ in the component
 * that runs the death and the drop.
 */
#include "hero/bullet_shot.h"

#include "enemies/mob_manager.h"
#include "enemies/mummy_walk.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "hero/unit_enemy.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

using namespace platform;

void BulletShot::declare(Declaration<BulletShot>& d) {
    d.field("_damage", &BulletShot::_damage, "hit points it still takes");
}

void BulletShot::onTriggerBegin(Collider2D& other) {
    // Spent: the contact that removes it has happened; the removal waits for the frame's end.
    if (object().removalRequested()) return;
    Object& victim = other.object();
    if (auto* enemy = victim.getComponent<UnitEnemy>())
        strike<UnitEnemy, MobManager>(*enemy, victim);
    else if (auto* boss = victim.getComponent<UnitBoss>())
        strike<UnitBoss, MummyWalk>(*boss, victim);
    else
        engine().remove(object());
}

template <class Victim, class Death>
void BulletShot::strike(Victim& unit, Object& victim) {
    // Both values are read before the hit, because the leftover damage is worked out from the hit
    // points the victim had before it.
    const int hp = unit.currentHP;
    const int d = _damage;
    if (!unit.TakeDamage(d)) {
        engine().remove(object());
        return;
    }
    if (auto* death = victim.getComponent<Death>()) {
        death->LastStepInHell();
        death->ItemDrop(victim.transform().position().xy());
    }
    // Damage 5 against 3 hit points leaves 2 for the next victim; 3 against 3 leaves nothing, so
    // the arrow goes.
    if (d == hp)
        engine().remove(object());
    else
        _damage -= hp;  // an overkill: fly on with what is left
}

QUIVER_REGISTER_COMPONENT(BulletShot)
