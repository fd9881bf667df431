/*
 * Publishes the shop's sprite slots as named fields and does nothing else with them.
 */
#include "level/game_assets.h"

#include "platform/core/registry.h"

void GameAssets::declare(platform::Declaration<GameAssets>& d) {
    // Each text is the name the field is declared under and is paired by hand with its member, so
    // a renamed member needs both changed.
    d.field("Speed1", &GameAssets::Speed1)
        .field("Speed2", &GameAssets::Speed2)
        .field("Speed3", &GameAssets::Speed3)
        .field("AttackSpeed1", &GameAssets::AttackSpeed1)
        .field("AttackSpeed2", &GameAssets::AttackSpeed2)
        .field("AttackSpeed3", &GameAssets::AttackSpeed3)
        .field("AttackDamage1", &GameAssets::AttackDamage1)
        .field("AttackDamage2", &GameAssets::AttackDamage2)
        .field("AttackDamage3", &GameAssets::AttackDamage3)
        .field("HealPotion", &GameAssets::HealPotion);
}

QUIVER_REGISTER_COMPONENT(GameAssets)
