/*
 * Takes damage off a boss, part or summon and reports when its hit points run out.
 */
#include "hero/unit_boss.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void UnitBoss::declare(Declaration<UnitBoss>& d) {
    d.field("currentHP", &UnitBoss::currentHP).field("isBoss", &UnitBoss::isBoss);
}

bool UnitBoss::TakeDamage(int dmg) {
    currentHP -= dmg;
    if (currentHP > 0) return false;
    // Otherwise the object stays, and further damage returns true again.
    if (isBoss) engine().remove(object());
    return true;
}

QUIVER_REGISTER_COMPONENT(UnitBoss)
