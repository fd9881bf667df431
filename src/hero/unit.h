#pragma once
// The hero's hit points, coins and arrow damage (enemies: unit_enemy.h, bosses: unit_boss.h).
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
