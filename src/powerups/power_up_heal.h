#pragma once
// The healing pickup: when the hero enters the trigger, one point of life (no upper bound),
// the life label updated and the pickup gone. A "Player" without a Unit is ignored.
#include "platform/core/behaviour.h"

class Unit;

class PowerUpHeal : public platform::Behaviour<PowerUpHeal> {
  public:
    platform::TemplateRef powerSound;  ///< effect copy made at the pickup

    /// One life point to `unit`; removes the pickup (at the end of the frame).
    void GiveHealth(Unit& unit);
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<PowerUpHeal>& d);
};
