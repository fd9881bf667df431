#pragma once
// Hit points of everything that can be hurt: the hero (with its coins and arrow damage),
// ordinary enemies, and bosses with their parts and summons.
#include "platform/core/behaviour.h"

/// The hero's hit points, coins and arrow damage; on the hero object (tagged "Player").
class Unit : public platform::Behaviour<Unit> {
  public:
    int currentHP = 0;    ///< read from "PlayerLife" when created
    int currentCoin = 0;  ///< read from "PlayerCoin" when created
    int damage = 1;       ///< of one arrow; set from "PlayerDamage" after each scene load

    /// Lowers and stores the hit points; at 0 or below removes the hero (at the end of the
    /// frame) and returns true.
    bool TakeDamage(int dmg);
    void Heal(int amount) { currentHP += amount; }
    void TakeCoin(int count) { currentCoin += count; }
    void SetHP(int hp) { currentHP = hp; }
    void SetCoin(int coin) { currentCoin = coin; }

    void onCreate() override;
    static void declare(platform::Declaration<Unit>& d);
};

/// An ordinary enemy's hit points. Its death is the arrow's and the enemy's business.
class UnitEnemy : public platform::Behaviour<UnitEnemy> {
  public:
    int currentHP = 1;
    /// Returns true when the hit points are at 0 or below.
    bool TakeDamage(int dmg);
    static void declare(platform::Declaration<UnitEnemy>& d);
};

/// A boss, a boss part or a summon.
class UnitBoss : public platform::Behaviour<UnitBoss> {
  public:
    int currentHP = 10;
    bool isBoss = true;  ///< true: removes its object at 0 hit points
    bool TakeDamage(int dmg);
    int GetCurrentHP() const { return currentHP; }
    static void declare(platform::Declaration<UnitBoss>& d);
};
