#pragma once
// The fire elemental's projectile, on its template next to a dynamic Rigidbody2D and a
// trigger collider. It burns the first enemy its trigger meets (an ordinary enemy's
// UnitEnemy or a summon's UnitBoss) and vanishes; a kill starts the victim's death and drop
// as an arrow's kill does. It passes through the hero, the elementals, dying enemies and
// other triggers, stops at any other solid collider, and burns out after `lifeTime`.
#include "platform/core/behaviour.h"

class FireBullet : public platform::Behaviour<FireBullet> {
  public:
    int damage = 1;      ///< hit points taken from the enemy it meets
    float lifeTime = 3;  ///< seconds of game time before it burns out [> 0]

    void onCreate() override;
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<FireBullet>& d);

  private:
    /// True when `victim` carried hit points (it was hurt, and killed if they ran out).
    bool burn(platform::Object& victim);
};
