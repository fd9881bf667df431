#pragma once
// The hero's numbers and bought upgrades on the interface root (tagged "HUD").
#include "platform/core/behaviour.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"

class Unit;

class BattleHUD : public platform::Behaviour<BattleHUD> {
  public:
    platform::Ref<platform::Label> hpText;
    platform::Ref<platform::Label> coinText;
    platform::Ref<platform::UIImage> IconBuffSpeed;
    platform::Ref<platform::UIImage> IconBuffAttack;
    platform::Ref<platform::UIImage> IconBuffDamage;

    void SetHUD(const Unit& unit);
    void SetHP(int hp);
    void SetCoin(int coin);
    void SetIconBuffSpeed(platform::Asset<platform::Sprite> sprite);
    void SetIconBuffAttack(platform::Asset<platform::Sprite> sprite);
    void SetIconBuffDamage(platform::Asset<platform::Sprite> sprite);

    static void declare(platform::Declaration<BattleHUD>& d);
};

/// Starts a run on the hero: stores 3 hit points and 0 coins and fills the display once.
class SetStats : public platform::Behaviour<SetStats> {
  public:
    platform::Ref<BattleHUD> playerHUD;

    void SetHPCoin(int hp, int coin);
    void onCreate() override;
    void onFirstFrame() override;
    static void declare(platform::Declaration<SetStats>& d);

  private:
    platform::Ref<Unit> playerUnit;
};
