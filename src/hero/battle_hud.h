/*
 * Holds references to the labels and icon images and offers setters that write into them; it keeps
 * no copy of the hero's state, so each change needs a new call.
 */
#pragma once
// The hero's numbers and bought upgrades on the interface root (tagged "HUD").
#include "platform/core/behaviour.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"

class Unit;

class BattleHUD : public platform::Behaviour<BattleHUD> {
  public:
    // Any of these references may stay empty; its setter then does nothing.
    platform::Ref<platform::Label> hpText;
    platform::Ref<platform::Label> coinText;
    platform::Ref<platform::UIImage> IconBuffSpeed;
    platform::Ref<platform::UIImage> IconBuffAttack;
    platform::Ref<platform::UIImage> IconBuffDamage;

    void SetHUD(const Unit& unit);
    void SetHP(int hp);
    void SetCoin(int coin);
    // The icon setters also turn the image full white and opaque.
    void SetIconBuffSpeed(platform::Asset<platform::Sprite> sprite);
    void SetIconBuffAttack(platform::Asset<platform::Sprite> sprite);
    void SetIconBuffDamage(platform::Asset<platform::Sprite> sprite);

    static void declare(platform::Declaration<BattleHUD>& d);
};
