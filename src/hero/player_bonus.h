#pragma once
// One flag per kind of running power-up on the hero. The power-ups set, clear and test them
// (to refuse a second pickup of a kind that already runs); the flags carry no other logic.
#include "platform/core/behaviour.h"

class PlayerBonus : public platform::Behaviour<PlayerBonus> {
  public:
    platform::Ref<platform::Object> IndicatorBuffs;  ///< parent of the buff indicators
    bool isAttackSpeed = false;                      ///< the attack-speed buff runs
    bool isMoveSpeed = false;                        ///< the speed buff runs
    bool isSandPower = false;                        ///< the sand aura runs
    bool isWheel = false;                            ///< the cutting-wheel effect runs
    bool isShotGun = false;                          ///< the shotgun effect runs

    void FlipSpeed() { isMoveSpeed = !isMoveSpeed; }
    void FlipAttack() { isAttackSpeed = !isAttackSpeed; }
    void FlipSandPower() { isSandPower = !isSandPower; }
    void FlipWheel() { isWheel = !isWheel; }
    void FlipShotGun() { isShotGun = !isShotGun; }

    static void declare(platform::Declaration<PlayerBonus>& d);
};
