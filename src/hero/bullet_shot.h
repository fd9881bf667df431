#pragma once
// The hero's arrow: what its trigger does to what it meets. It hurts an ordinary enemy or a
// boss-type unit, starts the victim's death and drop when the hit kills it, flies on through a
// victim it overkills with the damage left, and is removed on every other contact. It has no
// motion, lifetime or sound of its own.
#include "platform/core/behaviour.h"

class BulletShot : public platform::Behaviour<BulletShot> {
  public:
    /// Damage this arrow still deals. The shooter sets it at launch; each overkilled victim
    /// takes its hit points off it.
    int _damage = 1;

    /// Lowers the damage by `_damageLow`.
    void SetDamage(int _damageLow) { _damage -= _damageLow; }

    void onTriggerBegin(platform::Collider2D& other) override;

    static void declare(platform::Declaration<BulletShot>& d);

  private:
    template <class Victim, class Death>
    void strike(Victim& unit, platform::Object& victim);
};
