#pragma once
// Hit points of a boss, its parts and its summons.
#include "platform/core/behaviour.h"

/// A boss, a boss part or a summon.
class UnitBoss : public platform::Behaviour<UnitBoss> {
  public:
    int currentHP = 10;
    bool isBoss = true;  ///< true: removes its object at 0 hit points
    bool TakeDamage(int dmg);
    int GetCurrentHP() const { return currentHP; }
    static void declare(platform::Declaration<UnitBoss>& d);
};
