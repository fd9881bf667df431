#pragma once
// The start of a run on the hero.
#include "hero/battle_hud.h"
#include "platform/core/behaviour.h"

class Unit;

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
