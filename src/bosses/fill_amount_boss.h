#pragma once
// A boss's health bar on the interface. While the boss stands it shows the boss's hit points;
// once the boss object is gone it pays the money drop once (where the boss last stood), removes
// the arena's totems and shows the exit, and lets the merchant in as soon as no enemy is left,
// which ends the bar's logic (the bar stays on screen, empty).
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/ui_image.h"

class UnitBoss;

class FillAmountBoss : public platform::Behaviour<FillAmountBoss> {
  public:
    platform::Ref<platform::Object> SandGiant;           ///< the boss the bar follows (any boss)
    platform::Ref<UnitBoss> unitBoss;                    ///< the boss's hit points
    std::vector<platform::Ref<platform::Object>> totem;  ///< removed when the boss is gone
    platform::Ref<platform::Object> txtExit;             ///< shown when the boss is gone
    platform::Ref<platform::Object> objExit;             ///< shown when the boss is gone
    bool isMerchant = false;
    platform::Ref<platform::Object> Merchant;  ///< shown once the field is clear
    platform::Vec3 lastPosBoss;  ///< the boss's place in the last frame the hero saw it
    platform::TemplateRef DropBossMoney;

    /// No active object tagged "Enemy" is left.
    bool FuncBoolean() const;
    float maxHP() const { return maxHP_; }

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    static void declare(platform::Declaration<FillAmountBoss>& d);

  private:
    void BossGone();

    float maxHP_ = 0;
    platform::Ref<platform::UIImage> hpBossBar;
    bool isOnce = true;
};
