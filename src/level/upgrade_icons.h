#pragma once
// The upgrades a run has bought, on the HUD from the start: a continued run shows the pictures
// of the highest level bought of each line, as the shop showed them when it sold them. A new
// run has bought nothing and the icons stay dim; later purchases are the shop's to show.
#include "hero/battle_hud.h"
#include "level/game_assets.h"
#include "platform/core/behaviour.h"

class UpgradeIcons : public platform::Behaviour<UpgradeIcons> {
  public:
    platform::Ref<BattleHUD> hud;
    platform::Ref<GameAssets> assets;  ///< the pictures of each level

    void onFirstFrame() override;
    static void declare(platform::Declaration<UpgradeIcons>& d);
};
