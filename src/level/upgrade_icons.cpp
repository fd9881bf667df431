/*
 * Brings the HUD icons in line with the stored purchases once, on the first frame. For each
 * upgrade line it finds the highest level sold and passes that level's picture to the line's HUD
 * setter.
 */
#include "level/upgrade_icons.h"

#include "hero/progress_keys.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

namespace {

// flagKeys and pictures share the level index, so both must list the levels in the same order.
struct Line {
    const char* const* flagKeys;
    Asset<Sprite> GameAssets::*pictures[3];
    void (BattleHUD::*show)(Asset<Sprite>);
};

const Line kLines[3] = {
    {progress_keys::Speed,
     {&GameAssets::Speed1, &GameAssets::Speed2, &GameAssets::Speed3},
     &BattleHUD::SetIconBuffSpeed},
    {progress_keys::AttackSpeed,
     {&GameAssets::AttackSpeed1, &GameAssets::AttackSpeed2, &GameAssets::AttackSpeed3},
     &BattleHUD::SetIconBuffAttack},
    {progress_keys::AttackDamage,
     {&GameAssets::AttackDamage1, &GameAssets::AttackDamage2, &GameAssets::AttackDamage3},
     &BattleHUD::SetIconBuffDamage},
};

}  // namespace

void UpgradeIcons::declare(Declaration<UpgradeIcons>& d) {
    d.field("hud", &UpgradeIcons::hud).field("assets", &UpgradeIcons::assets);
}

void UpgradeIcons::onFirstFrame() {
    if (!hud || !assets) return;
    const PreferenceStore& prefs = engine().prefs();
    for (const Line& line : kLines) {
        // Levels are bought in order: the highest bought is the last flag at 0.
        int bought = -1;
        // A missing key reads as 1, not bought. Flags 0, 0, 1 leave bought at 1, the second
        // picture; with no 0 it stays -1 and the icon is left alone.
        for (int i = 0; i < 3; ++i)
            if (prefs.getInt(line.flagKeys[i], 1) == 0) bought = i;
        if (bought >= 0) ((*hud).*line.show)((*assets).*line.pictures[bought]);
    }
}

QUIVER_REGISTER_COMPONENT(UpgradeIcons)
