#pragma once
// The three buffs of 5 seconds: faster movement, faster shooting, and the sand aura that
// halves the speed of the chasing enemies inside it. Each is a pickup lying in the level;
// the hero's touch starts its sequence (refused while a buff of its kind runs), which hides
// the pickup, waits, restores what it changed and removes the pickup.
#include "hero/player_attack.h"
#include "hero/player_bonus.h"
#include "hero/player_movement.h"
#include "platform/core/behaviour.h"

class PowerUpSpeed : public platform::Behaviour<PowerUpSpeed> {
  public:
    platform::TemplateRef indicator;   ///< HUD indicator template
    platform::TemplateRef powerSound;  ///< effect made where it is taken
    platform::TemplateRef endSound;    ///< effect made at the hero when the buff ends
    float timeBuff = 5;                ///< seconds (fixed)

    /// Speed × 1.25 for timeBuff seconds, then exactly the speed saved at the start.
    platform::Routine MoveSpeedUp(platform::Ref<PlayerMovement> movement,
                                  platform::Ref<PlayerBonus> bonus);
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<PowerUpSpeed>& d);
};

class PowerUpAttackSpeed : public platform::Behaviour<PowerUpAttackSpeed> {
  public:
    platform::TemplateRef indicator;
    platform::TemplateRef powerSound;
    platform::TemplateRef endSound;
    float timeBuff = 5;  ///< seconds (fixed)

    /// Fire interval × 0.75 for timeBuff seconds, then exactly the interval saved at the start.
    platform::Routine MoveSpeedUp(platform::Ref<PlayerAttack> attack,
                                  platform::Ref<PlayerBonus> bonus);
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<PowerUpAttackSpeed>& d);
};

class PowerUpSand : public platform::Behaviour<PowerUpSand> {
  public:
    platform::TemplateRef indicator;
    platform::TemplateRef powerSound;
    platform::TemplateRef endSound;
    float timeBuff = 5;  ///< seconds (fixed)

    /// The hero's sand aura (SandActive) on for timeBuff seconds.
    platform::Routine MoveSpeedUp(platform::Ref<platform::Object> hero,
                                  platform::Ref<PlayerBonus> bonus);
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<PowerUpSand>& d);
};
