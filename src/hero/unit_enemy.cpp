/*
 * Takes damage off an enemy and reports death without removing the object.
 */
#include "hero/unit_enemy.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void UnitEnemy::declare(Declaration<UnitEnemy>& d) {
    d.field("currentHP", &UnitEnemy::currentHP);
}

bool UnitEnemy::TakeDamage(int dmg) {
    currentHP -= dmg;
    // Still true for damage taken after death.
    return currentHP <= 0;
}

QUIVER_REGISTER_COMPONENT(UnitEnemy)
