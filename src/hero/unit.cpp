#include "hero/unit.h"

#include "hero/progress_keys.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void Unit::declare(Declaration<Unit>& d) {
    d.field("currentHP", &Unit::currentHP)
        .field("currentCoin", &Unit::currentCoin)
        .field("damage", &Unit::damage, "of one arrow");
}

void Unit::onCreate() {
    currentHP = engine().prefs().getInt(ProgressKeys::PlayerLife, 0);
    currentCoin = engine().prefs().getInt(ProgressKeys::PlayerCoin, 0);
}

bool Unit::TakeDamage(int dmg) {
    currentHP -= dmg;
    engine().prefs().setInt(ProgressKeys::PlayerLife, currentHP);
    if (currentHP > 0) return false;
    engine().remove(object());
    return true;
}

void UnitEnemy::declare(Declaration<UnitEnemy>& d) {
    d.field("currentHP", &UnitEnemy::currentHP);
}

bool UnitEnemy::TakeDamage(int dmg) {
    currentHP -= dmg;
    return currentHP <= 0;
}

void UnitBoss::declare(Declaration<UnitBoss>& d) {
    d.field("currentHP", &UnitBoss::currentHP).field("isBoss", &UnitBoss::isBoss);
}

bool UnitBoss::TakeDamage(int dmg) {
    currentHP -= dmg;
    if (currentHP > 0) return false;
    if (isBoss) engine().remove(object());
    return true;
}

QUIVER_REGISTER_COMPONENT(Unit)
QUIVER_REGISTER_COMPONENT(UnitEnemy)
QUIVER_REGISTER_COMPONENT(UnitBoss)
