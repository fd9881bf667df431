#pragma once
// Hit points of an ordinary enemy.
#include "platform/core/behaviour.h"

/// An ordinary enemy's hit points. Its death is the arrow's and the enemy's business.
class UnitEnemy : public platform::Behaviour<UnitEnemy> {
  public:
    int currentHP = 1;
    /// Returns true when the hit points are at 0 or below.
    bool TakeDamage(int dmg);
    static void declare(platform::Declaration<UnitEnemy>& d);
};
