#pragma once
// The two weapon pickups of 5 seconds: the shotgun turns every shot of the hero into the
// spread of three; the wheel makes the hero throw rings of cutting blades (ShootWheel). Taken
// and hidden like the buffs, refused while the same effect runs; both can run together.
#include "hero/player_attack.h"
#include "hero/player_bonus.h"
#include "platform/core/behaviour.h"

class PowerUpShotGun : public platform::Behaviour<PowerUpShotGun> {
  public:
    platform::TemplateRef indicator;   ///< HUD indicator template
    platform::TemplateRef powerSound;  ///< effect made where it is taken
    platform::TemplateRef endSound;    ///< effect made at the hero when the effect ends
    float timeBuff = 5;                ///< seconds (fixed)

    platform::Routine ShotGunUp(platform::Ref<PlayerAttack> attack,
                                platform::Ref<PlayerBonus> bonus);
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<PowerUpShotGun>& d);
};

class PowerUpWheel : public platform::Behaviour<PowerUpWheel> {
  public:
    platform::TemplateRef indicator;
    platform::TemplateRef powerSound;
    platform::TemplateRef endSound;
    float timeBuff = 5;  ///< seconds (fixed)

    platform::Routine WheelUp(platform::Ref<platform::Object> hero,
                              platform::Ref<PlayerBonus> bonus);
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<PowerUpWheel>& d);
};
