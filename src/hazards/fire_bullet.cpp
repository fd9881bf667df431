/*
 * Moves a fire projectile from contact to result: the trigger handler filters out what it passes
 * through, burn applies the damage, and the handler then decides whether the projectile goes.
 * TakeDamage returning true means the hit killed, and only then are the victim's death and drop
 * started.
 */
#include "hazards/fire_bullet.h"

#include "enemies/mob_manager.h"
#include "enemies/mummy_walk.h"
#include "hazards/fire_elem_move.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "hero/unit_enemy.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

using namespace platform;

void FireBullet::declare(Declaration<FireBullet>& d) {
    d.field("damage", &FireBullet::damage, "hit points taken from the enemy it meets")
        .unit("hit points")
        .atLeast(0)
        .field("lifeTime", &FireBullet::lifeTime, "seconds before it burns out");
}

void FireBullet::onCreate() {
    engine().remove(object(), lifeTime);
}

void FireBullet::onTriggerBegin(Collider2D& other) {
    // Contacts that arrive after a hit has requested the removal are ignored, so one projectile
    // does not hurt a second enemy.
    if (object().removalRequested()) return;
    Object& o = other.object();
    if (o.compareTag("Player") || o.compareTag("Dead") || o.getComponent<FireElemMove>()) return;
    // burn runs first, so an enemy is hurt even if its collider is a trigger; other triggers let
    // the projectile through.
    if (burn(o) || !other.isTrigger) engine().remove(object());
}

bool FireBullet::burn(Object& victim) {
    const Vec2 at = victim.transform().position().xy();
    if (auto* unit = victim.getComponent<UnitEnemy>()) {
        // A victim that survives still returns true, since the projectile is spent on it.
        if (!unit->TakeDamage(damage)) return true;
        if (auto* mob = victim.getComponent<MobManager>()) {
            mob->LastStepInHell();
            mob->ItemDrop(at);
        }
        return true;
    }
    if (auto* unit = victim.getComponent<UnitBoss>()) {
        if (!unit->TakeDamage(damage)) return true;
        // A UnitBoss without a MummyWalk loses hit points here, but its death is not started from
        // here.
        if (auto* mummy = victim.getComponent<MummyWalk>()) {
            mummy->LastStepInHell();
            mummy->ItemDrop(at);
        }
        return true;
    }
    return false;
}

QUIVER_REGISTER_COMPONENT(FireBullet)
