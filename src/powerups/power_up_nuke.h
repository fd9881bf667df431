#pragma once
// The nuke: when the hero enters the trigger, every active enemy ("Enemy") is removed on the
// spot with an explosion at its place. Nuked enemies die no ordinary death: no drop, no
// death sequence. The hero's animation gets the trigger "isMagic".
#include "platform/core/behaviour.h"

class PowerUpNuke : public platform::Behaviour<PowerUpNuke> {
  public:
    platform::TemplateRef powerSound;       ///< effect copy made at the pickup on the touch
    platform::TemplateRef explodeParticle;  ///< effect copy made at each removed enemy
    platform::TemplateRef explodeSound;     ///< effect copy made at the pickup by the blast

    /// Removes every active "Enemy" (at the end of the frame) and the pickup itself.
    void Nuke();
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<PowerUpNuke>& d);
};
