/*
 * Loads the hero's hit points and coins from the stored preferences at creation, and writes the
 * hit points back on each hit.
 */
#include "hero/unit.h"

#include "hero/progress_keys.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void Unit::declare(Declaration<Unit>& d) {
    d.field("currentHP", &Unit::currentHP)
        .field("currentCoin", &Unit::currentCoin)
        .field("damage", &Unit::damage, "of one arrow")
        .unit("hit points")
        .atLeast(0);
}

void Unit::onCreate() {
    currentHP = engine().prefs().getInt(progress_keys::PlayerLife, 0);
    currentCoin = engine().prefs().getInt(progress_keys::PlayerCoin, 0);
}

bool Unit::TakeDamage(int dmg) {
    currentHP -= dmg;
    // Stored before the death check, so a fatal hit is kept too: 1 hit point minus 3 stores -2.
    engine().prefs().setInt(progress_keys::PlayerLife, currentHP);
    if (currentHP > 0) return false;
    engine().remove(object());
    return true;
}

QUIVER_REGISTER_COMPONENT(Unit)
