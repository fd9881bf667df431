#pragma once
// The shop's pictures: one per level of each upgrade line, and the healing potion that a
// bought-out line sells.
#include "platform/core/behaviour.h"
#include "platform/render/sprite.h"

class GameAssets : public platform::Behaviour<GameAssets> {
  public:
    platform::Asset<platform::Sprite> Speed1, Speed2, Speed3;                       ///< boots
    platform::Asset<platform::Sprite> AttackSpeed1, AttackSpeed2, AttackSpeed3;     ///< bows
    platform::Asset<platform::Sprite> AttackDamage1, AttackDamage2, AttackDamage3;  ///< arrows
    platform::Asset<platform::Sprite> HealPotion;

    static void declare(platform::Declaration<GameAssets>& d);
};
